#include "ui/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

#include "conversion/error_text.h"
#include "platform/standard_streams.h"

namespace greyport {

namespace {

QtMessageHandler qtHandler = nullptr;
bool told = false;

void tellOnce() {
    if (told) return;
    told = true;
    WriteTo(StandardStream::Error, kNoDisplayText);
}

// Qt's only fatal message before the window opens is that its window system
// could not start; after it, nothing of the program can run.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) return qtHandler(type, context, message);
    tellOnce();
    WriteTo(StandardStream::Error, (qFormatLogMessage(type, context, message) + QLatin1Char('\n')).toStdString());
    std::_Exit(1);
}

// Qt goes to the X server unless told to use another platform, and finds
// it through DISPLAY.
bool noDisplayToOpen() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return (platform.isEmpty() || platform.startsWith("xcb")) && qEnvironmentVariableIsEmpty("DISPLAY");
}

}  // namespace

void TellWhenNoDisplay() {
    if (noDisplayToOpen()) tellOnce();
    qtHandler = qInstallMessageHandler(onMessage);
}

}  // namespace greyport
