/*
 * Taking the path out before prepending keeps it from appearing twice.
 */
#include "ui/recent_files.h"

namespace greyport {

void RecentFiles::add(const QString& picture) {
    pictures_.removeAll(picture);
    pictures_.prepend(picture);
    pictures_ = pictures_.mid(0, kRecentPictures);
}

}  // namespace greyport
