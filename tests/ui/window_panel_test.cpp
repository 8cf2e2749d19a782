// The panel of further settings: each setting renders the preview and the
// icon at once, exactly as the core renders the same settings; the radio
// buttons and the panel's lists name the same mode; the boxes that a mode
// has no use for cannot be ticked; greyport's options set it all at start;
// a photo shown with several of them is what greyport-cli writes for the
// command the window copies; and what is set once for all pictures is
// remembered from one run to the next.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <functional>

#include "conversion/conversion.h"
#include "copied_line.h"
#include "import/exif_bytes.h"
#include "import/png_bytes.h"
#include "ui/app_setup.h"
#include "ui/bitmap_view.h"
#include "ui/window_command_line.h"
#include "ui/settings_store.h"
#include "ui/window_memory.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// The panel's controls, found by their names.
struct Panel {
    explicit Panel(const TForm1& form)
        : stretchbox(form.findChild<QComboBox*>(QStringLiteral("stretchbox"))),
          resamplebox(form.findChild<QComboBox*>(QStringLiteral("resamplebox"))),
          ditherbox(form.findChild<QComboBox*>(QStringLiteral("ditherbox"))),
          linearbox(form.findChild<QCheckBox*>(QStringLiteral("linearbox"))),
          serpentinebox(form.findChild<QCheckBox*>(QStringLiteral("serpentinebox"))),
          uprightbox(form.findChild<QCheckBox*>(QStringLiteral("uprightbox"))) {}
    QComboBox* stretchbox;
    QComboBox* resamplebox;
    QComboBox* ditherbox;
    QCheckBox* linearbox;
    QCheckBox* serpentinebox;
    QCheckBox* uprightbox;
};

// A list's item chosen by its caption, as a user picks it.
void pick(QComboBox* list, const char* caption) {
    const int at = list->findText(QString::fromUtf8(caption));
    QVERIFY2(at >= 0, caption);
    list->setCurrentIndex(at);
}

QList<QRadioButton*> ditherRadios(const Controls& c) { return {c.dithernone, c.ditherpattern, c.ditherrandom}; }

bool noneChecked(const QList<QRadioButton*>& radios) {
    return std::none_of(radios.begin(), radios.end(), [](QRadioButton* r) { return r->isChecked(); });
}

// A photograph-like picture: smooth shading with fine stripes, stored on
// its side with EXIF orientation 6.
Bytes sidewaysPhoto() {
    png_bytes::PngRecipe recipe = png_bytes::Recipe(90, 150);
    recipe.exif = exif_bytes::Orientation(6);
    return png_bytes::MakePng(recipe, [](int x, int y) {
        const int stripe = (x / 2 + y) % 3 == 0 ? 60 : 0;
        return std::array<int, 4>{(x * 2 + y) % 256, (y + stripe) % 256, (x * 3 + stripe) % 256, 0};
    });
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Change = std::function<void(const Panel&, const Controls&)>;

}  // namespace

Q_DECLARE_METATYPE(RenderSettings)
Q_DECLARE_METATYPE(Change)

class WindowPanelTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString picture_;

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        picture_ = dir_.filePath(QStringLiteral("photo.png"));
        WriteFile(picture_.toStdString(), sidewaysPhoto());
    }

    // Opened with the panel closed: the window as described, the panel's
    // lists naming the described modes.
    void panelStartsClosedNamingTheCheckedModes() {
        WindowFixture w;
        const Panel p(*w.form);
        auto* panel = w.form->findChild<QWidget*>(QStringLiteral("settingspanel"));
        QVERIFY(panel && !panel->isVisible());
        QCOMPARE(p.stretchbox->currentText(), QStringLiteral("To fit 4:5"));
        QCOMPARE(p.ditherbox->currentText(), QStringLiteral("Pattern"));
        QCOMPARE(p.resamplebox->currentText(), QStringLiteral("Nearest"));
        QVERIFY(p.uprightbox->isChecked());
        QVERIFY(p.uprightbox->isEnabled());
        QVERIFY(!p.ditherbox->isEnabled());
        // The lists hold every mode of the tables, in their order.
        QCOMPARE(p.ditherbox->count(), static_cast<int>(DitherChoices().size()));
        QCOMPARE(p.ditherbox->itemText(3), QStringLiteral("Floyd\u2013Steinberg"));
        QCOMPARE(p.resamplebox->itemText(1), QStringLiteral("Area"));

        QTest::keyClick(w.form.get(), Qt::Key_F4);
        QVERIFY(panel->isVisible());
        QVERIFY(w.form->height() > panel->height() + 245);
        QTest::keyClick(w.form.get(), Qt::Key_F4);
        QVERIFY(!panel->isVisible());
    }

    void eachSettingRendersAsTheCore_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<RenderSettings>("expected");
        const RenderSettings plain;
        RenderSettings area = plain;
        area.sampling.resample = Resample::Area;
        QTest::newRow("area") << Change([](const Panel& p, const Controls&) { pick(p.resamplebox, "Area"); }) << area;
        RenderSettings linear = area;
        linear.sampling.linearLight = true;
        QTest::newRow("area, linear") << Change([](const Panel& p, const Controls&) {
            pick(p.resamplebox, "Area");
            p.linearbox->click();
        }) << linear;
        RenderSettings atkinson = plain;
        atkinson.tone.dither = DitherMode::Atkinson;
        QTest::newRow("atkinson") << Change([](const Panel& p, const Controls&) { pick(p.ditherbox, "Atkinson"); })
                                  << atkinson;
        RenderSettings serpentine = plain;
        serpentine.tone = {128, 128, DitherMode::FloydSteinberg, true};
        QTest::newRow("floyd-steinberg, serpentine") << Change([](const Panel& p, const Controls&) {
            pick(p.ditherbox, "Floyd\u2013Steinberg");
            p.serpentinebox->click();
        }) << serpentine;
        RenderSettings full = plain;
        full.stretch = StretchMode::Full;
        QTest::newRow("stretch from the list") << Change([](const Panel& p, const Controls&) {
            pick(p.stretchbox, "Full");
        }) << full;
        RenderSettings blueBright = plain;
        blueBright.tone.dither = DitherMode::BlueNoise;
        blueBright.tone.brightness = 150;
        QTest::newRow("blue noise, then brightness") << Change([](const Panel& p, const Controls& c) {
            pick(p.ditherbox, "Blue noise");
            c.brighttrack->setValue(150);
        }) << blueBright;
        // Serpentine ticked, then a dither that rows do not matter to: the
        // box is cleared and changes nothing.
        RenderSettings bayer = plain;
        bayer.tone.dither = DitherMode::Bayer4;
        QTest::newRow("serpentine cleared by bayer") << Change([](const Panel& p, const Controls&) {
            pick(p.ditherbox, "Atkinson");
            p.serpentinebox->click();
            pick(p.ditherbox, "Bayer 4 \u00d7 4");
        }) << bayer;
    }

    void eachSettingRendersAsTheCore() {
        QFETCH(Change, change);
        QFETCH(RenderSettings, expected);
        WindowFixture w;
        w.drop({picture_});
        const Panel p(*w.form);
        change(p, w.controls);
        Conversion core;
        QCOMPARE(core.Open(picture_.toStdString()).kind, OpenOutcome::Kind::Opened);
        core.FullRender(expected);
        QCOMPARE(PixelsOf(w.form->conversion().screen()), PixelsOf(core.screen()));
        QCOMPARE(PixelsOf(w.form->conversion().ico()), PixelsOf(core.ico()));
        const QImage painted = w.controls.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 120; y += 7)
            for (int x = 0; x < 240; x += 5) {
                const int grey = 85 * core.screen().pixel(x, y);
                QCOMPARE(painted.pixel(x, y), qRgb(grey, grey, grey));
            }
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // A mode without a radio button unchecks its group; a radio button
    // clicked brings its mode back to the list. Linear light and serpentine
    // can be ticked only where the mode uses them, and are cleared elsewhere.
    void radioButtonsAndListsNameOneMode() {
        WindowFixture w;
        w.drop({picture_});
        const Panel p(*w.form);
        const Controls& c = w.controls;
        QVERIFY(!p.serpentinebox->isEnabled());
        QVERIFY(!p.linearbox->isEnabled());
        pick(p.ditherbox, "Atkinson");
        QVERIFY(noneChecked(ditherRadios(c)));
        QVERIFY(p.serpentinebox->isEnabled());
        p.serpentinebox->click();
        QTest::mouseClick(c.ditherrandom, Qt::LeftButton, Qt::NoModifier, c.ditherrandom->rect().center());
        QVERIFY(c.ditherrandom->isChecked());
        QCOMPARE(p.ditherbox->currentText(), QStringLiteral("Random"));
        QVERIFY(!p.serpentinebox->isEnabled());
        QVERIFY(!p.serpentinebox->isChecked());
        pick(p.ditherbox, "Atkinson");
        QVERIFY(!p.serpentinebox->isChecked());
        pick(p.ditherbox, "None");
        QVERIFY(c.dithernone->isChecked());

        pick(p.resamplebox, "Area");
        QVERIFY(p.linearbox->isEnabled());
        QTest::mouseClick(c.stretchnone, Qt::LeftButton, Qt::NoModifier, c.stretchnone->rect().center());
        QCOMPARE(p.stretchbox->currentText(), QStringLiteral("None"));
    }

    // Turning photos upright is about opening: ticked at the start, it
    // turns the photo on its side; unticked, the next picture opened keeps
    // its stored order, not the one on show; --no-auto-orient starts
    // unticked.
    void uprightTakesEffectAtTheNextOpen() {
        WindowFixture w;
        w.drop({picture_});
        const Panel p(*w.form);
        QCOMPARE(w.form->conversion().picture().width(), 150);
        p.uprightbox->click();
        QCOMPARE(w.form->conversion().picture().width(), 150);
        w.drop({picture_});
        QCOMPARE(w.form->conversion().picture().width(), 90);
        QVERIFY(CopiedCommandLine(*w.form).contains(QStringLiteral(" --no-auto-orient")));

        const auto parsed = ParseWindowCommandLine({"greyport", "--no-auto-orient"});
        WindowFixture asStored(std::get<WindowOpening>(parsed).start);
        QVERIFY(!Panel(*asStored.form).uprightbox->isChecked());
        asStored.drop({picture_});
        QCOMPARE(asStored.form->conversion().picture().width(), 90);
    }

    // An add-in is shown with its own settings (no stretch, no dither, not
    // turned upright), which are for it alone: the photo opened next has
    // every setting back as before the add-in, upright among them, but the
    // one the person changed while the add-in was on show.
    void anAddinsSettingsEndWithIt() {
        const QString addin = dir_.filePath(QStringLiteral("Elephants.adn"));
        Conversion maker;
        QCOMPARE(maker.Open(picture_.toStdString()).kind, OpenOutcome::Kind::Opened);
        maker.FullRender({});
        maker.SetTexts({"Elephant", "Grey", addin.toStdString()});
        maker.Save();
        const auto parsed = ParseWindowCommandLine({"greyport", "--dither", "floyd-steinberg", "--brightness", "90"});
        WindowFixture w(std::get<WindowOpening>(parsed).start);
        const Panel p(*w.form);
        const Controls& c = w.controls;
        w.drop({addin});
        QVERIFY(c.stretchnone->isChecked() && c.dithernone->isChecked() && !p.uprightbox->isChecked());
        QCOMPARE(c.brighttrack->value(), 128);
        pick(p.resamplebox, "Area");
        w.form->settle();

        w.drop({picture_});
        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(c.stretchfit45->isChecked() && noneChecked(ditherRadios(c)));
        QCOMPARE(p.ditherbox->currentText(), QStringLiteral("Floyd\u2013Steinberg"));
        QCOMPARE(p.resamplebox->currentText(), QStringLiteral("Area"));
        QVERIFY(p.uprightbox->isChecked());
        QCOMPARE(c.brighttrack->value(), 90);
        QCOMPARE(w.form->conversion().picture().width(), 150);
        Conversion core;
        QCOMPARE(core.Open(picture_.toStdString(), OpenSettings{.autoOrient = true}).kind, OpenOutcome::Kind::Opened);
        core.FullRender({StretchMode::Fit45, {90, 128, DitherMode::FloydSteinberg}, {Resample::Area}});
        QCOMPARE(PixelsOf(w.form->conversion().screen()), PixelsOf(core.screen()));
        QVERIFY(CopiedCommandLine(*w.form).contains(QStringLiteral("--dither floyd-steinberg")));
    }

    // greyport's options set the controls as if chosen, before any picture:
    // nothing is rendered until one opens, and it opens with them.
    void commandLineOptionsSetTheControls() {
        const auto parsed = ParseWindowCommandLine({"greyport", "--dither", "atkinson", "--serpentine", "--resample",
                                                    "area", "--linear", "--stretch", "full", "--brightness", "90",
                                                    "--contrast", "200", "--auto-orient", picture_});
        const auto* opening = std::get_if<WindowOpening>(&parsed);
        QVERIFY(opening != nullptr);
        QCOMPARE(opening->picture, picture_);
        const RenderSettings expected{StretchMode::Full, {90, 200, DitherMode::Atkinson, true}, {Resample::Area, true}};
        TForm1 form(opening->start);
        const Controls c = ControlsOf(form);
        const Panel p(form);
        QVERIFY(c.stretchfull->isChecked());
        QVERIFY(noneChecked(ditherRadios(c)));
        QCOMPARE(p.ditherbox->currentText(), QStringLiteral("Atkinson"));
        QVERIFY(p.serpentinebox->isChecked() && p.linearbox->isChecked() && p.uprightbox->isChecked());
        QCOMPARE(c.brighttrack->value(), 90);
        QCOMPARE(c.conttrack->value(), 200);
        const std::vector<std::uint8_t> prompt = PixelsOf(form.conversion().screen());
        QCOMPARE(form.conversion().ico().width(), 40);

        form.WMDropFiles(picture_.toStdString());
        Conversion core;
        QCOMPARE(core.Open(picture_.toStdString(), OpenSettings{.autoOrient = true}).kind, OpenOutcome::Kind::Opened);
        core.FullRender(expected);
        QCOMPARE(PixelsOf(form.conversion().screen()), PixelsOf(core.screen()));
        QVERIFY(PixelsOf(core.screen()) != prompt);

        const auto starting = ParseWindowCommandLine({"greyport", "--stretch", "fit"});
        TForm1 plain(std::get<WindowOpening>(starting).start);
        QCOMPARE(PixelsOf(plain.conversion().screen()), prompt);
        QVERIFY(ControlsOf(plain).stretchfit->isChecked());
        QVERIFY(ControlsOf(plain).ditherpattern->isChecked());
    }

    // The photo, opened upright, edited and shown under several new
    // settings, is in the preview exactly what the copied command line,
    // run by a shell with --preview, writes; its add-in is Save's.
    void copiedCommandLineWritesThePreviewShown() {
        WindowFixture w;
        const Panel p(*w.form);
        const Controls& c = w.controls;
        w.drop({picture_});
        pick(p.resamplebox, "Area");
        p.linearbox->click();
        pick(p.ditherbox, "Sierra Lite");
        p.serpentinebox->click();
        QTest::mouseClick(c.stretch45, Qt::LeftButton, Qt::NoModifier, c.stretch45->rect().center());
        c.conttrack->setValue(100);
        c.invertbutton->click();
        c.rotatebutton->click();
        c.titleedit->setText(QStringLiteral("it's"));
        const QString saved = dir_.filePath(QStringLiteral("window saved.adn"));
        const QString made = dir_.filePath(QStringLiteral("cli made.adn"));
        c.destedit->setText(made);
        QApplication::setActiveWindow(w.form.get());
        QTest::keyClick(w.form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString line = QGuiApplication::clipboard()->text();
        QVERIFY2(line.startsWith(QStringLiteral("greyport-cli convert ")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("--dither sierra-lite --serpentine")), qPrintable(line));
        c.destedit->setText(saved);
        c.savebutton->click();

        const QString failure = RunByShell(line + QStringLiteral(" --preview"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString differs = CompareWithPreviewPng(*w.form, dir_.filePath(QStringLiteral("cli made.png")));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        QCOMPARE(contentsOf(made), contentsOf(saved));
    }

    // The modes, their flags, turning photos upright, the zoom, the panel
    // and the open chooser's folder are kept from one run to the next on the
    // store; the tone is not, nor an add-in's own settings, and the command
    // line's options win over what is kept. A first run finds the described
    // window.
    void settingsAreRememberedAcrossRuns() {
        const QTemporaryDir folder;
        const std::string storePath = folder.filePath(QStringLiteral("greyport.ini")).toStdString();
        const WindowMemory first = RecallWindow(SettingsStore(storePath, WindowMemoryKeys()));
        QVERIFY(first.settings.isEmpty() && first.zoom == 1 && !first.panelShown && first.pictureFolder.isEmpty());
        {
            WindowFixture w(RememberedStart(first));
            const Panel p(*w.form);
            const Controls& c = w.controls;
            QVERIFY(c.stretchfit45->isChecked() && c.ditherpattern->isChecked() && p.uprightbox->isChecked());
            w.drop({picture_});
            QTest::mouseClick(c.stretchfull, Qt::LeftButton, Qt::NoModifier, c.stretchfull->rect().center());
            pick(p.resamplebox, "Area");
            p.linearbox->click();
            pick(p.ditherbox, "Atkinson");
            p.serpentinebox->click();
            p.uprightbox->click();
            c.brighttrack->setValue(90);
            w.form->runCommand(WindowCommand::Zoom2);
            w.form->findChild<QAction*>(QStringLiteral("panelaction"))->trigger();
            // An add-in shows the settings that give back its picture,
            // which are not the user's choice and not remembered.
            const QString addin = dir_.filePath(QStringLiteral("kept.adn"));
            c.destedit->setText(addin);
            c.savebutton->click();
            w.drop({addin});
            QVERIFY(c.stretchnone->isChecked() && c.dithernone->isChecked());
            SettingsStore store(storePath, WindowMemoryKeys());
            KeepWindow(store, w.form->memory());
        }
        const WindowMemory kept = RecallWindow(SettingsStore(storePath, WindowMemoryKeys()));
        QCOMPARE(kept.zoom, 2);
        QVERIFY(kept.panelShown);
        QCOMPARE(kept.pictureFolder, dir_.path());

        const auto parsed = ParseWindowCommandLine({"greyport", "--dither", "floyd-steinberg"}, RememberedStart(kept));
        TForm1 again(std::get<WindowOpening>(parsed).start, kept);
        const Panel p(again);
        const Controls c = ControlsOf(again);
        QVERIFY(c.stretchfull->isChecked());
        QCOMPARE(p.resamplebox->currentText(), QStringLiteral("Area"));
        QCOMPARE(p.ditherbox->currentText(), QStringLiteral("Floyd\u2013Steinberg"));
        QVERIFY(p.linearbox->isChecked() && p.serpentinebox->isChecked() && !p.uprightbox->isChecked());
        QCOMPARE(c.brighttrack->value(), 128);
        QCOMPARE(c.screen->scale(), 2);
        QVERIFY(again.findChild<QAction*>(QStringLiteral("panelaction"))->isChecked());
        QVERIFY(p.stretchbox->isVisibleTo(&again));
    }

    // Reset Settings puts what is remembered back as at the first run, the
    // picture's tone kept, as one step that Undo takes back.
    void resetSettingsIsOneStepToUndo() {
        const auto parsed = ParseWindowCommandLine(
            {"greyport", "--stretch", "full", "--resample", "area", "--linear", "--dither", "atkinson", "--no-auto-orient"});
        WindowFixture w(std::get<WindowOpening>(parsed).start);
        const Panel p(*w.form);
        const Controls& c = w.controls;
        w.drop({picture_});
        c.conttrack->setValue(100);
        w.form->findChild<QAction*>(QStringLiteral("resetsettingsaction"))->trigger();
        QVERIFY(c.stretchfit45->isChecked() && c.ditherpattern->isChecked());
        QCOMPARE(p.resamplebox->currentText(), QStringLiteral("Nearest"));
        QVERIFY(!p.linearbox->isChecked() && p.uprightbox->isChecked());
        QCOMPARE(c.conttrack->value(), 100);
        Conversion core;
        QCOMPARE(core.Open(picture_.toStdString(), OpenSettings{.autoOrient = false}).kind, OpenOutcome::Kind::Opened);
        core.FullRender({StretchMode::Fit45, {128, 100, DitherMode::Pattern}});
        QCOMPARE(PixelsOf(w.form->conversion().screen()), PixelsOf(core.screen()));

        w.form->Undo();
        QVERIFY(c.stretchfull->isChecked() && noneChecked(ditherRadios(c)));
        QCOMPARE(p.ditherbox->currentText(), QStringLiteral("Atkinson"));
        QCOMPARE(p.resamplebox->currentText(), QStringLiteral("Area"));
        QVERIFY(p.linearbox->isChecked());
        QCOMPARE(c.conttrack->value(), 100);
    }
};

QTEST_MAIN(WindowPanelTest)
#include "window_panel_test.moc"
