#pragma once

#include <QString>

class QDropEvent;
class QMimeData;

namespace greyport {

// The first file of a drag; empty when the drag starts with anything else
// (text, a web address), which is then not a drop of ours.
QString FirstDraggedFile(const QMimeData* data);

// Takes a drag of files as a copy, since the file is only read: a source
// that was offering a move must not delete its file. A drag that cannot be
// a copy is refused. Returns whether it was taken.
bool TakeAsCopy(QDropEvent* event);

}  // namespace greyport
