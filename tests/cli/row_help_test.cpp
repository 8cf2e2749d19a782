// The help of convert and export, made in the test's own process, gives the
// range and default the greys row holds: with the row changed, the help
// follows it.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "changed_row.h"
#include "cli/command_line.h"

namespace greyport {
namespace {

// What greyport-cli COMMAND --help prints.
std::string helpOf(const std::string& command) {
    std::vector<std::string> words{"greyport-cli", command, "--help"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    std::ostringstream printed;
    std::streambuf* const shown = std::cout.rdbuf(printed.rdbuf());
    const ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(shown);
    EXPECT_EQ(std::get<int>(parsed), kExitConverted) << command;
    return printed.str();
}

// The line of the help that gives the option, without its indent.
std::string lineOf(const std::string& help, const std::string& option) {
    const std::size_t start = help.find("  " + option + " ");
    if (start == std::string::npos) return {};
    return help.substr(start + 2, help.find('\n', start) - start - 2);
}

struct Case {
    const char* command;
    bool changed;  // the greys row at 60-200, default 97,158
    const char* line;
};

TEST(RowHelpTest, ConvertAndExportGiveTheGreysRowsRangeAndDefault) {
    const Case cases[] = {
        {"convert", false,
         "--greys A,B                 The greys, 1-254, that levels 1 and 2 look like on your organiser's screen, as "
         "read off the calibration add-in (A below B): every dither but none, pattern and random aims at them, and "
         "the preview shows them. Default: 85,170"},
        {"convert", true,
         "--greys A,B                 The greys, 60-200, that levels 1 and 2 look like on your organiser's screen, as "
         "read off the calibration add-in (A below B): every dither but none, pattern and random aims at them, and "
         "the preview shows them. Default: 97,158"},
        {"export", false,
         "--greys A,B                 Show the picture in the greys that levels 1 and 2 look like on your organiser's "
         "screen, 1-254, as read off the calibration add-in (A below B). Default: 85,170"},
        {"export", true,
         "--greys A,B                 Show the picture in the greys that levels 1 and 2 look like on your organiser's "
         "screen, 60-200, as read off the calibration add-in (A below B). Default: 97,158"},
    };
    for (const Case& c : cases) {
        std::optional<test::ChangedRow> row;
        if (c.changed) row.emplace("--greys", 60, 200, "97,158");
        EXPECT_EQ(lineOf(helpOf(c.command), "--greys"), c.line) << c.command << (c.changed ? ", row changed" : "");
    }
}

}  // namespace
}  // namespace greyport
