#pragma once

#include <QString>

#include <optional>

namespace greyport {

// The window's title names the picture once, then the program: desktops
// that add the program's name themselves leave a title that ends in it
// alone. Without a picture it is the program's name alone.
QString PictureTitle(const QString& pictureName);

// While a picture opens: "Opening photo.jpg… — Greyport", and with the
// percentage of its rows drawn where its reader tells them:
// "Opening photo.jpg… 40% — Greyport".
QString OpeningTitle(const QString& pictureName, std::optional<int> percent);

// For a few seconds after a save: "LadyBird.adn saved — Greyport".
QString SavedTitle(const QString& addinName);

}  // namespace greyport
