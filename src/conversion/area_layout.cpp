/*
 * Copies stretch and crop for area sampling; three quarter turns count as turned, two do not.
 */
#include "conversion/area_layout.h"

namespace greyport {

std::optional<AreaLayout> AreaLayoutFor(const RenderSettings& render, const ReducedEdits& edits) {
    if (render.sampling.resample != Resample::Area) return std::nullopt;
    return AreaLayout{render.stretch, render.crop, edits.quarterTurns % 2 == 1};
}

}  // namespace greyport
