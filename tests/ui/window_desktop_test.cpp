// What a desktop user expects beyond the stored controls: file drags aimed
// at the edits, the open and save choosers and their keys, the sign that a
// save worked, the busy cursor, names for assistive tools, and the command
// line.
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <variant>

#include "run_program.h"
#include "ui/app_setup.h"
#include "ui/bitmap_view.h"
#include "ui/window_command_line.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// How a file chooser looked when it opened, if it did.
struct ChooserSeen {
    bool shown = false;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList filters;
    QString folder;
    QString selected;
    QString suffix;
};

// Answers Yes to the question a chooser asks of its own before it takes a
// file that is there already, if it asks.
void acceptChoosersQuestion() {
    QTimer::singleShot(0, [] {
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            question->button(QMessageBox::Yes)->click();
    });
}

// Runs open, which may open a file chooser; the chooser is noted and then
// answered with the file to choose (Yes to its question whether to replace
// it), or cancelled when that is empty.
ChooserSeen answerChooser(const std::function<void()>& open, const QString& choose) {
    ChooserSeen seen;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        seen = {true,
                chooser->acceptMode(),
                chooser->nameFilters(),
                chooser->directory().absolutePath(),
                chooser->selectedFiles().value(0),
                chooser->defaultSuffix()};
        if (choose.isEmpty()) {
            chooser->reject();
            return;
        }
        chooser->selectFile(choose);
        acceptChoosersQuestion();
        static_cast<QDialog*>(chooser)->accept();
    });
    open();
    QCoreApplication::processEvents();
    return seen;
}

QString accessibleName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

void activate(TForm1& form) {
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records whether the busy cursor showed at each box.
bool showsBusy(const QWidget* window) { return window->cursor().shape() == Qt::BusyCursor; }

class CursorAtBoxes : public CapturedBoxes {
public:
    explicit CursorAtBoxes(const QWidget* window) : window_(window) {}
    void showError(const QString& text) override {
        busyAtBox << showsBusy(window_);
        CapturedBoxes::showError(text);
    }
    void showInformation(const QString& text) override {
        busyAtBox << showsBusy(window_);
        CapturedBoxes::showInformation(text);
    }
    QList<bool> busyAtBox;

private:
    const QWidget* window_;
};

// Records whether the window showed the busy cursor at each paint of a
// control.
class CursorAtPaints : public QObject {
public:
    CursorAtPaints(QWidget* control, const QWidget* window) : window_(window) { control->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) busy << showsBusy(window_);
        return false;
    }
    QList<bool> busy;

private:
    const QWidget* window_;
};

}  // namespace

class WindowDesktopTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("photos")));
        WriteGradientBmp(path("first.bmp").toStdString(), 60, 40);
        WriteGradientBmp(path("photos/photofile.bmp").toStdString(), 90, 30);
    }

    void fileDraggedOntoAnyEditOpensIt_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("loaded");
        for (const char* edit : {"titleedit", "descripedit", "destedit"}) {
            QTest::addRow("%s, waiting", edit) << edit << false;
            QTest::addRow("%s, loaded", edit) << edit << true;
        }
    }

    // A file dragged onto an edit box is dropped on the window as a copy:
    // the picture opens and nothing of its name or address lands in the box.
    void fileDraggedOntoAnyEditOpensIt() {
        QFETCH(QString, edit);
        QFETCH(bool, loaded);
        WindowFixture w;
        if (loaded) w.drop({path("first.bmp")});
        auto* target = w.form->findChild<QLineEdit*>(edit);
        QMimeData data;
        SetDraggedFiles(data, {path("photos/photofile.bmp")});
        QCOMPARE(w.drag(data, target->geometry().center()), Qt::CopyAction);
        QCoreApplication::processEvents();
        w.form->settle();
        for (QLineEdit* box : {w.controls.titleedit, w.controls.descripedit, w.controls.destedit})
            QVERIFY(!box->text().contains(QStringLiteral("file:")));
        QVERIFY(w.boxes->errors.isEmpty());
        QCOMPARE(w.controls.titleedit->text(), QStringLiteral("photofil"));
        QCOMPARE(w.controls.descripedit->text(), QStringLiteral("Greyscale Picture"));
        QCOMPARE(w.controls.destedit->text(), path("photos/photofile.adn"));
        QCOMPARE(w.form->conversion().picture().width(), 90);
    }

    // Text dragged onto an edit is still the edit's to take.
    void textDraggedOntoAnEditGoesIntoIt() {
        WindowFixture w;
        w.drop({path("first.bmp")});
        w.controls.descripedit->clear();
        QMimeData data;
        data.setText(QStringLiteral("harbour"));
        QVERIFY(w.drag(data, w.controls.descripedit->geometry().center()) != Qt::IgnoreAction);
        QCOMPARE(w.controls.descripedit->text(), QStringLiteral("harbour"));
    }

    // Ctrl+O and a double-click on the preview both open the chooser for
    // the pictures the program reads, in the folder of the last picture;
    // choosing a file is a drop of it, cancelling changes nothing.
    void openChooserOpensAsADrop() {
        WindowFixture w;
        activate(*w.form);
        const QStringList filters{"Pictures (*.bmp *.dib *.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.adn)",
                                  "All files (*)"};
        ChooserSeen seen = answerChooser([&] { QTest::keyClick(w.form.get(), Qt::Key_O, Qt::ControlModifier); },
                                         path("first.bmp"));
        w.form->settle();
        QVERIFY(seen.shown);
        QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.filters, filters);
        QCOMPARE(w.controls.titleedit->text(), QStringLiteral("first"));
        QVERIFY(w.controls.savebutton->isEnabled());

        w.drop({path("photos/photofile.bmp")});
        const QString title = w.controls.titleedit->text();
        seen = answerChooser([&] { QTest::mouseDClick(w.controls.screen, Qt::LeftButton); }, QString());
        QVERIFY(seen.shown);
        QCOMPARE(seen.folder, path("photos"));
        QCOMPARE(w.controls.titleedit->text(), title);
        QVERIFY(w.boxes->errors.isEmpty() && w.boxes->informations.isEmpty());
    }

    // Ctrl+Shift+S asks where to save, starting at Dest, for an add-in; the
    // file chosen becomes Dest and is saved as Save saves it, and the title
    // tells it for a while. Before a picture is opened the key does nothing.
    void saveChooserFillsDestAndSaves() {
        WindowFixture w;
        activate(*w.form);
        auto saveAsKey = [&] { QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); };
        QVERIFY(!answerChooser(saveAsKey, QString()).shown);

        w.drop({path("first.bmp")});
        const ChooserSeen seen = answerChooser(saveAsKey, path("photos/chosen"));
        w.form->settle();
        QVERIFY(seen.shown);
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
        QCOMPARE(seen.filters, QStringList{"Add-ins (*.adn)"});
        QCOMPARE(seen.selected, path("first.adn"));
        QCOMPARE(seen.suffix, QStringLiteral("adn"));
        QCOMPARE(w.controls.destedit->text(), path("photos/chosen.adn"));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("chosen.adn saved \u2014 Greyport"));

        w.controls.destedit->setText(path("button.adn"));
        QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
        w.form->settle();
        QCOMPARE(contentsOf(path("photos/chosen.adn")), contentsOf(path("button.adn")));
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // A file chosen that is not an add-in is replaced only after Save's own
    // question, whatever the chooser asked: kept when the answer is No,
    // replaced by the add-in when it is Yes.
    void saveChooserAsksBeforeReplacingAPicture() {
        const QString photo = path("Storm.jpg");
        WriteFile(photo.toStdString(), {0xFF, 0xD8, 0xFF, 0xD9});
        WindowFixture w;
        activate(*w.form);
        w.drop({path("first.bmp")});
        auto saveAsKey = [&] { QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); };
        QVERIFY(answerChooser(saveAsKey, photo).shown);
        w.form->settle();
        QCOMPARE(w.boxes->questions, QStringList{"Storm.jpg is a picture, not an add-in. Replace it?"});
        QCOMPARE(contentsOf(photo), QByteArray("\xFF\xD8\xFF\xD9"));
        QVERIFY(!w.form->windowTitle().contains(QStringLiteral("saved")));

        w.boxes->replaceAnswer = true;
        activate(*w.form);
        QVERIFY(answerChooser(saveAsKey, photo).shown);
        w.form->settle();
        QCOMPARE(w.boxes->questions.size(), 2);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Storm.jpg saved \u2014 Greyport"));
        w.controls.destedit->setText(path("storm.adn"));
        QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
        w.form->settle();
        QCOMPARE(contentsOf(photo), contentsOf(path("storm.adn")));
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // Ctrl+S is the Save button, and only while it is enabled. The sign of
    // a save takes no focus and goes after four seconds, whose end the test
    // brings forward, back to the picture's name.
    void ctrlSSavesAndTheTitleTellsIt() {
        WindowFixture w;
        activate(*w.form);
        QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Greyport"));
        QVERIFY(w.boxes->errors.isEmpty());

        w.drop({path("first.bmp")});
        w.controls.destedit->setText(path("by key.adn"));
        w.controls.titleedit->setFocus();
        QTest::keyClick(w.controls.titleedit, Qt::Key_S, Qt::ControlModifier);
        w.form->settle();
        QVERIFY(!contentsOf(path("by key.adn")).isEmpty());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("by key.adn saved \u2014 Greyport"));
        QCOMPARE(QApplication::focusWidget(), w.controls.titleedit);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        auto* putBack = w.form->findChild<QTimer*>(QStringLiteral("savedTitle"));
        QVERIFY(putBack && putBack->isActive() && putBack->isSingleShot());
        QCOMPARE(putBack->interval(), 4000);
        putBack->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(w.form->windowTitle(), QStringLiteral("first.bmp \u2014 Greyport"), 1000);
    }

    // The busy cursor shows over the window while a picture is rotated,
    // and is gone again once the work is back, before any box opens, for a
    // picture that cannot be read too.
    void busyCursorWhileRotatingAndNotAtBoxes() {
        WindowFixture w;
        auto boxes = std::make_unique<CursorAtBoxes>(w.form.get());
        CursorAtBoxes* seen = boxes.get();
        w.form->setPresenter(std::move(boxes));
        w.form->WMDropFiles(path("first.bmp").toStdString());
        w.form->settle();
        QVERIFY(!showsBusy(w.form.get()));

        CursorAtPaints watch(w.controls.rotatebutton, w.form.get());
        w.form->rotatebuttonClick();
        w.form->settle();
        QVERIFY(watch.busy.contains(true));
        QVERIFY(!showsBusy(w.form.get()));

        w.form->WMDropFiles(path("missing.bmp").toStdString());
        w.form->settle();
        w.form->WMDropFiles(path("photo.tif").toStdString());
        w.form->settle();
        QCOMPARE(seen->busyAtBox, (QList<bool>{false, false}));
    }

    // Every control, the menus' and the panel's too, has a name for
    // assistive tools; the ones without a caption of their own are named
    // here, and the pictures and sliders carry tips.
    void controlsHaveAccessibleNamesAndTips() {
        WindowFixture w;
        const Controls& c = w.controls;
        // Qt's own inner parts (a menu bar's overflow button and its
        // unnamed menu) are Qt's to name.
        const auto qtsOwn = [](const QObject* part) {
            return part != nullptr && (part->objectName().startsWith(QStringLiteral("qt_")) ||
                                       (qobject_cast<const QMenu*>(part) && part->objectName().isEmpty()));
        };
        for (QWidget* control : w.form->findChildren<QWidget*>())
            if (!qtsOwn(control) && !qtsOwn(control->parent()))
                QVERIFY2(!accessibleName(control).isEmpty(),
                         qPrintable(control->objectName()));
        const std::pair<QWidget*, const char*> named[]{
            {c.brighttrack, "Brightness"}, {c.conttrack, "Contrast"},      {c.screen, "Preview"},
            {c.ico, "Icon"},               {c.titleedit, "Title"},         {c.descripedit, "Description"},
            {c.destedit, "Destination"},   {c.savebutton, "Save"},         {c.stretchfit45, "To fit 4:5"}};
        for (const auto& [control, name] : named) QCOMPARE(accessibleName(control), QString::fromLatin1(name));
        for (QWidget* tipped : {static_cast<QWidget*>(c.brighttrack), static_cast<QWidget*>(c.conttrack),
                                static_cast<QWidget*>(c.brightimage), static_cast<QWidget*>(c.contimage)})
            QVERIFY2(!tipped->toolTip().isEmpty(), qPrintable(tipped->objectName()));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("display");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: greyport [options] [PICTURE]" << ""
                              << false;
        QTest::newRow("version") << QStringList{"--version"} << 0 << "greyport 1.0.0\n" << "" << false;
        QTest::newRow("two pictures") << QStringList{"a.jpg", "b.jpg"} << 2 << ""
                                      << "greyport: one PICTURE at most can be opened; 2 were given" << false;
        // An unknown option might be one of Qt's own window options until
        // the window's application has taken those out.
        QTest::newRow("unknown option") << QStringList{"--bogus", "a.jpg"} << 2 << ""
                                        << "greyport: Unknown option 'bogus'." << true;
        QTest::newRow("Qt's option, then two pictures")
            << QStringList{"-platform", "offscreen", "a.jpg", "b.jpg"} << 2 << ""
            << "greyport: one PICTURE at most can be opened; 2 were given" << true;
    }

    // The program itself: help and version on standard output, usage errors
    // on standard error with status 2; no window opens for any of them, and
    // those that need no window's options need no display either.
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, display);
        // Without a runtime folder Qt would warn about it on standard error.
        Environment environment{{"XDG_RUNTIME_DIR", dir_.path().toStdString()},
                                {"XDG_CONFIG_HOME", dir_.path().toStdString()}};  // not the user's settings
        if (!display)
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.push_back({name, {}});
        std::vector<std::string> args;
        for (const QString& argument : arguments) args.push_back(argument.toStdString());
        const ProgramRun greyport = RunProgram(GREYPORT_WINDOW, args, environment);
        QCOMPARE(greyport.status, status);
        const QString printed = QString::fromLocal8Bit(greyport.out);
        const QString complaint = QString::fromLocal8Bit(greyport.err);
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.contains(out), qPrintable(printed));
        QVERIFY2(err.isEmpty() ? complaint.isEmpty() : complaint.startsWith(err), qPrintable(complaint));
    }

    // The one picture is opened by its absolute path, as a drop gives it.
    void commandLinePictureIsMadeAbsolute() {
        const QDir here = QDir::current();
        QCOMPARE(std::get<WindowOpening>(ParseWindowCommandLine({"greyport", "pics/a:b.jpg"})).picture,
                 here.absoluteFilePath(QStringLiteral("pics/a:b.jpg")));
        QCOMPARE(std::get<WindowOpening>(ParseWindowCommandLine({"greyport"})).picture, QString());
    }
};

QTEST_MAIN(WindowDesktopTest)
#include "window_desktop_test.moc"
