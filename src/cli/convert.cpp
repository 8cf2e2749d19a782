#include "cli/convert.h"

#include <exception>

#include "pipeline/conversion.h"
#include "platform/error_text.h"

namespace greyport {

namespace {

// The request's texts where it gives them, the picture's proposals elsewhere.
AddinTexts textsFor(const ConvertRequest& request, AddinTexts proposed) {
    proposed.title = request.title.value_or(proposed.title);
    proposed.description = request.description.value_or(proposed.description);
    proposed.destination = request.output.value_or(proposed.destination);
    return proposed;
}

}  // namespace

std::string ConvertPicture(const std::string& input, const ConvertRequest& request) {
    // A fresh conversion per picture, so that a Random render matches the
    // window's first one after start.
    Conversion conversion;
    const OpenOutcome opened = conversion.Open(input, OpenSettings{.autoOrient = request.autoOrient});
    if (opened.kind != OpenOutcome::Kind::Opened) return opened.message;
    try {
        if (request.invert) conversion.Invert();
        for (int turn = 0; turn < request.rotations; ++turn) conversion.Rotate(nullptr);
        conversion.FullRender(request.render);
        conversion.SetTexts(textsFor(request, conversion.texts()));
        conversion.Save();
    } catch (...) {
        return FailureText(std::current_exception());
    }
    return {};
}

}  // namespace greyport
