#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>
#include <QStringList>

#include "greys.h"
#include "raster/bitmap.h"
#include "test_files.h"
#include "ui/message_boxes.h"
#include "ui/tform1.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QSlider;

namespace greyport::test {

// Records the boxes' texts in place of showing them.
class CapturedBoxes : public MessagePresenter {
public:
    void showError(const QString& text) override { errors << text; }
    void showInformation(const QString& text) override { informations << text; }
    bool askToReplace(const QString& question) override {
        questions << question;
        return replaceAnswer;
    }

    QStringList errors;
    QStringList informations;
    QStringList questions;
    bool replaceAnswer = false;  // what the user answers every question
};

// The window's controls, found by their names as a user's tool would.
struct Controls {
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
};

Controls ControlsOf(const TForm1& form);

// A shown main window whose boxes are captured.
// Files as a file manager drags them: their addresses, and the same as text.
void SetDraggedFiles(QMimeData& data, const QStringList& paths);

struct WindowFixture {
    // The window opened with the settings of its command line and, where
    // given, the memory of an earlier run (else the described window with
    // the recent pictures of the test program's earlier windows).
    explicit WindowFixture(const PictureCommand& start = {}, const std::optional<WindowMemory>& memory = {});

    // A drop of these files, handled to its end.
    void drop(const QStringList& paths);
    // A drag of data from a source that offers a move or a copy, delivered
    // as the platform delivers it: to the window, aimed at a point of it
    // (in the coordinates of the described window below the menu bar, in
    // which the controls are placed), entering, moving and dropping. Returns the
    // action the window chose, IgnoreAction when it refused the drag.
    Qt::DropAction drag(const QMimeData& data, QPoint at);

    std::unique_ptr<TForm1> form;
    Controls controls = ControlsOf(*form);
    CapturedBoxes* boxes;
};

// Whether a gallery tile's button shows the screen image with every pixel
// a zoom x zoom block (sampled), inside the frame that marks the dither in
// use.
bool ShowsPixelForPixel(QAbstractButton* tile, const Bitmap& screen, int zoom);

// The ten controls that a good drop enables, in the order it enables them.
QList<QWidget*> TenControls(TForm1& form);

}  // namespace greyport::test
