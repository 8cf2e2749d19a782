#include "pipeline/drop_proposal.h"

#include <gtest/gtest.h>

namespace greyport {
namespace {

TEST(ProposeFor, TitleAndDestinationFromThePath) {
    struct Case {
        const char* path;
        const char* extension;
        const char* title;
        const char* destination;
    } cases[] = {
        {"/pictures/harbourview.JPG", ".jpg", "harbourv", "/pictures/harbourview.adn"},
        {"a.bmp", ".bmp", "a", "a.adn"},
        {"D:\\x\\cat.Gif", ".gif", "cat", "D:\\x\\cat.adn"},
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
