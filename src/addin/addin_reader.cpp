/*
 * Takes an add-in file apart and turns its stored texts, icon and two bit-planes back into UTF-8
 * strings and bitmaps. One pass walks the bytes front to back, since each text's length decides
 * where the next part starts, and refuses the file at the first mismatch. It yields spans into the
 * caller's bytes; the decoding helpers run only after the sizes have been checked, and rely on
 * that instead of checking bounds themselves.
 */
#include "addin/addin_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "addin/addin_layout.h"
#include "addin/cp1252.h"
#include "platform/error.h"

namespace greyport {

namespace {

[[noreturn]] void notAnAddin(const std::string& what) { throw Error("Not a picture add-in: " + what); }

std::string_view view(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Where the first of what ends a text lies within its longest possible
// length and the end mark, or nullopt.
std::optional<std::size_t> endWithin(std::string_view rest, std::size_t maxLength, std::string_view end) {
    // The window has room for the longest text plus its end mark. A title of 8 characters has CR
    // LF found at 8; with 9 the mark does not fit and the search fails. A shorter rest just
    // narrows the window.
    const std::size_t at = rest.substr(0, maxLength + end.size()).find(end);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

// The organiser's 8-bit text as UTF-8; control characters, which the text
// head cannot hold again, are dropped.
std::string textOf(std::string_view stored) {
    std::string text(stored);
    // Without the cast, a signed char would make bytes from 0x80 up negative, and accented letters
    // would be dropped as control characters.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    return FromCp1252(text);
}

// The darkness of each pixel is bit 1 from the first plane and bit 0 from
// the second; its grey is that of level 3 - darkness.
Bitmap pictureOf(const std::uint8_t* firstPlane, const std::uint8_t* secondPlane) {
    Bitmap picture = Bitmap::ForOverwrite(kScreenWidth, kScreenHeight, PixelFormat::pf8bit, Bitmap().palette());
    for (int y = 0; y < kScreenHeight; ++y) {
        std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < kScreenWidth; ++x) {
            // Rows take 30 bytes with the leftmost pixel in the top bit: x = 10, y = 1 is byte 31,
            // bit 5.
            const std::size_t byte = static_cast<std::size_t>(y) * (kScreenWidth / 8) + static_cast<std::size_t>(x / 8);
            const int bit = 7 - x % 8;
            // Plane bits 1 and 0 give darkness 2, which becomes grey 85.
            const int darkness = (firstPlane[byte] >> bit & 1) << 1 | (secondPlane[byte] >> bit & 1);
            row[x] = static_cast<std::uint8_t>((3 - darkness) * 85);
        }
    }
    return picture;
}

// A set bit of the stored icon is black, palette entry 0 of the one-bit ico.
Bitmap iconOf(std::span<const std::uint8_t> stored) {
    Bitmap icon = Bitmap::ForOverwrite(kIconWidth, kIconHeight, PixelFormat::pf1bit, {kBlack, kWhite});
    for (int y = 0; y < kIconHeight; ++y) {
        std::uint8_t* row = icon.ScanLine(y);
        // Undoes the writer's 255 - byte: a stored 0x0F becomes 0xF0.
        for (int k = 0; k < kIconRowBytes; ++k)
            row[k] = static_cast<std::uint8_t>(~stored[static_cast<std::size_t>(y * kIconRowBytes + k)]);
    }
    return icon;
}

}  // namespace

// The spans borrow from bytes and are valid only as long as the caller keeps that memory.
AddinParts FindAddinParts(std::span<const std::uint8_t> bytes) {
    const std::string_view file = view(bytes);
    if (!file.starts_with(kAddinHeader)) notAnAddin("no add-in header");
    std::string_view rest = file.substr(kAddinHeader.size());

    const auto titleLength = endWithin(rest, kTitleBytes, kTitleEnd);
    if (!titleLength) notAnAddin("no title line of at most " + std::to_string(kTitleBytes) + " characters");
    const std::string_view title = rest.substr(0, *titleLength);
    rest.remove_prefix(*titleLength + kTitleEnd.size());

    // The explicit length 1 matters: measured as a C string the mark would be empty and match at
    // once, giving every description length 0.
    const auto descriptionLength = endWithin(rest, kDescriptionBytes, std::string_view("\0", 1));
    if (!descriptionLength)
        notAnAddin("no zero-ended description of at most " + std::to_string(kDescriptionBytes) + " characters");
    const std::string_view description = rest.substr(0, *descriptionLength);
    rest.remove_prefix(*descriptionLength + 1);

    if (rest.size() < kLoadLengthBytes) notAnAddin("the file ends before its load length");
    std::uint32_t loadLength = 0;
    // Low byte first. Going through an unsigned byte keeps values from 0x80 up from spreading
    // their sign into the higher bytes.
    for (std::size_t i = 0; i < kLoadLengthBytes; ++i)
        loadLength |= std::uint32_t{static_cast<std::uint8_t>(rest[i])} << (8 * i);
    if (loadLength != kLoadLength)
        notAnAddin("a load length of " + std::to_string(loadLength) + " bytes, not " + std::to_string(kLoadLength));
    rest.remove_prefix(kLoadLengthBytes);

    const std::size_t needed = kIconBytes + kLoadLength;
    // Extra bytes at the end are refused as well as missing ones.
    if (rest.size() != needed) {
        // Bytes already consumed plus those still needed: with empty texts 30 + 7942 = 7972.
        const std::size_t expected = file.size() - rest.size() + needed;
        notAnAddin("the file has " + std::to_string(file.size()) + " bytes where its texts call for " +
                   std::to_string(expected));
    }
    const auto spanOf = [&](std::string_view part) {
        // Subtracting the pointers is valid because every view still points into the same buffer;
        // a copied string here would break it.
        return bytes.subspan(static_cast<std::size_t>(part.data() - file.data()), part.size());
    };
    return {spanOf(title), spanOf(description), spanOf(rest.substr(0, kIconBytes)), spanOf(rest.substr(kIconBytes))};
}

AddinContents ReadAddin(std::span<const std::uint8_t> bytes) {
    const AddinParts parts = FindAddinParts(bytes);
    // The size check has fixed the program at the viewer block plus two planes, so both plane
    // pointers stay inside it.
    const std::uint8_t* firstPlane = parts.program.data() + kViewerCodeSize;
    return {textOf(view(parts.title)), textOf(view(parts.description)), pictureOf(firstPlane, firstPlane + kPlaneBytes),
            iconOf(parts.icon)};
}

}  // namespace greyport
