#include "ui/app_icon.h"

namespace greyport {

QIcon AppIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/greyport/greyport-16.xpm"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/greyport/greyport-32.xpm"), QSize(32, 32));
    return icon;
}

}  // namespace greyport
