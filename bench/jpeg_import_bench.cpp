// Importing a large colour JPEG against libjpeg-turbo's own `djpeg -dct
// float` decoding the same file to /dev/null, both as whole commands in one
// run, with the import's peak memory; then the same two decodes in process
// under Google Benchmark.
//
//   jpeg_import_bench [--rounds N] [benchmark flags]
//   jpeg_import_bench --make PATH    (only writes the bench picture)
//
// The whole commands include what each needs of fresh memory from the
// system; where first touches of memory are dear (in a virtual machine),
// the in-process figures show the decoding work alone, memory being reused.
//
// Limits checked: import time at most 1.10 x djpeg's, import peak memory
// under W x H + 40 MB.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "bench_photo.h"
#include "import_bench_main.h"

namespace {

constexpr int kWidth = greyport::bench::kBenchWidth;
constexpr int kHeight = greyport::bench::kBenchHeight;
using greyport::bench::kMaxPeakBytes;
using greyport::bench::kMaxTimeRatio;

void MakePicture(const std::string& path) { greyport::WritePhotoJpeg(path, kWidth, kHeight); }

// Takes the given number of bytes of fresh memory and touches every one.
void TouchMemory(const std::string& bytes) {
    std::vector<std::uint8_t> memory(std::strtoull(bytes.c_str(), nullptr, 10), 255);
    benchmark::DoNotOptimize(memory.data());
}

using greyport::bench::BenchPicture;
using greyport::bench::CommandRun;
using greyport::bench::Median;
using greyport::bench::Run;

// Alternates the two commands so that both see the same machine load.
bool CompareWithDjpeg(int rounds) {
    const std::string& picture = BenchPicture();
    const std::vector<std::string> djpeg = {"/usr/bin/djpeg", "-dct", "float", "-outfile", "/dev/null", picture};
    const std::vector<std::string> import = {"/proc/self/exe", "--import", picture};
    // The import needs fresh memory that djpeg does not: the file read whole
    // and the W x H picture. What touching that much costs on this machine
    // explains much of the gap between the two commands.
    const auto fileBytes = std::filesystem::file_size(picture);
    const std::vector<std::string> touchNone = {"/proc/self/exe", "--touch", "0"};
    const std::vector<std::string> touchImports = {"/proc/self/exe", "--touch",
                                                   std::to_string(std::uintmax_t{kWidth} * kHeight + fileBytes)};
    std::vector<double> djpegTimes, importTimes, djpegCpu, importCpu, touchCpu;
    long importPeak = 0, djpegPeak = 0;
    Run(djpeg);  // warm the page cache and the libraries
    Run(import);
    for (int i = 0; i < rounds; ++i) {
        const CommandRun d = Run(djpeg);
        const CommandRun m = Run(import);
        djpegTimes.push_back(d.seconds);
        importTimes.push_back(m.seconds);
        djpegCpu.push_back(d.cpuSeconds);
        importCpu.push_back(m.cpuSeconds);
        touchCpu.push_back(Run(touchImports).cpuSeconds - Run(touchNone).cpuSeconds);
        djpegPeak = std::max(djpegPeak, d.peakBytes);
        importPeak = std::max(importPeak, m.peakBytes);
    }
    const double ratio = Median(importCpu) / Median(djpegCpu);
    const double mb = 1024.0 * 1024.0;
    std::printf("%d x %d colour JPEG, %ju bytes; median of %d runs each\n", kWidth, kHeight, fileBytes, rounds);
    std::printf("djpeg -dct float to /dev/null: %.1f ms CPU, %.1f ms wall, peak %.1f MB\n", Median(djpegCpu) * 1e3,
                Median(djpegTimes) * 1e3, static_cast<double>(djpegPeak) / mb);
    std::printf("import:                        %.1f ms CPU, %.1f ms wall, peak %.1f MB\n", Median(importCpu) * 1e3,
                Median(importTimes) * 1e3, static_cast<double>(importPeak) / mb);
    std::printf("wall time ratio import / djpeg: %.3f\n", Median(importTimes) / Median(djpegTimes));
    std::printf("touching %.1f MB of fresh memory (picture and file) alone: %.1f ms CPU\n",
                (double(kWidth) * kHeight + double(fileBytes)) / mb, Median(touchCpu) * 1e3);
    const bool fastEnough = ratio <= kMaxTimeRatio;
    const bool smallEnough = importPeak < kMaxPeakBytes;
    std::printf("CPU time ratio import / djpeg: %.3f (limit %.2f) %s\n", ratio, kMaxTimeRatio, fastEnough ? "ok" : "TOO SLOW");
    std::printf("import peak memory: %.1f MB (limit W x H + 40 MB = %.1f MB) %s\n", static_cast<double>(importPeak) / mb, static_cast<double>(kMaxPeakBytes) / mb,
                smallEnough ? "ok" : "TOO LARGE");
    return fastEnough && smallEnough;
}

void BM_ImportJpeg(benchmark::State& state) {
    for (auto _ : state) greyport::bench::ImportBenchPicture(BenchPicture(), ".jpg");
}
BENCHMARK(BM_ImportJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// libjpeg's float decode to RGB rows, the work djpeg does without writing.
void BM_LibjpegFloatRgb(benchmark::State& state) {
    for (auto _ : state) {
        jpeg_decompress_struct c{};
        jpeg_error_mgr err{};
        c.err = jpeg_std_error(&err);
        jpeg_create_decompress(&c);
        std::FILE* file = std::fopen(BenchPicture().c_str(), "rb");
        jpeg_stdio_src(&c, file);
        jpeg_read_header(&c, TRUE);
        c.dct_method = JDCT_FLOAT;
        jpeg_start_decompress(&c);
        std::vector<JSAMPLE> row(static_cast<std::size_t>(c.output_width) * 3);
        JSAMPROW rows[1] = {row.data()};
        while (c.output_scanline < c.output_height) jpeg_read_scanlines(&c, rows, 1);
        benchmark::DoNotOptimize(row.data());
        jpeg_finish_decompress(&c);
        jpeg_destroy_decompress(&c);
        std::fclose(file);
    }
}
BENCHMARK(BM_LibjpegFloatRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return greyport::bench::RunImportBench(argc, argv, {".jpg", MakePicture, CompareWithDjpeg, {{"touch", TouchMemory}}});
}
