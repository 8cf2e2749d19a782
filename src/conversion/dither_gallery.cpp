// Every dither of the modes table over the picture as it is laid out, for a
// front end to compare them.
#include "conversion/dither_gallery.h"

#include "conversion/conversion.h"
#include "pipeline/tone.h"

namespace greyport {

ToneSettings GalleryTone(const ToneSettings& tone, DitherMode dither) {
    ToneSettings tileTone = tone;
    tileTone.dither = dither;
    tileTone.serpentine = tone.serpentine && ChoiceOf(dither).serpentine;
    return tileTone;
}

// Each tile starts as a copy of the screen image, for its size and format,
// and the dither overwrites every pixel. The random dither draws from a copy
// of the generator: its tile is what the next render under Random shows, and
// that render still shows it.
std::vector<GalleryTile> Conversion::DitherGallery(const ToneSettings& tone) const {
    std::vector<GalleryTile> tiles;
    for (const DitherChoice& choice : DitherChoices()) {
        GalleryTile tile{choice.value, images_.screen};
        DitherGenerator generator = generator_;
        RenderScreen(images_.layoutbitmap, tile.screen, GalleryTone(tone, choice.value), generator);
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

}  // namespace greyport
