#pragma once

#include <QString>
#include <QStringList>

namespace greyport {

// The pictures opened last, newest first, at most kRecentPictures, kept in
// the window's settings store (settings_store.h) beside what else it
// remembers (window_memory.h).
class RecentFiles {
public:
    static constexpr int kRecentPictures = 10;

    QStringList pictures() const;
    // Puts the picture first; an earlier place of it, and the oldest beyond
    // the tenth, are dropped.
    void add(const QString& picture);
};

}  // namespace greyport
