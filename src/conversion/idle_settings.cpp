/*
 * Finds a sampling or dither option that the choice beside it would leave without effect, and
 * words a refusal listing the choices that support it.
 */
#include "conversion/idle_settings.h"

namespace greyport {

std::string IdleSettingRefusal(const RenderSettings& render) {
    // Tested first, so when both options are idle the refusal names --linear alone.
    if (render.sampling.linearLight && !ChoiceOf(render.sampling.resample).linearLight)
        return "--linear averages in linear light and needs --resample " +
               NamesWhere(ResampleChoices(), [](const ResampleChoice& c) { return c.linearLight; });
    if (render.tone.serpentine && !ChoiceOf(render.tone.dither).serpentine)
        return "--serpentine needs an error-diffusion --dither (" +
               NamesWhere(DitherChoices(), [](const DitherChoice& c) { return c.serpentine; }) + ")";
    return {};
}

}  // namespace greyport
