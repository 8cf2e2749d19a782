// What a desktop user expects of the window beyond its stored controls: file
// drags anywhere on it, the open and save choosers with their keys, a sign
// that a save worked, and names and tips for assistive tools.
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include "ui/app_title.h"
#include "ui/bitmap_view.h"
#include "ui/file_choosers.h"
#include "ui/file_drag.h"
#include "ui/tform1.h"

namespace greyport {

namespace {

constexpr int kSavedTitleMilliseconds = 4000;

bool isDragEvent(const QEvent* event) {
    return event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop;
}

}  // namespace

// Names for screen readers where a control has no caption of its own to be
// known by, and tips for the controls that show only a picture.
void TForm1::describeControls() {
    screen->setAccessibleName(QStringLiteral("Preview"));
    screen->setToolTip(QStringLiteral("Preview: double-click to open a picture"));
    ico->setAccessibleName(QStringLiteral("Icon"));
    titleedit->setAccessibleName(QStringLiteral("Title"));
    descripedit->setAccessibleName(QStringLiteral("Description"));
    destedit->setAccessibleName(QStringLiteral("Destination"));
    brighttrack->setAccessibleName(QStringLiteral("Brightness"));
    conttrack->setAccessibleName(QStringLiteral("Contrast"));
    brightimage->setAccessibleName(QStringLiteral("Brightness symbol"));
    contimage->setAccessibleName(QStringLiteral("Contrast symbol"));
    const QString brightnessTip = QStringLiteral("Brightness: down for darker");
    const QString contrastTip = QStringLiteral("Contrast: up for more");
    brighttrack->setToolTip(brightnessTip);
    brightimage->setToolTip(brightnessTip);
    conttrack->setToolTip(contrastTip);
    contimage->setToolTip(contrastTip);
}

// The keys work anywhere in the window. Save's key is the Save button itself,
// so it does nothing while the button is disabled; Save As waits for it too.
void TForm1::attachShortcuts() {
    const auto onKey = [this](QKeySequence keys, auto action) {
        QObject::connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    onKey(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenPicture(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savebutton->click(); });
    onKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
        if (savebutton->isEnabled()) SaveAs();
    });
    savedTitle_ = new QTimer(this);
    savedTitle_->setObjectName(QStringLiteral("savedTitle"));  // found by its name, as the controls are
    savedTitle_->setSingleShot(true);
    QObject::connect(savedTitle_, &QTimer::timeout, this, [this] { setWindowTitle(kAppTitle); });
}

// A line edit would take a dragged file as text (its name typed into the
// edit, the source told "Move"), so file drags aimed at the edits are taken
// here; other drags, text among them, stay theirs.
void TForm1::watchFileDrags() {
    for (QLineEdit* edit : {titleedit, descripedit, destedit}) edit->installEventFilter(this);
    screen->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OpenPicture();
        return true;
    }
    if (isDragEvent(event) && !FirstDraggedFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) {
        takeFileDrag(static_cast<QDropEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The drop is finished before it is handled, so the application the file
// came from is not kept waiting while a box of ours is open.
void TForm1::takeFileDrag(QDropEvent* event) {
    if (!TakeAsCopy(event) || event->type() != QEvent::Drop) return;
    const std::string path = FirstDraggedFile(event->mimeData()).toStdString();
    QMetaObject::invokeMethod(this, [this, path] { WMDropFiles(path); }, Qt::QueuedConnection);
}

void TForm1::OpenPicture() {
    const QString folder = lastPicture_.isEmpty() ? QString() : QFileInfo(lastPicture_).absolutePath();
    const QString chosen = ChoosePicture(this, folder);
    if (!chosen.isEmpty()) WMDropFiles(chosen.toStdString());
}

void TForm1::SaveAs() {
    const QString chosen = ChooseAddinDestination(this, destedit->text());
    if (chosen.isEmpty()) return;
    destedit->setText(chosen);
    savebuttonClick();
}

// Told in the title, which takes no focus and needs no answer, and put back
// after a few seconds.
void TForm1::showSaved() {
    const QString name = QFileInfo(QString::fromStdString(conversion_->texts().destination)).fileName();
    setWindowTitle(kAppTitle + QStringLiteral(" \u2014 saved ") + name);
    savedTitle_->start(kSavedTitleMilliseconds);
}

}  // namespace greyport
