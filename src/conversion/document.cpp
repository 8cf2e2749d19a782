/*
 * Takes a picture through its stages in one set of images: the source is laid out, the layout is
 * rendered to the screen image, and the icon is drawn from that. Render starts from the last
 * layout, so a new tone needs no new layout. Edits change the source alone and show only after
 * another layout and render.
 */
#include "conversion/document.h"

#include "pipeline/icon.h"
#include "pipeline/layout.h"
#include "pipeline/tone.h"
#include "raster/canvas.h"

namespace greyport {

Document::Document() : icoCanvas_(images_.ico) {}

void Document::SetPicture(Bitmap picture) { images_.sourcebitmap = std::move(picture); }

void Document::ShowOnScreen(const Bitmap& picture) { Canvas(images_.screen).Draw(0, 0, picture); }

void Document::FullRender(const RenderSettings& settings) {
    LayOut(settings.stretch, settings.sampling);
    Render(settings.tone);
}

void Document::LayOut(StretchMode mode, const Sampling& sampling) {
    // Qualified, since a bare LayOut would find the member and not the free function.
    greyport::LayOut(mode, images_.sourcebitmap, images_.layoutbitmap, sampling);
}

void Document::Render(const ToneSettings& tone) {
    RenderScreen(tone);
    RenderIcon();
}

void Document::RenderScreen(const ToneSettings& tone) {
    greyport::RenderScreen(images_.layoutbitmap, images_.screen, tone, generator_);
}

void Document::RenderIcon() { DrawIcon(icoCanvas_, images_.screen); }

void Document::Invert() { greyport::Invert(images_.sourcebitmap); }

void Document::Rotate(const ProgressFn& progress) { greyport::Rotate(images_.sourcebitmap, progress); }

}  // namespace greyport
