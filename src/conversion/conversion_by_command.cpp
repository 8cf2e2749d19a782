// A whole conversion in one call, the way greyport-cli's convert and the
// page's batch make each add-in.
#include <utility>

#include "conversion/conversion.h"

namespace greyport {

OpenOutcome Conversion::Convert(const std::string& path, const PictureCommand& command) {
    // Set before the open because the edits themselves are applied only after it; assigning it on
    // each call keeps an earlier command's turn from carrying over.
    editsTurn_ = command.edits.quarterTurns != 0;
    const OpenOutcome opened = Open(path, OpenSettings{.autoOrient = command.autoOrient, .frame = command.frame},
                                     AreaLayoutFor(command.render, command.edits));
    // An unknown type or a failed open skips the edits, render and texts, and the caller gets the
    // outcome with its message.
    if (opened.kind == OpenOutcome::Kind::Opened) convertOpened(command, opened.addin);
    return opened;
}

OpenOutcome Conversion::Convert(const std::string& path, FileBytes bytes, const PictureCommand& command) {
    editsTurn_ = command.edits.quarterTurns != 0;
    const OpenOutcome opened =
        Open(path, std::move(bytes), OpenSettings{.autoOrient = command.autoOrient, .frame = command.frame},
             AreaLayoutFor(command.render, command.edits));
    if (opened.kind == OpenOutcome::Kind::Opened) convertOpened(command, opened.addin);
    return opened;
}

OpenOutcome Conversion::Convert(PictureFrames& frames, int frame, const PictureCommand& command) {
    editsTurn_ = command.edits.quarterTurns != 0;
    const OpenOutcome opened = openFrame(frames, frame, OpenSettings{.autoOrient = command.autoOrient, .frame = frame},
                                         AreaLayoutFor(command.render, command.edits));
    if (opened.kind == OpenOutcome::Kind::Opened) convertOpened(command, opened.addin);
    return opened;
}

ToneSettings Conversion::LayOutAutoLevelled(const RenderSettings& settings) {
    // Must come first, as AutoLevels measures the last layout. Only brightness and contrast are
    // then replaced; the dither and the rest of the tone stay as the caller set them.
    LayOut(settings);
    const ToneLevels levels = AutoLevels();
    ToneSettings tone = settings.tone;
    tone.brightness = levels.brightness;
    tone.contrast = levels.contrast;
    return tone;
}

// With auto levels the picture is laid out, its tone chosen and rendered
// once, as without.
void Conversion::convertOpened(const PictureCommand& command, bool addin) {
    // The edits go before the layout, which draws from the edited picture.
    for (const PictureEdit edit : command.edits.sequence()) Apply(edit);
    const RenderSettings settings = SettingsFor(command, addin);
    // LayOutAutoLevelled has already laid the picture out, so Render is enough here, while
    // FullRender does both steps.
    if (command.autoLevels)
        Render(LayOutAutoLevelled(settings));
    else
        FullRender(settings);
    // A text the command leaves out keeps the one set by the open; an empty one that is given
    // still replaces it.
    texts_.title = command.title.value_or(texts_.title);
    texts_.description = command.description.value_or(texts_.description);
}

}  // namespace greyport
