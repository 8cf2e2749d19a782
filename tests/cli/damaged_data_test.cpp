// A picture whose file is cut short or whose data is damaged converts as far
// as it was read, with a warning that names the file and the row where the
// data broke, and is counted in the summary; with --strict it fails instead.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "import/jpeg_fixtures.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

constexpr int kWidth = 64;
constexpr int kHeight = 240;

// Noise, so that every row takes its share of the file and a cut half-way
// leaves about half of the rows.
std::array<std::uint8_t, 4> noise(int x, int y) {
    const auto v = static_cast<std::uint32_t>(x * 7919 + y * 104729) * 2654435761u;
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), 255};
}

Bytes firstHalf(const Bytes& file) { return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2)); }

// A sound PNG around damaged image data: bytes in the middle of its first
// image data chunk changed, the chunk's checksum made to match.
Bytes withDamagedImageData(Bytes png) {
    for (const png_bytes::Chunk& chunk : png_bytes::ChunksOf(png)) {
        if (chunk.type != "IDAT") continue;
        const std::size_t middle = chunk.offset + 8 + chunk.length / 2;
        for (std::size_t i = middle; i < middle + 50; ++i) png[i] ^= 0x55;
        png_bytes::FixCrc(png, chunk);
        break;
    }
    return png;
}

struct CutFile {
    const char* name;
    Bytes bytes;
};

std::vector<CutFile> cutFiles() {
    const Bytes png = png_bytes::MakePng(png_bytes::Recipe(kWidth, kHeight), [](int x, int y) {
        const auto c = noise(x, y);
        return std::array<int, 4>{c[0], c[1], c[2], 255};
    });
    const Bytes jpeg = testing::MakeJpeg({.width = kWidth, .height = kHeight}, noise);
    const Bytes webp = webp_bytes::EncodeWebp({.width = kWidth, .height = kHeight, .lossless = false, .alpha = false}, noise);
    return {{"damaged.png", withDamagedImageData(png)}, {"cut.jpg", firstHalf(jpeg)}, {"cut.webp", firstHalf(webp)}};
}

TEST(DamagedDataTest, ADamagedPictureConvertsWithAWarningAndFailsWhenStrict) {
    const TempFolder temp{"greyport-damaged"};
    for (const CutFile& cut : cutFiles()) {
        const std::string input = (temp.path() / cut.name).string();
        const std::string addin = fs::path(input).replace_extension(".adn").string();
        test::WriteFile(input, cut.bytes);

        const CliRun run = RunCli({"convert", input});
        EXPECT_EQ(run.status, 0) << cut.name;
        const std::string warning = input + ": warning: damaged data from row ";
        EXPECT_EQ(run.err.substr(0, warning.size()), warning) << run.err;
        EXPECT_NE(run.err.find(" of 240 on; the rows before it are kept\n1 converted, 0 failed, 1 converted with damaged "
                               "data\n"),
                  std::string::npos)
            << run.err;
        EXPECT_TRUE(fs::exists(addin)) << cut.name;
        fs::remove(addin);

        const CliRun strict = RunCli({"convert", "--strict", input});
        EXPECT_EQ(strict.status, 1) << cut.name;
        const std::string failure = input + ": Damaged data from row ";
        EXPECT_EQ(strict.err.substr(0, failure.size()), failure) << strict.err;
        EXPECT_NE(strict.err.find(" of 240 on.\n0 converted, 1 failed\n"), std::string::npos) << strict.err;
        EXPECT_FALSE(fs::exists(addin)) << cut.name;
    }
}

// Area sampling of a large picture decodes it reduced, passing over the
// scans that give only its detail. A file whose scans stop inside one of
// them (cut there with an end marker added, or an end marker written into
// its data) has lost the scans after it: it is damaged as any other.
TEST(DamagedDataTest, AFileStoppingInAScanAreaSamplingPassesOverIsDamaged) {
    const TempFolder temp{"greyport-damaged"};
    const Bytes progressive = testing::MakeJpeg({.width = 1920, .height = 960, .progressive = true}, noise);
    // The full-size component's first coefficients, and their refinement.
    for (const std::size_t scan : {std::size_t{1}, std::size_t{5}}) {
        const std::size_t middle = testing::MiddleOfScanData(progressive, scan);
        const CutFile cases[] = {
            {"cut-with-end.jpg", testing::CutWithEndMarker(progressive, middle)},
            {"end-inside.jpg", testing::WithEndMarkerAt(progressive, middle)},
        };
        for (const CutFile& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in scan " + std::to_string(scan));
            const std::string input = (temp.path() / c.name).string();
            test::WriteFile(input, c.bytes);
            const CliRun run = RunCli({"convert", "--resample", "area", "-o", (temp.path() / "out.adn").string(), input});
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, input + ": warning: damaged data from row 1 of 960 on; the rows before it are kept\n"
                                       "1 converted, 0 failed, 1 converted with damaged data\n");
            const CliRun strict = RunCli({"convert", "--strict", "--resample", "area", "-o",
                                          (temp.path() / "strict.adn").string(), input});
            EXPECT_EQ(strict.status, 1);
            EXPECT_EQ(strict.err, input + ": Damaged data from row 1 of 960 on.\n0 converted, 1 failed\n");
            EXPECT_FALSE(fs::exists(temp.path() / "strict.adn"));
        }
    }
}

// A whole file says nothing of damage.
TEST(DamagedDataTest, AWholePictureConvertsWithoutAWarning) {
    const TempFolder temp{"greyport-damaged"};
    const std::string input = (temp.path() / "whole.png").string();
    test::WriteFile(input, png_bytes::MakePng(png_bytes::Recipe(kWidth, kHeight), [](int x, int y) {
                        const auto c = noise(x, y);
                        return std::array<int, 4>{c[0], c[1], c[2], 255};
                    }));
    const CliRun run = RunCli({"convert", "--strict", input});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "1 converted, 0 failed\n");
}

}  // namespace
}  // namespace greyport
