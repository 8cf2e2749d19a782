#include <QApplication>
#include <QTimer>

#include <optional>
#include <variant>

#include "platform/interrupt_cleanup.h"
#include "platform/standard_streams.h"
#include "ui/app_setup.h"
#include "ui/display_check.h"
#include "ui/settings_store.h"
#include "ui/tform1.h"
#include "ui/window_command_line.h"
#include "ui/window_memory.h"

// greyport [OPTIONS] [PICTURE]: the window, its controls set by the options,
// with the picture handled as if it had been dropped on it.
int main(int argc, char* argv[]) {
    if (const std::optional<int> status = greyport::AnswerWithoutWindow(argc, argv)) return *status;
    greyport::RemoveTemporariesOnInterrupt();
    greyport::TellWhenNoDisplay();
    QApplication app(argc, argv);
    greyport::WindowSystemStarted();
    greyport::SetUpApplication(app);
    greyport::SettingsStore store(greyport::SettingsStore::DefaultPath(), greyport::WindowMemoryKeys());
    const greyport::WindowMemory memory = greyport::RecallWindow(store);
    const auto parsed =
        greyport::ParseWindowCommandLine(QApplication::arguments(), greyport::RememberedStart(memory));
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    const greyport::WindowOpening& opening = std::get<greyport::WindowOpening>(parsed);
    if (!opening.warning.empty()) greyport::WriteTo(greyport::StandardStream::Error, opening.warning);
    greyport::TForm1 form1(opening.start, memory);
    form1.show();
    form1.keepMemoryIn(store);
    const std::string picture = opening.picture.toStdString();
    if (!picture.empty()) QTimer::singleShot(0, &form1, [&form1, picture] { form1.WMDropFiles(picture); });
    const int status = QApplication::exec();
    // What changed was written as it changed; once more at a normal close
    // for what changed on no path that writes (a picture that failed to
    // open still names the chooser's folder).
    greyport::KeepWindow(store, form1.memory());
    return status;
}
