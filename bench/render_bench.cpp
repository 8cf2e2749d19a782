// Cost of the two recomputation paths on the 240 x 120 screen.
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "conversion/document.h"
#include "raster/screen_geometry.h"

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
// Every dither mode, in the order of DitherMode (0 None .. 14 Dbs).
BENCHMARK(BM_Render)->ArgName("dither")->DenseRange(0, static_cast<int>(DitherMode::Dbs));

void BM_RenderSerpentine(benchmark::State& state) {
    Document doc;
    prepare(doc, 640, 480);
    const ToneSettings tone{100, 90, static_cast<DitherMode>(state.range(0)), true};
    for (auto _ : state) {
        doc.Render(tone);
        benchmark::DoNotOptimize(doc.ico().ScanLine(0));
    }
}
BENCHMARK(BM_RenderSerpentine)
    ->ArgName("dither")
    ->DenseRange(static_cast<int>(DitherMode::FloydSteinberg), static_cast<int>(DitherMode::SierraLite));

// Layout and render of a W x H picture, sampled by nearest (0), area (1) or
// area in linear light (2).
void BM_FullRender(benchmark::State& state) {
    Document doc;
    prepare(doc, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RenderSettings settings;
    settings.sampling = {state.range(2) ? Resample::Area : Resample::Nearest, state.range(2) == 2};
    for (auto _ : state) {
        doc.FullRender(settings);
        benchmark::DoNotOptimize(doc.ico().ScanLine(0));
    }
}
BENCHMARK(BM_FullRender)->ArgNames({"W", "H", "sampling"})->ArgsProduct({{640}, {480}, {0, 1, 2}})->ArgsProduct({{6000}, {4000}, {0, 1, 2}});

}  // namespace
}  // namespace greyport

BENCHMARK_MAIN();
