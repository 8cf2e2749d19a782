/*
 * Runs the completion script in a real bash and compares the words it offers with fixed lists,
 * with the options in the tool's own help and with the files of a temporary folder. Each test goes
 * through one helper, which fills the variables bash would hand over, calls the completion
 * function and returns its replies as a set, so their order and repeats do not count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "cli/run_cli.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

// What bash offers for a command line ending in the word being completed,
// in the folder given, one word a line, sorted.
std::set<std::string> completions(const std::string& line, const std::filesystem::path& folder = ".") {
    // read drops a trailing blank, so an empty last word is added for it: "greyport-cli convert
    // x.jpg --flip " becomes five words with COMP_CWORD 4. The folder and the line stand in single
    // quotes and must hold none themselves. extglob is set before the script is sourced because
    // bash parses extended patterns as it reads them.
    const std::string script = "cd '" + folder.string() +
                               "' && shopt -s extglob && source '" GREYPORT_COMPLETION
                               "' && read -ra COMP_WORDS <<< '" +
                               line + "'; [[ '" + line +
                               "' == *' ' ]] && COMP_WORDS+=(''); "
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _greyport_cli; "
                               "printf '%s\\n' \"${COMPREPLY[@]}\"";
    // popen starts sh, which need not be bash. The quoted END keeps sh from expanding the script's
    // own $ signs before bash gets it.
    std::FILE* out = popen(("bash -c \"$(cat <<'END'\n" + script + "\nEND\n)\"").c_str(), "r");
    std::set<std::string> words;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
        std::string word(buffer);
        if (!word.empty() && word.back() == '\n') word.pop_back();
        // With no replies printf still prints one empty line; skipping it gives an empty set.
        if (!word.empty()) words.insert(word);
    }
    pclose(out);
    return words;
}

// Every option a command's help lists is offered after a "-", so the two
// cannot drift apart.
TEST(CompletionTest, OffersEveryOptionThatTheHelpLists) {
    for (const char* command : {"convert", "inspect", "export", "calibration"}) {
        const CliRun help = RunCli({command, "--help"});
        ASSERT_EQ(help.status, 0) << command;
        const std::set<std::string> offered = completions(std::string("greyport-cli ") + command + " -");
        // A dash counts only at the start or after a blank or comma, so "floyd-steinberg" does not
        // yield an option "-steinberg". The second group is the option without the character
        // before it.
        const std::regex option(R"((^|[ ,])(--?[a-z][a-z0-9-]*))");
        for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option); it != std::sregex_iterator();
             ++it)
            EXPECT_TRUE(offered.count((*it)[2])) << command << " " << (*it)[2];
    }
}

TEST(CompletionTest, OffersTheCommandsAndTheModeNames) {
    EXPECT_EQ(completions("greyport-cli "),
              (std::set<std::string>{"convert", "inspect", "export", "calibration", "-h", "--help", "--version"}));
    EXPECT_EQ(completions("greyport-cli convert --stretch fi"), (std::set<std::string>{"fit", "fit4:5", "fill"}));
    EXPECT_EQ(completions("greyport-cli convert x.jpg --flip "), (std::set<std::string>{"h", "v"}));
    EXPECT_EQ(completions("greyport-cli convert x.jpg --dither r"), (std::set<std::string>{"random"}));
}

// The script is made from the modes tables at build time: every name of
// every kind is offered, and nothing else.
TEST(CompletionTest, OffersEveryModeName) {
    EXPECT_EQ(completions("greyport-cli convert --stretch "),
              (std::set<std::string>{"none", "4:5", "fit", "fit4:5", "full", "fill"}));
    EXPECT_EQ(completions("greyport-cli convert x.jpg --dither "),
              (std::set<std::string>{"none", "pattern", "random", "floyd-steinberg", "atkinson", "jarvis", "stucki",
                                     "burkes", "sierra", "sierra-two-row", "sierra-lite", "bayer4", "bayer8",
                                     "blue-noise", "dbs"}));
    EXPECT_EQ(completions("greyport-cli convert --resample "), (std::set<std::string>{"nearest", "area"}));
}

TEST(CompletionTest, OffersPicturesAndFoldersToConvertAndAddinsToInspect) {
    const TempFolder temp("greyport-completion");
    // The files are empty, so only their names can decide. Extensions match in all lower or all
    // upper case: b.DIB is offered, i.Png is not.
    for (const char* name : {"beach.jpg", "BOAT.GIF", "notes.txt", "beach.adn", "a.bmp", "b.DIB", "c.jpeg", "d.JPE",
                             "e.jfif", "f.png", "g.WEBP", "h.tiff", "i.Png"})
        test::WriteFile((temp.path() / name).string(), {});
    std::filesystem::create_directory(temp.path() / "best");

    EXPECT_EQ(completions("greyport-cli convert -r ", temp.path()),
              (std::set<std::string>{"BOAT.GIF", "beach.adn", "beach.jpg", "best", "a.bmp", "b.DIB", "c.jpeg", "d.JPE",
                                     "e.jfif", "f.png", "g.WEBP"}));
    EXPECT_EQ(completions("greyport-cli inspect b", temp.path()), (std::set<std::string>{"beach.adn", "best"}));
    EXPECT_EQ(completions("greyport-cli export beach.adn -o ", temp.path()), (std::set<std::string>{"best", "f.png"}));
}

}  // namespace
}  // namespace greyport
