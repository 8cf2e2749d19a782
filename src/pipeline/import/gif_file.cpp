/*
 * Walks a GIF's blocks in file order and hands out its images one at a time. A graphic control is
 * held in the stream until the next image or plain text uses it up, so the order of the blocks
 * decides what it applies to. The sub-block and LZW readers work on the bytes not read yet, and
 * the cursor is then moved past what they took. ReadGif runs the stream to its end, so a bad later
 * image refuses the file too.
 */
#include "pipeline/import/gif_file.h"

#include <algorithm>
#include <new>
#include <utility>

#include "pipeline/import/gif_sub_blocks.h"
#include "platform/error.h"
#include "vocabulary/picture_size.h"

namespace greyport {

namespace {

constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kPlainText = 0x01;
constexpr std::uint8_t kGraphicControl = 0xF9;
constexpr std::uint8_t kComment = 0xFE;
constexpr std::uint8_t kApplication = 0xFF;

constexpr int kHasColourTable = 0x80;
constexpr int kInterlaced = 0x40;

// The low three bits give the size: 1 means 2 << 1 = 4 entries, so 12 bytes are taken; 7 gives the
// largest table, 256 entries.
Palette readColourTable(GifCursor& in, int packed) {
    const std::size_t entries = std::size_t{2} << (packed & 7);
    const auto raw = in.take(3 * entries);
    Palette colours(entries);
    for (std::size_t i = 0; i < entries; ++i) colours[i] = {raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]};
    return colours;
}

// Byte 3 is the transparent index only when bit 0 of byte 0 is set; a block cut short counts as
// having none.
int transparentOf(std::span<const std::uint8_t> control) {
    return control.size() >= 4 && (control[0] & 1) ? control[3] : -1;
}

// The disposal is bits 2 to 4: for 0x09, 9 >> 2 is 2, so Background.
GifDisposal disposalOf(std::span<const std::uint8_t> control) {
    if (control.empty()) return GifDisposal::Keep;
    switch ((control[0] >> 2) & 7) {
    case 2: return GifDisposal::Background;
    case 3: return GifDisposal::Previous;
    default: return GifDisposal::Keep;
    }
}

}  // namespace

GifStream::GifStream(std::span<const std::uint8_t> bytes) : in_(bytes) {
    const auto header = in_.take(6);
    if (!std::equal(header.begin(), header.begin() + 3, "GIF")) throw Error("Invalid GIF signature");
    screen_.width = in_.word();
    screen_.height = in_.word();
    const int packed = in_.byte();
    in_.take(2);  // background colour and aspect ratio play no part
    if (packed & kHasColourTable) screen_.globalColours = readColourTable(in_, packed);
}

// A missing trailer, or a byte that starts no block, ends the file quietly.
std::optional<GifImage> GifStream::next(bool decode) {
    while (!ended_) {
        const auto introducer = in_.tryByte();
        if (introducer == kImageSeparator) return readImage(decode);
        if (introducer == kExtensionIntroducer)
            readExtension();
        else
            ended_ = true;
    }
    return std::nullopt;
}

void GifStream::readExtension() {
    const auto label = in_.tryByte();
    if (!label) return;
    GifSubBlocks data(in_.rest());
    switch (*label) {
    case kGraphicControl: {
        // The last graphic control before an image is the one that holds for it.
        const auto control = data.next();
        transparent_ = transparentOf(control);
        disposal_ = disposalOf(control);
        break;
    }
    case kPlainText:
        // Text is a graphic of its own and uses up the control before it.
        transparent_ = -1;
        disposal_ = GifDisposal::Keep;
        break;
    case kComment:
    case kApplication:
        break;
    default:
        throw Error("Unknown extension type");
    }
    // The count includes blocks already read through next(), so the cursor lands just past the
    // terminator.
    in_.skip(data.skipRest());
}

GifImage GifStream::readImage(bool decode) {
    GifImage image;
    image.left = in_.word();
    image.top = in_.word();
    image.width = in_.word();
    image.height = in_.word();
    const int packed = in_.byte();
    if (packed & kHasColourTable) image.localColours = readColourTable(in_, packed);
    image.interlaced = (packed & kInterlaced) != 0;
    // Taken and reset together, so that an image without a control of its own does not inherit
    // this one.
    image.transparent = std::exchange(transparent_, -1);
    image.disposal = std::exchange(disposal_, GifDisposal::Keep);
    // A side of 0 takes the screen's, before the size check and the pixel limit below use it.
    if (image.width == 0) image.width = screen_.width;
    if (image.height == 0) image.height = screen_.height;
    CheckPictureSize(image.width, image.height);

    // An image whose data is missing altogether is kept like one whose data ends early.
    const int minCodeSize = in_.tryByte().value_or(0);
    GifSubBlocks data(in_.rest());
    const std::size_t limit = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (decode) {
        try {
            image.pixels = DecodeLzw(data, minCodeSize, limit, in_.rest().size());
        } catch (const std::bad_alloc&) {
            throw Error("Failed to allocate memory for GIF DIB");
        }
    } else {
        CheckLzw(data, minCodeSize, limit);
    }
    // Decoding may stop at the end code or the pixel limit with blocks left over; the next
    // introducer comes after them.
    in_.skip(data.skipRest());
    return image;
}

GifFile ReadGif(std::span<const std::uint8_t> bytes) {
    GifStream stream(bytes);
    GifFile file{stream.screen(), stream.next(true), 0};
    // Without a first image the stream has already ended, so the loop below stops at once and
    // images stays 0.
    if (file.first) ++file.images;
    while (stream.next(false)) ++file.images;
    return file;
}

}  // namespace greyport
