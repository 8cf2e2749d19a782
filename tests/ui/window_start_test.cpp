// The window as it opens, before any picture: its frame, its controls, the
// prompt, the glyphs and the limits of the texts.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include "ui/app_setup.h"
#include "ui/bitmap_image.h"
#include "ui/bitmap_view.h"
#include "ui/glyphs.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

QList<QRadioButton*> radios(const Controls& c) {
    return {c.stretchnone, c.stretch45,     c.stretchfit,  c.stretchfit45,
            c.stretchfull, c.dithernone,    c.ditherpattern, c.ditherrandom};
}

// The described window: the client area below the menu bar.
QWidget* clientOf(const TForm1& form) { return form.findChild<QWidget*>(QStringLiteral("client")); }

// The width a control's caption needs, its indicator or frame included.
int neededWidth(QWidget* control, const QString& caption) {
    const int text = control->fontMetrics().horizontalAdvance(caption);
    QStyle* style = control->style();
    if (qobject_cast<QRadioButton*>(control))
        return text + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    if (qobject_cast<QPushButton*>(control))
        return text + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    return text;
}

}  // namespace

class WindowStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void opensFixedAndCentredWithMinimiseOnly() {
        WindowFixture w;
        TForm1& f = *w.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Greyport"));
        QCOMPARE(clientOf(f)->size(), QSize(289, 245));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Placed before the frame is known: centred up to the frame's width.
        const QPoint offCentre = f.geometry().center() - f.QWidget::screen()->availableGeometry().center();
        const QMargins frame = f.windowHandle()->frameMargins();
        QVERIFY(qAbs(offCentre.x()) <= frame.left() + 1);
        QVERIFY(qAbs(offCentre.y()) <= frame.top() + 1);
        QVERIFY(f.acceptDrops());
    }

    void startsWaitingWithTheStoredSettings() {
        WindowFixture w;
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        for (QWidget* control : TenControls(f)) QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        // The radio buttons are enabled themselves but cannot be operated.
        for (QRadioButton* radio : radios(c)) {
            QVERIFY(!radio->testAttribute(Qt::WA_ForceDisabled));
            QVERIFY(!radio->isEnabled());
        }
        QVERIFY(c.stretchfit45->isChecked());
        QVERIFY(c.ditherpattern->isChecked());
        QCOMPARE(c.brighttrack->value(), 128);
        QCOMPARE(c.conttrack->value(), 128);
        for (QLineEdit* edit : {c.titleedit, c.descripedit, c.destedit}) QVERIFY(edit->text().isEmpty());
        QCOMPARE(c.rotatebutton->text(), QStringLiteral("Rotate"));
        QVERIFY(!f.focusWidget() || !TenControls(f).contains(f.focusWidget()));
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // Nothing may cover another control by more than the one shared pixel
    // column of the stored layout, nor leave the window, and every caption
    // must fit its control in the window's font and style.
    void controlsFitTheirPlaces() {
        WindowFixture w;
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        QWidget* client = clientOf(f);
        const QList<QWidget*> onWindow = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : onWindow) {
            QVERIFY(client->rect().contains(a->geometry()));
            for (QWidget* b : onWindow)
                if (a != b)
                    QVERIFY2(qMin((a->geometry() & b->geometry()).width(), (a->geometry() & b->geometry()).height()) <= 1,
                             qPrintable(QStringLiteral("%1 / %2").arg(a->metaObject()->className(),
                                                                      b->metaObject()->className())));
        }
        QList<QPair<QWidget*, QString>> captions;
        for (QRadioButton* radio : radios(c)) captions.append({radio, radio->text()});
        for (QPushButton* button : {c.invertbutton, c.rotatebutton, c.savebutton})
            captions.append({button, button->text()});
        captions.append({c.rotatebutton, QStringLiteral("00%")});
        for (QGroupBox* group : {c.stretchgroup, c.dithergroup}) captions.append({group, group->title()});
        for (const auto& [control, caption] : captions)
            QVERIFY2(neededWidth(control, caption) <= control->width(), qPrintable(caption));
        for (QLabel* label : {c.Label1, c.Label2, c.Label3})
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }

    // Tab visits the edits, the checked button of each radio group, the
    // sliders and the buttons, in that order.
    void tabVisitsTheControlsInOrder() {
        WindowFixture w;
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        for (QWidget* control : TenControls(f)) control->setEnabled(true);
        f.activateWindow();
        c.titleedit->setFocus();
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        const QList<QWidget*> expected{c.titleedit,   c.descripedit,   c.destedit,     c.stretchfit45, c.ditherpattern,
                                       c.brighttrack, c.conttrack,     c.invertbutton, c.rotatebutton, c.savebutton};
        QCOMPARE(visited, expected);

        // The arrow keys move within a group and check the button reached.
        c.stretchfit45->setFocus();
        QTest::keyClick(c.stretchfit45, Qt::Key_Down);
        QVERIFY(c.stretchfull->isChecked());
        c.titleedit->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.stretchfull);
    }

    // Vertical, 0 at the top: Down, Page Down and a click low in the channel
    // move towards 256.
    void slidersRunFromTopToBottom() {
        WindowFixture w;
        QSlider* track = w.controls.brighttrack;
        QCOMPARE(track->orientation(), Qt::Vertical);
        QCOMPARE(track->minimum(), 0);
        QCOMPARE(track->maximum(), 256);
        QCOMPARE(track->tickPosition(), QSlider::NoTicks);
        track->setEnabled(true);
        QTest::keyClick(track, Qt::Key_Down);
        QCOMPARE(track->value(), 129);
        QTest::keyClick(track, Qt::Key_PageDown);
        QCOMPARE(track->value(), 145);
        QTest::keyClick(track, Qt::Key_PageUp);
        QTest::keyClick(track, Qt::Key_Up);
        QCOMPARE(track->value(), 128);
        QTest::mouseClick(track, Qt::LeftButton, Qt::NoModifier, QPoint(track->width() / 2, 4));
        QCOMPARE(track->value(), 112);
        QTest::mouseClick(track, Qt::LeftButton, Qt::NoModifier, QPoint(track->width() / 2, track->height() - 4));
        QCOMPARE(track->value(), 128);
    }

    // The preview shows exactly the core's screen image: white, with the
    // prompt in black in the middle; the icon is white.
    void showsThePromptAndAWhiteIcon() {
        WindowFixture w;
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        const Bitmap& screen = f.conversion().screen();
        QRect ink;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const int level = screen.pixel(x, y);
                QVERIFY(level == 0 || level == 3);
                if (level == 0) ink |= QRect(x, y, 1, 1);
            }
        QVERIFY(ink.width() > 120);
        // Both lines whole, none cut off at the screen's edges.
        QVERIFY(ink.left() > 0 && ink.right() < screen.width() - 1);
        QVERIFY(ink.height() > QFontMetrics(f.font()).height());
        QVERIFY(qAbs(ink.center().x() - 120) <= 3);
        QVERIFY(qAbs(ink.center().y() - 60) <= 3);
        for (std::uint8_t byte : PixelsOf(f.conversion().ico())) QCOMPARE(byte, std::uint8_t{0xFF});

        const QImage shown = c.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, ToQImage(screen).convertToFormat(QImage::Format_RGB32));
        const QImage icon = c.ico->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(icon, ToQImage(f.conversion().ico()).convertToFormat(QImage::Format_RGB32));
    }

    void editsLimitTheirTextsAndDropControlCharacters() {
        WindowFixture w;
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        for (QLineEdit* edit : {c.titleedit, c.descripedit, c.destedit}) edit->setEnabled(true);
        QTest::keyClicks(c.titleedit, QStringLiteral("harbourview"));
        QCOMPARE(c.titleedit->text(), QStringLiteral("harbourv"));
        QTest::keyClicks(c.descripedit, QString(40, QLatin1Char('d')));
        QCOMPARE(c.descripedit->text().size(), 32);
        QTest::keyClicks(c.destedit, QString(300, QLatin1Char('p')));
        QCOMPARE(c.destedit->text().size(), 300);

        c.titleedit->clear();
        c.titleedit->insert(QStringLiteral("a\tb\nc\x1f"));
        QCOMPARE(c.titleedit->text(), QStringLiteral("abc"));
        c.descripedit->setText(QStringLiteral("line\none"));
        QCOMPARE(c.descripedit->text(), QStringLiteral("lineone"));
    }

    // The add-in keeps its texts in Windows-1252: what it lacks (an emoji,
    // a CJK character, a lone surrogate) is refused when typed or pasted,
    // what it has (é, €, ™) stays; a path is Unicode and keeps them all.
    void addinTextsRefuseCharactersTheAddinCannotHold() {
        WindowFixture w;
        const Controls c = ControlsOf(*w.form);
        for (QLineEdit* edit : {c.titleedit, c.descripedit, c.destedit}) edit->setEnabled(true);
        const QString mixed = QStringLiteral("\U0001F30A s\u00E9a \u6D77 \u20AC5\u2122");
        QGuiApplication::clipboard()->setText(mixed);
        c.descripedit->clear();
        c.descripedit->paste();
        QCOMPARE(c.descripedit->text(), QStringLiteral(" s\u00E9a  \u20AC5\u2122"));
        c.titleedit->clear();
        c.titleedit->insert(QString(QChar(0xD83C)) + QStringLiteral("ab"));
        QCOMPARE(c.titleedit->text(), QStringLiteral("ab"));
        c.destedit->setText(QStringLiteral("/tmp/") + mixed + QStringLiteral(".adn"));
        QCOMPARE(c.destedit->text(), QStringLiteral("/tmp/") + mixed + QStringLiteral(".adn"));
    }

    // The sun: a 12-pixel disc and 32 dots that touch neither each other nor
    // the disc; the contrast sign: black left half, white right half.
    void glyphsAreAsDrawn() {
        const QImage sun = SunGlyph().toImage();
        QCOMPARE(sun.size(), QSize(16, 16));
        auto white = [&sun](int x, int y) {
            return x >= 0 && y >= 0 && x < 16 && y < 16 && sun.pixel(x, y) == qRgb(255, 255, 255);
        };
        int dots = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int dx = 2 * x - 15, dy = 2 * y - 15;
                const bool inDisc = dx * dx + dy * dy <= 144;
                if (inDisc) {
                    QVERIFY(white(x, y));
                } else if (white(x, y)) {
                    ++dots;
                    QVERIFY(!white(x - 1, y) && !white(x + 1, y) && !white(x, y - 1) && !white(x, y + 1));
                }
            }
        QCOMPARE(dots, 32);
        QCOMPARE(qAlpha(sun.pixel(0, 0)), 0);

        const QImage contrast = ContrastGlyph().toImage();
        QCOMPARE(contrast.pixel(3, 8), qRgb(0, 0, 0));
        QCOMPARE(contrast.pixel(12, 8), qRgb(255, 255, 255));
        QCOMPARE(qAlpha(contrast.pixel(0, 15)), 0);
    }
};

QTEST_MAIN(WindowStartTest)
#include "window_start_test.moc"
