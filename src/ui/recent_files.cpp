/*
 * Reads the list of pictures from the settings store for each call and writes it back, cut to
 * length, on each add.
 */
#include "ui/recent_files.h"

#include "ui/settings_store.h"

namespace greyport {

namespace {

const QString kKey = QStringLiteral("recentPictures");

}  // namespace

QStringList RecentFiles::pictures() const { return SettingsStore()->value(kKey).toStringList().mid(0, kRecentPictures); }

void RecentFiles::add(const QString& picture) {
    QStringList list = pictures();
    // Removed before it is prepended, so a picture opened again moves up.
    list.removeAll(picture);
    list.prepend(picture);
    SettingsStore()->setValue(kKey, list.mid(0, kRecentPictures));
}

}  // namespace greyport
