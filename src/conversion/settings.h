#pragma once

// What the front ends need of the render settings: the settings they read
// off their controls or command line and hand to the conversion as plain
// values, and the modes as they offer them (value, name, caption, what each
// allows), without the functions that do them. Front ends take them from
// here, not from the pipeline.
#include "vocabulary/mode_choices.h"
#include "vocabulary/render_settings.h"
