#pragma once

class QApplication;

namespace greyport {

// The application's title and look, set once before the window is made.
void SetUpApplication(QApplication& app);

}  // namespace greyport
