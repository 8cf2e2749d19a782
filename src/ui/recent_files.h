#pragma once

#include <QString>
#include <QStringList>

namespace greyport {

// The pictures opened last, newest first, at most kRecentPictures: the one
// thing the window remembers from one run to the next, kept in the user's
// configuration folder (greyport/greyport.ini). The settings themselves
// start as the window describes them every time.
class RecentFiles {
public:
    static constexpr int kRecentPictures = 10;

    QStringList pictures() const;
    // Puts the picture first; an earlier place of it, and the oldest beyond
    // the tenth, are dropped.
    void add(const QString& picture);
};

}  // namespace greyport
