#include "pipeline/edits.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "pipeline/edits_kernels.h"
#include "pipeline/picture_size.h"

namespace greyport {

namespace {

void requireEightBits(const Bitmap& picture) {
    if (picture.pixelFormat() != PixelFormat::pf8bit)
        throw std::logic_error("The picture edits take an 8-bit picture");
}

}  // namespace

void Invert(Bitmap& picture) {
    requireEightBits(picture);
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.width(); ++x) row[x] = static_cast<std::uint8_t>(255 - row[x]);
    }
}

namespace {

// The transpose works in bands of source rows, and within a band in tiles of
// source columns: a tile's reads and the target rows it writes stay in cache,
// and each target row receives a run of kBandRows bytes at a time.
constexpr int kBandRows = 512;
constexpr int kTileColumns = 64;

// Reports "00%" to "90%" after source rows, each text once as it changes.
class RotateProgress {
public:
    RotateProgress(const ProgressFn& report, int rows) : report_(report), rows_(rows) {}

    void rowsDone(int first, int last) {
        for (int r = first; r < last; ++r) {
            const int tenth = static_cast<int>(10 * static_cast<std::int64_t>(r) / rows_);
            if (tenth == shown_) continue;
            shown_ = tenth;
            if (report_) report_(std::to_string(tenth) + "0%");
        }
    }

private:
    const ProgressFn& report_;
    int rows_;
    int shown_ = -1;
};

// Source (r, i) goes to target row W - 1 - i, column r; dstBottom is row W - 1.
void transposeScalar(const std::uint8_t* src, std::size_t srcStride, std::uint8_t* dstBottom, std::size_t dstStride,
                     int r0, int r1, int i0, int i1) {
    for (int i = i0; i < i1; ++i) {
        std::uint8_t* dst = dstBottom - dstStride * static_cast<std::size_t>(i) + r0;
        const std::uint8_t* col = src + srcStride * static_cast<std::size_t>(r0) + i;
        for (int r = r0; r < r1; ++r, col += srcStride) *dst++ = *col;
    }
}

#ifdef __SSE2__
// How far ahead along a source row the wide transpose asks for data: the
// strips to the right are read next, and a picture larger than the cache
// otherwise waits on every row of every block.
constexpr int kPrefetchAhead = 256;

// One 16 x 16 block: sixteen source rows in, sixteen target rows out, by four
// rounds of interleaving (bytes, pairs, quads, halves).
void transpose16(const std::uint8_t* src, std::size_t srcStride, std::uint8_t* dstBottom, std::size_t dstStride, int r,
                 int i) {
    __m128i a[16];
    for (int k = 0; k < 16; ++k)
        a[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + srcStride * static_cast<std::size_t>(r + k) + i));
    __m128i s1[16];  // s1[k], k even: columns 0-7 of rows k, k+1; s1[k + 1]: columns 8-15
    for (int k = 0; k < 16; k += 2) {
        s1[k] = _mm_unpacklo_epi8(a[k], a[k + 1]);
        s1[k + 1] = _mm_unpackhi_epi8(a[k], a[k + 1]);
    }
    __m128i s2[4][4];  // s2[g][c]: columns 4c..4c+3 of rows 4g..4g+3
    for (int g = 0; g < 4; ++g)
        for (int h = 0; h < 2; ++h) {
            s2[g][2 * h] = _mm_unpacklo_epi16(s1[4 * g + h], s1[4 * g + 2 + h]);
            s2[g][2 * h + 1] = _mm_unpackhi_epi16(s1[4 * g + h], s1[4 * g + 2 + h]);
        }
    __m128i s3[2][8];  // s3[half][p]: columns 2p, 2p+1 of rows 8 half..8 half+7
    for (int half = 0; half < 2; ++half)
        for (int c = 0; c < 4; ++c) {
            s3[half][2 * c] = _mm_unpacklo_epi32(s2[2 * half][c], s2[2 * half + 1][c]);
            s3[half][2 * c + 1] = _mm_unpackhi_epi32(s2[2 * half][c], s2[2 * half + 1][c]);
        }
    for (int p = 0; p < 8; ++p) {
        std::uint8_t* even = dstBottom - dstStride * static_cast<std::size_t>(i + 2 * p) + r;
        std::uint8_t* odd = even - dstStride;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(even), _mm_unpacklo_epi64(s3[0][p], s3[1][p]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(odd), _mm_unpackhi_epi64(s3[0][p], s3[1][p]));
    }
}

// Two 16 x 16 blocks side by side in one pass: the 256-bit interleaves work
// within each 128-bit half, so the low half transposes columns i..i+15 and
// the high half columns i+16..i+31 with the same four rounds.
__attribute__((target("avx2"))) void transpose16x32(const std::uint8_t* src, std::size_t srcStride,
                                                     std::uint8_t* dstBottom, std::size_t dstStride, int r, int i) {
    __m256i a[16];
    for (int k = 0; k < 16; ++k) {
        const std::uint8_t* at = src + srcStride * static_cast<std::size_t>(r + k) + i;
        _mm_prefetch(reinterpret_cast<const char*>(at + kPrefetchAhead), _MM_HINT_T0);
        a[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    __m256i s1[16];
    for (int k = 0; k < 16; k += 2) {
        s1[k] = _mm256_unpacklo_epi8(a[k], a[k + 1]);
        s1[k + 1] = _mm256_unpackhi_epi8(a[k], a[k + 1]);
    }
    __m256i s2[4][4];
    for (int g = 0; g < 4; ++g)
        for (int h = 0; h < 2; ++h) {
            s2[g][2 * h] = _mm256_unpacklo_epi16(s1[4 * g + h], s1[4 * g + 2 + h]);
            s2[g][2 * h + 1] = _mm256_unpackhi_epi16(s1[4 * g + h], s1[4 * g + 2 + h]);
        }
    __m256i s3[2][8];
    for (int half = 0; half < 2; ++half)
        for (int c = 0; c < 4; ++c) {
            s3[half][2 * c] = _mm256_unpacklo_epi32(s2[2 * half][c], s2[2 * half + 1][c]);
            s3[half][2 * c + 1] = _mm256_unpackhi_epi32(s2[2 * half][c], s2[2 * half + 1][c]);
        }
    for (int p = 0; p < 8; ++p) {
        const __m256i even = _mm256_unpacklo_epi64(s3[0][p], s3[1][p]);
        const __m256i odd = _mm256_unpackhi_epi64(s3[0][p], s3[1][p]);
        const struct {
            __m128i value;
            int column;
        } out[] = {{_mm256_castsi256_si128(even), 2 * p},
                   {_mm256_castsi256_si128(odd), 2 * p + 1},
                   {_mm256_extracti128_si256(even, 1), 16 + 2 * p},
                   {_mm256_extracti128_si256(odd, 1), 16 + 2 * p + 1}};
        for (const auto& o : out)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dstBottom - dstStride * static_cast<std::size_t>(i + o.column) + r),
                             o.value);
    }
}

// Whole 16 x 16 blocks by SIMD, two at a time with AVX2, and the rows and
// columns left over byte by byte.
void transposeTileSimd(bool avx2, const std::uint8_t* src, std::size_t srcStride, std::uint8_t* dstBottom,
                       std::size_t dstStride, int r0, int r1, int i0, int i1) {
    const int rFull = r0 + (r1 - r0) / 16 * 16;
    const int iFull = i0 + (i1 - i0) / 16 * 16;
    // Down the band one strip of columns at a time, so that each target row
    // is written as one run of the band's height.
    const int step = avx2 ? 32 : 16;
    int i = i0;
    for (; i + step <= iFull; i += step)
        for (int r = r0; r < rFull; r += 16)
            step == 32 ? transpose16x32(src, srcStride, dstBottom, dstStride, r, i)
                       : transpose16(src, srcStride, dstBottom, dstStride, r, i);
    for (; i < iFull; i += 16)
        for (int r = r0; r < rFull; r += 16) transpose16(src, srcStride, dstBottom, dstStride, r, i);
    transposeScalar(src, srcStride, dstBottom, dstStride, r0, r1, iFull, i1);
    transposeScalar(src, srcStride, dstBottom, dstStride, rFull, r1, i0, iFull);
}
#endif

void transposeTile([[maybe_unused]] TransposeKernel kernel, const std::uint8_t* src, std::size_t srcStride, std::uint8_t* dstBottom,
                   std::size_t dstStride, int r0, int r1, int i0, int i1) {
#ifdef __SSE2__
    if (kernel != TransposeKernel::Portable) {
        transposeTileSimd(kernel == TransposeKernel::Avx2, src, srcStride, dstBottom, dstStride, r0, r1, i0, i1);
        return;
    }
#endif
    transposeScalar(src, srcStride, dstBottom, dstStride, r0, r1, i0, i1);
}

}  // namespace

std::vector<TransposeKernel> AvailableTransposeKernels() {
    std::vector<TransposeKernel> kernels{TransposeKernel::Portable};
#ifdef __SSE2__
    kernels.push_back(TransposeKernel::Sse2);
    if (__builtin_cpu_supports("avx2")) kernels.push_back(TransposeKernel::Avx2);
#endif
    return kernels;
}

void FlipHorizontal(Bitmap& picture) {
    requireEightBits(picture);
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* row = picture.ScanLine(y);
        std::reverse(row, row + picture.width());
    }
}

void FlipVertical(Bitmap& picture) {
    requireEightBits(picture);
    for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.ScanLine(top), picture.ScanLine(top) + picture.width(), picture.ScanLine(bottom));
}

// A clockwise turn is the counter-clockwise one and a half turn: the
// transpose keeps its blocks that stay in cache, and the half turn runs
// along rows, a small part of the time (so the progress ends with the
// transpose).
void Rotate(Bitmap& picture, const ProgressFn& progress, Turn turn) {
    static const TransposeKernel fastest = AvailableTransposeKernels().back();
    RotateWith(fastest, picture, progress);
    if (turn == Turn::CounterClockwise) return;
    FlipHorizontal(picture);
    FlipVertical(picture);
}

void RotateWith(TransposeKernel kernel, Bitmap& picture, const ProgressFn& progress) {
    requireEightBits(picture);
    const int W = picture.width(), H = picture.height();
    // The same pixels, but rows padded anew: a picture a pixel high and 2^28
    // wide turns into 2^28 rows of 4 bytes, a gigabyte beyond the budget.
    CheckPictureSize(H, W);
    Bitmap turned = Bitmap::ForOverwrite(H, W, PixelFormat::pf8bit, picture.palette());
    RotateProgress report(progress, H);
    try {
        if (W > 0 && H > 0) {
            const std::uint8_t* src = picture.ScanLine(0);
            std::uint8_t* dstBottom = turned.ScanLine(W - 1);
            for (int r0 = 0; r0 < H; r0 += kBandRows) {
                const int r1 = std::min(r0 + kBandRows, H);
                for (int i0 = 0; i0 < W; i0 += kTileColumns)
                    transposeTile(kernel, src, picture.stride(), dstBottom, turned.stride(), r0, r1, i0,
                                  std::min(i0 + kTileColumns, W));
                report.rowsDone(r0, r1);
            }
        } else {
            report.rowsDone(0, H);
        }
    } catch (...) {
        // A turn that its progress stops (a cancel) leaves no percentage
        // behind: the caption it showed goes back as after a whole turn.
        if (progress) progress("Rotate");
        throw;
    }
    picture = std::move(turned);
    if (progress) progress("Rotate");
}

}  // namespace greyport
