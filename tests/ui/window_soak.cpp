// A long random walk through the real window, as a user's hands would take
// it: files of every kind dragged onto any point of it, stretch and dither
// clicks, slider keys, drags and double-clicks, Invert and both Rotates by
// button and by key, the flips and Auto Levels, drags, wheel turns and keys
// that move, zoom and clear the crop, undo and redo, typing in the three
// edits, the panel's lists and boxes, the zoom, the panel and keys boxes,
// saves to good and failing destinations, and the open and save choosers.
// After every action it checks what must always hold:
//
// - the preview and the icon are exactly what the core renders, for the same
//   files, edits, crop and settings, through a conversion of the test's own
//   that follows the window's actions and reads the window's controls (and
//   its crop and edits, which no control shows, from the command line it
//   would copy);
// - undoing some steps and redoing as many gives back the same settings,
//   crop, edits and preview;
// - the ten controls are enabled exactly when a picture has been opened;
// - a drop is answered by the box its file calls for, and by no other;
// - a saved file is the core's add-in of the same picture, settings and
//   texts, and, where the picture is a file's own, is byte for byte what
//   the command line the window copies (File > Copy as Command Line) makes
//   when a shell runs it.
//
// window_soak [--actions N] [--seed S] [--cli PATH]
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdio>
#include <random>
#include <utility>

#include "import/gif_bytes.h"
#include "import/jpeg_fixtures.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"
#include "conversion/conversion.h"
#include "conversion/crop_moves.h"
#include "run_program.h"
#include "ui/app_setup.h"
#include "ui/bitmap_view.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// What a file dropped on the window must lead to.
enum class Expect { Opens, Refused, Fails };

struct SoakFile {
    QString path;
    Expect expect;
};

// The files the walk drops: pictures of each type and several sizes, and
// files that are broken, empty, claim a size too large to hold, are of an
// unknown type or are missing.
class SoakFiles {
public:
    explicit SoakFiles(const QString& folder) : folder_(folder) {
        picture("wide.bmp", GradientBmp(300, 90));
        picture("tall.bmp", GradientBmp(20, 200));
        picture("tiny.bmp", GradientBmp(1, 1));
        picture("big.BMP", GradientBmp(900, 700));
        picture("photo.jpg", testing::MakeJpeg({160, 100}, [](int x, int y) {
                     return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                        static_cast<std::uint8_t>(x ^ y), 0};
                 }));
        picture("a:b.Jpg", testing::MakeJpeg({40, 30, testing::JpegKind::Grey}, [](int x, int y) {
                     return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 6 + y), 0, 0, 0};
                 }));
        picture("logo.gif", gifOf(70, 50));
        const Bytes png = png_bytes::MakePng(png_bytes::Recipe(64, 48), [](int x, int y) {
            return std::array<int, 4>{x * 4, y * 5, (x + y) * 2, 0};
        });
        picture("scan.png", png);
        const Bytes webp = webp_bytes::EncodeWebp({96, 64}, [](int x, int y) {
            return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 4),
                                               static_cast<std::uint8_t>(x + y), 255};
        });
        picture("photo.webp", webp);
        const Bytes addin = addinOf(GradientBmp(120, 80));
        picture("again.adn", addin);
        broken("cut.png", Bytes(png.begin(), png.begin() + 60));
        broken("cut.webp", Bytes(webp.begin(), webp.begin() + 40));
        broken("cut.adn", Bytes(addin.begin(), addin.begin() + 500));
        broken("broken.bmp", {'B', 'M', 'n', 'o', 't'});
        broken("empty.jpg", {});
        broken("empty.gif", {});
        Bytes truncated = GradientBmp(2000, 1500);
        truncated.resize(truncated.size() / 3);
        broken("truncated.bmp", truncated);
        broken("huge claim.gif", gif_bytes::GifBuilder(65535, 65535, greys()).trailer().bytes());
        broken("huge claim.jpg", testing::WithClaimedSize(testing::MakeJpeg({16, 16}, flat), 65000, 65000));
        files_.push_back({folder_.filePath("missing.gif"), Expect::Fails});
        for (const char* name : {"notes.txt", "scan.tif", "noextension", "folder.bmp/inside"})
            files_.push_back({folder_.filePath(QString::fromLatin1(name)), Expect::Refused});
    }

    const SoakFile& pick(std::mt19937& random) const {
        return files_[std::uniform_int_distribution<std::size_t>(0, files_.size() - 1)(random)];
    }

private:
    static std::array<std::uint8_t, 4> flat(int, int) { return {128, 128, 128, 0}; }

    static Palette greys() {
        Palette palette;
        for (int i = 0; i < 256; ++i) palette.push_back(Colour{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)});
        return palette;
    }

    static Bytes gifOf(int width, int height) {
        Bytes pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(static_cast<std::uint8_t>((x * 255 / width + y) & 0xFF));
        return gif_bytes::GifBuilder(width, height, greys())
            .image(gif_bytes::Image(width, height, pixels).codeSize(8))
            .trailer()
            .bytes();
    }

    // An add-in as the window would save it, to be opened again.
    static Bytes addinOf(Bytes picture) {
        Conversion conversion;
        conversion.Open("made.bmp", std::move(picture));
        conversion.FullRender({});
        conversion.SetTexts({"Again", "Opened again", "again.adn"});
        return conversion.Assemble();
    }

    void picture(const char* name, const Bytes& bytes) { add(name, bytes, Expect::Opens); }
    void broken(const char* name, const Bytes& bytes) { add(name, bytes, Expect::Fails); }
    void add(const char* name, const Bytes& bytes, Expect expect) {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        WriteFile(path.toStdString(), bytes);
        files_.push_back({path, expect});
    }

    QDir folder_;
    std::vector<SoakFile> files_;
};

// The panel's controls, found by their names.
struct PanelControls {
    explicit PanelControls(const TForm1& form)
        : lists{form.findChild<QComboBox*>(QStringLiteral("stretchbox")),
                form.findChild<QComboBox*>(QStringLiteral("resamplebox")),
                form.findChild<QComboBox*>(QStringLiteral("ditherbox"))},
          boxes{form.findChild<QCheckBox*>(QStringLiteral("linearbox")),
                form.findChild<QCheckBox*>(QStringLiteral("serpentinebox")),
                form.findChild<QCheckBox*>(QStringLiteral("uprightbox"))} {}
    QComboBox* stretchbox() const { return lists[0]; }
    QComboBox* resamplebox() const { return lists[1]; }
    QComboBox* ditherbox() const { return lists[2]; }
    QCheckBox* linearbox() const { return boxes[0]; }
    QCheckBox* serpentinebox() const { return boxes[1]; }
    QCheckBox* uprightbox() const { return boxes[2]; }
    std::array<QComboBox*, 3> lists;
    std::array<QCheckBox*, 3> boxes;
};

class Soak {
public:
    Soak(unsigned seed, const QString& folder, const QString& cli)
        : random_(seed), cli_(cli), folder_(folder), files_(folder), c_(w_.controls), p_(*w_.form),
          prompt_(screenPixels()) {
        mirrorTheWindowsRenders();
    }

    // One random action and the checks after it; false on the first failure.
    bool step(int number) {
        number_ = number;
        const int errorsBefore = static_cast<int>(w_.boxes->errors.size());
        const int notesBefore = static_cast<int>(w_.boxes->informations.size());
        expectedErrors_ = 0;
        expectedNotes_ = 0;
        act();
        QCoreApplication::processEvents();
        w_.form->settle();
        check(static_cast<int>(w_.boxes->errors.size()) - errorsBefore == expectedErrors_, "error boxes");
        check(static_cast<int>(w_.boxes->informations.size()) - notesBefore == expectedNotes_, "information boxes");
        checkControls();
        checkPreview();
        return !failed_;
    }

    // What the walk did, for its closing line.
    QString summary() const {
        return QStringLiteral("%1 pictures opened, %2 files refused, %3 failed; %4 choosers; %5 saves checked, "
                              "%6 against the copied command line, %7 failing saves; %8 panel changes, %9 view "
                              "changes; %10 crop changes, %11 undone, %12 redone")
            .arg(tally_.opened)
            .arg(tally_.refused)
            .arg(tally_.failed)
            .arg(tally_.choosers)
            .arg(tally_.saves)
            .arg(tally_.cli)
            .arg(tally_.failedSaves)
            .arg(tally_.panel)
            .arg(tally_.view)
            .arg(tally_.crops)
            .arg(tally_.undone)
            .arg(tally_.redone);
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void act() {
        const int roll = below(100);
        if (roll < 16) return dropFile();
        if (roll < 19) return openChooser();
        if (roll < 21) return saveChooser();
        if (roll < 27) return clickRadio();
        if (roll < 32) return sliderKeys();
        if (roll < 35) return sliderDrag();
        if (roll < 38) return edit(c_.invertbutton, Qt::Key_I, PictureEdit::Invert);
        if (roll < 41) return edit(c_.rotatebutton, Qt::Key_R, PictureEdit::TurnCounterClockwise);
        if (roll < 43) return otherEdit();
        if (roll < 51) return typeInAnEdit();
        if (roll < 60) return changePanel();
        if (roll < 64) return changeView();
        if (roll < 74) return changeCrop();
        if (roll < 82) return undoAndRedo();
        return save();
    }

    // The file, dragged from a source offering a move or a copy, onto any
    // point of the window: preview, edits, sliders, buttons or gaps. The
    // window renders a picture it opens once, when it is started, whatever
    // its controls do first.
    void dropFile() {
        const SoakFile& file = files_.pick(random_);
        QMimeData data;
        SetDraggedFiles(data, {file.path});
        const QPoint at(below(w_.form->width()), below(w_.form->height()));
        paused_ = true;
        check(w_.drag(data, at) == Qt::CopyAction, "a file drop is taken as a copy");
        QCoreApplication::processEvents();
        w_.form->settle();
        paused_ = false;
        mirrorOpen(file);
    }

    void openChooser() {
        const bool choose = below(3) == 0;
        const SoakFile& file = files_.pick(random_);
        paused_ = true;
        answerChooser([this] { QTest::keyClick(w_.form.get(), Qt::Key_O, Qt::ControlModifier); },
                      choose && file.expect != Expect::Refused && QFileInfo::exists(file.path) ? file.path : QString(),
                      [&] {
                          w_.form->settle();
                          paused_ = false;
                          mirrorOpen(file);
                      });
        paused_ = false;
    }

    void saveChooser() {
        const QString chosen = below(2) == 0 ? newSavePath() : QString();
        const bool opens = c_.savebutton->isEnabled();
        answerChooser([this] { QTest::keyClick(w_.form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
                      chosen, [&] { checkSaved(chosen); });
        check(opens == chooserSeen_, "the save chooser opens exactly while Save is enabled");
    }

    // Answers the chooser that action opens: chooses the file, or cancels
    // when there is none to choose; chosen runs for a file chosen.
    void answerChooser(const std::function<void()>& action, const QString& choose,
                       const std::function<void()>& chosen) {
        chooserSeen_ = false;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (chooser == nullptr) return;
            chooserSeen_ = true;
            if (choose.isEmpty()) return chooser->reject();
            chooser->selectFile(choose);
            static_cast<QDialog*>(chooser)->accept();
        });
        QApplication::setActiveWindow(w_.form.get());
        action();
        QCoreApplication::processEvents();
        if (chooserSeen_) ++tally_.choosers;
        if (chooserSeen_ && !choose.isEmpty()) chosen();
    }

    void clickRadio() {
        const QList<QRadioButton*> radios{c_.stretchnone,  c_.stretch45,  c_.stretchfit,    c_.stretchfit45,
                                          c_.stretchfull,  c_.dithernone, c_.ditherpattern, c_.ditherrandom};
        QRadioButton* radio = radios[below(static_cast<int>(radios.size()))];
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, radio->rect().center());
    }

    QSlider* anySlider() { return below(2) == 0 ? c_.brighttrack : c_.conttrack; }

    void sliderKeys() {
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        QSlider* slider = anySlider();
        if (!slider->isEnabled()) return;
        for (int n = 1 + below(4); n > 0; --n) QTest::keyClick(slider, keys[below(6)]);
    }

    // The thumb taken by the mouse and dragged through a few places.
    void sliderDrag() {
        QSlider* slider = anySlider();
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.upsideDown = slider->invertedAppearance() == (slider->orientation() == Qt::Horizontal);
        const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        QPoint at = thumb.center();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
        for (int n = 1 + below(4); n > 0; --n) {
            at.setY(below(slider->height()));
            QTest::mouseMove(slider, at);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    }

    // An edit by its button or by its key in the Picture menu; Rotate
    // Shift+clicked turns the other way.
    void edit(QPushButton* button, Qt::Key key, PictureEdit edit) {
        const bool enabled = button->isEnabled();
        if (below(2) == 0) {
            const bool shift = edit == PictureEdit::TurnCounterClockwise && below(3) == 0;
            QTest::mouseClick(button, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier);
            if (shift) edit = PictureEdit::TurnClockwise;
        } else {
            QApplication::setActiveWindow(w_.form.get());
            QTest::keyClick(w_.form.get(), key, Qt::ControlModifier);
        }
        if (enabled) mirrorEdit(edit);
    }

    // The Picture menu's other edits, and Auto Levels, which lays the
    // picture out afresh (a failed import may have drawn over it since the
    // last layout) before it chooses the tone.
    void otherEdit() {
        const bool enabled = opened_;
        QApplication::setActiveWindow(w_.form.get());
        switch (below(4)) {
        case 0:
            QTest::keyClick(w_.form.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
            if (enabled) mirrorEdit(PictureEdit::TurnClockwise);
            return;
        case 1:
            trigger("fliphaction");
            if (enabled) mirrorEdit(PictureEdit::FlipHorizontal);
            return;
        case 2:
            trigger("flipvaction");
            if (enabled) mirrorEdit(PictureEdit::FlipVertical);
            return;
        default:
            // Auto Levels lays the picture out, renders once and then
            // moves both sliders without rendering at each: the mirror,
            // paused until it is back, does the same.
            paused_ = true;
            QTest::keyClick(w_.form.get(), Qt::Key_L, Qt::ControlModifier);
            w_.form->settle();
            paused_ = false;
            if (!enabled) return;
            core_.LayOut(settings());
            core_.Render(tone());
        }
    }

    void trigger(const char* action) { w_.form->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

    // The crop dragged in the preview (at times past its edge), zoomed by
    // the wheel or the keys, or cleared by Home, which goes to the control
    // with the focus as a user's key would: a text box or a slider keeps it.
    void changeCrop() {
        ++tally_.crops;
        QWidget* preview = c_.screen;
        const auto anywhere = [&] { return QPoint(below(preview->width() + 40) - 20, below(preview->height() + 40) - 20); };
        switch (below(4)) {
        case 0: {
            QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, anywhere());
            QPoint at;
            for (int n = 1 + below(4); n > 0; --n) {
                at = anywhere();
                QTest::mouseMove(preview, at);
                followCrop();
            }
            QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
        case 1: {
            const QPointF at(below(preview->width()), below(preview->height()));
            const int turn = (below(2) == 0 ? 1 : -1) * (below(3) == 0 ? 40 : 120 * (1 + below(2)));
            QWheelEvent wheel(at, preview->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(preview, &wheel);
            return followCrop();
        }
        case 2:
            QApplication::setActiveWindow(w_.form.get());
            QTest::keyClick(w_.form.get(), below(2) == 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
            return followCrop();
        default: {
            QApplication::setActiveWindow(w_.form.get());
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : w_.form.get(), Qt::Key_Home);
            return followCrop();
        }
        }
    }

    // Undo pressed a few times, then Redo as many times or fewer; where
    // they were as many, everything is as it was before.
    void undoAndRedo() {
        const Snapshot before = snapshot();
        const int undos = 1 + below(3);
        const int redos = below(2) == 0 ? undos : below(undos + 1);
        int undone = 0;
        for (int n = 0; n < undos; ++n) undone += historyKey(Qt::ControlModifier, "undoaction") ? 1 : 0;
        int redone = 0;
        for (int n = 0; n < redos; ++n)
            redone += historyKey(Qt::ControlModifier | Qt::ShiftModifier, "redoaction") ? 1 : 0;
        tally_.undone += undone;
        tally_.redone += redone;
        if (undone == redone) check(snapshot() == before, "undoing and redoing as many steps gives back the same");
    }

    // Ctrl+Z or Ctrl+Shift+Z with the focus where no text box takes it;
    // whether it did anything. The window sets its controls without
    // rendering at each, and renders once: the mirror, paused meanwhile,
    // follows the edits and crop it reports and renders once.
    bool historyKey(Qt::KeyboardModifiers modifiers, const char* action) {
        const bool enabled = w_.form->findChild<QAction*>(QString::fromLatin1(action))->isEnabled();
        QApplication::setActiveWindow(w_.form.get());
        paused_ = true;
        QTest::keyClick(w_.form.get(), Qt::Key_Z, modifiers);
        w_.form->settle();
        paused_ = false;
        if (!enabled) return false;
        followEdits();
        mirroredCrop_ = w_.form->recipe().settings.crop;
        core_.FullRender(settings());
        return true;
    }

    // The core's picture made to carry the edits the window says are in
    // effect: those it no longer has undone, those it has again made.
    void followEdits() {
        const std::vector<PictureEdit> target = w_.form->recipe().edits;
        std::size_t common = 0;
        while (common < target.size() && common < mirroredEdits_.size() && target[common] == mirroredEdits_[common])
            ++common;
        for (; mirroredEdits_.size() > common; mirroredEdits_.pop_back()) core_.Apply(InverseOf(mirroredEdits_.back()));
        for (; mirroredEdits_.size() < target.size(); mirroredEdits_.push_back(target[mirroredEdits_.size()]))
            core_.Apply(target[mirroredEdits_.size()]);
    }

    // The window renders whenever its crop changes by a drag, the wheel or
    // a key; so does the mirror.
    void followCrop() {
        const std::optional<PixelRect> crop = w_.form->recipe().settings.crop;
        if (!opened_ || crop == mirroredCrop_) return;
        mirroredCrop_ = crop;
        core_.FullRender(settings());
    }

    struct Snapshot {
        QString line;
        std::vector<std::uint8_t> screen;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    // Settings, crop, edits and texts as the copied command line tells
    // them, and the preview: but for Random dither, whose generator moves
    // on, and for a picture a failed import drew over, which the window
    // shows laid out afresh only at its next layout.
    Snapshot snapshot() {
        if (!opened_) return {};
        const bool fresh = pictureFromFile_ && tone().dither != DitherMode::Random;
        return {copiedCommandLine(), fresh ? screenPixels() : std::vector<std::uint8_t>()};
    }

    // An item of one of the panel's lists picked, or one of its boxes
    // clicked, whether the panel is open or not (its controls work alike).
    void changePanel() {
        ++tally_.panel;
        if (below(2) == 0) {
            QComboBox* list = p_.lists[static_cast<std::size_t>(below(3))];
            if (list->isEnabled()) list->setCurrentIndex(below(list->count()));
            return;
        }
        QCheckBox* box = p_.boxes[static_cast<std::size_t>(below(3))];
        if (box->isEnabled()) box->click();
    }

    // The zoom, the panel and the keys box by their keys, or a slider put
    // back to the middle by a double-click.
    void changeView() {
        ++tally_.view;
        QApplication::setActiveWindow(w_.form.get());
        const int roll = below(6);
        if (roll < 3) return QTest::keyClick(w_.form.get(), Qt::Key(Qt::Key_1 + roll), Qt::ControlModifier);
        if (roll == 3) return QTest::keyClick(w_.form.get(), Qt::Key_F4);
        if (roll == 4) {
            expectedNotes_ = 1;
            return QTest::keyClick(w_.form.get(), Qt::Key_F1);
        }
        QSlider* slider = anySlider();
        QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, below(slider->height())));
    }

    void typeInAnEdit() {
        QLineEdit* edits[] = {c_.titleedit, c_.descripedit, c_.destedit};
        QLineEdit* edit = edits[below(3)];
        if (!edit->isEnabled()) return;
        static const QString letters = QStringLiteral("abcXYZ 019.-_/:\\'\"\u00e9\u00fc\u00df");
        for (int n = below(12); n > 0; --n) {
            if (below(5) == 0) {
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
                typeCharacter(edit, letters[below(static_cast<int>(letters.size()))]);
            }
        }
    }

    // A key that types the character, whether or not it has a key of its own.
    static void typeCharacter(QWidget* widget, QChar character) {
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    QString newSavePath() { return folder_.filePath(QStringLiteral("save %1.adn").arg(++saves_)); }

    // Dest is typed over with a good or a failing destination, then Save is
    // pressed by the button or by Ctrl+S.
    void save() {
        const int kind = below(6);
        QString destination = newSavePath();
        if (kind == 0) destination = folder_.filePath(QStringLiteral("no such folder/x.adn"));
        if (kind == 1) destination = folder_.path();
        if (kind == 2) destination.clear();
        if (c_.destedit->isEnabled()) {
            c_.destedit->selectAll();
            QTest::keyClick(c_.destedit, Qt::Key_Backspace);
            QTest::keyClicks(c_.destedit, destination);
        }
        const bool enabled = c_.savebutton->isEnabled();
        if (below(2) == 0) {
            QTest::mouseClick(c_.savebutton, Qt::LeftButton);
        } else {
            QApplication::setActiveWindow(w_.form.get());
            QTest::keyClick(w_.form.get(), Qt::Key_S, Qt::ControlModifier);
        }
        if (!enabled) return;
        if (kind <= 2) {
            ++tally_.failedSaves;
            expectedErrors_ = 1;
            check(destination.isEmpty() || !QFileInfo(destination).isFile(), "a failing save writes nothing");
            return;
        }
        checkSaved(destination);
    }

    // The core's conversion, made to follow every render of the window: the
    // same signals, the settings read from the same controls.
    void mirrorTheWindowsRenders() {
        for (QSlider* slider : {c_.brighttrack, c_.conttrack})
            QObject::connect(slider, &QSlider::valueChanged, [this] {
                if (following()) core_.Render(tone());
            });
        for (QRadioButton* radio : {c_.dithernone, c_.ditherpattern, c_.ditherrandom})
            QObject::connect(radio, &QRadioButton::toggled, [this](bool on) { if (on && following()) core_.Render(tone()); });
        for (QRadioButton* radio : {c_.stretchnone, c_.stretch45, c_.stretchfit, c_.stretchfit45, c_.stretchfull})
            QObject::connect(radio, &QRadioButton::toggled, [this](bool on) {
                if (on && following()) core_.FullRender(settings());
            });
        // A mode picked from a list that has a radio button checked it, and
        // the button's render is mirrored above.
        QObject::connect(p_.ditherbox(), &QComboBox::currentIndexChanged, [this] {
            if (following() && !anyChecked(ditherRadios())) core_.Render(tone());
        });
        QObject::connect(p_.stretchbox(), &QComboBox::currentIndexChanged, [this] {
            if (following() && !anyChecked(stretchRadios())) core_.FullRender(settings());
        });
        QObject::connect(p_.resamplebox(), &QComboBox::currentIndexChanged, [this] {
            if (following()) core_.FullRender(settings());
        });
        QObject::connect(p_.linearbox(), &QCheckBox::toggled, [this] {
            if (following()) core_.FullRender(settings());
        });
        QObject::connect(p_.serpentinebox(), &QCheckBox::toggled, [this] {
            if (following()) core_.Render(tone());
        });
    }

    bool following() const { return opened_ && !paused_; }

    QList<QRadioButton*> stretchRadios() const {
        return {c_.stretchnone, c_.stretch45, c_.stretchfit, c_.stretchfit45, c_.stretchfull};
    }
    QList<QRadioButton*> ditherRadios() const { return {c_.dithernone, c_.ditherpattern, c_.ditherrandom}; }
    static bool anyChecked(const QList<QRadioButton*>& radios) {
        return std::any_of(radios.begin(), radios.end(), [](QRadioButton* r) { return r->isChecked(); });
    }

    void mirrorOpen(const SoakFile& file) {
        const int width = core_.picture().width(), height = core_.picture().height();
        const OpenOutcome outcome =
            core_.Open(file.path.toStdString(), OpenSettings{.autoOrient = p_.uprightbox()->isChecked()});
        const Expect happened = outcome.kind == OpenOutcome::Kind::Opened        ? Expect::Opens
                                : outcome.kind == OpenOutcome::Kind::UnknownType ? Expect::Refused
                                                                                 : Expect::Fails;
        check(happened == file.expect, qPrintable(QStringLiteral("how %1 opens").arg(file.path)));
        if (happened == Expect::Refused) {
            ++tally_.refused;
            expectedNotes_ = 1;
        }
        if (happened == Expect::Fails) {
            ++tally_.failed;
            expectedErrors_ = 1;
            pictureFromFile_ = false;
            // The earlier picture, resized, is laid out whole from now on.
            if (core_.picture().width() != width || core_.picture().height() != height) {
                mirroredCrop_.reset();
                mirroredEdits_.clear();
            }
            return;
        }
        if (happened != Expect::Opens) return;
        ++tally_.opened;
        opened_ = true;
        pictureFromFile_ = true;
        mirroredCrop_.reset();
        mirroredEdits_.clear();
        core_.FullRender(settings());
    }

    // The crop turns with the picture.
    void mirrorEdit(PictureEdit edit) {
        const int width = core_.picture().width(), height = core_.picture().height();
        core_.Apply(edit);
        if (mirroredCrop_) mirroredCrop_ = CropAfterEdit(*mirroredCrop_, edit, width, height);
        mirroredEdits_.push_back(edit);
        check(w_.form->recipe().settings.crop == mirroredCrop_, "the crop turns with the picture");
        core_.FullRender(settings());
    }

    // The settings read off the controls as the user sees them: the checked
    // radio button of a group, or the panel's list when none is checked.
    StretchMode stretch() const {
        const QList<QRadioButton*> radios = stretchRadios();
        for (qsizetype i = 0; i < radios.size(); ++i)
            if (radios[i]->isChecked()) return static_cast<StretchMode>(i);
        return static_cast<StretchMode>(p_.stretchbox()->currentIndex());
    }

    ToneSettings tone() const {
        auto dither = static_cast<DitherMode>(p_.ditherbox()->currentIndex());
        const QList<QRadioButton*> radios = ditherRadios();
        for (qsizetype i = 0; i < radios.size(); ++i)
            if (radios[i]->isChecked()) dither = static_cast<DitherMode>(i);
        const bool serpentine = p_.serpentinebox()->isChecked() && ChoiceOf(dither).serpentine;
        return {c_.brighttrack->value(), c_.conttrack->value(), dither, serpentine};
    }

    RenderSettings settings() const {
        const auto resample = static_cast<Resample>(p_.resamplebox()->currentIndex());
        return {stretch(), tone(), {resample, p_.linearbox()->isChecked() && ChoiceOf(resample).linearLight},
                mirroredCrop_};
    }

    // The saved file is the core's add-in of the picture with the window's
    // texts, and greyport-cli's where it can make the same picture.
    void checkSaved(const QString& destination) {
        w_.form->settle();
        const QByteArray saved = contentsOf(destination);
        check(!saved.isEmpty(), "the save wrote its file");
        core_.SetTexts({c_.titleedit->text().toStdString(), c_.descripedit->text().toStdString(),
                        destination.toStdString()});
        const std::vector<std::uint8_t> assembled = core_.Assemble();
        ++tally_.saves;
        check(saved == QByteArray(reinterpret_cast<const char*>(assembled.data()), qsizetype(assembled.size())),
              "the saved file is the core's add-in");
        // The random dither goes on from where the window's earlier renders
        // left it; the command line starts it afresh.
        if (pictureFromFile_ && tone().dither != DitherMode::Random) {
            const QString line = copiedCommandLine();
            check(saved == cliConversion(line, destination),
                  qPrintable("the saved file is what the copied command line makes: " + line));
        }
        QFile::remove(destination);
    }

    QString copiedCommandLine() {
        QGuiApplication::clipboard()->clear();
        trigger("copycommandaction");
        return QGuiApplication::clipboard()->text();
    }

    // The line as a shell runs it, the greyport-cli under test found first
    // on the path; it writes over the saved file, read before.
    QByteArray cliConversion(const QString& line, const QString& destination) {
        QFile::remove(destination);
        const ProgramRun shell = RunProgram("/bin/sh", {"-c", line.toStdString()}, {PathWithFolderOf(cli_.toStdString())});
        check(shell.status == 0, qPrintable("the copied command line failed: " + QString::fromStdString(shell.err)));
        ++tally_.cli;
        return contentsOf(destination);
    }

    void checkControls() {
        for (QWidget* control : TenControls(*w_.form))
            check(control->isEnabled() == opened_,
                  qPrintable(control->objectName() + " is enabled exactly when a picture is open"));
    }

    std::vector<std::uint8_t> screenPixels() const { return PixelsOf(w_.form->conversion().screen()); }

    // The core's images, and what the preview paints of them.
    void checkPreview() {
        const Conversion& shown = w_.form->conversion();
        if (!opened_) {
            check(screenPixels() == prompt_, "the prompt stays until a picture opens");
            return;
        }
        check(PixelsOf(shown.screen()) == PixelsOf(core_.screen()), "the preview is the core's screen image");
        check(PixelsOf(shown.ico()) == PixelsOf(core_.ico()), "the icon is the core's icon");
        const QImage painted = c_.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int zoom = painted.width() / 240;
        bool same = zoom >= 1 && painted.size() == QSize(240 * zoom, 120 * zoom);
        for (int y = 0; same && y < painted.height(); ++y)
            for (int x = 0; same && x < painted.width(); ++x) {
                const int grey = 85 * core_.screen().pixel(x / zoom, y / zoom);
                same = painted.pixel(x, y) == qRgb(grey, grey, grey);
            }
        check(same, "the preview paints the screen image");
    }

    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void check(bool holds, const char* what) {
        if (holds || failed_) return;
        failed_ = true;
        std::fprintf(stderr, "window_soak: action %d: broken: %s\n", number_, what);
    }

    std::mt19937 random_;
    QString cli_;
    QDir folder_;
    SoakFiles files_;
    WindowFixture w_;
    const Controls& c_;
    PanelControls p_;
    std::vector<std::uint8_t> prompt_;
    Conversion core_;
    // What the core's picture carries: the edits in effect, and the crop.
    std::vector<PictureEdit> mirroredEdits_;
    std::optional<PixelRect> mirroredCrop_;
    // While the window sets its controls from its history, by Auto Levels or
    // for a picture it opens (an add-in's own settings), and renders once.
    bool paused_ = false;
    bool opened_ = false;
    // Whether the picture is a file's own, as the command line can make it
    // again: a failed import may have left part of another picture behind.
    bool pictureFromFile_ = false;
    int expectedErrors_ = 0;
    int expectedNotes_ = 0;
    bool chooserSeen_ = false;
    int saves_ = 0;
    int number_ = 0;
    struct {
        int opened = 0, refused = 0, failed = 0, choosers = 0, saves = 0, cli = 0, failedSaves = 0, panel = 0, view = 0,
            crops = 0, undone = 0, redone = 0;
    } tally_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication(app);
    QCommandLineParser parser;
    const QCommandLineOption actions(QStringLiteral("actions"), QStringLiteral("How many actions."),
                                     QStringLiteral("N"), QStringLiteral("500"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Where the walk starts."),
                                  QStringLiteral("S"), QStringLiteral("20261214"));
    const QCommandLineOption cli(QStringLiteral("cli"),
                                 QStringLiteral("The greyport-cli the copied command lines run (named greyport-cli)."),
                                 QStringLiteral("PATH"), QStringLiteral(GREYPORT_CLI));
    parser.addOptions({actions, seed, cli});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    Soak soak(parser.value(seed).toUInt(), folder.path(), parser.value(cli));
    const int count = parser.value(actions).toInt();
    for (int n = 1; n <= count; ++n)
        if (!soak.step(n)) return 1;
    std::printf("window_soak: %d actions clean: %s\n", count, qPrintable(soak.summary()));
    return 0;
}
