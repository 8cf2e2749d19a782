#include "platform/file_input.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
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
    const FileContents contents = ReadFileContents(path);
    ASSERT_EQ(truncate(path.c_str(), 0), 0);
    EXPECT_EQ(Bytes(contents.bytes().begin(), contents.bytes().end()), fileBytes());
}

// Cut between the open, which took the size, and the reading, as when
// another program cuts it while it is read.
TEST(InputFile, AFileCutBeforeItIsReadFailsThatRead) {
    const TempFolder temp("greyport-input");
    const std::string path = written(temp, fileBytes());
    for (const off_t left : {off_t{0}, off_t{4096}, off_t{3 * 4096 + 99}}) {
        const InputFile file = InputFile::Open(path);
        ASSERT_EQ(truncate(path.c_str(), left), 0);
        EXPECT_EQ(failureOf([&] { file.Read(); }), "Stream read error") << left << " bytes left";
        written(temp, fileBytes());
    }
}

Bytes bytesOf(const FileContents& contents) { return Bytes(contents.bytes().begin(), contents.bytes().end()); }

TEST(InputFile, ReadsWhatTheFileHeldWhenOpened) {
    const TempFolder temp("greyport-input");
    const std::string path = written(temp, fileBytes());
    const InputFile file = InputFile::Open(path);
    // Grown meanwhile: the size taken at the open still holds.
    std::ofstream(path, std::ios::binary | std::ios::app) << "more";
    EXPECT_EQ(bytesOf(file.Read()), fileBytes());
    EXPECT_EQ(bytesOf(ReadFileContents(written(temp, {}))), Bytes{});
}

// Data, a hole of a megabyte, data, and a hole to the end: the holes read
// as zeros.
TEST(InputFile, ReadsTheHolesOfASparseFileAsZeros) {
    const TempFolder temp("greyport-input");
    const std::string path = written(temp, fileBytes());
    constexpr std::size_t kSecondData = (1 << 20) + 3 * 4096, kEnd = kSecondData + 8192;
    {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(kSecondData);
        file.write("data", 4);
    }
    ASSERT_EQ(truncate(path.c_str(), kEnd), 0);
    Bytes expected = fileBytes();
    expected.resize(kEnd);
    std::copy_n("data", 4, expected.begin() + kSecondData);
    EXPECT_EQ(bytesOf(ReadFileContents(path)), expected);
}

}  // namespace
}  // namespace greyport
