#include "ui/recent_files.h"

#include <QSettings>

#include <memory>

namespace greyport {

namespace {

const QString kKey = QStringLiteral("recentPictures");

// ~/.config/greyport/greyport.ini on Linux.
std::unique_ptr<QSettings> stored() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("greyport"),
                                       QStringLiteral("greyport"));
}

}  // namespace

QStringList RecentFiles::pictures() const { return stored()->value(kKey).toStringList().mid(0, kRecentPictures); }

void RecentFiles::add(const QString& picture) {
    QStringList list = pictures();
    list.removeAll(picture);
    list.prepend(picture);
    stored()->setValue(kKey, list.mid(0, kRecentPictures));
}

}  // namespace greyport
