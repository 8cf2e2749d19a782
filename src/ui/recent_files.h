#pragma once

#include <QString>
#include <QStringList>

namespace greyport {

// The pictures opened last, newest first, at most kRecentPictures; the
// window keeps them in its memory (window_memory.h).
class RecentFiles {
public:
    static constexpr int kRecentPictures = 10;

    const QStringList& pictures() const { return pictures_; }
    void setPictures(const QStringList& pictures) { pictures_ = pictures.mid(0, kRecentPictures); }
    // Puts the picture first; an earlier place of it, and the oldest beyond
    // the tenth, are dropped.
    void add(const QString& picture);

private:
    QStringList pictures_;
};

}  // namespace greyport
