/*
 * Words the window's titles; OpeningTitle hands its text to PictureTitle as if it were a picture's
 * name.
 */
#include "ui/window_title.h"

#include "ui/app_title.h"

namespace greyport {

namespace {

const QString kSeparator = QStringLiteral(" \u2014 ");

}  // namespace

QString PictureTitle(const QString& pictureName) {
    return pictureName.isEmpty() ? kAppTitle : pictureName + kSeparator + kAppTitle;
}

QString OpeningTitle(const QString& pictureName, std::optional<int> percent) {
    QString opening = QStringLiteral("Opening ") + pictureName + QStringLiteral("\u2026");
    // Tests for a number, not for one above zero, so 0 shows " 0%". Formatting this piece alone
    // keeps a "%1" in the picture's name untouched.
    if (percent) opening += QStringLiteral(" %1%").arg(*percent);
    return PictureTitle(opening);
}

QString SavedTitle(const QString& addinName) { return addinName + QStringLiteral(" saved") + kSeparator + kAppTitle; }

}  // namespace greyport
