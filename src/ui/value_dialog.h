#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace greyport {

struct SettingRow;

// The dialog of its own for a setting that no list, check box or slider
// shows: the caption of the button that opens it, and
// how it asks. It opens window-modal at the value in force, as the row's
// option takes it, and calls chosen with the value given, never on Cancel;
// the window's own event loop goes on meanwhile (and a test can answer it).
struct ValueDialog {
    std::string_view button;
    void (*ask)(QWidget* parent, const std::string& current, std::function<void(const std::string&)> chosen) =
        nullptr;
};

// The dialog of a row's setting; std::logic_error for a row that has none.
ValueDialog ValueDialogFor(const SettingRow& row);

}  // namespace greyport
