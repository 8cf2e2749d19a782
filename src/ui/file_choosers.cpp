/*
 * Sets up Qt's file dialog for opening a picture or saving an add-in; both run it through one
 * helper, which turns a cancelled dialog into an empty text.
 */
#include "ui/file_choosers.h"

#include <QFileDialog>

#include "conversion/picture_files.h"

namespace greyport {

namespace {

QString chosenFile(QFileDialog& chooser) {
    // The list is checked as well, because constFirst must not be called on an empty one.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
    return chooser.selectedFiles().constFirst();
}

}  // namespace

QStringList PictureFilters() {
    QStringList patterns;
    for (const std::string& extension : PictureExtensions())
        patterns << QStringLiteral("*") + QString::fromStdString(extension);
    // Extensions .png and .bmp, for example, would give "Pictures (*.png *.bmp)"; Qt reads the
    // patterns between the brackets, parted by spaces.
    return {QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))), QStringLiteral("All files (*)")};
}

QString ChoosePicture(QWidget* parent, const QString& folder) {
    QFileDialog chooser(parent, QStringLiteral("Open Picture"), folder);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters(PictureFilters());
    return chosenFile(chooser);
}

// Starts in the folder of path with its name filled in; a name typed without
// an extension gets ".adn".
QString ChooseAddinDestination(QWidget* parent, const QString& path) {
    QFileDialog chooser(parent, QStringLiteral("Save Add-in As"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user name a file that does not exist yet, which ExistingFile would refuse.
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilters({QStringLiteral("Add-ins (*.adn)")});
    chooser.setDefaultSuffix(QStringLiteral("adn"));
    // A path with a folder in it also moves the dialog to that folder.
    chooser.selectFile(path);
    return chosenFile(chooser);
}

}  // namespace greyport
