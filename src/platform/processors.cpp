/*
 * Counts the processors in the scheduler's affinity mask, with the standard library's count, which
 * may be 0, as the fallback.
 */
#include "platform/processors.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace greyport {

unsigned AvailableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace greyport
