#pragma once

#include <optional>

#include <QPoint>

#include "conversion/picture_session.h"

class QEvent;

namespace greyport {

// The crop as the preview handles it: pressing in the preview takes hold of
// the picture and moving drags the crop so that the picture follows,
// rendered as it goes; letting go records the move. The wheel and the
// menus' keys zoom the crop about its centre; Clear Crop shows the whole
// picture again. Only while a picture is on show. The session keeps the
// crop; this keeps only the drag under way and the wheel's turn not yet a
// step.
class PreviewCrop {
public:
    explicit PreviewCrop(PictureSession& session) : session_(session) {}

    // Takes a mouse or wheel event of the preview shown scale times the
    // organiser's size: whether it was used up. A render's Error leaves the
    // drag as it was.
    bool mouse(QEvent* event, int scale);
    // The crop zoomed in (steps above 0) or out, as one step of the history.
    void zoom(int steps);
    // The whole picture, as one step.
    void clear();

private:
    void change(std::optional<PixelRect> crop);
    bool drag(QPoint to, int scale);

    struct Drag {
        QPoint from;
        PixelRect crop;
    };

    PictureSession& session_;
    std::optional<Drag> drag_;
    // Wheel turns not yet a whole step, as fine wheels and touchpads send.
    int wheelRest_ = 0;
};

}  // namespace greyport
