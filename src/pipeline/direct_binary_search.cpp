/*
 * Seeds the screen by error diffusion, then refines that same image in place through three
 * searches in turn.
 */
#include "pipeline/direct_binary_search.h"

#include "pipeline/error_diffusion.h"
#include "pipeline/seen_error_search.h"

namespace greyport {

void DitherByDirectSearch(const DitherJob& job) {
    // Serpentine is forced on here, whatever the job asks.
    DiffuseFloydSteinberg({job.layoutbitmap, job.screen, job.tone, true, job.generator, job.greys});
    for (const EyeWeights& eye : {kCloseLook, kReadingDistance, kAllDistances})
        SearchSeenError(job.layoutbitmap, job.screen, job.tone, job.greys, eye, kSearchPasses);
}

}  // namespace greyport
