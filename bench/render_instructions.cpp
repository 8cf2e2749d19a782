// Runs Render a fixed number of times so that an instruction counter
// (bench/render_instructions.sh, under callgrind) can report the cost per
// pixel: render_instructions MODE COUNT, MODE 0 none, 1 pattern, 2 random.
#include <cstdlib>

#include "bench_conversion.h"

int main(int argc, char** argv) {
    using namespace greyport;
    const int mode = argc > 1 ? std::atoi(argv[1]) : 1;
    const int count = argc > 2 ? std::atoi(argv[2]) : 100;
    Conversion conversion;
    OpenBenchPicture(conversion, 640, 480);
    for (int i = 0; i < count; ++i) conversion.Render({100, 90, static_cast<DitherMode>(mode)});
    return conversion.ico().ScanLine(0)[0] == 0x42 ? 1 : 0;
}
