/*
 * Checks the title and destination that ProposeFor derives from a dropped file's path and
 * extension. The title is the file name without its extension, cut to eight characters rather than
 * bytes: "été à Paris" keeps "été à Pa", although é and à take two bytes each.
 */
#include "pipeline/drop_proposal.h"

#include <gtest/gtest.h>

namespace greyport {
namespace {

TEST(ProposeFor, TitleAndDestinationFromThePath) {
    // The extension is given in lower case even where the path has .JPG or .Gif, so the two must
    // match regardless of case.
    struct Case {
        const char* path;
        const char* extension;
        const char* title;
        const char* destination;
    } cases[] = {
        {"/pictures/harbourview.JPG", ".jpg", "harbourv", "/pictures/harbourview.adn"},
        {"a.bmp", ".bmp", "a", "a.adn"},
        // "\\" and ":" are ordinary characters of a file name on this system.
        {"/tmp/a:b.jpg", ".jpg", "a:b", "/tmp/a:b.adn"},
        {"C:\\My Pictures\\cat.Gif", ".gif", "C:\\My Pi", "C:\\My Pictures\\cat.adn"},
        {"/pics:old/x.bmp", ".bmp", "x", "/pics:old/x.adn"},
        {"/tmp/my pic.v2.bmp", ".bmp", "my pic.v", "/tmp/my pic.v2.adn"},
        {"/tmp/noext", "", "noext", "/tmp/noext.adn"},
        {"/tmp/\xc3\xa9t\xc3\xa9 \xc3\xa0 Paris.gif", ".gif", "\xc3\xa9t\xc3\xa9 \xc3\xa0 Pa",
         "/tmp/\xc3\xa9t\xc3\xa9 \xc3\xa0 Paris.adn"},
    };
    for (const Case& c : cases) {
        const DropProposal p = ProposeFor(c.path, c.extension);
        EXPECT_EQ(p.title, c.title) << c.path;
        EXPECT_EQ(p.destination, c.destination) << c.path;
    }
}

}  // namespace
}  // namespace greyport
