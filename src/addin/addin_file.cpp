#include "addin/addin_file.h"

#include <algorithm>
#include <string_view>

#include "addin/addin_layout.h"
#include "addin/cp1252.h"
#include "addin/viewer_code.h"

namespace greyport {

namespace {

using Out = std::vector<std::uint8_t>::iterator;

Out put(Out at, std::string_view bytes) { return std::copy(bytes.begin(), bytes.end(), at); }

Out putIcon(Out at, const Bitmap& ico) {
    for (int r = 0; r < kIconHeight; ++r) {
        const std::uint8_t* row = ico.ScanLine(r);
        // The file marks black pixels with 1; the image's index 0 is black.
        for (int k = 0; k < kIconRowBytes; ++k) *at++ = static_cast<std::uint8_t>(255 - row[k]);
    }
    return at;
}

// One bit a pixel, set where the given bit of the grey level is clear, that is
// where that bit of the darkness (3 - level) is set.
Out putPlane(Out at, const Bitmap& screen, int bit) {
    std::uint8_t accumulator = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint8_t* row = screen.ScanLine(y);
        for (int x = 0; x < kScreenWidth; ++x) {
            accumulator = static_cast<std::uint8_t>(accumulator << 1);
            if (((row[x] >> bit) & 1) == 0) accumulator |= 1;
            if (x % 8 == 7) {
                *at++ = accumulator;
                accumulator = 0;
            }
        }
    }
    return at;
}

}  // namespace

std::vector<std::uint8_t> AssembleAddin(const std::string& title, const std::string& description, const Bitmap& ico,
                                        const Bitmap& screen) {
    const std::string t = ToCp1252(title).substr(0, kTitleBytes);
    const std::string d = ToCp1252(description).substr(0, kDescriptionBytes);

    // The whole file in one zero-filled buffer of its final size, filled
    // front to back.
    std::vector<std::uint8_t> out(
        kAddinHeader.size() + t.size() + kTitleEnd.size() + d.size() + 1 + kLoadLengthBytes + kIconBytes + kLoadLength,
        0);
    Out at = put(out.begin(), kAddinHeader);
    at = put(at, t);
    at = put(at, kTitleEnd);
    at = put(at, d);
    ++at;  // the description's closing 0x00
    for (std::size_t i = 0; i < kLoadLengthBytes; ++i) *at++ = static_cast<std::uint8_t>(kLoadLength >> (8 * i));
    at = putIcon(at, ico);
    at = std::copy(viewercode.begin(), viewercode.end(), at);
    // The high bit first: the viewer shows the first plane twice as long.
    at = putPlane(at, screen, 1);
    putPlane(at, screen, 0);
    return out;
}

}  // namespace greyport
