#pragma once

namespace greyport {

// The processors this process may run on, at least 1: fewer than the machine
// has when a container or taskset says so.
unsigned AvailableProcessors();

}  // namespace greyport
