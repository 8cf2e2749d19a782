#pragma once

namespace greyport {

// Qt's window system cannot start without a display, and then says so in
// words meant for an installer ("… Reinstalling the application may fix
// this problem.") and aborts. Called before the application is made, this
// tells the user in a line of Greyport's own when there is no display to
// open (before Qt's message), and has Qt's fatal message end the program
// with status 1, not an abort. It has no effect once a display is open.
void TellWhenNoDisplay();

}  // namespace greyport
