#pragma once

#include <string_view>

#include "conversion/setting_rows.h"

namespace greyport {

// The row of an option ("--greys") to change in place, for a test that
// holds a row of another range or default for its length
// (tests/support/changed_row.h); std::logic_error for none. Everything else
// reads the rows through SettingRows() and RowOf().
SettingRow& RowToChange(std::string_view option);

}  // namespace greyport
