/*
 * Turns plain strings handed over by the page into the conversion code's own failure texts.
 */
#include "web/page_failures.h"

#include <map>
#include <stdexcept>

#include "conversion/error_text.h"

namespace greyport {

std::string PageFailureText(const std::string& message) {
    // FailureText takes an exception pointer, so the message is wrapped in one without a throw.
    return FailureText(std::make_exception_ptr(std::runtime_error(message)));
}

std::string PageStoppedText(const std::string& reason, const std::string& picture) {
    static const std::map<std::string, PictureAfterStop, std::less<>> kPictures = {
        {"none", PictureAfterStop::None},
        {"reopened", PictureAfterStop::Reopened},
        {"lost", PictureAfterStop::Lost},
    };
    const auto after = kPictures.find(picture);
    // A word not in the table counts as None rather than failing.
    return ConversionStoppedText(reason, after == kPictures.end() ? PictureAfterStop::None : after->second);
}

}  // namespace greyport
