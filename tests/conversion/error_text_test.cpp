/*
 * Pins the literal sentences shown to the user for a failure, an unknown file type and a
 * conversion that stopped. Failures are really thrown and caught, then passed to FailureText as
 * exception pointers, so the wording is chosen from the exception's type as well as its message.
 * The other two texts are built directly from their arguments.
 */
#include "conversion/error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>
#include <stdexcept>

#include "conversion/write_failure.h"
#include "platform/error.h"
#include "platform/folder_walk.h"
#include "platform/io_error.h"

namespace greyport {
namespace {

// kind only labels a failed check; fail throws the exception, whose type may differ from row to
// row.
struct FailureCase {
    const char* kind;
    std::function<void()> fail;
    const char* shown;
};

// One row per kind of failure that reaches a front end, with the literal
// text the user is shown.
TEST(FailureTextTest, WordsEveryKindOfFailure) {
    // A full stop is added only where the message lacks one, and an empty message stays empty. A
    // failed write names its path and then the words of the exception it wraps. For bad_alloc and
    // length_error the library's own message is replaced.
    const FailureCase cases[] = {
        {"own error", [] { throw Error("Invalid GIF signature"); }, "Invalid GIF signature."},
        {"own error with a full stop", [] { throw Error("Sorry, no."); }, "Sorry, no."},
        {"own error ending in a digit", [] { throw Error("JPEG error #42"); }, "JPEG error #42."},
        {"file error", [] { throw IoError(IoError::kAccessDenied); }, "File access denied."},
        {"unreadable folder", [] { throw UnreadableFolder("pics/", std::error_code(EACCES, std::generic_category())); },
         "cannot read the folder pics/: Permission denied."},
        {"failed write",
         [] { throw WriteFailure("out/x.png", std::make_exception_ptr(IoError(IoError::kDiskFull))); },
         "Cannot write file out/x.png: Disk full."},
        {"empty message", [] { throw Error(""); }, ""},
        {"exhausted allocation", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"container too long", [] { throw std::length_error("vector::_M_default_append"); }, "Out of memory."},
        {"library exception", [] { throw std::invalid_argument("bad colour space"); }, "bad colour space."},
        {"not an exception class", [] { throw 42; }, "Unexpected failure."},
    };
    for (const FailureCase& c : cases) {
        // The pointer keeps the exception alive after the handler ends, so it can be worded
        // outside the catch. Catching everything is needed for the row that throws an int.
        std::exception_ptr failure;
        try {
            c.fail();
        } catch (...) {
            failure = std::current_exception();
        }
        EXPECT_EQ(FailureText(failure), c.shown) << c.kind;
    }
}

// The extension comes with its dot; an empty one leaves two spaces before "file".
TEST(UnknownTypeTextTest, NamesTheExtension) {
    EXPECT_EQ(UnknownTypeText(".jpeg"), "Sorry, I don't know what to do with a .jpeg file.");
    EXPECT_EQ(UnknownTypeText(""), "Sorry, I don't know what to do with a  file.");
}

TEST(ConversionStoppedTextTest, SaysWhatBecameOfThePicture) {
    // The reason is put between parentheses as it is, even when it has its own.
    const struct {
        const char* reason;
        PictureAfterStop picture;
        const char* shown;
    } cases[] = {
        {"Aborted(oom)", PictureAfterStop::None, "The conversion stopped (Aborted(oom)) and was started again."},
        {"unreachable", PictureAfterStop::Reopened,
         "The conversion stopped (unreachable) and was started again: the picture was opened again without its "
         "edits, crop and undo steps."},
        {"unreachable", PictureAfterStop::Lost,
         "The conversion stopped (unreachable) and was started again: the picture could not be opened again."},
    };
    for (const auto& c : cases) EXPECT_EQ(ConversionStoppedText(c.reason, c.picture), c.shown) << c.reason;
}

}  // namespace
}  // namespace greyport
