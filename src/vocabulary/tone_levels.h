#pragma once

namespace greyport {

// The brightness and contrast positions (0..256 each) of the tone mapping.
struct ToneLevels {
    int brightness = 128;
    int contrast = 128;
    friend bool operator==(const ToneLevels&, const ToneLevels&) = default;
};

}  // namespace greyport
