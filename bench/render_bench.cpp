// Cost of the two recomputation paths on the 240 x 120 screen.
#include <benchmark/benchmark.h>

#include "bench_conversion.h"
#include "bench_photo.h"
#include "conversion/settings.h"
#include "raster/screen_geometry.h"

namespace greyport {
namespace {

void BM_Render(benchmark::State& state) {
    Conversion conversion;
    OpenBenchPicture(conversion, 640, 480);
    const ToneSettings tone{100, 90, static_cast<DitherMode>(state.range(0))};
    for (auto _ : state) {
        conversion.Render(tone);
        benchmark::DoNotOptimize(conversion.ico().ScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
// Every dither mode, by its place in the dithers table.
BENCHMARK(BM_Render)->ArgName("dither")->Apply([](benchmark::internal::Benchmark* b) {
    for (const DitherChoice& dither : DitherChoices()) b->Arg(static_cast<int>(dither.value));
});

void BM_RenderSerpentine(benchmark::State& state) {
    Conversion conversion;
    OpenBenchPicture(conversion, 640, 480);
    const ToneSettings tone{100, 90, static_cast<DitherMode>(state.range(0)), true};
    for (auto _ : state) {
        conversion.Render(tone);
        benchmark::DoNotOptimize(conversion.ico().ScanLine(0));
    }
}
// Every dither mode that runs serpentine.
BENCHMARK(BM_RenderSerpentine)->ArgName("dither")->Apply([](benchmark::internal::Benchmark* b) {
    for (const DitherChoice& dither : DitherChoices())
        if (dither.serpentine) b->Arg(static_cast<int>(dither.value));
});

// Layout and render of a W x H picture, sampled by nearest (0), area (1) or
// area in linear light (2).
void BM_FullRender(benchmark::State& state) {
    Conversion conversion;
    OpenBenchPicture(conversion, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RenderSettings settings;
    settings.sampling = {state.range(2) ? Resample::Area : Resample::Nearest, state.range(2) == 2};
    for (auto _ : state) {
        conversion.FullRender(settings);
        benchmark::DoNotOptimize(conversion.ico().ScanLine(0));
    }
}
BENCHMARK(BM_FullRender)->ArgNames({"W", "H", "sampling"})->ArgsProduct({{640}, {480}, {0, 1, 2}})->ArgsProduct({{6000}, {4000}, {0, 1, 2}});

// Fill of a W x H picture and of a crop of its middle half each way, by
// area: both lay out a copy of the part shown.
void BM_FullRenderFramed(benchmark::State& state) {
    const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
    Conversion conversion;
    OpenBenchPicture(conversion, W, H);
    RenderSettings settings;
    settings.stretch = StretchMode::Fill;
    settings.sampling.resample = Resample::Area;
    if (state.range(2)) settings.crop = PixelRect{W / 4, H / 4, W / 2, H / 2};
    for (auto _ : state) {
        conversion.FullRender(settings);
        benchmark::DoNotOptimize(conversion.ico().ScanLine(0));
    }
}
BENCHMARK(BM_FullRenderFramed)->ArgNames({"W", "H", "cropped"})->ArgsProduct({{6000}, {4000}, {0, 1}});

// The one-off choice of auto levels over a laid-out photo: the histogram
// and the search of all 257 x 257 positions.
void BM_AutoLevels(benchmark::State& state) {
    Conversion conversion;
    OpenBenchPicture(conversion, 640, 480);
    conversion.LayOut({});
    for (auto _ : state) benchmark::DoNotOptimize(conversion.AutoLevels());
}
BENCHMARK(BM_AutoLevels)->Unit(benchmark::kMillisecond);

// Every dither side by side, as a front end's gallery asks for them: all
// tiles of a photo-like picture laid out over the whole screen (Fill),
// direct binary search among them.
void BM_DitherGallery(benchmark::State& state) {
    constexpr int kWidth = 1200, kHeight = 900;
    const std::vector<std::uint8_t> rgb = PhotoRgb(kWidth, kHeight);
    Bitmap photo = Bitmap::ForOverwrite(kWidth, kHeight, PixelFormat::pf8bit, Bitmap().palette());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3];
            photo.ScanLine(y)[x] = static_cast<std::uint8_t>(GreyOf({p[0], p[1], p[2]}));
        }
    Conversion conversion;
    conversion.Open("photo.png", BitmapAsPng(photo));
    RenderSettings settings;
    settings.stretch = StretchMode::Fill;
    conversion.FullRender(settings);
    for (auto _ : state) benchmark::DoNotOptimize(conversion.DitherGallery(settings.tone));
}
BENCHMARK(BM_DitherGallery)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greyport

BENCHMARK_MAIN();
