#pragma once

#include <QString>

namespace greyport {

// The window's title names the picture once, then the program: desktops
// that add the program's name themselves leave a title that ends in it
// alone. Without a picture it is the program's name alone.
QString PictureTitle(const QString& pictureName);

// For a few seconds after a save: "LadyBird.adn saved — Greyport".
QString SavedTitle(const QString& addinName);

}  // namespace greyport
