// Rotate of a 6000 x 4000 picture against copying the same bytes with memcpy
// into fresh memory. The two alternate within each iteration, so that both
// see the same machine; the target is a ratio of at most 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "bench_pictures.h"
#include "pipeline/edits.h"
#include "raster/bytes_for_overwrite.h"

namespace greyport {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RotateAgainstMemcpy(benchmark::State& state) {
    Bitmap picture = BenchPicture(kWidth, kHeight);
    // The copy reads a picture of its own, so that neither step warms the
    // cache for the other.
    const Bitmap copied = BenchPicture(kWidth, kHeight);
    const std::size_t bytes = picture.stride() * kHeight;
    int texts = 0;
    const ProgressFn progress = [&](const std::string&) { ++texts; };
    double rotateTotal = 0, memcpyTotal = 0;
    for (auto _ : state) {
        const double copy = secondsOf([&] {
            auto fresh = BytesForOverwrite(bytes);
            std::memcpy(fresh.get(), copied.ScanLine(0), bytes);
            benchmark::DoNotOptimize(fresh.get());
        });
        const double rotate = secondsOf([&] {
            Rotate(picture, progress);
            benchmark::DoNotOptimize(picture.ScanLine(0));
        });
        memcpyTotal += copy;
        rotateTotal += rotate;
        state.SetIterationTime(rotate);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["memcpy_ms"] = memcpyTotal / n * 1e3;
    state.counters["rotate_over_memcpy"] = rotateTotal / memcpyTotal;
    state.counters["progress_texts"] = texts / n;
}
BENCHMARK(BM_RotateAgainstMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace greyport

BENCHMARK_MAIN();
