// Writes a colour JPEG photo of the bench's kind for the timing scripts:
//
//   make_photo PATH WIDTH HEIGHT GRAIN_BITS QUALITY
//
// More grain makes more coded data for the same size: 6 bits at quality 92
// gives a 6000 x 4000 photo about the size a camera writes.
#include <cstdio>
#include <cstdlib>

#include "bench_photo.h"

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    greyport::WritePhotoJpeg(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), 12345, std::atoi(argv[4]),
                             std::atoi(argv[5]));
    return 0;
}
