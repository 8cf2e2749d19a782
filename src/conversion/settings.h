#pragma once

// The settings a front end reads off its controls or its command line and
// hands to the conversion as plain values: stretch, tone and dither,
// sampling. Front ends take them from here, not from the pipeline.
#include "pipeline/settings.h"
