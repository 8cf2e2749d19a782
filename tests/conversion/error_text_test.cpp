#include "conversion/error_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "platform/error.h"
#include "platform/io_error.h"

namespace greyport {
namespace {

struct FailureCase {
    const char* kind;
    std::function<void()> fail;
    const char* shown;
};

// One row per kind of failure that reaches a front end, with the literal
// text the user is shown.
TEST(FailureTextTest, WordsEveryKindOfFailure) {
    const FailureCase cases[] = {
        {"own error", [] { throw Error("Invalid GIF signature"); }, "Invalid GIF signature."},
        {"own error with a full stop", [] { throw Error("Sorry, no."); }, "Sorry, no."},
        {"own error ending in a digit", [] { throw Error("JPEG error #42"); }, "JPEG error #42."},
        {"file error", [] { throw IoError(IoError::kAccessDenied); }, "File access denied."},
        {"empty message", [] { throw Error(""); }, ""},
        {"exhausted allocation", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"container too long", [] { throw std::length_error("vector::_M_default_append"); }, "Out of memory."},
        {"library exception", [] { throw std::invalid_argument("bad colour space"); }, "bad colour space."},
        {"not an exception class", [] { throw 42; }, "Unexpected failure."},
    };
    for (const FailureCase& c : cases) {
        std::exception_ptr failure;
        try {
            c.fail();
        } catch (...) {
            failure = std::current_exception();
        }
        EXPECT_EQ(FailureText(failure), c.shown) << c.kind;
    }
}

}  // namespace
}  // namespace greyport
