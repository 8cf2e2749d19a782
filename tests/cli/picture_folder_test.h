#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_folder.h"
#include "test_files.h"

namespace greyport {

// A test with a temporary folder to make pictures in: each of its own size,
// so that every add-in of a batch differs.
class PictureFolderTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (temp.path() / name).string(); }

    // A picture at name (its folders made), 20 + size wide, 90 - size high.
    std::string picture(const std::string& name, int size) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        test::WriteGradientBmp(path(name), 20 + size, 90 - size);
        return path(name);
    }

    TempFolder temp{"greyport-cli-test"};
};

}  // namespace greyport
