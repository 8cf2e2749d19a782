#pragma once

namespace greyport {

// Which way a quarter turn goes; the window's rotate button turns
// counter-clockwise.
enum class Turn { CounterClockwise, Clockwise };

}  // namespace greyport
