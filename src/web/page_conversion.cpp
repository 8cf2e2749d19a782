/*
 * Carries the page's calls to one Conversion and its EditHistory, and turns what comes back into
 * plain JavaScript objects. The steps that change the picture run inside guarded, which makes an
 * exception a {failure} object; inEffect then adds the settings and undo state the history holds,
 * whether or not the step worked. The history is empty until a layout succeeds after an opening.
 * It is show that creates it, so autoLevels, edit, undo and redo need a step through show before
 * them. ConvertForBatch stands apart, with a Conversion of its own.
 */
#include "web/page_conversion.h"

#include <exception>
#include <functional>
#include <map>
#include <stdexcept>

#include "conversion/addin_text_rule.h"
#include "conversion/crop_moves.h"
#include "conversion/error_text.h"
#include "platform/error.h"
#include "web/page_settings.h"

namespace greyport {

namespace {

using emscripten::val;

val failureOf(const std::exception_ptr& failure) {
    val outcome = val::object();
    outcome.set("failure", FailureText(failure));
    return outcome;
}

// An empty object means the step worked. Callers hand it on as it is (render) or let inEffect fill
// it in, so a step has to leave its results in the conversion or the history, not in a return
// value.
template <class Step>
val guarded(Step&& step) {
    try {
        step();
        return val::object();
    } catch (...) {
        return failureOf(std::current_exception());
    }
}

// A copy the worker can hand on: views of the module's memory go stale as
// soon as it grows.
val copyOf(const std::uint8_t* bytes, std::size_t size) {
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(size, bytes)).call<val>("slice");
}

// Each pixel goes through colourOf before GreyOf, so the page gets grey levels and not the
// bitmap's own pixel values. Pixel (x, y) ends up at greys[y * width + x]: in an image 240 wide,
// (1, 2) is at 481.
val greysOf(const Bitmap& image) {
    std::vector<std::uint8_t> greys;
    // Both sides are widened before the product, which could otherwise overflow an int for a large
    // image.
    greys.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            greys.push_back(static_cast<std::uint8_t>(GreyOf(image.colourOf(image.pixel(x, y)))));
    val picture = val::object();
    picture.set("width", image.width());
    picture.set("height", image.height());
    picture.set("greys", copyOf(greys.data(), greys.size()));
    return picture;
}

const char* kindName(OpenOutcome::Kind kind) {
    switch (kind) {
        case OpenOutcome::Kind::Opened: return "opened";
        case OpenOutcome::Kind::UnknownType: return "unknown";
        case OpenOutcome::Kind::Failed: return "failed";
    }
    // Reached only by a value outside the enumeration; every kind returns above.
    return "failed";
}

PictureEdit editNamed(const std::string& name) {
    static const std::map<std::string, PictureEdit, std::less<>> kEdits = {
        {"invert", PictureEdit::Invert},
        {"rotate", PictureEdit::TurnCounterClockwise},
        {"rotate-clockwise", PictureEdit::TurnClockwise},
        {"flip-h", PictureEdit::FlipHorizontal},
        {"flip-v", PictureEdit::FlipVertical},
    };
    const auto edit = kEdits.find(name);
    // Thrown inside edit's guarded step, so the page receives it as a failure text.
    if (edit == kEdits.end()) throw std::logic_error("the page asked for an edit it does not offer: " + name);
    return edit->second;
}

// The lambda holds its own handle to the JavaScript function, so the function stays alive for as
// long as the conversion keeps the ProgressFn.
ProgressFn progressTo(const val& progress) {
    return [progress](const std::string& text) { progress(text); };
}

}  // namespace

// What fails before or after the conversion's own opening (taking the
// bytes over, showing an add-in's settings) fails the opening too.
val PageConversion::open(const std::string& name, const val& bytes, bool autoOrient) {
    val outcome = val::object();
    try {
        const OpenOutcome opened =
            conversion_.Open(name, emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes), {autoOrient});
        // Only an opening that worked drops the history; after any other, the recorded settings
        // and undo steps stay. If the history outlived a new picture, withCrop would lay that
        // picture out with the crop of the one before.
        if (opened.kind == OpenOutcome::Kind::Opened) history_.reset();
        outcome.set("kind", kindName(opened.kind));
        outcome.set("message", opened.message);
        if (!opened.damage.empty()) outcome.set("damage", PictureNoticeText(name, opened.damage));
        // An add-in is shown, and saved unless the user changes them, with
        // the settings that give back its own picture.
        if (opened.addin) outcome.set("settings", AddinSettingsOf(RoundTripSettings()));
    } catch (...) {
        // This can replace an "opened" set above, as when RoundTripSettings throws. The history
        // has already been reset by then.
        outcome.set("kind", kindName(OpenOutcome::Kind::Failed));
        outcome.set("message", FailureText(std::current_exception()));
    }
    return outcome;
}

// The page's settings carry no crop, so a step that passed them on directly would drop the one in
// effect. Before the first layout there is no history to take a crop from.
RenderSettings PageConversion::withCrop(const val& settings) const {
    RenderSettings render = RenderSettingsOf(settings);
    if (history_) render.crop = history_->settings().crop;
    return render;
}

void PageConversion::show(const RenderSettings& settings) {
    // Rendering comes first because it may throw: the history then still holds the last settings
    // that worked, and inEffect reports those next to the failure.
    conversion_.FullRender(settings);
    if (history_) history_->Change(settings);
    else history_.emplace(settings);
}

val PageConversion::inEffect(val outcome) const {
    // Without a history there is nothing to report: the page gets just {} or {failure}, with no
    // settings or undo state.
    if (!history_) return outcome;
    outcome.set("settings", PageSettingsOf(history_->settings()));
    outcome.set("canUndo", history_->canUndo());
    outcome.set("canRedo", history_->canRedo());
    return outcome;
}

val PageConversion::fullRender(const val& settings) {
    // As inEffect's argument, the guarded step has finished before inEffect reads the history, so
    // the answer shows the state after the step.
    return inEffect(guarded([&] { show(withCrop(settings)); }));
}

val PageConversion::render(const val& settings) {
    // Only the tone is passed on, so a changed stretch or crop does not show until a full render.
    // The history is untouched, hence no inEffect.
    return guarded([&] { conversion_.Render(RenderSettingsOf(settings).tone); });
}

val PageConversion::record(const val& settings) {
    return inEffect(guarded([&] {
        // Nothing is rendered here; the settings are only noted. Before the first layout the call
        // does nothing.
        if (history_) history_->Change(withCrop(settings));
    }));
}

val PageConversion::crop(const val& fields, const val& settings) {
    return inEffect(guarded([&] {
        // RenderSettingsOf and not withCrop, as the fields replace the crop in effect. In a 640 x
        // 480 picture, x = 40 with the other fields empty gives 40, 0, 600 x 480; all four empty
        // remove the crop.
        RenderSettings render = RenderSettingsOf(settings);
        render.crop = CropOf(fields, conversion_.picture().width(), conversion_.picture().height());
        show(render);
    }));
}

val PageConversion::zoomCrop(int steps, const val& settings) {
    return inEffect(guarded([&] {
        // Starts from the crop the last recorded step left, so successive wheel turns build on
        // each other.
        RenderSettings render = withCrop(settings);
        const int width = conversion_.picture().width(), height = conversion_.picture().height();
        render.crop = WheelZoomedCrop(render.crop, steps, width, height);
        show(render);
    }));
}

val PageConversion::dragCrop(int dx, int dy, const val& settings, bool ended) {
    return inEffect(guarded([&] {
        RenderSettings render = withCrop(settings);
        const int width = conversion_.picture().width(), height = conversion_.picture().height();
        // dx and dy count from the start of the drag, so the crop must too. It does, because moves
        // before the end are not recorded: calls with dx 10 and then 25 move it by 25 in all,
        // where recording the first would make it 35.
        const PixelRect from = render.crop.value_or(WholePicture(width, height));
        render.crop = CropOrNone(DraggedCrop(from, render.stretch, dx, dy, width, height), width, height);
        // Until the drag ends, the answer's settings still hold the crop it began with, as
        // inEffect reads them from the history.
        if (ended) show(render);
        else conversion_.FullRender(render);
    }));
}

val PageConversion::autoLevels(const val& settings) {
    return inEffect(guarded([&] {
        RenderSettings render = withCrop(settings);
        // This call lays the picture out as well as choosing the tone, so Render is enough
        // afterwards where other steps need FullRender.
        render.tone = conversion_.LayOutAutoLevelled(render);
        conversion_.Render(render.tone);
        history_.value().Change(render);
    }));
}

val PageConversion::edit(const std::string& name, const val& settings, const val& progress) {
    return inEffect(guarded([&] {
        // With no history, value() throws, and guarded turns that into a failure.
        EditHistory& history = history_.value();
        // Records what the controls show before the edit, including a slider move that was
        // rendered but not yet recorded, so that the edit starts from it.
        history.Change(withCrop(settings));
        history.Edit(conversion_, editNamed(name), progressTo(progress));
        conversion_.FullRender(history.settings());
    }));
}

val PageConversion::undo(const val& progress) {
    return inEffect(guarded([&] {
        history_.value().Undo(conversion_, progressTo(progress));
        // The page passes no settings here: those to render come from the history after the step,
        // and the answer returns them for the controls.
        conversion_.FullRender(history_->settings());
    }));
}

val PageConversion::redo(const val& progress) {
    return inEffect(guarded([&] {
        history_.value().Redo(conversion_, progressTo(progress));
        conversion_.FullRender(history_->settings());
    }));
}

// The texts are not checked here; assemble asks whether an add-in can store them.
void PageConversion::setTexts(const std::string& title, const std::string& description,
                              const std::string& destination) {
    conversion_.SetTexts({title, description, destination});
}

val PageConversion::texts() const {
    val texts = val::object();
    texts.set("title", conversion_.texts().title);
    texts.set("description", conversion_.texts().description);
    texts.set("destination", conversion_.texts().destination);
    return texts;
}

val PageConversion::assemble() const {
    try {
        // An empty refusal means the texts can be stored. Otherwise the page gets the reason and
        // nothing is assembled.
        const std::string refusal = AddinTextsRefusal(conversion_.texts());
        if (!refusal.empty()) {
            val outcome = val::object();
            outcome.set("failure", ErrorBoxText(refusal));
            return outcome;
        }
        const std::vector<std::uint8_t> addin = conversion_.Assemble();
        val outcome = val::object();
        outcome.set("addin", copyOf(addin.data(), addin.size()));
        return outcome;
    } catch (...) {
        return failureOf(std::current_exception());
    }
}

val ConvertForBatch(const std::string& name, const val& bytes, const val& settings, bool autoOrient) {
    val outcome = val::object();
    // Set before anything can throw, so a failure names its picture too.
    outcome.set("name", name);
    try {
        PictureCommand command = CommandOf(settings);
        command.autoOrient = autoOrient;
        Conversion conversion;
        const OpenOutcome opened =
            conversion.Convert(name, emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes), command);
        // An opening refused without an exception becomes one here, so the catch below words every
        // failure.
        if (opened.kind != OpenOutcome::Kind::Opened) throw Error(opened.message);
        // Assembled before the outcome is filled, so that a failure here leaves just the name and
        // the failure.
        const std::vector<std::uint8_t> addin = conversion.Assemble();
        outcome.set("destination", conversion.texts().destination);
        outcome.set("addin", copyOf(addin.data(), addin.size()));
        if (!opened.damage.empty()) outcome.set("damage", DamagedDataWarningText(name, opened.damage));
    } catch (...) {
        outcome.set("failure", FailureText(std::current_exception()));
    }
    return outcome;
}

val PageConversion::gallery(const val& settings) const {
    try {
        val tiles = val::array();
        // The tiles come back all together or not at all: a failure at any one of them answers
        // {failure} alone.
        for (const GalleryTile& tile : conversion_.DitherGallery(RenderSettingsOf(settings).tone)) {
            val shown = greysOf(tile.screen);
            // As std::string, which goes to the page as UTF-8.
            shown.set("dither", std::string(ChoiceOf(tile.dither).name));
            shown.set("caption", std::string(ChoiceOf(tile.dither).caption));
            tiles.call<void>("push", shown);
        }
        val outcome = val::object();
        outcome.set("tiles", tiles);
        return outcome;
    } catch (...) {
        return failureOf(std::current_exception());
    }
}

val PageConversion::screen() const { return greysOf(conversion_.screen()); }

val PageConversion::ico() const { return greysOf(conversion_.ico()); }

}  // namespace greyport
