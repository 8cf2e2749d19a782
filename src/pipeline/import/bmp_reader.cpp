#include "pipeline/import/bmp_reader.h"

#include <span>
#include <utility>

#include "pipeline/import/bmp_grey_table.h"
#include "pipeline/import/bmp_layout.h"
#include "pipeline/import/bmp_rle.h"
#include "pipeline/import/bmp_rows.h"

namespace greyport {

namespace {

// Keeps the file's bytes and decodes them straight into the target when
// drawn, so no second copy of the picture exists.
class BmpDecoder final : public PictureDecoder {
public:
    BmpDecoder(InputBytes bytes, BmpLayout layout) : bytes_(std::move(bytes)), layout_(std::move(layout)) {}

    int width() const override { return layout_.width; }
    int height() const override { return layout_.height; }

private:
    void draw(PictureTarget& picture) override {
        IndexRows target = picture.Indices();
        const BmpGreyTable greys = MatchColourTable(layout_.colours, target);
        const auto data = bytes_.span().subspan(layout_.dataOffset, layout_.dataSize);
        if (layout_.compression == BmpCompression::Rle8 || layout_.compression == BmpCompression::Rle4) {
            if (const std::optional<int> broken = DrawBmpRle(data, layout_, greys, target)) picture.NoteDamage(*broken);
        } else {
            DrawBmpRows(data, layout_, greys, target);
        }
    }

    InputBytes bytes_;
    BmpLayout layout_;
};

}  // namespace

// An empty file is an empty picture rather than an error.
std::unique_ptr<PictureDecoder> LoadBmp(InputBytes bytes) {
    BmpLayout layout = bytes.span().empty() ? BmpLayout{} : ReadBmpLayout(bytes.span());
    return std::make_unique<BmpDecoder>(std::move(bytes), std::move(layout));
}

}  // namespace greyport
