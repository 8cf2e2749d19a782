#include "pipeline/import/jpeg_reader.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "pipeline/import/exif_orientation.h"
#include "pipeline/import/grey_rows.h"
#include "pipeline/import/jpeg_budget.h"
#include "platform/error.h"
#include "raster/palette.h"
#include "vocabulary/picture_size.h"

namespace greyport {

namespace {

// libjpeg is C: its errors leave through longjmp to the setjmp of Run, and
// only then does C++ see them, as a thrown Error. Trace messages are
// dropped, and so a file that ends early decodes as far as the library gets;
// a warning while the picture is decoded (data cut or damaged) notes the row
// it was met in.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool tooManyScans = false;
    bool decoding = false;
    int damagedRow = -1;
    bool passOver = true;  // whether scans the picture does not need may be passed over
    int skippedScan = 0;   // the last scan whose data was passed over (skipUnusedScan)
};

// A progressive file may hold any number of scans, and libjpeg passes over
// the whole picture for each: a few kilobytes of scans could keep it busy
// for minutes. Each scan's work is counted as its header is read, before
// libjpeg decodes it, and the file is refused once its work runs out.
struct ProgressMonitor {
    jpeg_progress_mgr pub;
    ErrorManager* errors;
    std::int64_t workLeft;
    int scansCounted;
};

[[noreturn]] void stopOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void noteWarning(j_common_ptr cinfo, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level >= 0 || !errors->decoding || errors->damagedRow >= 0) return;
    // The decoder of a scan passed over meets the next marker at once.
    const auto dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (errors->pub.msg_code == JWRN_HIT_MARKER && errors->skippedScan == dinfo->input_scan_number) return;
    errors->damagedRow = static_cast<int>(dinfo->output_scanline);
}

// Where the entropy-coded data from `data` ends: the next marker, a 0xFF
// byte followed by neither a stuffed zero nor a restart number. Null when
// the data runs to the end of the file.
const JOCTET* nextMarker(const JOCTET* data, std::size_t size) {
    const JOCTET* end = data + size;
    for (const JOCTET* p = data; end - p >= 2; ++p) {
        p = static_cast<const JOCTET*>(std::memchr(p, 0xFF, static_cast<std::size_t>(end - p - 1)));
        if (p == nullptr) return nullptr;
        if (p[1] != 0 && (p[1] < JPEG_RST0 || p[1] > JPEG_RST0 + 7)) return p;
    }
    return nullptr;
}

// Reduced by 8, a block's pixel is its mean, the first coefficient alone:
// a scan of one component's later coefficients, which a progressive file
// holds most of its data in, changes nothing of the picture, and its data
// is passed over rather than decoded (a colour's halved components are
// still decoded at 2 x 2, which needs theirs). Only for Huffman coding
// without restarts, whose data ends at the next marker and leaves the
// decoder nothing to do. That holds while the file's scans go on to give
// every coefficient whole; for one whose scans stop early (cut, or an end
// marker come too soon) libjpeg guesses what is missing from the rows the
// last scan with data reached, which a scan passed over leaves at none:
// see draw.
void skipUnusedScan(j_decompress_ptr c, ErrorManager& errors) {
    if (!errors.passOver || c->Ss == 0 || c->comps_in_scan != 1 || c->cur_comp_info[0]->DCT_scaled_size != 1 ||
        c->arith_code || c->restart_interval != 0)
        return;
    const JOCTET* data = c->src->next_input_byte;
    const JOCTET* marker = nextMarker(data, c->src->bytes_in_buffer);
    if (marker == nullptr) return;
    c->src->bytes_in_buffer -= static_cast<std::size_t>(marker - data);
    c->src->next_input_byte = marker;
    errors.skippedScan = c->input_scan_number;
}

// Whether the scans read gave every coefficient of every component to its
// last bit, as a whole progressive file does.
bool everyCoefficientWhole(const jpeg_decompress_struct& c) {
    for (int ci = 0; ci < c.num_components; ++ci)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (c.coef_bits[ci][k] != 0) return false;
    return true;
}

void watchScans(j_common_ptr cinfo) {
    const auto dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    auto* progress = reinterpret_cast<ProgressMonitor*>(cinfo->progress);
    if (dinfo->input_scan_number <= progress->scansCounted) return;
    progress->scansCounted = dinfo->input_scan_number;
    progress->workLeft -= ScanWork(*dinfo);
    if (progress->workLeft >= 0) {
        skipUnusedScan(dinfo, *progress->errors);
        return;
    }
    progress->errors->tooManyScans = true;
    std::longjmp(progress->errors->jump, 1);
}

class JpegDecoder final : public PictureDecoder {
public:
    explicit JpegDecoder(InputBytes bytes) : bytes_(std::move(bytes)) {
        jpeg_std_error(&errors_.pub);
        errors_.pub.error_exit = stopOnError;
        errors_.pub.emit_message = noteWarning;
        cinfo_.err = &errors_.pub;
        Run([](JpegDecoder& d) { jpeg_create_decompress(&d.cinfo_); });
        cinfo_.created = true;
        progress_.pub.progress_monitor = watchScans;
        progress_.errors = &errors_;
        cinfo_.progress = &progress_.pub;
        Run(ReadHeader);
        CheckBudgets();
    }

    // Reduced, libjpeg's scaled inverse DCT gives each block's mean as it
    // decodes, for a fraction of the work of the whole picture.
    int width() const override { return reduced(cinfo_.image_width); }
    int height() const override { return reduced(cinfo_.image_height); }
    int reduce(int factor) override {
        scaleDenominator_ = static_cast<unsigned>(factor);
        return factor;
    }
    bool reducible() const override { return true; }
    // A file of several scans keeps every coefficient of the whole picture
    // until its last scan, whatever the reduction.
    std::int64_t workingBytes() const override { return CoefficientBytes(cinfo_); }
    PictureNotes notes() const override {
        return {.orientation = JpegExifOrientation(bytes_.span()), .texts = {}, .damagedRow = {}};
    }

private:
    // libjpeg's output size at the reduction: rounded up.
    int reduced(JDIMENSION whole) const {
        return static_cast<int>((whole + scaleDenominator_ - 1) / scaleDenominator_);
    }

    void draw(PictureTarget& picture) override {
        picture_ = &picture;
        errors_.decoding = false;  // a draw that failed half-way left it set
        if (!headerRead_) {
            // Drawn before, or a draw failed half-way: start the file anew.
            jpeg_abort_decompress(&cinfo_);
            Run(ReadHeader);
        }
        errors_.passOver = true;
        Start();
        // A file whose scans stop before every coefficient is whole, after a
        // scan was passed over, is read again with every scan decoded: its
        // picture is then the one libjpeg gives it, and damage in the scan
        // passed over (a cut, an end marker inside) is met and told. One
        // that stops inside its last scan, passed over, has every
        // coefficient the picture needs and gives the whole file's picture.
        // The work budget is counted afresh: at most twice one reading.
        if (errors_.skippedScan != 0 && !everyCoefficientWhole(cinfo_)) {
            jpeg_abort_decompress(&cinfo_);
            errors_.decoding = false;
            Run(ReadHeader);
            errors_.passOver = false;
            Start();
        }
        if (cinfo_.quantize_colors) {
            Run(ReadIndexedRows);
        } else {
            row_.resize(static_cast<std::size_t>(cinfo_.output_width) * static_cast<std::size_t>(cinfo_.output_components));
            Run(cinfo_.out_color_space == JCS_CMYK ? ReadCmykRows : ReadRgbRows);
        }
        jpeg_abort_decompress(&cinfo_);
        row_ = {};
        errors_.decoding = false;
        if (errors_.damagedRow >= 0) picture.NoteDamage(errors_.damagedRow);
    }

    // Reads the header's scans and, for a file of several, all of its data.
    void Start() {
        headerRead_ = false;
        progress_.workLeft = JpegWorkBudget(bytes_.span().size()) - BaseWork(cinfo_);
        progress_.scansCounted = cinfo_.input_scan_number;
        errors_.decoding = true;
        errors_.damagedRow = -1;
        errors_.skippedScan = 0;
        Run(StartDecompress);
    }

    // Before libjpeg allocates anything of the picture's size: the
    // coefficient buffers of a file of several scans against the memory
    // budget, and the work of the picture without its later scans against
    // the work budget.
    void CheckBudgets() const {
        const std::size_t fileSize = bytes_.span().size();
        if (CoefficientBytes(cinfo_) > JpegMemoryBudget(fileSize) || BaseWork(cinfo_) > JpegWorkBudget(fileSize))
            RefusePictureSize(cinfo_.image_width, cinfo_.image_height);
    }

    // Runs one step of libjpeg work; an error inside it becomes an Error
    // here. Steps keep only trivially destructible objects on the stack,
    // since longjmp skips their frames.
    void Run(void (*step)(JpegDecoder&)) {
        if (setjmp(errors_.jump) == 0) {
            step(*this);
            return;
        }
        if (std::exchange(errors_.tooManyScans, false)) throw Error("JPEG file has too many scans");
        // libjpeg refuses sizes past its own limit while reading the header;
        // those that are also too large for us get our own message.
        if (errors_.pub.msg_code == JERR_IMAGE_TOO_BIG) CheckPictureSize(cinfo_.image_width, cinfo_.image_height);
        throw Error("JPEG error #" + std::to_string(errors_.pub.msg_code));
    }

    static void ReadHeader(JpegDecoder& d) {
        const std::span<const std::uint8_t> file = d.bytes_.span();
        jpeg_mem_src(&d.cinfo_, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&d.cinfo_, TRUE);
        d.headerRead_ = true;
    }

    static void StartDecompress(JpegDecoder& d) {
        jpeg_decompress_struct& c = d.cinfo_;
        c.scale_num = 1;
        c.scale_denom = d.scaleDenominator_;
        c.dct_method = JDCT_FLOAT;
        c.do_block_smoothing = TRUE;
        c.do_fancy_upsampling = TRUE;
        switch (c.jpeg_color_space) {
        case JCS_GRAYSCALE:
            c.out_color_space = JCS_GRAYSCALE;
            c.quantize_colors = TRUE;
            c.desired_number_of_colors = 236;
            c.dither_mode = JDITHER_FS;
            c.two_pass_quantize = FALSE;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            // libjpeg cannot give RGB for these; it gives CMYK, which we
            // turn into RGB ourselves.
            c.out_color_space = JCS_CMYK;
            break;
        default:
            // Any other kind libjpeg cannot turn into RGB fails here with its
            // own error code. RGBX is RGB with a pad byte, for speed.
            c.out_color_space = JCS_EXT_RGBX;
            break;
        }
        jpeg_start_decompress(&c);
    }

    // The picture's next row, whose greys read(greys) puts in place.
    template <class ReadRow>
    static void PutNextRow(JpegDecoder& d, ReadRow read) {
        const jpeg_decompress_struct& c = d.cinfo_;
        d.picture_->PutGreys(static_cast<int>(c.output_scanline), 0, static_cast<int>(c.output_width), read);
    }

    // Greyscale: libjpeg's colour-map indices straight into the row, then
    // each replaced by its grey.
    static void ReadIndexedRows(JpegDecoder& d) {
        jpeg_decompress_struct& c = d.cinfo_;
        const JSAMPLE* greyOf = c.colormap[0];
        while (c.output_scanline < c.output_height) {
            PutNextRow(d, [&](std::uint8_t* row) {
                jpeg_read_scanlines(&c, &row, 1);
                for (JDIMENSION x = 0; x < c.output_width; ++x) row[x] = greyOf[row[x]];
            });
        }
    }

    // Colour: RGB rows (padded to four bytes a pixel) into one row buffer,
    // each pixel's grey the rounded mean of its channels.
    static void ReadRgbRows(JpegDecoder& d) {
        jpeg_decompress_struct& c = d.cinfo_;
        JSAMPLE* rgbx = d.row_.data();
        while (c.output_scanline < c.output_height) {
            PutNextRow(d, [&](std::uint8_t* greys) {
                jpeg_read_scanlines(&c, &rgbx, 1);
                GreysOfRgb<4>(rgbx, greys, c.output_width);
            });
        }
    }

    // CMYK as Adobe writes it (stored inverted, so a sample is the amount of
    // light left) when the file has Adobe's marker, plain CMYK otherwise;
    // each channel of light is its sample times the light black leaves.
    static void ReadCmykRows(JpegDecoder& d) {
        jpeg_decompress_struct& c = d.cinfo_;
        JSAMPLE* cmyk = d.row_.data();
        const int flip = c.saw_Adobe_marker ? 0 : 255;
        while (c.output_scanline < c.output_height) {
            PutNextRow(d, [&](std::uint8_t* greys) {
                jpeg_read_scanlines(&c, &cmyk, 1);
                const JSAMPLE* p = cmyk;
                for (JDIMENSION x = 0; x < c.output_width; ++x, p += 4) {
                    const int k = flip ^ p[3];
                    const int r = (flip ^ p[0]) * k / 255, g = (flip ^ p[1]) * k / 255, b = (flip ^ p[2]) * k / 255;
                    greys[x] = static_cast<std::uint8_t>(GreyOf(
                        Colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)}));
                }
            });
        }
    }

    InputBytes bytes_;
    ErrorManager errors_{};
    ProgressMonitor progress_{};
    // Destroyed also when the constructor fails.
    struct Decompressor : jpeg_decompress_struct {
        bool created = false;
        Decompressor() : jpeg_decompress_struct{} {}
        Decompressor(const Decompressor&) = delete;
        Decompressor& operator=(const Decompressor&) = delete;
        ~Decompressor() {
            if (created) jpeg_destroy_decompress(this);
        }
    } cinfo_;
    bool headerRead_ = false;
    unsigned scaleDenominator_ = 1;
    PictureTarget* picture_ = nullptr;
    std::vector<JSAMPLE> row_;
};

}  // namespace

std::unique_ptr<PictureDecoder> LoadJpeg(InputBytes bytes) { return std::make_unique<JpegDecoder>(std::move(bytes)); }

}  // namespace greyport
