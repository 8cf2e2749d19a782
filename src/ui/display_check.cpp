#include "ui/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "conversion/error_text.h"
#include "platform/standard_streams.h"

namespace greyport {

namespace {

QtMessageHandler qtHandler = nullptr;

// What Qt says while its window system starts is held back: when the start
// fails, its words are for an installer and only Greyport's own line is
// told; when it succeeds, they are passed on as Qt would have written them.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::mutex heldMutex;
std::vector<HeldMessage> held;
bool holding = false;

// Qt's only fatal message before the window opens is that its window system
// could not start; after it, nothing of the program can run.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        WriteTo(StandardStream::Error, kNoDisplayText);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    if (!holding) return qtHandler(type, context, message);
    held.push_back({type, context.category ? context.category : "", message});
}

// Qt goes to the X server unless told to use another platform, and finds
// it through DISPLAY.
bool noDisplayToOpen() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return (platform.isEmpty() || platform.startsWith("xcb")) && qEnvironmentVariableIsEmpty("DISPLAY");
}

}  // namespace

void TellWhenNoDisplay() {
    if (noDisplayToOpen()) {
        WriteTo(StandardStream::Error, kNoDisplayText);
        std::_Exit(1);
    }
    holding = true;
    qtHandler = qInstallMessageHandler(onMessage);
}

void WindowSystemStarted() {
    const std::lock_guard lock(heldMutex);
    holding = false;
    for (const HeldMessage& message : held) {
        const QByteArray category = QByteArray::fromStdString(message.category);
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        qtHandler(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace greyport
