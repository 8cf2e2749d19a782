#include "ui/app_setup.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/app_title.h"

namespace greyport {

void SetUpApplication(QApplication& app) {
    app.setApplicationName(kAppTitle);
    app.setApplicationDisplayName(kAppTitle);
    app.setApplicationVersion(QStringLiteral(GREYPORT_VERSION));
    // The desktop matches the window to its launcher and icon by this name.
    app.setDesktopFileName(QStringLiteral("org.greyport.greyport"));
    // The window is laid out in fixed pixels; one style on every desktop
    // keeps each caption inside its control.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace greyport
