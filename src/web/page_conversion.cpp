#include "web/page_conversion.h"

#include <exception>

#include "conversion/error_text.h"
#include "web/page_settings.h"

namespace greyport {

namespace {

using emscripten::val;

val failureOf(const std::exception_ptr& failure) {
    val outcome = val::object();
    outcome.set("failure", FailureText(failure));
    return outcome;
}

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

val greysOf(const Bitmap& image) {
    std::vector<std::uint8_t> greys;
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
    return "failed";
}

}  // namespace

val PageConversion::open(const std::string& name, const val& bytes, bool autoOrient) {
    const OpenOutcome opened =
        conversion_.Open(name, emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes), {autoOrient});
    val outcome = val::object();
    outcome.set("kind", kindName(opened.kind));
    outcome.set("message", opened.message);
    return outcome;
}

val PageConversion::fullRender(const val& settings) {
    return guarded([&] { conversion_.FullRender(RenderSettingsOf(settings)); });
}

val PageConversion::render(const val& settings) {
    return guarded([&] { conversion_.Render(RenderSettingsOf(settings).tone); });
}

val PageConversion::invert() {
    return guarded([&] { conversion_.Invert(); });
}

val PageConversion::rotate(const val& progress) {
    return guarded([&] { conversion_.Rotate([&](const std::string& text) { progress(text); }); });
}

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
        const std::vector<std::uint8_t> addin = conversion_.Assemble();
        val outcome = val::object();
        outcome.set("addin", copyOf(addin.data(), addin.size()));
        return outcome;
    } catch (...) {
        return failureOf(std::current_exception());
    }
}

val PageConversion::screen() const { return greysOf(conversion_.screen()); }

val PageConversion::ico() const { return greysOf(conversion_.ico()); }

}  // namespace greyport
