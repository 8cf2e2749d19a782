// Rotate of a 6000 x 4000 picture against copying the same bytes with memcpy
// into fresh memory, in the same run. The target: rotate at most 3 x memcpy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "bench_pictures.h"
#include "pipeline/edits.h"

namespace greyport {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void BM_MemcpyPicture(benchmark::State& state) {
    const Bitmap picture = BenchPicture(kWidth, kHeight);
    const std::size_t bytes = picture.stride() * kHeight;
    for (auto _ : state) {
        auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        std::memcpy(copy.get(), picture.ScanLine(0), bytes);
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyPicture)->Unit(benchmark::kMillisecond);

void BM_RotatePicture(benchmark::State& state) {
    Bitmap picture = BenchPicture(kWidth, kHeight);
    int texts = 0;
    const ProgressFn progress = [&](const std::string&) { ++texts; };
    for (auto _ : state) {
        Rotate(picture, progress);
        benchmark::DoNotOptimize(picture.ScanLine(0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight);
    state.counters["progress_texts_per_rotate"] = static_cast<double>(texts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RotatePicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greyport

BENCHMARK_MAIN();
