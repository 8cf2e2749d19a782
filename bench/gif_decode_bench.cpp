// Our GIF reader against giflib's DGifSlurp on one large 256-colour GIF
// written at start-up, both reading from memory in the same run.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pipeline/import/gif_reader.h"
#include "raster/bitmap.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// 12 million pixels in all. The writer, the pixel check and the draw target take their size from
// these two, so they change together.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Photo-like content: smooth shading over large shapes with grain on a
// quarter of the pixels, so that runs are short and the LZW codes vary.
std::vector<GifByteType> Scene() {
    std::vector<GifByteType> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    std::uint32_t seed = 2024;
    // One generator runs through the whole picture, row by row from a fixed start, so each run of
    // the benchmark encodes the same pixels.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double shade =
                96 + 60 * std::sin(x / 170.0) * std::cos(y / 230.0) + 40 * std::sin((x + 2 * y) / 610.0);
            // The top two bits are zero for one value in four; bits 24 to 26 then give -3 to 4. A
            // seed of 0x05000000 gives 5 - 3 = 2.
            const int grain = (seed >> 30) == 0 ? static_cast<int>((seed >> 24) & 7) - 3 : 0;
            const int disc = ((x - 2600) * (x - 2600) + (y - 1200) * (y - 1200) < 700 * 700) ? 64 : 0;
            // shade alone spans about -4 to 196, and disc and grain can lift it to about 264.
            // Without the clamp such values would wrap round to the other end of the palette.
            pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] =
                static_cast<GifByteType>(std::clamp(static_cast<int>(shade) + grain + disc, 0, 255));
        }
    }
    return pixels;
}

// giflib's write callback. UserData is the vector given to EGifOpen, and returning less than
// length would count as a failed write.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

Bytes WriteLargeGif() {
    const auto pixels = Scene();
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
    ColorMapObject* colours = GifMakeMapObject(256, nullptr);
    // Entry 100 becomes (100, 44, 155), since 300 & 0xFF is 44.
    for (int i = 0; i < 256; ++i)
        colours->Colors[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>((i * 3) & 0xFF),
                              static_cast<GifByteType>(255 - i)};
    EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, colours);
    EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
    for (int y = 0; y < kHeight; ++y)
        EGifPutLine(gif, const_cast<GifByteType*>(pixels.data()) + static_cast<std::size_t>(y) * kWidth, kWidth);
    // Closing still writes the end of the file through AppendBytes, so out is complete only after
    // this call.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(colours);
    return out;
}

const Bytes& LargeGif() {
    // Encoded on the first call only; later calls share the same bytes.
    static const Bytes gif = WriteLargeGif();
    return gif;
}

// Borrows the bytes and remembers where the next read starts. Each decode needs a new one to begin
// at the file's start.
struct MemoryReader {
    const Bytes* bytes;
    std::size_t pos = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* data, int length) {
    auto* in = static_cast<MemoryReader*>(gif->UserData);
    // pos never passes the end, so the subtraction cannot wrap. With 10 bytes left, a request for
    // 256 yields 10, and at the end 0.
    const std::size_t n = std::min(static_cast<std::size_t>(length), in->bytes->size() - in->pos);
    std::memcpy(data, in->bytes->data() + in->pos, n);
    in->pos += n;
    return static_cast<int>(n);
}

// giflib keeps the reader's address, so the reader must outlive the returned handle, which the
// caller closes.
GifFileType* SlurpWithGiflib(MemoryReader& reader) {
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
    if (!gif || DGifSlurp(gif) != GIF_OK) throw std::runtime_error("giflib cannot read the benchmark GIF");
    return gif;
}

// Both readers must agree on every pixel before their times mean anything.
void CheckSamePixels() {
    const Bytes& bytes = LargeGif();
    MemoryReader reader{&bytes};
    GifFileType* gif = SlurpWithGiflib(reader);
    const GifColorType* colours = gif->SColorMap->Colors;
    greyport::Bitmap target;
    target.setSize(kWidth, kHeight);
    greyport::LoadGif(bytes)->drawInto(target);
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = target.ScanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const GifColorType c = colours[gif->SavedImages[0].RasterBits[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)]];
            // The expected grey is the mean of the three channels, rounded to nearest: (100, 44,
            // 155) sums to 299, and 300 / 3 is 100.
            if (row[x] != (c.Red + c.Green + c.Blue + 1) / 3) {
                std::fprintf(stderr, "pixel (%d, %d) differs from giflib's\n", x, y);
                std::exit(1);
            }
        }
    }
    // Closed only now because colours and RasterBits belong to the handle.
    int error = 0;
    DGifCloseFile(gif, &error);
}

void BM_GiflibSlurp(benchmark::State& state) {
    const Bytes& bytes = LargeGif();
    for (auto _ : state) {
        MemoryReader reader{&bytes};
        GifFileType* gif = SlurpWithGiflib(reader);
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
        int error = 0;
        // Inside the timed loop, so freeing the picture counts here, as destroying the decoder
        // does in BM_LoadGif.
        DGifCloseFile(gif, &error);
    }
}

// The import hands the reader the file's bytes; copying them is not the reader's work.
void BM_LoadGif(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The move below gives the bytes away, so each iteration needs its own copy.
        greyport::FileBytes bytes = LargeGif();
        state.ResumeTiming();
        auto decoder = greyport::LoadGif(std::move(bytes));
        benchmark::DoNotOptimize(decoder.get());
    }
}

void BM_LoadGifAndDraw(benchmark::State& state) {
    const Bytes& bytes = LargeGif();
    greyport::Bitmap target;
    // Sized once before the loop, which keeps this call out of the measured time.
    target.setSize(kWidth, kHeight);
    for (auto _ : state) {
        state.PauseTiming();
        greyport::FileBytes copy = bytes;
        state.ResumeTiming();
        greyport::LoadGif(std::move(copy))->drawInto(target);
        benchmark::DoNotOptimize(target.ScanLine(0));
    }
}

BENCHMARK(BM_GiflibSlurp)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadGif)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadGifAndDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration (the mean when repeated) for the
// ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the mean arrives after the single runs and overwrites their times.
        // function_name leaves out suffixes such as the minimum time, so printRatios can look up
        // the plain name.
        for (const Run& run : runs)
            if (run.aggregate_name.empty() || run.aggregate_name == "mean")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        const auto giflib = times_.find("BM_GiflibSlurp");
        // A benchmark filter may have left giflib's run out, and then there is nothing to divide
        // by.
        if (giflib == times_.end()) return;
        for (const char* ours : {"BM_LoadGif", "BM_LoadGifAndDraw"})
            if (const auto it = times_.find(ours); it != times_.end())
                std::printf("%s / DGifSlurp = %.3f\n", ours, it->second / giflib->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Asking for the size builds the GIF here, before any timing starts.
    std::printf("GIF of %d x %d pixels, %zu bytes\n", kWidth, kHeight, LargeGif().size());
    CheckSamePixels();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
