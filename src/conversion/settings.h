#pragma once

// What the front ends need of the render settings: the settings themselves
// and the modes as they offer them (value, name, caption, what each allows),
// without the functions that do them.
#include "pipeline/mode_choices.h"
#include "pipeline/settings.h"
