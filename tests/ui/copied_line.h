#pragma once

#include <QString>

#include "ui/tform1.h"

namespace greyport::test {

// The line File > Copy as Command Line puts on the clipboard.
QString CopiedCommandLine(const TForm1& form);

// Runs a line by a shell, as a user pastes a copied one, with the
// greyport-cli under test first on the path: the standard error and the
// line when it fails, empty when it succeeds.
QString RunByShell(const QString& line);

// Compares a preview PNG greyport-cli wrote with the window's screen, in the
// greys the window shows: empty when every grey is the same, otherwise what
// differs.
QString CompareWithPreviewPng(const TForm1& form, const QString& png);

// Runs the copied line with --preview (greyport-cli writes the preview
// beside the picture, in a folder that holds no other PNG) and compares the
// preview with the window's screen: empty when every grey is the same,
// otherwise what differs.
QString CompareWithCopiedLinePreview(const TForm1& form, const QString& pictureFolder);

}  // namespace greyport::test
