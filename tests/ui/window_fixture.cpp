#include "window_fixture.h"

#include "ui/bitmap_image.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "ui/bitmap_view.h"
#include "ui/settings_store.h"

namespace greyport::test {

namespace {

// The recent pictures go to a store of the test program's own, not the
// user's, empty at its start, and kept from one window to the next.
SettingsStore& testStore() {
    static const QTemporaryDir config;
    static SettingsStore store(config.filePath(QStringLiteral("greyport.ini")).toStdString(), WindowMemoryKeys());
    return store;
}

// The recent pictures the windows before left; the rest of the window is
// the described one.
WindowMemory recentOnly() {
    WindowMemory memory;
    memory.recentPictures = RecallWindow(testStore()).recentPictures;
    return memory;
}

}  // namespace

WindowFixture::WindowFixture(const PictureCommand& start, const std::optional<WindowMemory>& memory)
    : form(std::make_unique<TForm1>(start, memory ? *memory : recentOnly())) {
    auto captured = std::make_unique<CapturedBoxes>();
    boxes = captured.get();
    form->setPresenter(std::move(captured));
    form->keepMemoryIn(testStore());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void SetDraggedFiles(QMimeData& data, const QStringList& paths) {
    QList<QUrl> urls;
    QStringList addresses;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
        addresses << urls.last().toString();
    }
    data.setUrls(urls);
    data.setText(addresses.join(QLatin1Char('\n')));
}

void WindowFixture::drop(const QStringList& paths) {
    QMimeData data;
    SetDraggedFiles(data, paths);
    // The source offers a move, which the window must turn into a copy.
    QCOMPARE(drag(data, QPoint(120, 60)), Qt::CopyAction);
    // The drop is handled once the drag is over, at the next turn of the
    // loop, and the picture opens off the window's thread.
    QCoreApplication::processEvents();
    form->settle();
}

Qt::DropAction WindowFixture::drag(const QMimeData& data, QPoint at) {
    // The window hands each event on to the control under the point.
    QWindow* window = form->windowHandle();
    at = form->findChild<QWidget*>(QStringLiteral("client"))->mapTo(form.get(), at);
    const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(enter.isAccepted());
    move.setDropAction(enter.dropAction());
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return Qt::IgnoreAction;
    }
    // A drop starts with the platform's default action, a move here.
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

namespace {

template <class Control>
Control* named(const TForm1& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("the window has no control named %s", name);
    return control;
}

}  // namespace

Controls ControlsOf(const TForm1& f) {
    Controls c;
    c.screen = named<BitmapView>(f, "screen");
    c.ico = named<BitmapView>(f, "ico");
    for (auto [edit, name] : {std::pair{&c.titleedit, "titleedit"}, {&c.descripedit, "descripedit"},
                              {&c.destedit, "destedit"}})
        *edit = named<QLineEdit>(f, name);
    c.brighttrack = named<QSlider>(f, "brighttrack");
    c.conttrack = named<QSlider>(f, "conttrack");
    for (auto [label, name] : {std::pair{&c.Label1, "Label1"}, {&c.Label2, "Label2"}, {&c.Label3, "Label3"},
                               {&c.brightimage, "brightimage"}, {&c.contimage, "contimage"}})
        *label = named<QLabel>(f, name);
    for (auto [button, name] : {std::pair{&c.savebutton, "savebutton"}, {&c.invertbutton, "invertbutton"},
                                {&c.rotatebutton, "rotatebutton"}})
        *button = named<QPushButton>(f, name);
    c.stretchgroup = named<QGroupBox>(f, "stretchgroup");
    c.dithergroup = named<QGroupBox>(f, "dithergroup");
    for (auto [radio, name] :
         {std::pair{&c.stretchnone, "stretchnone"}, {&c.stretch45, "stretch45"}, {&c.stretchfit, "stretchfit"},
          {&c.stretchfit45, "stretchfit45"}, {&c.stretchfull, "stretchfull"}, {&c.dithernone, "dithernone"},
          {&c.ditherpattern, "ditherpattern"}, {&c.ditherrandom, "ditherrandom"}})
        *radio = named<QRadioButton>(f, name);
    return c;
}

QList<QWidget*> TenControls(TForm1& f) {
    const Controls c = ControlsOf(f);
    return {c.titleedit,    c.descripedit, c.destedit,     c.brighttrack,  c.conttrack,
            c.stretchgroup, c.dithergroup, c.invertbutton, c.rotatebutton, c.savebutton};
}

// Whether the tile's widget shows the bitmap with every pixel a zoom x zoom
// block: the block's corners are read off the widget.
bool ShowsPixelForPixel(QAbstractButton* tile, const Bitmap& screen, int zoom) {
    const QImage shown = tile->grab().toImage();
    const QImage expected = ToQImage(screen);
    // The picture lies inside the frame that marks the dither in use.
    const QPoint origin(3, 3);
    for (int y = 0; y < screen.height(); y += 7)
        for (int x = 0; x < screen.width(); x += 5)
            for (const QPoint corner : {QPoint(0, 0), QPoint(zoom - 1, zoom - 1)})
                if (shown.pixel(origin + QPoint(x, y) * zoom + corner) != expected.pixel(x, y)) return false;
    return true;
}

}  // namespace greyport::test
