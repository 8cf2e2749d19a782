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

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_photo.h"
#include "import_bench_main.h"

namespace {

using greyport::bench::BenchPicture;
using greyport::bench::kBenchHeight;
using greyport::bench::kBenchWidth;

// The photograph with a little grain, written at zlib level 6 with the
// encoder's adaptive filters, as ordinary PNG writers do.
void MakePicture(const std::string& path) {
    const std::vector<std::uint8_t> rgb = greyport::PhotoRgb(kBenchWidth, kBenchHeight, 2);
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!ctx || !file) throw std::runtime_error("cannot write " + path);
    spng_set_png_file(ctx, file);
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 6);
    spng_ihdr ihdr{};
    ihdr.width = kBenchWidth;
    ihdr.height = kBenchHeight;
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx, &ihdr);
    const int error = spng_encode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    spng_ctx_free(ctx);
    std::fclose(file);
    if (error) throw std::runtime_error(std::string("cannot encode: ") + spng_strerror(error));
}

// libspng's own decode of the file read whole, to RGB rows of the whole picture.
void DecodeToRgb(const std::string& path) {
    const std::vector<std::uint8_t> bytes = greyport::bench::ReadWholeFile(path);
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
    const std::vector<std::uint8_t> bytes = greyport::bench::ReadWholeFile(path);
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, bytes.data(), bytes.size());
    std::size_t size = 0;
    spng_decoded_image_size(ctx, SPNG_FMT_RGB8, &size);
    spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGB8, SPNG_DECODE_PROGRESSIVE);
    std::vector<std::uint8_t> row(size / kBenchHeight);
    int error = 0;
    do error = spng_decode_row(ctx, row.data(), row.size());
    while (error == 0);
    benchmark::DoNotOptimize(row.data());
    spng_ctx_free(ctx);
    if (error != SPNG_EOI) throw std::runtime_error(std::string("libspng: ") + spng_strerror(error));
}

void BM_ImportPng(benchmark::State& state) {
    for (auto _ : state) greyport::bench::ImportBenchPicture(BenchPicture(), ".png");
}
BENCHMARK(BM_ImportPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibspngDecodeRgb(benchmark::State& state) {
    for (auto _ : state) DecodeToRgb(BenchPicture());
}
BENCHMARK(BM_LibspngDecodeRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibspngDecodeRgbRows(benchmark::State& state) {
    for (auto _ : state) DecodeToRgbRows(BenchPicture());
}
BENCHMARK(BM_LibspngDecodeRgbRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const auto compare = [](int rounds) { return greyport::bench::CompareWithLibraryDecode("RGB PNG, zlib level 6", rounds); };
    return greyport::bench::RunImportBench(argc, argv, {".png", MakePicture, compare, {{"decode", DecodeToRgb}}});
}
