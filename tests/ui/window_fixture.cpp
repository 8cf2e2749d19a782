#include "window_fixture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "pipeline/import/import.h"

namespace greyport::test {

WindowFixture::WindowFixture() {
    auto captured = std::make_unique<CapturedBoxes>();
    boxes = captured.get();
    form->setPresenter(std::move(captured));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void WindowFixture::drop(const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // As the platform delivers it: the drag enters, then the files drop. The
    // source offers a move, which the window must turn into a copy.
    const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(QPoint(120, 60), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(120, 60), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &event);
    QVERIFY(event.isAccepted());
    QCOMPARE(event.dropAction(), Qt::CopyAction);
    // The drop is handled once the drag is over, at the next turn of the loop.
    QCoreApplication::processEvents();
}

QList<QWidget*> TenControls(TForm1& f) {
    return {f.titleedit,    f.descripedit, f.destedit,     f.brighttrack,  f.conttrack,
            f.stretchgroup, f.dithergroup, f.invertbutton, f.rotatebutton, f.savebutton};
}

void WriteGradientBmp(const QString& path, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int grey = (x + y) * 255 / (width + height - 2);
            picture.setPixel(x, y, qRgb(grey, grey, 255 - grey));
        }
    QVERIFY(picture.save(path, "BMP"));
}

void LoadPicture(Document& document, const std::string& path) {
    ImportPicture(path, ExtensionOf(path), document.sourcebitmap());
}

std::vector<std::uint8_t> PixelsOf(const Bitmap& bitmap) {
    const std::size_t rowBytes = bitmap.pixelFormat() == PixelFormat::pf1bit
                                     ? static_cast<std::size_t>(bitmap.width() + 7) / 8
                                     : static_cast<std::size_t>(bitmap.width());
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        pixels.insert(pixels.end(), row, row + rowBytes);
    }
    return pixels;
}

}  // namespace greyport::test
