#include "addin/viewer_code.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace greyport {
namespace {

bool runOf(std::size_t first, std::size_t last, std::uint8_t value) {
    return std::all_of(viewercode.begin() + static_cast<std::ptrdiff_t>(first),
                       viewercode.begin() + static_cast<std::ptrdiff_t>(last + 1),
                       [value](std::uint8_t b) { return b == value; });
}

TEST(ViewerCodeTest, HasTheFixedShapeTheOrganiserLoads) {
    ASSERT_EQ(viewercode.size(), 582u);
    EXPECT_EQ(viewercode[0], 0x31);
    EXPECT_EQ(viewercode[1], 0xFF);
    EXPECT_EQ(viewercode[2], 0xFF);
    EXPECT_EQ(viewercode[0x245], 0xC9);
    EXPECT_TRUE(runOf(0x100, 0x200, 0x80));  // the 257-byte vector table
    EXPECT_TRUE(runOf(0x03E, 0x07F, 0x00));
    EXPECT_TRUE(runOf(0x08A, 0x0FF, 0x00));
    EXPECT_EQ(viewercode[0x080], 0xF3);  // the interrupt handler that every vector names
    EXPECT_EQ(viewercode[0x201], 0x3E);  // the display routine called at 0x8201
}

}  // namespace
}  // namespace greyport
