/*
 * Builds the icon from seven square PNG files held in the program's resources.
 */
#include "ui/app_icon.h"

namespace greyport {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/greyport/greyport-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace greyport
