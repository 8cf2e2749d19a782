// The screen's greys in the window: the dialog takes two patch numbers of
// the calibration add-in and shows the greys they stand for, refusing a
// pair out of order; the greys render at once, are a step to undo, are
// carried by the copied command line (whose preview is the window's) and
// are remembered; the dialog's fields follow the range and default of the
// greys row; File > Make Calibration Add-in saves the add-in the command
// line makes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "changed_row.h"
#include "conversion/calibration_addin.h"
#include "copied_line.h"
#include "ui/app_setup.h"
#include "ui/screen_greys_dialog.h"
#include "ui/settings_store.h"
#include "ui/window_command_line.h"
#include "ui/window_memory.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString panelGreys(const TForm1& form) {
    return form.findChild<QLabel*>(QStringLiteral("greysvalue"))->text();
}

// The dialog as Edit > Screen Greys opens it, and its parts.
struct GreysDialog {
    explicit GreysDialog(TForm1& form) {
        form.findChild<QAction*>(QStringLiteral("screengreysaction"))->trigger();
        dialog = form.findChild<ScreenGreysDialog*>(QStringLiteral("screengreysdialog"));
        if (dialog == nullptr) return;
        level1 = dialog->findChild<QSpinBox*>(QStringLiteral("level1patchbox"));
        level2 = dialog->findChild<QSpinBox*>(QStringLiteral("level2patchbox"));
        grey1 = dialog->findChild<QSpinBox*>(QStringLiteral("level1greybox"));
        grey2 = dialog->findChild<QSpinBox*>(QStringLiteral("level2greybox"));
        greys = dialog->findChild<QLabel*>(QStringLiteral("screengreyslabel"));
        warning = dialog->findChild<QLabel*>(QStringLiteral("closegreyslabel"));
        ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        finer = dialog->findChild<QPushButton*>(QStringLiteral("finercalibrationbutton"));
        check = dialog->findChild<QPushButton*>(QStringLiteral("checkaddinbutton"));
    }
    ScreenGreysDialog* dialog = nullptr;
    QSpinBox* level1 = nullptr;
    QSpinBox* level2 = nullptr;
    QSpinBox* grey1 = nullptr;
    QSpinBox* grey2 = nullptr;
    QLabel* greys = nullptr;
    QLabel* warning = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* finer = nullptr;
    QPushButton* check = nullptr;
};

// Runs open, which opens a save chooser, and answers it with the file.
void answerChooser(const std::function<void()>& open, const QString& choose) {
    QTimer::singleShot(0, [choose] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        chooser->selectFile(choose);
        static_cast<QDialog*>(chooser)->accept();
    });
    open();
    QCoreApplication::processEvents();
}

}  // namespace

class WindowScreenGreysTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString picture_;

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("photo")));
        // A smooth picture, so that every level and both middle greys show.
        picture_ = dir_.filePath(QStringLiteral("photo/shaded.bmp"));
        WriteGradientBmp(picture_.toStdString(), 160, 90);
    }

    void dialogSetsTheGreysThePreviewAndTheCopiedLineShow() {
        WindowFixture w;
        w.drop({picture_});
        auto* ditherbox = w.form->findChild<QComboBox*>(QStringLiteral("ditherbox"));
        ditherbox->setCurrentIndex(ditherbox->findText(QStringLiteral("Floyd\u2013Steinberg")));
        QCOMPARE(panelGreys(*w.form), QStringLiteral("85,170"));

        GreysDialog d(*w.form);
        QVERIFY(d.dialog && d.level1 && d.level2 && d.greys && d.ok);
        QCOMPARE(d.level1->value(), 8);
        QCOMPARE(d.level2->value(), 8);
        QCOMPARE(d.greys->text(), QStringLiteral("85,170"));
        d.level1->setValue(16);
        d.level2->setValue(1);
        QCOMPARE(d.greys->text(), QStringLiteral("the grey of level 1 (133) must be darker than that of level 2 (128)"));
        QVERIFY(!d.ok->isEnabled());
        d.level1->setValue(11);
        d.level2->setValue(12);
        QCOMPARE(d.greys->text(), QStringLiteral("103,194"));
        QVERIFY(d.ok->isEnabled());
        d.ok->click();

        QCOMPARE(panelGreys(*w.form), QStringLiteral("103,194"));
        const Palette shown = w.form->conversion().screen().palette();
        QCOMPARE(shown.at(1).r, 103);
        QCOMPARE(shown.at(2).r, 194);
        const QString line = CopiedCommandLine(*w.form);
        QVERIFY2(line.contains(QStringLiteral("--patches 11,12")), qPrintable(line));
        const QString differs = CompareWithCopiedLinePreview(*w.form, dir_.filePath(QStringLiteral("photo")));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        w.form->Undo();
        QCOMPARE(panelGreys(*w.form), QStringLiteral("85,170"));
        QCOMPARE(w.form->conversion().screen().palette().at(1).r, 85);
    }

    // Set before any picture is open, the greys wait for the first one; a
    // dialog cancelled changes nothing; the greys are kept for the next run.
    void greysAreRememberedAcrossRuns() {
        const QTemporaryDir folder;
        const std::string storePath = folder.filePath(QStringLiteral("greyport.ini")).toStdString();
        {
            WindowFixture w(RememberedStart(RecallWindow(SettingsStore(storePath, WindowMemoryKeys()))));
            GreysDialog cancelled(*w.form);
            cancelled.level1->setValue(3);
            cancelled.dialog->reject();
            QCOMPARE(panelGreys(*w.form), QStringLiteral("85,170"));
            GreysDialog d(*w.form);
            d.level1->setValue(5);
            d.level2->setValue(10);
            d.ok->click();
            QCOMPARE(panelGreys(*w.form), QStringLiteral("67,182"));
            SettingsStore store(storePath, WindowMemoryKeys());
            KeepWindow(store, w.form->memory());
        }
        WindowFixture again(RememberedStart(RecallWindow(SettingsStore(storePath, WindowMemoryKeys()))));
        QCOMPARE(panelGreys(*again.form), QStringLiteral("67,182"));
        again.drop({picture_});
        QCOMPARE(again.form->conversion().screen().palette().at(2).r, 182);
        GreysDialog d(*again.form);
        QCOMPARE(d.level1->value(), 5);
        QCOMPARE(d.level2->value(), 10);
    }

    // The greys beside the patch numbers follow them and the numbers follow
    // the greys; the copied line gives them as they were set last, and
    // either way makes the window's add-in.
    void patchesAndGreysShowEachOtherAndTheLineGivesTheOneSet() {
        WindowFixture w;
        w.drop({picture_});
        auto* ditherbox = w.form->findChild<QComboBox*>(QStringLiteral("ditherbox"));
        ditherbox->setCurrentIndex(ditherbox->findText(QStringLiteral("Floyd\u2013Steinberg")));
        GreysDialog d(*w.form);
        QVERIFY(d.grey1 && d.grey2 && d.warning);
        QCOMPARE(d.grey1->value(), 85);
        d.level1->setValue(11);
        d.level2->setValue(12);
        QCOMPARE(d.grey1->value(), 103);
        QCOMPARE(d.grey2->value(), 194);
        d.grey1->setValue(101);
        QCOMPARE(d.level1->value(), 11);  // 103 the nearest patch's grey
        QCOMPARE(d.greys->text(), QStringLiteral("101,194"));
        d.ok->click();
        QCOMPARE(panelGreys(*w.form), QStringLiteral("101,194"));
        const QString line = CopiedCommandLine(*w.form);
        QVERIFY2(line.contains(QStringLiteral("--greys 101,194")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("--patches")), qPrintable(line));
        const QString differs = CompareWithCopiedLinePreview(*w.form, dir_.filePath(QStringLiteral("photo")));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // greyport takes the patches as greyport-cli does, and the copied line
    // gives them back as patches.
    void theCommandLinesPatchesAreTheirGreys() {
        const auto parsed = ParseWindowCommandLine({"greyport", "--patches", "11,12"});
        QCOMPARE(std::get<WindowOpening>(parsed).warning, std::string());
        WindowFixture w(std::get<WindowOpening>(parsed).start);
        QCOMPARE(panelGreys(*w.form), QStringLiteral("103,194"));
        w.drop({picture_});
        QCOMPARE(w.form->conversion().screen().palette().at(1).r, 103);
        const QString line = CopiedCommandLine(*w.form);
        QVERIFY2(line.contains(QStringLiteral("--patches 11,12")), qPrintable(line));
        GreysDialog d(*w.form);
        QCOMPARE(d.level1->value(), 11);
        QCOMPARE(d.grey2->value(), 194);
    }

    // Greys too close are taken, with the warning naming the levels: on
    // standard error from the command line, in the dialog from it.
    void greysTooCloseAreTakenWithAWarning() {
        const auto parsed = ParseWindowCommandLine({"greyport", "--greys", "30,45"});
        QCOMPARE(std::get<WindowOpening>(parsed).warning,
                 std::string("greyport: warning: the screen's greys lie too close: levels 1 and 2 (30 and 45) are 15 "
                             "greys apart, fewer than 24, so no dither can make four distinct greys of them\n"));
        QCOMPARE(std::get<WindowOpening>(parsed).start.render.tone.greys, (ScreenGreys{30, 45}));
        WindowFixture w;
        GreysDialog d(*w.form);
        QCOMPARE(d.warning->text(), QString());
        d.grey1->setValue(160);
        QCOMPARE(d.warning->text(),
                 QStringLiteral("Warning: the screen's greys lie too close: levels 1 and 2 (160 and 170) are 10 greys "
                                "apart, fewer than 24, so no dither can make four distinct greys of them."));
        QVERIFY(d.ok->isEnabled());
        d.ok->click();
        QCOMPARE(panelGreys(*w.form), QStringLiteral("160,170"));
    }

    // The dialog's buttons save the finer add-in around the greys chosen and
    // the check add-in of them, as the command line makes them.
    void dialogSavesTheFinerAndTheCheckAddin() {
        WindowFixture w;
        GreysDialog d(*w.form);
        d.level1->setValue(11);
        d.level2->setValue(12);
        const struct {
            QPushButton* button;
            const char* name;
            std::vector<std::uint8_t> expected;
        } cases[] = {{d.finer, "fine.adn", FineCalibrationAddin({103, 194})},
                     {d.check, "check.adn", CheckAddin({103, 194})}};
        for (const auto& c : cases) {
            QVERIFY(c.button && c.button->isEnabled());
            const QString chosen = dir_.filePath(QString::fromLatin1(c.name));
            answerChooser([&] { c.button->click(); }, chosen);
            QCOMPARE(contentsOf(chosen), QByteArray(reinterpret_cast<const char*>(c.expected.data()),
                                                    static_cast<qsizetype>(c.expected.size())));
        }
        QVERIFY(w.boxes->errors.isEmpty());
        d.level1->setValue(16);
        d.level2->setValue(1);
        QVERIFY(!d.finer->isEnabled());
        QVERIFY(!d.check->isEnabled());
    }

    // Patch N is grey 85 + 6 (N - 8) on the top half and 170 + 6 (N - 8) on
    // the bottom half: within 60-200 the top half's field runs from 4, the
    // bottom half's to 13; 97,158 are patches 10 and 6.
    void dialogFollowsTheGreysRowsRangeAndDefault() {
        const ChangedRow row("--greys", 60, 200, "97,158");
        // As the window starts with nothing remembered.
        WindowFixture w(RememberedStart(WindowMemory()));
        QCOMPARE(panelGreys(*w.form), QStringLiteral("97,158"));
        GreysDialog d(*w.form);
        QVERIFY(d.dialog && d.level1 && d.level2 && d.greys);
        QCOMPARE(QList<int>({d.level1->minimum(), d.level1->maximum(), d.level2->minimum(), d.level2->maximum()}),
                 QList<int>({4, 16, 1, 13}));
        QCOMPARE(QList<int>({d.level1->value(), d.level2->value()}), QList<int>({10, 6}));
        QCOMPARE(d.greys->text(), QStringLiteral("97,158"));
        d.dialog->reject();
    }

    void makeCalibrationAddinSavesTheCommandLinesAddin() {
        WindowFixture w;
        const QString chosen = dir_.filePath(QStringLiteral("greys.adn"));
        auto make = [&] { w.form->findChild<QAction*>(QStringLiteral("calibrationaction"))->trigger(); };
        answerChooser(make, chosen);
        const std::vector<std::uint8_t> expected = CalibrationAddin();
        QCOMPARE(contentsOf(chosen), QByteArray(reinterpret_cast<const char*>(expected.data()),
                                                static_cast<qsizetype>(expected.size())));
        QVERIFY(w.boxes->errors.isEmpty());
    }
};

QTEST_MAIN(WindowScreenGreysTest)
#include "window_screen_greys_test.moc"
