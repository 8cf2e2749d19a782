// Runs Render a fixed number of times so that an instruction counter
// (bench/render_instructions.sh, under callgrind) can report the cost per
// pixel: render_instructions MODE COUNT, MODE 0 none, 1 pattern, 2 random.
#include <cstdlib>

#include "bench_pictures.h"
#include "conversion/document.h"

int main(int argc, char** argv) {
    using namespace greyport;
    const int mode = argc > 1 ? std::atoi(argv[1]) : 1;
    const int count = argc > 2 ? std::atoi(argv[2]) : 100;
    Document doc;
    doc.SetPicture(BenchPicture(640, 480));
    doc.LayOut(StretchMode::Full);
    for (int i = 0; i < count; ++i) doc.Render({100, 90, static_cast<DitherMode>(mode)});
    return doc.ico().ScanLine(0)[0] == 0x42 ? 1 : 0;
}
