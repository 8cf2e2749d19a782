/*
 * Asks for a destination, then confirms any replacement and writes the add-in inside one guard, so
 * that errors from either step reach the presenter.
 */
#include "ui/calibration_save.h"

#include <QDir>

#include <string>

#include "conversion/output_files.h"
#include "platform/replace_file.h"
#include "ui/file_choosers.h"
#include "ui/handler_guard.h"

namespace greyport {

void SaveCalibrationAddin(QWidget* parent, MessagePresenter& presenter, const QString& folder, CalibrationKind kind,
                          const ScreenGreys& greys) {
    const QString chosen =
        ChooseAddinDestination(parent, QDir(folder).filePath(QString::fromStdString(CalibrationFileName(kind))));
    // An empty path means that nothing was chosen.
    if (chosen.isEmpty()) return;
    RunGuarded(presenter, [&] {
        const std::string path = chosen.toStdString();
        const std::string question = ReplaceQuestion(path);
        // An empty question means no confirmation is needed; a refusal returns before the file is
        // touched.
        if (!question.empty() && !presenter.askToReplace(QString::fromStdString(question))) return;
        ReplaceFile(path, CalibrationAddinOf(kind, greys));
    });
}

}  // namespace greyport
