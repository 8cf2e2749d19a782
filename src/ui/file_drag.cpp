/*
 * Accepts a drag only when its first URL is a local file and its source allows copying; later URLs
 * are not looked at.
 */
#include "ui/file_drag.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace greyport {

QString FirstDraggedFile(const QMimeData* data) {
    if (!data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl first = data->urls().first();
    return first.isLocalFile() ? first.toLocalFile() : QString();
}

bool TakeAsCopy(QDropEvent* event) {
    if (FirstDraggedFile(event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    // Set before accepting, since the action proposed by the source may be a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

}  // namespace greyport
