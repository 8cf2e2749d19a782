#pragma once

#include <QApplication>

namespace greyport {

// Shows the busy cursor over the application for as long as it lives: the
// window takes no input while a picture is imported or rotated. It is gone
// before a box reporting the outcome opens.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace greyport
