#pragma once

namespace greyport {

// Sets a flag for as long as it lives, whatever leaves the scope.
class FlagHeld {
public:
    explicit FlagHeld(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagHeld() { flag_ = false; }
    FlagHeld(const FlagHeld&) = delete;
    FlagHeld& operator=(const FlagHeld&) = delete;

private:
    bool& flag_;
};

}  // namespace greyport
