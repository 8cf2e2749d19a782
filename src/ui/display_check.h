#pragma once

namespace greyport {

// Qt's window system cannot start without a display, and then says so in
// words meant for an installer ("… Reinstalling the application may fix
// this problem.") and aborts. Called before the application is made, this
// tells the user in a line of Greyport's own, and only that line, when
// there is no display to open or the one named does not answer, and ends
// the program with status 1, not an abort. What Qt says while it starts is
// held until WindowSystemStarted.
void TellWhenNoDisplay();

// The application is made: Qt's held messages are written as Qt would have
// written them, and from now on pass straight through.
void WindowSystemStarted();

}  // namespace greyport
