#include "ui/tform1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include <utility>

#include "ui/app_icon.h"
#include "ui/app_title.h"
#include "ui/bitmap_view.h"
#include "ui/busy_cursor.h"
#include "ui/handler_guard.h"
#include "ui/prompt.h"
#include "ui/window_font.h"

namespace greyport {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TForm1::TForm1() : presenter_(std::make_unique<MessageBoxPresenter>(this)) {
    setWindowTitle(kAppTitle);
    setWindowIcon(AppIcon());
    // A fixed single border with the close and minimise buttons only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(289, 245);
    setFont(WindowFont());
    createControls();
    attachHandlers();
    attachShortcuts();
    // Centred on the screen by its client area: the frame is not known
    // until the window manager has framed the window.
    QRect placed = rect();
    placed.moveCenter(QWidget::screen()->availableGeometry().center());
    move(placed.topLeft());
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::setPresenter(std::unique_ptr<MessagePresenter> presenter) { presenter_ = std::move(presenter); }

template <class Handler>
void TForm1::guarded(Handler&& handler) {
    RunGuarded(*presenter_, std::forward<Handler>(handler));
}

void TForm1::FormCreate() {
    guarded([this] {
        conversion_ = std::make_unique<Conversion>();
        screen->setBitmap(&conversion_->screen());
        ico->setBitmap(&conversion_->ico());
        Bitmap prompt = conversion_->screen();
        DrawPrompt(prompt, font());
        conversion_->ShowOnScreen(prompt);
        setAcceptDrops(true);
    });
}

// The conversion keeps the four images together, so they go together; the
// views let go of theirs first, as nothing may paint them afterwards.
void TForm1::FormDestroy() {
    guarded([this] {
        screen->setBitmap(nullptr);
        ico->setBitmap(nullptr);
        conversion_.reset();
    });
}

void TForm1::WMDropFiles(const std::string& path) {
    guarded([&] {
        lastPicture_ = fromUtf8(path);
        // The description is proposed only where the user has left it empty.
        conversion_->SetTexts(editTexts());
        const OpenOutcome opened = [&] {
            const BusyCursor busy;
            return conversion_->Open(path);
        }();
        if (opened.kind == OpenOutcome::Kind::Failed) {
            presenter_->showError(fromUtf8(opened.message));
            return;
        }
        bringToFront();
        if (opened.kind == OpenOutcome::Kind::UnknownType) {
            presenter_->showInformation(fromUtf8(opened.message));
            return;
        }
        // An add-in is shown, and saved unless the user changes them, with
        // the settings that give back its own picture.
        if (opened.addin) showSettings(RoundTripSettings());
        FullRender();
        enableControls();
        showProposedTexts();
    });
}

void TForm1::FullRender() {
    conversion_->FullRender({checkedStretch(), tone(), {}}, [this] { paintScreenNow(); });
    ico->update();
}

void TForm1::Render() {
    conversion_->Render(tone(), [this] { paintScreenNow(); });
    ico->update();
}

void TForm1::brighttrackChange() { guarded([this] { Render(); }); }

void TForm1::conttrackChange() { guarded([this] { Render(); }); }

void TForm1::savebuttonClick() {
    guarded([this] {
        conversion_->SetTexts(editTexts());
        conversion_->Save();
        showSaved();
    });
}

void TForm1::invertbuttonClick() {
    guarded([this] {
        conversion_->Invert();
        FullRender();
    });
}

// The button's caption shows the progress. It is painted at once, without
// handling other events, so nothing else can run in the middle of a rotate.
void TForm1::rotatebuttonClick() {
    guarded([this] {
        const BusyCursor busy;
        conversion_->Rotate([this](const std::string& caption) {
            rotatebutton->setText(fromUtf8(caption));
            rotatebutton->repaint();
        });
        FullRender();
    });
}

void TForm1::stretchradioClick() { guarded([this] { FullRender(); }); }

void TForm1::ditherradioClick() { guarded([this] { Render(); }); }

void TForm1::dragEnterEvent(QDragEnterEvent* event) { takeFileDrag(event); }

void TForm1::dropEvent(QDropEvent* event) { takeFileDrag(event); }

void TForm1::enableControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{titleedit, descripedit, destedit, brighttrack, conttrack,
                                                            stretchgroup, dithergroup, invertbutton, rotatebutton,
                                                            savebutton})
        control->setEnabled(true);
}

AddinTexts TForm1::editTexts() const {
    return {titleedit->text().toStdString(), descripedit->text().toStdString(), destedit->text().toStdString()};
}

// The conversion, handed the edits' texts before the drop, keeps a
// description the user has written unless the file brings its own.
void TForm1::showProposedTexts() {
    const AddinTexts& proposed = conversion_->texts();
    titleedit->setText(fromUtf8(proposed.title));
    descripedit->setText(fromUtf8(proposed.description));
    destedit->setText(fromUtf8(proposed.destination));
}

// Raised, shown if minimised and activated. Window managers that prevent
// focus stealing may only mark the window as wanting attention.
void TForm1::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// The preview is painted as soon as the screen image is ready rather than at
// the next idle moment, so that it follows a slider's thumb while dragged.
void TForm1::paintScreenNow() { screen->repaint(); }

StretchMode TForm1::checkedStretch() const {
    if (stretchnone->isChecked()) return StretchMode::None;
    if (stretch45->isChecked()) return StretchMode::Aspect45;
    if (stretchfit->isChecked()) return StretchMode::Fit;
    if (stretchfit45->isChecked()) return StretchMode::Fit45;
    return StretchMode::Full;
}

// The controls' handlers render as each control changes; the picture is
// rendered once more with all of them by the caller.
void TForm1::showSettings(const RenderSettings& settings) {
    const std::pair<QRadioButton*, StretchMode> stretches[] = {{stretchnone, StretchMode::None},
                                                               {stretch45, StretchMode::Aspect45},
                                                               {stretchfit, StretchMode::Fit},
                                                               {stretchfit45, StretchMode::Fit45},
                                                               {stretchfull, StretchMode::Full}};
    for (const auto& [radio, stretch] : stretches)
        if (stretch == settings.stretch) radio->setChecked(true);
    const std::pair<QRadioButton*, DitherMode> dithers[] = {
        {dithernone, DitherMode::None}, {ditherpattern, DitherMode::Pattern}, {ditherrandom, DitherMode::Random}};
    for (const auto& [radio, dither] : dithers)
        if (dither == settings.tone.dither) radio->setChecked(true);
    brighttrack->setValue(settings.tone.brightness);
    conttrack->setValue(settings.tone.contrast);
}

ToneSettings TForm1::tone() const {
    DitherMode dither = DitherMode::Pattern;
    if (dithernone->isChecked()) dither = DitherMode::None;
    if (ditherrandom->isChecked()) dither = DitherMode::Random;
    return {brighttrack->value(), conttrack->value(), dither};
}

}  // namespace greyport
