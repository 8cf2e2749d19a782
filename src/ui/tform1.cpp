#include "ui/tform1.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "conversion/error_text.h"
#include "conversion/output_files.h"
#include "ui/app_icon.h"
#include "ui/app_title.h"
#include "ui/bitmap_view.h"
#include "ui/dither_gallery.h"
#include "ui/flag_held.h"
#include "ui/handler_guard.h"
#include "ui/prompt.h"
#include "ui/settings_panel.h"
#include "ui/window_font.h"
#include "ui/window_title.h"

namespace greyport {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The window's size is always that of what it shows: the menu bar, the
// client area at the preview's zoom and the panel when it is open.
TForm1::TForm1(const PictureCommand& start, const WindowMemory& memory) : presenter_(std::make_unique<MessageBoxPresenter>(this)), firstSteps_(start) {
    setWindowTitle(kAppTitle);
    setWindowIcon(AppIcon());
    // A fixed single border with the close and minimise buttons only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menubar"));
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(289, 245);
    layout->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
    panel_ = new SettingsPanel(this);
    panel_->hide();
    layout->addWidget(panel_);
    createControls();
    applyStart(start);
    attachHandlers();
    attachPanel();
    createMenus();
    recall(memory);
    prepareSavedTitle();
    layout->activate();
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
        // The session's work comes back whenever its descriptor is
        // readable, which the event loop watches.
        session_ = std::make_unique<PictureSession>(sessionHooks());
        sessionBack_ = new QSocketNotifier(session_->backHandle(), QSocketNotifier::Read, this);
        QObject::connect(sessionBack_, &QSocketNotifier::activated, this, [this] { session_->TakeBack(); });
        previewCrop_ = std::make_unique<PreviewCrop>(*session_);
        screen->setBitmap(&session_->screen());
        ico->setBitmap(&session_->ico());
        Bitmap prompt = session_->screen();
        DrawPrompt(prompt, font());
        session_->ShowOnScreen(prompt);
        auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        QObject::connect(cancel, &QShortcut::activated, this, [this] { session_->Cancel(); });
        setAcceptDrops(true);
        screen->setFocus();
    });
}

// The preview is painted as soon as a render is back rather than at the
// next idle moment, so that it follows a slider's thumb while dragged; the
// icon at the next idle moment. The controls take the settings the session
// moves to without rendering at each: the session renders once.
PictureSession::Hooks TForm1::sessionHooks() {
    return {.rendered =
                [this] {
                    screen->repaint();
                    ico->update();
                    if (gallery_ != nullptr && gallery_->isVisible()) session_->Gallery();
                },
            .settingsMoved =
                [this](const RenderSettings& settings, std::optional<bool> upright) {
                    const FlagHeld restoring(restoring_);
                    showSettings(settings, upright.value_or(panel_->upright()));
                },
            .stepsChanged = [this] { enableUndo(); },
            .opened = [this](const OpenOutcome& opened) { showOpened(opened); },
            .openCancelled =
                [this] {
                    if (!session_->opening()) setWindowTitle(PictureTitle(pictureName()));
                },
            .failed = [this](std::exception_ptr failure) { presenter_->showError(fromUtf8(FailureText(failure))); },
            .editProgress =
                [this](const std::string& caption) {
                    rotatebutton->setText(fromUtf8(caption));
                    rotatebutton->repaint();
                },
            .openProgress = [this](int percent) { setWindowTitle(OpeningTitle(openingName(), percent)); },
            .busyChanged = [this] { showBusy(); },
            .galleryShown =
                [this](std::vector<GalleryTile> tiles) {
                    if (gallery_ != nullptr) gallery_->ShowTiles(std::move(tiles), renderSettings().tone.dither);
                },
            .saved = [this](const AddinTexts& saved) { showSaved(saved); }};
}

// The views let go of the session's pictures first, as nothing may paint
// them afterwards; the session cancels its work and waits for it to stop.
void TForm1::FormDestroy() {
    guarded([this] {
        screen->setBitmap(nullptr);
        ico->setBitmap(nullptr);
        previewCrop_.reset();
        delete std::exchange(sessionBack_, nullptr);
        session_.reset();
    });
}

// A busy cursor over the window while work is under way; the window takes
// input all the same. Once none is, Rotate has its caption again, also
// after a turn that stopped or failed while its progress showed.
void TForm1::showBusy() {
    if (session_->busy()) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
        rotatebutton->setText(QString::fromLatin1(kRotateCaption));
    }
}

void TForm1::settle() const {
    while (session_->busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The picture opens while the window goes on; the title says so until it
// is shown.
void TForm1::WMDropFiles(const std::string& path) {
    guarded([&] {
        const PictureCommand first = firstSteps_.pending();
        savedTitle_->stop();
        session_->Open({.path = path,
                        .texts = editTexts(),
                        .controls = {.render = renderSettings(), .autoOrient = panel_->upright(), .frame = first.frame},
                        .edits = first.edits,
                        .crop = first.render.crop});
        setWindowTitle(OpeningTitle(openingName(), std::nullopt));
    });
}

// The steps the command line asks are the first picture's; one refused is
// told by the session, and the others are made. An add-in, and the picture
// after it, come with the settings the session moved the controls to.
void TForm1::showOpened(const OpenOutcome& opened) {
    if (!session_->opening()) setWindowTitle(PictureTitle(pictureName()));
    if (opened.kind == OpenOutcome::Kind::Failed) {
        presenter_->showError(fromUtf8(opened.message));
        return;
    }
    bringToFront();
    if (opened.kind == OpenOutcome::Kind::UnknownType) {
        presenter_->showInformation(fromUtf8(opened.message));
        return;
    }
    rememberOpened();
    const PictureCommand first = firstSteps_.take();
    enableControls();
    showProposedTexts();
    if (first.title) titleedit->setText(fromUtf8(*first.title));
    if (first.description) descripedit->setText(fromUtf8(*first.description));
    // The keys act on the picture just opened (Ctrl+Z, Home), not on the
    // first edit that the enabling made reachable.
    screen->setFocus();
    if (first.autoLevels) autoLevels();
    // Told where the window tells its other notices; the next save or
    // open puts the title back.
    if (!opened.damage.empty())
        setWindowTitle(PictureTitle(fromUtf8(PictureNoticeText(pictureName().toStdString(), opened.damage))));
}

void TForm1::FullRender() {
    session_->Render(renderSettings(), true);
    rememberChange();
}

void TForm1::Render() {
    session_->Render(renderSettings(), false);
    rememberChange();
}

// A slider being dragged is recorded once, when it is let go.
void TForm1::brighttrackChange() {
    if (restoring_) return;
    guarded([this] { Render(); });
    if (!brighttrack->isSliderDown()) session_->Record();
}

void TForm1::conttrackChange() {
    if (restoring_) return;
    guarded([this] { Render(); });
    if (!conttrack->isSliderDown()) session_->Record();
}

void TForm1::savebuttonClick() { save(); }

// Save and Save As ask before they replace a file that is not an add-in,
// Dest being typed freely and a chooser's own question ("already exists")
// saying nothing of what the file is.
void TForm1::save() {
    guarded([this] {
        const AddinTexts texts = editTexts();
        const std::string question = ReplaceQuestion(texts.destination);
        if (!question.empty() && !presenter_->askToReplace(fromUtf8(question))) return;
        session_->Save(texts);
    });
}

void TForm1::invertbuttonClick() { editPicture(PictureEdit::Invert); }

void TForm1::rotatebuttonClick() {
    const bool clockwise = std::exchange(turnClockwise_, false);
    editPicture(clockwise ? PictureEdit::TurnClockwise : PictureEdit::TurnCounterClockwise);
}

// The crop turns with the picture. Without a picture there is nothing to
// edit: the buttons are disabled then, but their shortcuts still arrive.
// The Rotate button's caption shows a turn's progress.
void TForm1::editPicture(PictureEdit edit) {
    guarded([this, edit] { session_->Edit(edit); });
}

void TForm1::compareDithers() {
    if (!session_->hasPicture()) return;
    if (gallery_ == nullptr) {
        gallery_ = new DitherGalleryDialog(this, [this](DitherMode dither) { chooseDither(dither); });
        gallery_->setObjectName(QStringLiteral("dithergallerydialog"));
        gallery_->SetZoom(screen->scale());
    }
    gallery_->show();
    gallery_->raise();
    guarded([this] { session_->Gallery(); });
}

// The sliders take the tone chosen once it is known, without rendering at
// each: the session renders once and records it.
void TForm1::autoLevels() {
    guarded([this] { session_->AutoLevels(renderSettings()); });
}

void TForm1::stretchradioClick() {
    if (restoring_) return;
    guarded([this] { FullRender(); });
    session_->Record();
}

void TForm1::ditherradioClick() {
    if (restoring_) return;
    guarded([this] { Render(); });
    session_->Record();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { takeFileDrag(event); }

void TForm1::dropEvent(QDropEvent* event) { takeFileDrag(event); }

void TForm1::enableControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{titleedit, descripedit, destedit, brighttrack, conttrack,
                                                            stretchgroup, dithergroup, invertbutton, rotatebutton,
                                                            savebutton})
        control->setEnabled(true);
    panel_->enableRenderSettings(true);
    menus_->enablePictureCommands();
    enableUndo();
}

AddinTexts TForm1::editTexts() const {
    return {titleedit->text().toStdString(), descripedit->text().toStdString(), destedit->text().toStdString()};
}

// The conversion, handed the edits' texts before the drop, keeps a
// description the user has written unless the file brings its own.
void TForm1::showProposedTexts() {
    const AddinTexts& proposed = session_->texts();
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

}  // namespace greyport
