#pragma once

#include "pipeline/dither_generator.h"
#include "pipeline/edits.h"
#include "pipeline/grey_images.h"
#include "pipeline/settings.h"
#include "raster/canvas.h"

namespace greyport {

class Conversion;

// Owner of the four grey images and the dither generator. The caller passes
// the settings in as plain values each time; nothing of them is kept here.
// The images are read-only to everyone else: only the operations below and
// the import of the conversion object change them.
class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Puts a picture in place of sourcebitmap (it must be 8-bit, 256 greys).
    void SetPicture(Bitmap picture);
    // Puts a prepared 4-grey 240 x 120 picture on the screen image, as the
    // window does with its prompt before the first picture.
    void ShowOnScreen(const Bitmap& picture);

    // Lays the source out by the stretch mode, then renders.
    void FullRender(const RenderSettings& settings);
    // Clears layoutbitmap to white and draws the source into it.
    void LayOut(StretchMode mode, const Sampling& sampling = {});
    // Recomputes the screen image, then the icon.
    void Render(const ToneSettings& tone);
    // The two halves of Render, for a caller that shows the screen image
    // between them.
    void RenderScreen(const ToneSettings& tone);
    void RenderIcon();

    void Invert();
    void Rotate(const ProgressFn& progress);

    const Bitmap& sourcebitmap() const { return images_.sourcebitmap; }
    const Bitmap& layoutbitmap() const { return images_.layoutbitmap; }
    const Bitmap& screen() const { return images_.screen; }
    const Bitmap& ico() const { return images_.ico; }

private:
    // The import draws the new picture over the old one in place: a
    // transparent GIF keeps the earlier pixels where it is transparent.
    friend class Conversion;

    GreyImages images_;
    Canvas icoCanvas_;
    DitherGenerator generator_;
};

}  // namespace greyport
