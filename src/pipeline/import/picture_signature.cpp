#include "pipeline/import/picture_signature.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "addin/addin_layout.h"

namespace greyport {

namespace {

// The bytes a type's files start with, and for a container that holds other
// kinds of file too (RIFF) the bytes at offset 8 that name the kind.
struct Signature {
    std::string_view start;
    std::string_view kind;
    std::string_view extension;
};

// The GIF reader asks for "GIF" alone, whatever the version after it; an
// add-in starts with its header line.
constexpr std::array kSignatures = {
    Signature{"\x89PNG\r\n\x1a\n", {}, ".png"}, Signature{"\xff\xd8\xff", {}, ".jpg"},
    Signature{"GIF", {}, ".gif"},               Signature{"RIFF", "WEBP", ".webp"},
    Signature{"BM", {}, ".bmp"},                Signature{kAddinHeader, {}, ".adn"},
};

constexpr std::size_t kKindOffset = 8;

bool holdsAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view expected) {
    if (expected.empty()) return true;
    if (bytes.size() < offset || bytes.size() - offset < expected.size()) return false;
    return std::equal(expected.begin(), expected.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char e, std::uint8_t byte) { return static_cast<std::uint8_t>(e) == byte; });
}

}  // namespace

std::string_view ExtensionBySignature(std::span<const std::uint8_t> bytes) {
    for (const Signature& signature : kSignatures)
        if (holdsAt(bytes, 0, signature.start) && holdsAt(bytes, kKindOffset, signature.kind))
            return signature.extension;
    return {};
}

}  // namespace greyport
