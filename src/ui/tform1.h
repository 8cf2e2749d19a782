#pragma once

#include <memory>
#include <string>

#include <QWidget>

#include "conversion/conversion.h"
#include "conversion/settings.h"
#include "ui/message_boxes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace greyport {

class BitmapView;

// The main window: the preview and icon of the picture, the controls that
// hold every setting, and the handlers that drive the conversion with them.
// The conversion keeps no copy of the settings; each handler reads the
// controls and hands their values over. Controls are found by their object
// names, which are the names declared here.
class TForm1 : public QWidget {
public:
    TForm1();
    ~TForm1() override;

    // Replaces the boxes by another presenter (tests capture the texts).
    void setPresenter(std::unique_ptr<MessagePresenter> presenter);
    // What the window has converted so far, to read.
    const Conversion& conversion() const { return *conversion_; }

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
    // The desktop user's additions (tform1_desktop.cpp).
    void describeControls();
    void attachShortcuts();
    void watchFileDrags();
    void takeFileDrag(QDropEvent* event);
    void showSaved();

    template <class Handler>
    void guarded(Handler&& handler);
    void enableControls();
    AddinTexts editTexts() const;
    void showProposedTexts();
    void bringToFront();
    void paintScreenNow();
    StretchMode checkedStretch() const;
    ToneSettings tone() const;
    void showSettings(const RenderSettings& settings);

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

    std::unique_ptr<MessagePresenter> presenter_;
    // The file last handed to the drop handler, whose folder the open
    // chooser starts in.
    QString lastPicture_;
    // Puts the plain title back a few seconds after a save was reported in it.
    QTimer* savedTitle_ = nullptr;
    // The four grey images and the texts: sourcebitmap and layoutbitmap live
    // only there, screen and ico are what the two image views show.
    std::unique_ptr<Conversion> conversion_;
};

}  // namespace greyport
