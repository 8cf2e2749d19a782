/*
 * Checks that the copied command line gives the picture the window shows: the menu action fills
 * the clipboard, a shell runs the text, and the PNG it leaves is compared with the screen. Each
 * step after the copy reports by a QString, where empty means success.
 */
#include "copied_line.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "png_pixels.h"
#include "run_program.h"

namespace greyport::test {

QString CopiedCommandLine(const TForm1& form) {
    // Cleared first, so that an action that copies nothing yields an empty line and not older
    // text.
    QGuiApplication::clipboard()->clear();
    form.findChild<QAction*>(QStringLiteral("copycommandaction"))->trigger();
    return QGuiApplication::clipboard()->text();
}

QString RunByShell(const QString& line) {
    const ProgramRun shell = RunProgram("/bin/sh", {"-c", line.toStdString()}, {PathWithFolderOf(GREYPORT_CLI)});
    // Adding the line keeps the result from being empty when the shell fails silently.
    if (shell.status != 0) return QString::fromStdString(shell.err) + line;
    return {};
}

QString CompareWithPreviewPng(const TForm1& form, const QString& png) {
    const PngPixels preview = ReadPng(png.toStdString());
    // A file that did not decode has width 0 and ends here, before any pixel is read.
    if (preview.width != 240 || preview.height != 120) return png + QStringLiteral(" is not a 240 x 120 preview");
    const Bitmap& screen = form.conversion().screen();
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x)
            if (preview.at(x, y) != screen.colourOf(screen.pixel(x, y)).r)
                return QStringLiteral("pixel %1,%2 differs").arg(x).arg(y);
    return {};
}

QString CompareWithCopiedLinePreview(const TForm1& form, const QString& pictureFolder) {
    const QString line = CopiedCommandLine(form);
    const QString failure = RunByShell(line + QStringLiteral(" --preview"));
    if (!failure.isEmpty()) return failure;
    const QStringList previews = QDir(pictureFolder).entryList({QStringLiteral("*.png")});
    if (previews.size() != 1) return QStringLiteral("%1 previews beside the picture").arg(previews.size());
    const QString png = QDir(pictureFolder).filePath(previews.first());
    const QString differs = CompareWithPreviewPng(form, png);
    // Removed whether or not it differs, so that the next comparison in this folder finds one PNG
    // again.
    QFile::remove(png);
    return differs.isEmpty() ? differs : differs + QStringLiteral(" from the preview of: ") + line;
}

}  // namespace greyport::test
