// Cost of the two recomputation paths on the 240 x 120 screen.
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "pipeline/document.h"
#include "platform/screen_geometry.h"

namespace greyport {
namespace {

void prepare(Document& doc, int width, int height) {
    doc.SetPicture(BenchPicture(width, height));
    doc.LayOut(StretchMode::Full);
}

void BM_Render(benchmark::State& state) {
    Document doc;
    prepare(doc, 640, 480);
    const ToneSettings tone{100, 90, static_cast<DitherMode>(state.range(0))};
    for (auto _ : state) {
        doc.Render(tone);
        benchmark::DoNotOptimize(doc.ico().ScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_Render)->ArgName("dither")->Arg(0)->Arg(1)->Arg(2);

void BM_FullRender(benchmark::State& state) {
    Document doc;
    prepare(doc, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const RenderSettings settings;
    for (auto _ : state) {
        doc.FullRender(settings);
        benchmark::DoNotOptimize(doc.ico().ScanLine(0));
    }
}
BENCHMARK(BM_FullRender)->Args({640, 480})->Args({6000, 4000});

}  // namespace
}  // namespace greyport

BENCHMARK_MAIN();
