/*
 * Runs the steps from source to layout to screen to icon, each reading the image the step before
 * left in images_.
 */
#include "pipeline/document.h"

#include "pipeline/icon.h"
#include "pipeline/layout.h"
#include "pipeline/tone.h"

namespace greyport {

// The canvas is constructed from images_.ico, so images_ must stay declared before icoCanvas_.
Document::Document() : icoCanvas_(images_.ico) {}

void Document::FullRender(const RenderSettings& settings) {
    LayOut(settings.stretch);
    Render(settings.tone);
}

void Document::LayOut(StretchMode mode) { greyport::LayOut(mode, images_.sourcebitmap, images_.layoutbitmap); }

void Document::Render(const ToneSettings& tone) {
    RenderScreen(tone);
    RenderIcon();
}

void Document::RenderScreen(const ToneSettings& tone) {
    greyport::RenderScreen(images_.layoutbitmap, images_.screen, tone, generator_);
}

void Document::RenderIcon() { DrawIcon(icoCanvas_, images_.screen); }

}  // namespace greyport
