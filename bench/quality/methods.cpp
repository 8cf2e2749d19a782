/*
 * Combines the sampling and dither tables into the list of methods, and takes a picture through
 * the fit layout and on to the four-level screen. Rendered makes the same layout as LaidOut for a
 * given sampling, so a screen can be measured against it.
 */
#include "methods.h"

#include "pipeline/layout.h"
#include "pipeline/tone.h"
#include "vocabulary/grey_images.h"
#include "vocabulary/mode_choices.h"

namespace greyport {

std::vector<Method> AllMethods() {
    std::vector<Method> methods;
    for (const ResampleChoice& sampling : ResampleChoices()) {
        const std::string prefix = std::string(sampling.name) + " ";
        for (const DitherChoice& dither : DitherChoices()) {
            const std::string name = prefix + std::string(dither.name);
            methods.push_back({name, {sampling.value, false}, {128, 128, dither.value, false}});
            // The serpentine variant directly follows its plain one, with the same settings but
            // for the last flag.
            if (dither.serpentine)
                methods.push_back({name + " serpentine", {sampling.value, false}, {128, 128, dither.value, true}});
        }
    }
    return methods;
}

Bitmap LaidOut(const Bitmap& picture, const Sampling& sampling) {
    GreyImages images;
    LayOut(StretchMode::Fit, picture, images.layoutbitmap, sampling);
    return images.layoutbitmap;
}

Bitmap Rendered(const Bitmap& picture, const Method& method) {
    GreyImages images;
    DitherGenerator generator;
    LayOut(StretchMode::Fit, picture, images.layoutbitmap, method.sampling);
    RenderScreen(images.layoutbitmap, images.screen, method.tone, generator);
    return images.screen;
}

}  // namespace greyport
