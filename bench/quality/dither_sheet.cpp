// Writes the dither sheet: one picture under every sampling (columns
// nearest, area) and dither (rows), each as the organiser shows it, 240 x 120
// in the greys 0, 85, 170 and 255, labelled. A 2-bit grey PNG, since the
// four screen greys are exactly the four greys of that format.
//
//   dither_sheet PICTURE OUTPUT.png
#include <spng.h>

#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "methods.h"
#include "pipeline/import/import.h"
#include "tiny_font.h"
#include "vocabulary/mode_choices.h"

namespace greyport {
namespace {

constexpr int kLabelWidth = 96;
constexpr int kHeaderHeight = 14;
constexpr int kGap = 4;
// The panel size has to match the 240 x 120 screen that Rendered returns, since the copy in
// sheetOf reads exactly this many pixels from it.
constexpr int kPanelWidth = 240;
constexpr int kPanelHeight = 120;

// The sheet in levels 0..3, white between the panels.
Bitmap sheetOf(const Bitmap& picture) {
    const std::span<const DitherChoice> dithers = DitherChoices();
    Bitmap sheet;
    // Each panel brings its gap on the right and below, so the width is 96 + 2 x 244 = 584 and
    // every dither adds 124 rows under the header.
    sheet.setSize(kLabelWidth + 2 * (kPanelWidth + kGap),
                  kHeaderHeight + static_cast<int>(dithers.size()) * (kPanelHeight + kGap));
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) sheet.ScanLine(y)[x] = 3;
    const char* columns[] = {"NEAREST", "AREA"};
    for (int c = 0; c < 2; ++c) {
        const int left = kLabelWidth + c * (kPanelWidth + kGap);
        DrawText(sheet, left + (kPanelWidth - TextWidth(columns[c], 1)) / 2, 3, 1, columns[c], 0);
        for (std::size_t d = 0; d < dithers.size(); ++d) {
            const int top = kHeaderHeight + static_cast<int>(d) * (kPanelHeight + kGap);
            // The row label belongs to both panels of a row, so it is drawn only on the pass for
            // the left column.
            if (c == 0)
                DrawText(sheet, 4, top + (kPanelHeight - kGlyphHeight) / 2, 1, dithers[d].name, 0);
            // Column 0 is nearest and column 1 area, the same order as the headings in columns;
            // the two must change together.
            const Method method{"", {c ? Resample::Area : Resample::Nearest, false}, {128, 128, dithers[d].value, false}};
            const Bitmap screen = Rendered(picture, method);
            for (int y = 0; y < kPanelHeight; ++y)
                for (int x = 0; x < kPanelWidth; ++x) sheet.ScanLine(top + y)[left + x] = screen.ScanLine(y)[x];
        }
    }
    return sheet;
}

// Packs four pixels to a byte, then encodes. Levels must be within 0..3, as a larger one would
// spill into its neighbour's bits.
void writePng(const Bitmap& sheet, const std::string& path) {
    // Rounds up so that a partly filled last byte has room: 584 pixels take 146 bytes, 5 pixels
    // take 2. Each row starts on a new byte, as PNG requires.
    const std::size_t stride = (static_cast<std::size_t>(sheet.width()) + 3) / 4;
    std::vector<std::uint8_t> packed(stride * static_cast<std::size_t>(sheet.height()), 0);
    // The leftmost pixel goes into the highest bits. For x = 5 the byte is 1 and the shift 4, so
    // level 3 sets 0x30. The OR relies on the buffer starting at zero.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            packed[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x / 4)] |=
                static_cast<std::uint8_t>(sheet.ScanLine(y)[x] << (6 - 2 * (x % 4)));

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);
    // Declared after file so that it is destroyed first, while the stream it writes to is still
    // open.
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(sheet.width());
    ihdr.height = static_cast<std::uint32_t>(sheet.height());
    ihdr.bit_depth = 2;
    ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE;
    // Each step runs only if those before it succeeded, so the status reported below is that of
    // the first failure.
    int status = spng_set_png_file(ctx.get(), file.get());
    if (status == 0) status = spng_set_ihdr(ctx.get(), &ihdr);
    if (status == 0) status = spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 9);
    if (status == 0)
        status = spng_encode_image(ctx.get(), packed.data(), packed.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (status != 0) throw std::runtime_error(std::string("PNG: ") + spng_strerror(status));
}

int run(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dither_sheet PICTURE OUTPUT.png\n");
        return 2;
    }
    Bitmap picture;
    ImportPicture(argv[1], ExtensionOf(argv[1]), picture);
    writePng(sheetOf(picture), argv[2]);
    return 0;
}

}  // namespace
}  // namespace greyport

int main(int argc, char** argv) {
    // Failures while importing or writing end with status 1, apart from the 2 that run returns for
    // a wrong argument count.
    try {
        return greyport::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dither_sheet: %s\n", e.what());
        return 1;
    }
}
