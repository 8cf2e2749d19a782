#pragma once

#include <cstddef>
#include <cstdint>

namespace greyport {

// Pictures are refused before anything their size is allocated, so a
// hostile header cannot exhaust memory, nor can an edit that turns a
// picture whose rows then take more padding: above this many pixels, or when
// their 8-bit rows, each padded to 4 bytes, take more than this many bytes.
// The bytes are 2^28 and room for the padding of up to 2^24 / 3 rows: a
// picture of at most 2^28 pixels and 5.5 million rows fits whatever its
// width, while a picture a pixel wide, whose every row takes 4 bytes, may
// have 71 million rows rather than 2^28.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;
inline constexpr std::int64_t kMaxPictureBytes = (std::int64_t{1} << 28) + (std::int64_t{1} << 24);

// The most a picture read from a stream (standard input), which has no size
// to check beforehand, may hold: the largest file of a picture the import
// takes, a 32-bit BMP of 2^28 pixels, is 1 GiB. A longer stream is refused
// once that much is read, without reading the rest.
inline constexpr std::size_t kMaxStreamPictureBytes = std::size_t{1} << 30;

// Throws Error("Picture too large: W x H pixels") when width x height exceeds
// maxPixels, or the picture's padded rows exceed kMaxPictureBytes. Width and
// height are as a header gives them, each at most 2^31.
void CheckPictureSize(std::int64_t width, std::int64_t height, std::int64_t maxPixels = kMaxPicturePixels);

// The same refusal for a reader that finds the picture needs too much to decode.
[[noreturn]] void RefusePictureSize(std::int64_t width, std::int64_t height);

}  // namespace greyport
