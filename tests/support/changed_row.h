#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "conversion/setting_row_table.h"

namespace greyport::test {

// For its own length, the row of an option holds another range and default,
// as if it had been written so: whatever reads the row (help, controls,
// dialogs, a fresh command) follows, and the row is as it was afterwards.
class ChangedRow {
public:
    ChangedRow(std::string_view option, int lowest, int highest, std::string defaultValue)
        : row_(RowToChange(option)),
          lowest_(row_.lowest),
          highest_(row_.highest),
          defaultValue_(row_.defaultValue),
          newDefault_(std::move(defaultValue)) {
        row_.lowest = lowest;
        row_.highest = highest;
        row_.defaultValue = newDefault_;
    }
    ~ChangedRow() {
        row_.lowest = lowest_;
        row_.highest = highest_;
        row_.defaultValue = defaultValue_;
    }
    ChangedRow(const ChangedRow&) = delete;
    ChangedRow& operator=(const ChangedRow&) = delete;

private:
    SettingRow& row_;
    int lowest_;
    int highest_;
    std::string_view defaultValue_;
    std::string newDefault_;
};

}  // namespace greyport::test
