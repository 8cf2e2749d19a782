#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace greyport {

// The open chooser's filters: the picture types the import reads, then all
// files.
QStringList PictureFilters();

// The desktop's file chooser (its own native one where the platform has
// one). Each returns the file chosen, or an empty text when cancelled.
QString ChoosePicture(QWidget* parent, const QString& folder);
QString ChooseAddinDestination(QWidget* parent, const QString& path);

}  // namespace greyport
