// Importing a large lossy WebP against libwebp's own decode of the same file
// to RGB, both as whole commands in one run, with the import's peak memory;
// then the same two in process under Google Benchmark.
//
//   webp_import_bench [--rounds N] [benchmark flags]
//   webp_import_bench --make PATH    (only writes the bench picture)
//
// Limits checked: import CPU time at most 1.10 x the decode's, import peak
// memory at most W x H + 40 MB.

#include <benchmark/benchmark.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_photo.h"
#include "import_bench_main.h"

namespace {

using greyport::bench::BenchPicture;
using greyport::bench::kBenchHeight;
using greyport::bench::kBenchWidth;

// The photograph encoded lossy at quality 90, as cameras and browsers save
// them.
void MakePicture(const std::string& path) {
    const std::vector<std::uint8_t> rgb = greyport::PhotoRgb(kBenchWidth, kBenchHeight);
    std::uint8_t* webp = nullptr;
    const std::size_t size = WebPEncodeRGB(rgb.data(), kBenchWidth, kBenchHeight, kBenchWidth * 3, 90, &webp);
    if (size == 0) throw std::runtime_error("cannot encode the bench picture");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(webp), static_cast<std::streamsize>(size));
    WebPFree(webp);
}

// libwebp's own decode of the file read whole, to RGB rows of the whole picture.
void DecodeToRgb(const std::string& path) {
    const std::vector<std::uint8_t> bytes = greyport::bench::ReadWholeFile(path);
    int width = 0, height = 0;
    std::uint8_t* rgb = WebPDecodeRGB(bytes.data(), bytes.size(), &width, &height);
    if (!rgb) throw std::runtime_error("libwebp cannot decode the bench picture");
    benchmark::DoNotOptimize(rgb);
    WebPFree(rgb);
}

void BM_ImportWebp(benchmark::State& state) {
    for (auto _ : state) greyport::bench::ImportBenchPicture(BenchPicture(), ".webp");
}
BENCHMARK(BM_ImportWebp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibwebpDecodeRgb(benchmark::State& state) {
    for (auto _ : state) DecodeToRgb(BenchPicture());
}
BENCHMARK(BM_LibwebpDecodeRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const auto compare = [](int rounds) {
        return greyport::bench::CompareWithLibraryDecode("lossy WebP, quality 90", rounds);
    };
    return greyport::bench::RunImportBench(argc, argv, {".webp", MakePicture, compare, {{"decode", DecodeToRgb}}});
}
