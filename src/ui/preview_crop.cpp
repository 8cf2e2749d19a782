/*
 * Turns mouse and wheel events of the preview into crops of the session's picture. A press stores
 * the point and the crop it started from, moves work out the crop anew from that start, and the
 * release records the whole drag at once. The wheel and the public zoom and clear go through
 * change(), which shows a new crop and records it straight away.
 */
#include "ui/preview_crop.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include "conversion/crop_moves.h"

namespace greyport {

namespace {

// A wheel's notch, in eighths of a degree.
constexpr int kWheelStep = 120;

}  // namespace

bool PreviewCrop::mouse(QEvent* event, int scale) {
    if (!session_.hasPicture()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            drag_ = Drag{press->position().toPoint(),
                         session_.settings().crop.value_or(
                             WholePicture(session_.pictureWidth(), session_.pictureHeight()))};
        return false;
    }
    case QEvent::MouseMove:
        return drag(static_cast<QMouseEvent*>(event)->position().toPoint(), scale);
    case QEvent::MouseButtonRelease:
        if (!drag_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        drag_.reset();
        session_.Record();
        return false;
    case QEvent::Wheel: {
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int steps = wheelRest_ / kWheelStep;
        // The rest is carried over: three turns of 50 give no step, no step, then one step with 30
        // left.
        wheelRest_ %= kWheelStep;
        if (steps != 0) zoom(steps);
        return true;
    }
    default: return false;
    }
}

bool PreviewCrop::drag(QPoint to, int scale) {
    if (!drag_) return false;
    const int width = session_.pictureWidth(), height = session_.pictureHeight();
    // Measured from the press rather than the last move, so that rounding does not add up: 7
    // pixels at scale 3 count as 2.
    const QPoint moved = (to - drag_->from) / scale;
    const PixelRect dragged =
        DraggedCrop(drag_->crop, session_.settings().stretch, moved.x(), moved.y(), width, height);
    const std::optional<PixelRect> crop = CropOrNone(dragged, width, height);
    // An unchanged crop is not rendered again, though the move still counts as used up.
    if (crop != session_.settings().crop) session_.ShowCrop(crop);
    return true;
}

void PreviewCrop::zoom(int steps) {
    change(WheelZoomedCrop(session_.settings().crop, steps, session_.pictureWidth(), session_.pictureHeight()));
}

void PreviewCrop::clear() { change(std::nullopt); }

void PreviewCrop::change(std::optional<PixelRect> crop) {
    if (!session_.hasPicture() || crop == session_.settings().crop) return;
    session_.ShowCrop(crop);
    session_.Record();
}

}  // namespace greyport
