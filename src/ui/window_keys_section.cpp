// Writes the manual page's include file for greyport at build time: the
// sections of TEMPLATE, then a KEYS section made from the table of the
// window's actions, so the page lists the keys the menus have.
//
//   window_keys_section TEMPLATE OUTPUT
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/window_actions.h"

namespace greyport {
namespace {

// roff takes "-" as a hyphen, where a key wants the minus sign, and reads
// the page as ASCII: the captions' ellipsis and multiplication sign go in
// its own words for them.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with("\u2026")) {
            out += "...";
            i += 2;
        } else if (text.substr(i).starts_with("\u00d7")) {
            out += "\\(mu";
            i += 1;
        } else if (text[i] == '-') {
            out += "\\-";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string keysSection() {
    std::string section = "[KEYS]\n";
    for (const WindowAction& action : WindowActions())
        if (!action.keys.empty()) section += ".TP\n.B " + roff(action.keys) + "\n" + roff(action.caption) + "\n";
    return section;
}

}  // namespace
}  // namespace greyport

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: window_keys_section TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream sections;
    sections << in.rdbuf();
    std::ofstream out(argv[2]);
    out << sections.str() << "\n" << greyport::keysSection();
    return in && out ? 0 : 1;
}
