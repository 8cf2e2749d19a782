#pragma once

#include <gtest/gtest.h>

#include <string>

#include "conversion/conversion.h"
#include "test_files.h"

namespace greyport {

// What the window writes for the picture after a drop, the given edits and
// settings, and the given texts: the bytes a conversion must match.
struct WindowSession {
    RenderSettings render;
    bool invert = false;
    int rotations = 0;
    std::string title;
    std::string description = "Greyscale Picture";

    // Leaves the screen image and the icon in the conversion.
    void run(Conversion& conversion, const std::string& picture) const {
        EXPECT_EQ(conversion.Open(picture).kind, OpenOutcome::Kind::Opened);
        if (invert) conversion.Invert();
        for (int i = 0; i < rotations; ++i) conversion.Rotate(nullptr);
        conversion.FullRender(render);
        conversion.SetTexts({title, description, ""});
    }

    test::Bytes addinOf(const std::string& picture) const {
        Conversion conversion;
        run(conversion, picture);
        return conversion.Assemble();
    }
};

}  // namespace greyport
