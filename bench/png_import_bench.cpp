// Importing a large RGB PNG against libspng's own decode of the same file to
// RGB, both as whole commands in one run, with the import's peak memory;
// then the same two in process under Google Benchmark.
//
//   png_import_bench [--rounds N] [benchmark flags]
//   png_import_bench --make PATH    (only writes the bench picture)
//
// Limits checked: import CPU time at most 1.10 x the decode's, import peak
// memory at most W x H + 40 MB.

#include <benchmark/benchmark.h>
#include <spng.h>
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
// with a little grain, written at zlib level 6 with the encoder's adaptive
// filters, as ordinary PNG writers do.
void MakePicture(const std::string& path) {
    std::vector<std::uint8_t> rgb(std::size_t{kWidth} * kHeight * 3);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 30) - 2;
            const int band = ((x / 37 + y / 53) & 3) * 24;
            const int ring = ((x - 3000) * (x - 3000) + (y - 2000) * (y - 2000)) / 9000 % 64;
            std::uint8_t* p = &rgb[(std::size_t{static_cast<unsigned>(y)} * kWidth + static_cast<unsigned>(x)) * 3];
            p[0] = static_cast<std::uint8_t>(std::clamp(x * 200 / kWidth + band + grain + 20, 0, 255));
            p[1] = static_cast<std::uint8_t>(std::clamp(y * 180 / kHeight + ring + grain + 10, 0, 255));
            p[2] = static_cast<std::uint8_t>(std::clamp(230 - (x + y) * 150 / (kWidth + kHeight) + grain, 0, 255));
        }
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!ctx || !file) throw std::runtime_error("cannot write " + path);
    spng_set_png_file(ctx, file);
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 6);
    spng_ihdr ihdr{};
    ihdr.width = kWidth;
    ihdr.height = kHeight;
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx, &ihdr);
    const int error = spng_encode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    spng_ctx_free(ctx);
    std::fclose(file);
    if (error) throw std::runtime_error(std::string("cannot encode: ") + spng_strerror(error));
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// libspng's own decode of the file read whole, to RGB rows of the whole picture.
void DecodeToRgb(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, bytes.data(), bytes.size());
    std::size_t size = 0;
    spng_decoded_image_size(ctx, SPNG_FMT_RGB8, &size);
    std::vector<std::uint8_t> rgb(size);
    const int error = spng_decode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_RGB8, 0);
    benchmark::DoNotOptimize(rgb.data());
    spng_ctx_free(ctx);
    if (error) throw std::runtime_error(std::string("libspng: ") + spng_strerror(error));
}

// The same decode a row at a time into one row buffer: the decoding work
// alone, without the whole RGB picture to fill.
void DecodeToRgbRows(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, bytes.data(), bytes.size());
    std::size_t size = 0;
    spng_decoded_image_size(ctx, SPNG_FMT_RGB8, &size);
    spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGB8, SPNG_DECODE_PROGRESSIVE);
    std::vector<std::uint8_t> row(size / kHeight);
    int error = 0;
    do error = spng_decode_row(ctx, row.data(), row.size());
    while (error == 0);
    benchmark::DoNotOptimize(row.data());
    spng_ctx_free(ctx);
    if (error != SPNG_EOI) throw std::runtime_error(std::string("libspng: ") + spng_strerror(error));
}

void Import(const std::string& path) {
    greyport::Bitmap picture;
    greyport::ImportPicture(path, ".png", picture);
    if (picture.width() != kWidth || picture.height() != kHeight) throw std::runtime_error("wrong size");
    benchmark::DoNotOptimize(picture.ScanLine(0));
}

void BM_ImportPng(benchmark::State& state) {
    for (auto _ : state) Import(g_picture);
}
BENCHMARK(BM_ImportPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibspngDecodeRgb(benchmark::State& state) {
    for (auto _ : state) DecodeToRgb(g_picture);
}
BENCHMARK(BM_LibspngDecodeRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibspngDecodeRgbRows(benchmark::State& state) {
    for (auto _ : state) DecodeToRgbRows(g_picture);
}
BENCHMARK(BM_LibspngDecodeRgbRows)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    const auto folder = std::filesystem::temp_directory_path() / ("greyport_png_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    g_picture = (folder / "picture.png").string();
    // Made by a command of its own: a process's peak memory passes to the
    // commands it starts, and making the picture takes far more than reading it.
    greyport::bench::Run({"/proc/self/exe", "--make", g_picture});
    const std::string what = std::to_string(kWidth) + " x " + std::to_string(kHeight) + " RGB PNG, zlib level 6, " +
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
