/*
 * Tests how the orientation is read from bare EXIF data and from a JPEG that carries it. The
 * inputs are byte vectors built in memory, some of them altered or cut in one place, and run
 * through tables of named cases. Data without a usable value must give 1, the same as an upright
 * picture.
 */
#include "pipeline/import/exif_orientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/exif_bytes.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace exif_bytes;

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ExifOrientation, ReadsTheTagOfTheFirstDirectoryOrSaysUpright) {
    const Bytes prefix = {'E', 'x', 'i', 'f', 0, 0};
    const Bytes good = Orientation(6);
    Bytes farDirectory = good;
    // Tiff writes the offset at bytes 4 to 7, low byte first here, so 8 becomes 240 in data of 38
    // bytes.
    farDirectory[4] = 0xF0;  // the directory offset points past the end
    Bytes manyEntries = Tiff(false, {{0x010F, 2, 4, 0}});
    manyEntries[8] = 0xFF;  // more entries than the data holds, the tag not among those there
    // The cut at 30 falls just before the value of the second entry: 10 bytes of header and count,
    // 12 of the first entry, then 8 of tag, type and count.
    struct {
        const char* name;
        Bytes exif;
        int orientation;
    } cases[] = {
        {"little-endian", Orientation(6), 6},
        {"big-endian", Orientation(8, true), 8},
        {"behind the Exif prefix", Cat(prefix, Orientation(3)), 3},
        {"each value", Orientation(5), 5},
        {"no tag", Tiff(false, {{0x010F, 2, 4, 0}}), 1},
        {"value 0", Orientation(0), 1},
        {"value 9", Orientation(9), 1},
        {"not a short", Tiff(false, {{0x0112, 4, 1, 6}}), 1},
        {"two values", Tiff(false, {{0x0112, 3, 2, 6}}), 1},
        {"another byte order mark", Cat({'I', 'M'}, Bytes(good.begin() + 2, good.end())), 1},
        {"wrong magic", Cat({'I', 'I', 43, 0}, Bytes(good.begin() + 4, good.end())), 1},
        {"directory past the end", farDirectory, 1},
        {"entries past the end", manyEntries, 1},
        {"cut in the tag's entry", Bytes(good.begin(), good.begin() + 30), 1},
        {"empty", {}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ExifOrientation(c.exif), c.orientation) << c.name;
}

// A JPEG head: SOI, then segments of the given markers and contents, then SOS.
Bytes JpegHead(const std::vector<std::pair<std::uint8_t, Bytes>>& segments) {
    Bytes out = {0xFF, 0xD8};
    for (const auto& [marker, content] : segments) {
        // The length counts its own two bytes but not the marker, so 5 bytes of content are
        // written as 7.
        const std::size_t length = content.size() + 2;
        out.insert(out.end(), {0xFF, marker, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
        out.insert(out.end(), content.begin(), content.end());
    }
    out.insert(out.end(), {0xFF, 0xDA, 0x00, 0x02});
    return out;
}

TEST(ExifOrientation, FindsTheExifSegmentOfAJpegBeforeItsFirstScan) {
    const Bytes exif = Cat({'E', 'x', 'i', 'f', 0, 0}, Orientation(6));
    const Bytes jfif = {'J', 'F', 'I', 'F', 0};
    const Bytes xmp = {'h', 't', 't', 'p', ':'};
    Bytes afterScan = JpegHead({{0xE0, jfif}});
    afterScan.insert(afterScan.end(), {0xFF, 0xE1, 0x00, static_cast<std::uint8_t>(exif.size() + 2)});
    afterScan.insert(afterScan.end(), exif.begin(), exif.end());
    Bytes cut = JpegHead({{0xE1, exif}});
    // Drops the 4 bytes of the SOS and the last 6 of the segment. The orientation value itself
    // survives, so the expected 1 rests on the segment's length reaching past the end.
    cut.resize(cut.size() - 10);
    struct {
        const char* name;
        Bytes jpeg;
        int orientation;
    } cases[] = {
        {"behind JFIF", JpegHead({{0xE0, jfif}, {0xE1, exif}}), 6},
        {"an APP1 of XMP first", JpegHead({{0xE1, xmp}, {0xE1, exif}}), 6},
        {"none", JpegHead({{0xE0, jfif}}), 1},
        {"after the first scan", afterScan, 1},
        {"segment longer than the file", cut, 1},
        {"not a JPEG", Bytes{0x89, 'P', 'N', 'G'}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(JpegExifOrientation(c.jpeg), c.orientation) << c.name;
}

}  // namespace
}  // namespace greyport
