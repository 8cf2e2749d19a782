#pragma once

#include <array>

namespace greyport {

inline constexpr int kEyeFilterReach = 5;
inline constexpr std::array<std::array<int, kEyeFilterReach + 1>, kEyeFilterReach + 1> kEyeFilter = {{
    {428, 240, 81, 31, 15, 8},
    {240, 154, 64, 27, 13, 7},
    {81, 64, 36, 19, 11, 6},
    {31, 27, 19, 12, 8, 5},
    {15, 13, 11, 8, 6, 4},
    {8, 7, 6, 5, 4, 3},
}};

}  // namespace greyport
