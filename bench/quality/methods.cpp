#include "methods.h"

#include "pipeline/error_diffusion.h"
#include "pipeline/grey_images.h"
#include "pipeline/layout.h"
#include "pipeline/tone.h"

namespace greyport {

const std::vector<std::string>& DitherNames() {
    static const std::vector<std::string> names = {
        "none",  "pattern", "random", "floyd-steinberg", "atkinson",      "jarvis", "stucki",
        "burkes", "sierra", "sierra-two-row", "sierra-lite", "bayer4", "bayer8", "blue-noise", "dbs"};
    return names;
}

std::vector<Method> AllMethods() {
    std::vector<Method> methods;
    for (const Resample resample : {Resample::Nearest, Resample::Area}) {
        const std::string prefix = resample == Resample::Area ? "area " : "nearest ";
        for (std::size_t d = 0; d < DitherNames().size(); ++d) {
            const DitherMode mode = static_cast<DitherMode>(d);
            methods.push_back({prefix + DitherNames()[d], {resample, false}, {128, 128, mode, false}});
            if (DiffusesErrors(mode))
                methods.push_back({prefix + DitherNames()[d] + " serpentine", {resample, false}, {128, 128, mode, true}});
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
