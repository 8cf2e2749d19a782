#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QStringList>

#include "platform/bitmap.h"
#include "ui/message_boxes.h"
#include "ui/tform1.h"

namespace greyport::test {

// Records the boxes' texts in place of showing them.
class CapturedBoxes : public MessagePresenter {
public:
    void showError(const QString& text) override { errors << text; }
    void showInformation(const QString& text) override { informations << text; }

    QStringList errors;
    QStringList informations;
};

// A shown main window whose boxes are captured.
struct WindowFixture {
    WindowFixture();

    // A drop of these files, handled to its end.
    void drop(const QStringList& paths);

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    CapturedBoxes* boxes;
};

// The ten controls that a good drop enables, in the order it enables them.
QList<QWidget*> TenControls(TForm1& form);

// A BMP of the given size with a diagonal grey gradient, written to path.
void WriteGradientBmp(const QString& path, int width, int height);

// A picture loaded the way the window loads a dropped one.
void LoadPicture(Document& document, const std::string& path);

// The pixels of a bitmap, row by row, without the row padding.
std::vector<std::uint8_t> PixelsOf(const Bitmap& bitmap);

}  // namespace greyport::test
