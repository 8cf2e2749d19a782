#pragma once

// clang-format off
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace greyport {

// What decoding a JPEG file will cost, estimated from its headers before
// libjpeg does the work, so that a small hostile file is refused before it
// costs gigabytes or minutes. Work is counted in units of about a
// nanosecond of this program's decoding on a current x86 core under a
// virtual machine (where memory first touched is dear).
//
// Budgets grow with the file: past a base that every file gets, each byte of
// the file allows a fixed amount more. A file carrying a large genuine
// picture carries the data for it; a small file claiming a huge one does not.
std::int64_t JpegMemoryBudget(std::size_t fileSize);
std::int64_t JpegWorkBudget(std::size_t fileSize);

// Bytes of libjpeg's whole-picture coefficient buffers (2 bytes a sample,
// blocks padded to whole MCUs), which a file of several scans needs; 0 for
// a file of one scan. Valid once the header has been read.
std::int64_t CoefficientBytes(const jpeg_decompress_struct& c);

// The work that does not depend on the number of scans: touching the
// coefficient buffers, decoding the first scan and turning every pixel into
// a grey of the target. Valid once the header has been read.
std::int64_t BaseWork(const jpeg_decompress_struct& c);

// The work of the scan whose header libjpeg read last. Arithmetic-coded
// scans weigh by their spectral band: their decoder may take every
// coefficient's decisions from data that ran out, so a scan costs what its
// blocks and band allow, however few bytes it has.
std::int64_t ScanWork(const jpeg_decompress_struct& c);

}  // namespace greyport
