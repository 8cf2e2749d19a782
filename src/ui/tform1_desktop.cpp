// What a desktop user expects of the window beyond its stored controls: file
// drags anywhere on it, the open and save choosers, the picture's name and
// the sign that a save worked in the title, the sliders' values, and names
// and tips for assistive tools.
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

#include "conversion/setting_rows.h"
#include "ui/window_title.h"
#include "ui/bitmap_view.h"
#include "ui/file_choosers.h"
#include "ui/file_drag.h"
#include "ui/tform1.h"

namespace greyport {

namespace {

constexpr int kSavedTitleMilliseconds = 4000;
// The row of the setting a slider shows, and its caption and default.
const SettingRow& trackRow(bool brightness) { return RowOf(brightness ? "--brightness" : "--contrast"); }

QString captionOf(const SettingRow& row) {
    return QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
}

QString defaultOf(const SettingRow& row) { return QString::fromStdString(DefaultText(row)); }

QString fromUtf8Path(const std::string& path) { return QString::fromStdString(path); }

bool isDragEvent(const QEvent* event) {
    return event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop;
}

}  // namespace

// Names for screen readers where a control has no caption of its own to be
// known by, and tips for the controls that show only a picture.
void TForm1::describeControls() {
    menuBar_->setAccessibleName(QStringLiteral("Menus"));
    client_->setAccessibleName(QStringLiteral("Picture and settings"));
    screen->setAccessibleName(QStringLiteral("Preview"));
    screen->setToolTip(QStringLiteral("Preview: double-click to open a picture"));
    ico->setAccessibleName(QStringLiteral("Icon"));
    titleedit->setAccessibleName(QStringLiteral("Title"));
    descripedit->setAccessibleName(QStringLiteral("Description"));
    destedit->setAccessibleName(QStringLiteral("Destination"));
    brighttrack->setAccessibleName(captionOf(trackRow(true)));
    conttrack->setAccessibleName(captionOf(trackRow(false)));
    brightimage->setAccessibleName(QStringLiteral("Brightness symbol"));
    contimage->setAccessibleName(QStringLiteral("Contrast symbol"));
    showSliderValues();
    for (QSlider* track : {brighttrack, conttrack}) {
        QObject::connect(track, &QSlider::valueChanged, this, [this] { showSliderValues(); });
        QObject::connect(track, &QSlider::valueChanged, this, [this, track] {
            if (track->hasFocus() || track->isSliderDown()) popUpValue(track);
        });
        QObject::connect(track, &QSlider::sliderPressed, this, [this, track] { popUpValue(track); });
    }
}

// The tips of the sliders and their glyphs carry the value, which the thumb
// alone does not show.
void TForm1::showSliderValues() {
    const SettingRow& brightness = trackRow(true);
    const SettingRow& contrast = trackRow(false);
    const QString brightnessTip = QStringLiteral("%1 %2: down for darker; double-click for %3")
                                      .arg(captionOf(brightness))
                                      .arg(brighttrack->value())
                                      .arg(defaultOf(brightness));
    const QString contrastTip = QStringLiteral("%1 %2: up for more; double-click for %3")
                                    .arg(captionOf(contrast))
                                    .arg(conttrack->value())
                                    .arg(defaultOf(contrast));
    brighttrack->setToolTip(brightnessTip);
    brightimage->setToolTip(brightnessTip);
    conttrack->setToolTip(contrastTip);
    contimage->setToolTip(contrastTip);
}

// While a slider is dragged or has the focus its value shows beside it, in
// a tip over the window, so that the described layout keeps its place.
void TForm1::popUpValue(QSlider* track) {
    const QString name = captionOf(trackRow(track == brighttrack));
    QToolTip::showText(track->mapToGlobal(QPoint(track->width(), track->height() / 2)),
                       QStringLiteral("%1 %2").arg(name).arg(track->value()), track);
}

void TForm1::prepareSavedTitle() {
    savedTitle_ = new QTimer(this);
    savedTitle_->setObjectName(QStringLiteral("savedTitle"));  // found by its name, as the controls are
    savedTitle_->setSingleShot(true);
    QObject::connect(savedTitle_, &QTimer::timeout, this, [this] { setWindowTitle(PictureTitle(pictureName())); });
}

void TForm1::rememberOpened() {
    savedTitle_->stop();
    setWindowTitle(PictureTitle(pictureName()));
    menus_->addRecent(fromUtf8Path(session_->picturePath()));
    rememberChange();
}

QString TForm1::pictureName() const { return QFileInfo(fromUtf8Path(session_->picturePath())).fileName(); }

QString TForm1::openingName() const { return QFileInfo(fromUtf8Path(session_->openingPath())).fileName(); }

// A line edit would take a dragged file as text (its name typed into the
// edit, the source told "Move"), so file drags aimed at the edits are taken
// here; other drags, text among them, stay theirs.
void TForm1::watchFileDrags() {
    for (QLineEdit* edit : {titleedit, descripedit, destedit}) edit->installEventFilter(this);
    screen->installEventFilter(this);
    for (QSlider* track : {brighttrack, conttrack}) track->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OpenPicture();
        return true;
    }
    if (watched == screen && cropMouse(event)) return true;
    // The click or Space that presses Rotate tells, by Shift, which way it
    // turns; the button's clicked signal carries no modifiers.
    if (watched == rotatebutton && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease))
        turnClockwise_ = static_cast<QInputEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier);
    auto* track = qobject_cast<QSlider*>(watched);
    if (track != nullptr && event->type() == QEvent::FocusIn) popUpValue(track);
    if (track != nullptr && event->type() == QEvent::FocusOut) QToolTip::hideText();
    // A double-click puts a slider back to its default, as it started.
    if (track != nullptr && event->type() == QEvent::MouseButtonDblClick && track->isEnabled()) {
        track->setValue(defaultOf(trackRow(track == brighttrack)).toInt());
        return true;
    }
    // Home and End move a slider with the focus to its ends, as they always
    // did, rather than clearing the crop.
    if (track != nullptr && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            event->accept();
            return true;
        }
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
    const QString chosen = ChoosePicture(this, memory().pictureFolder);
    if (!chosen.isEmpty()) WMDropFiles(chosen.toStdString());
}

void TForm1::SaveAs() {
    const QString chosen = ChooseAddinDestination(this, destedit->text());
    if (chosen.isEmpty()) return;
    destedit->setText(chosen);
    save();
}

// Told in the title, which takes no focus and needs no answer, and put back
// to the picture's name after a few seconds.
void TForm1::showSaved(const AddinTexts& saved) {
    const QString name = QFileInfo(QString::fromStdString(saved.destination)).fileName();
    setWindowTitle(SavedTitle(name));
    savedTitle_->start(kSavedTitleMilliseconds);
}

}  // namespace greyport
