#pragma once

#include "pipeline/dither_generator.h"
#include "pipeline/grey_images.h"
#include "pipeline/settings.h"
#include "platform/canvas.h"

namespace greyport {

// Owner of the four grey images and the dither generator for the life of a
// window (or of a command-line run). The caller passes the settings in as
// plain values each time; nothing of them is kept here.
class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Lays the source out by the stretch mode, then renders.
    void FullRender(const RenderSettings& settings);
    // Clears layoutbitmap to white and draws the source into it.
    void LayOut(StretchMode mode);
    // Recomputes the screen image, then the icon.
    void Render(const ToneSettings& tone);
    // The two halves of Render, for a caller that shows the screen image
    // between them.
    void RenderScreen(const ToneSettings& tone);
    void RenderIcon();

    Bitmap& sourcebitmap() { return images_.sourcebitmap; }
    const Bitmap& sourcebitmap() const { return images_.sourcebitmap; }
    const Bitmap& layoutbitmap() const { return images_.layoutbitmap; }
    Bitmap& screen() { return images_.screen; }
    const Bitmap& screen() const { return images_.screen; }
    const Bitmap& ico() const { return images_.ico; }
    DitherGenerator& generator() { return generator_; }

private:
    GreyImages images_;
    Canvas icoCanvas_;
    DitherGenerator generator_;
};

}  // namespace greyport
