#include "ui/app_setup.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/app_title.h"

namespace greyport {

void SetUpApplication(QApplication& app) {
    app.setApplicationName(kAppTitle);
    app.setApplicationDisplayName(kAppTitle);
    // The window is laid out in fixed pixels; one style on every desktop
    // keeps each caption inside its control.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace greyport
