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
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_runs.h"
#include "pipeline/import/import.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr double kMaxTimeRatio = 1.10;
constexpr long kMaxPeakBytes = long{kWidth} * kHeight + 40L * 1024 * 1024;

std::string g_picture;

// Something like a photograph: broad colour gradients, edges and texture,
// with a little noise, encoded lossy at quality 90 as cameras and browsers
// save them.
void MakePicture(const std::string& path) {
    std::vector<std::uint8_t> rgb(std::size_t{kWidth} * kHeight * 3);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            const int band = ((x / 37 + y / 53) & 3) * 24;
            const int ring = ((x - 3000) * (x - 3000) + (y - 2000) * (y - 2000)) / 9000 % 64;
            std::uint8_t* p = &rgb[(std::size_t{static_cast<unsigned>(y)} * kWidth + static_cast<unsigned>(x)) * 3];
            p[0] = static_cast<std::uint8_t>(std::clamp(x * 200 / kWidth + band + grain + 20, 0, 255));
            p[1] = static_cast<std::uint8_t>(std::clamp(y * 180 / kHeight + ring + grain + 10, 0, 255));
            p[2] = static_cast<std::uint8_t>(std::clamp(230 - (x + y) * 150 / (kWidth + kHeight) + grain, 0, 255));
        }
    std::uint8_t* webp = nullptr;
    const std::size_t size = WebPEncodeRGB(rgb.data(), kWidth, kHeight, kWidth * 3, 90, &webp);
    if (size == 0) throw std::runtime_error("cannot encode the bench picture");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(webp), static_cast<std::streamsize>(size));
    WebPFree(webp);
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// libwebp's own decode of the file read whole, to RGB rows of the whole picture.
void DecodeToRgb(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    int width = 0, height = 0;
    std::uint8_t* rgb = WebPDecodeRGB(bytes.data(), bytes.size(), &width, &height);
    if (!rgb) throw std::runtime_error("libwebp cannot decode the bench picture");
    benchmark::DoNotOptimize(rgb);
    WebPFree(rgb);
}

void Import(const std::string& path) {
    greyport::Bitmap picture;
    greyport::ImportPicture(path, ".webp", picture);
    if (picture.width() != kWidth || picture.height() != kHeight) throw std::runtime_error("wrong size");
    benchmark::DoNotOptimize(picture.ScanLine(0));
}

void BM_ImportWebp(benchmark::State& state) {
    for (auto _ : state) Import(g_picture);
}
BENCHMARK(BM_ImportWebp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibwebpDecodeRgb(benchmark::State& state) {
    for (auto _ : state) DecodeToRgb(g_picture);
}
BENCHMARK(BM_LibwebpDecodeRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0) return Import(argv[2]), 0;
    if (argc == 3 && std::strcmp(argv[1], "--decode") == 0) return DecodeToRgb(argv[2]), 0;
    if (argc == 3 && std::strcmp(argv[1], "--make") == 0) return MakePicture(argv[2]), 0;
    int rounds = 7;
    if (argc >= 3 && std::strcmp(argv[1], "--rounds") == 0) {
        rounds = std::max(1, std::atoi(argv[2]));
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    const auto folder = std::filesystem::temp_directory_path() / ("greyport_webp_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    g_picture = (folder / "picture.webp").string();
    // Made by a command of its own: a process's peak memory passes to the
    // commands it starts, and making the picture takes far more than reading it.
    greyport::bench::Run({"/proc/self/exe", "--make", g_picture});
    const std::string what = std::to_string(kWidth) + " x " + std::to_string(kHeight) + " lossy WebP, quality 90, " +
                             std::to_string(std::filesystem::file_size(g_picture)) + " bytes";
    const bool ok = greyport::bench::CompareCommands(what, {"/proc/self/exe", "--import", g_picture},
                                                     {"/proc/self/exe", "--decode", g_picture}, rounds, kMaxTimeRatio,
                                                     kMaxPeakBytes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
