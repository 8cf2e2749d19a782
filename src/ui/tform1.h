#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "conversion/conversion.h"
#include "conversion/conversion_command.h"
#include "conversion/picture_command.h"
#include "conversion/setting_rows.h"
#include "conversion/picture_session.h"
#include "conversion/settings.h"
#include "ui/first_picture_steps.h"
#include "ui/message_boxes.h"
#include "ui/preview_crop.h"
#include "ui/preview_zoom.h"
#include "ui/window_actions.h"
#include "ui/window_menus.h"
#include "ui/window_memory.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSocketNotifier;
class QTimer;

namespace greyport {

class BitmapView;
class DitherGalleryDialog;
class SettingsPanel;
class SettingsStore;

// The main window: the preview and icon of the picture, the controls that
// hold every setting, and the handlers that drive the picture's session with
// them. The window keeps no settings, crop or history of its own: each
// handler reads the controls and hands their values to the session, which
// owns the picture's state, and the window shows what the session tells it
// (the settings an undo moves to, whether there is something to undo).
// Controls are found by their object names, which are the names declared
// here. The described window is the
// client area below the menu bar; the panel of further settings, when
// shown, lies below it.
class TForm1 : public QWidget {
public:
    // start: the settings to open with; memory: the view the last run left
    // (the zoom, the panel, the open chooser's folder).
    explicit TForm1(const PictureCommand& start = FreshCommand(), const WindowMemory& memory = {});
    ~TForm1() override;

    // Replaces the boxes by another presenter (tests capture the texts).
    void setPresenter(std::unique_ptr<MessagePresenter> presenter);
    // What the window has converted once the work under way is done, to
    // read.
    const Conversion& conversion() const {
        settle();
        return session_->conversion();
    }
    // Whether work on the picture is under way, and waiting, handling
    // events, until none is.
    bool busy() const { return session_->busy(); }
    void settle() const;
    // Tests: holds work under way where PictureSession::setWorkHold says.
    void setWorkHold(std::function<void()> hold) { session_->setWorkHold(std::move(hold)); }

    void FormCreate();
    void FormDestroy();
    // A drop of files, reduced to the path of its first file.
    void WMDropFiles(const std::string& path);
    void FullRender();
    void Render();
    void brighttrackChange();
    void conttrackChange();
    void savebuttonClick();
    void invertbuttonClick();
    // A counter-clockwise turn; with Shift held, a clockwise one.
    void rotatebuttonClick();
    void stretchradioClick();
    void ditherradioClick();

    // Ctrl+O and a double-click on the preview: the open chooser, starting
    // in the folder of the last picture; the file chosen is handled as a
    // drop of it.
    void OpenPicture();
    // Ctrl+Shift+S while Save is enabled: the save chooser, starting at the
    // destination; the file chosen becomes the destination and is saved.
    void SaveAs();
    // The menus' commands (tform1_menus.cpp).
    void runCommand(WindowCommand command);
    // The greyport-cli command that makes the add-in Save would write, on
    // the clipboard.
    void CopyCommandLine();
    // The preview 1, 2 or 3 times the organiser's size.
    void setZoom(int zoom);
    void showPanel(bool visible);
    void showScreenLook(bool shown);
    void askScreenLookColours();
    // A turn or flip of the picture, recorded for the command line, then
    // the picture laid out and rendered again.
    void editPicture(PictureEdit edit);
    // View > Compare Dithers: the gallery of the picture under every dither,
    // which follows each render while it is open; a tile chosen sets its
    // dither, one step of the history.
    void compareDithers();
    // The sliders moved to the tone that spreads the laid-out picture's
    // greys from black to white; their handlers render.
    void autoLevels();

    // Undo and redo over the edits, the settings and the crop since the
    // picture was opened; the controls show the settings undone to.
    void Undo();
    void Redo();
    // The crop zoomed in (steps above 0) or out about its centre; cleared.
    void zoomCrop(int steps);
    void clearCrop();

    // What has been done to the picture, as the command line can do it again.
    ConversionRecipe recipe() const;
    // What the window keeps for its next run (window_memory.h).
    WindowMemory memory() const;
    // From now on the window writes what it keeps to the store as soon as
    // it changes, not only at a normal close, so that a TERM loses nothing;
    // it writes once now, and tells once why the store cannot be kept.
    void keepMemoryIn(SettingsStore& store);
    // The settings set once for all pictures back as at the first run, the
    // picture's tone and crop kept: one step of the history.
    void resetSettings();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // File drags aimed at the edits and double-clicks on the preview.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction from the window's stored properties (tform1_controls.cpp).
    void createControls();
    void createStretchGroup();
    void createDitherGroup();
    void nameControls();
    void chainTabOrder();
    void attachHandlers();
    void applyStart(const PictureCommand& start);
    void recall(const WindowMemory& memory);
    // Writes the memory to the store where it differs from what was
    // written last.
    void rememberChange();
    // The desktop user's additions (tform1_desktop.cpp).
    void describeControls();
    void prepareSavedTitle();
    void watchFileDrags();
    void takeFileDrag(QDropEvent* event);
    // Saves the add-in to Dest, first asking before a file that is not an
    // add-in is replaced.
    void save();
    void showSaved(const AddinTexts& saved);
    void showSliderValues();
    void popUpValue(QSlider* track);
    // The picture on show in the title and first in Open Recent.
    void rememberOpened();
    // The file names of the picture on show and of the one opening, for
    // the title.
    QString pictureName() const;
    QString openingName() const;
    // The menus and the panel (tform1_menus.cpp, tform1_panel.cpp).
    void createMenus();
    void attachPanel();
    std::vector<std::pair<QRadioButton*, StretchMode>> stretchRadios() const;
    std::vector<std::pair<QRadioButton*, DitherMode>> ditherRadios() const;
    // The history and the crop (tform1_history.cpp).
    void stepHistory(bool forward);
    void enableUndo();
    bool cropMouse(QEvent* event);
    // The session's hooks: what the window does when the session renders or
    // moves on its own.
    PictureSession::Hooks sessionHooks();
    void chooseDither(DitherMode dither);

    template <class Handler>
    void guarded(Handler&& handler);
    void showOpened(const OpenOutcome& opened);
    void showBusy();
    void enableControls();
    AddinTexts editTexts() const;
    void showProposedTexts();
    void bringToFront();
    // The settings the controls show, to hand to the session; the crop is
    // the session's.
    RenderSettings renderSettings() const;
    // Shows the settings on the controls, the panel's among them. Their
    // handlers may render as each control changes; the caller renders once
    // more with all of them.
    void showSettings(const RenderSettings& settings, bool upright);

    static constexpr const char* kRotateCaption = "Rotate";

    BitmapView* screen;
    QLineEdit* titleedit;
    QLineEdit* destedit;
    QSlider* brighttrack;
    QSlider* conttrack;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* brightimage;
    QLabel* contimage;
    QPushButton* savebutton;
    BitmapView* ico;
    QGroupBox* stretchgroup;
    QGroupBox* dithergroup;
    QRadioButton* stretchnone;
    QRadioButton* stretch45;
    QRadioButton* stretchfit;
    QRadioButton* dithernone;
    QRadioButton* ditherpattern;
    QRadioButton* ditherrandom;
    QPushButton* invertbutton;
    QPushButton* rotatebutton;
    QLabel* Label3;
    QLineEdit* descripedit;
    QRadioButton* stretchfit45;
    QRadioButton* stretchfull;

    QMenuBar* menuBar_;
    QWidget* client_;
    SettingsPanel* panel_;
    std::unique_ptr<WindowMenus> menus_;
    // The described places of the client area's controls, which the zoom
    // moves from, and their shares of the extra width.
    struct DescribedPlace {
        QWidget* control;
        QRect place;
        WidthShare share;
    };
    std::vector<DescribedPlace> described_;

    std::unique_ptr<MessagePresenter> presenter_;
    FirstPictureSteps firstSteps_;
    // While the controls are set to settings from elsewhere (an undo, Auto
    // Levels, Reset Settings), their handlers neither render nor record:
    // one render follows.
    bool restoring_ = false;
    // Whether the press of Rotate being handled held Shift: a clockwise turn.
    bool turnClockwise_ = false;
    // The folder the open chooser starts in until a picture is asked for:
    // the one the last run left.
    QString pictureFolder_;
    ScreenLook look_;  // the colours of View > Screen Look, as the last run left them
    // Puts the plain title back a few seconds after a save was reported in it.
    QTimer* savedTitle_ = nullptr;
    // The picture's state; its conversion holds the four grey images and the
    // texts: sourcebitmap and layoutbitmap live only there, screen and ico
    // are what the two image views show.
    std::unique_ptr<PictureSession> session_;
    std::unique_ptr<PreviewCrop> previewCrop_;
    // Made when first asked for.
    DitherGalleryDialog* gallery_ = nullptr;
    // Where the window keeps its memory, and what it wrote there last.
    SettingsStore* store_ = nullptr;
    std::optional<WindowMemory> kept_;
    // Tells when the session's work has come back.
    QSocketNotifier* sessionBack_ = nullptr;
};

}  // namespace greyport
