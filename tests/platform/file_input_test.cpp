#include "platform/file_input.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/error.h"
#include "temp_folder.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Three pages and a bit, each byte telling its place.
Bytes fileBytes() {
    Bytes bytes(3 * 4096 + 100);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

std::string written(const TempFolder& temp, const Bytes& bytes) {
    const std::string path = (temp.path() / "picture.png").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string failureOf(const auto& read) {
    try {
        read();
    } catch (const Error& e) {
        return e.what();
    }
    return "no failure";
}

// Another program cuts the file to nothing once it has been read: the
// bytes in hand stay whole. Pages mapped from the file were taken away
// with it, and the next look at them ended the process with SIGBUS.
TEST(InputFile, BytesReadStayWholeWhenTheFileIsCutAfterwards) {
    const TempFolder temp("greyport-input");
    const std::string path = written(temp, fileBytes());
    const Bytes bytes = ReadInputFile(path);
    ASSERT_EQ(truncate(path.c_str(), 0), 0);
    EXPECT_EQ(bytes, fileBytes());
}

// Cut between the open, which took the size, and the reading, as when
// another program cuts it while it is read.
TEST(InputFile, AFileCutBeforeItIsReadFailsThatRead) {
    const TempFolder temp("greyport-input");
    const std::string path = written(temp, fileBytes());
    for (const off_t left : {off_t{0}, off_t{4096}, off_t{3 * 4096 + 99}}) {
        const InputFile file = InputFile::Open(path);
        ASSERT_EQ(truncate(path.c_str(), left), 0);
        EXPECT_EQ(failureOf([&] { file.ReadAll(); }), "Stream read error") << left << " bytes left";
        written(temp, fileBytes());
    }
}

TEST(InputFile, ReadsWhatTheFileHeldWhenOpened) {
    const TempFolder temp("greyport-input");
    const std::string path = written(temp, fileBytes());
    const InputFile file = InputFile::Open(path);
    // Grown meanwhile: the size taken at the open still holds.
    std::ofstream(path, std::ios::binary | std::ios::app) << "more";
    EXPECT_EQ(file.ReadAll(), fileBytes());
    EXPECT_EQ(ReadInputFile(written(temp, {})), Bytes{});
}

}  // namespace
}  // namespace greyport
