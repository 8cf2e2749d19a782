#include <QApplication>
#include <QTimer>

#include <optional>
#include <variant>

#include "platform/interrupt_cleanup.h"
#include "ui/app_setup.h"
#include "ui/tform1.h"
#include "ui/window_command_line.h"

// greyport [PICTURE]: the window, with the picture handled as if it had been
// dropped on it.
int main(int argc, char* argv[]) {
    if (const std::optional<int> status = greyport::AnswerWithoutWindow(argc, argv)) return *status;
    greyport::RemoveTemporariesOnInterrupt();
    QApplication app(argc, argv);
    greyport::SetUpApplication(app);
    const std::variant<QString, int> parsed = greyport::ParseWindowCommandLine(QApplication::arguments());
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    greyport::TForm1 form1;
    form1.show();
    const std::string picture = std::get<QString>(parsed).toStdString();
    if (!picture.empty()) QTimer::singleShot(0, &form1, [&form1, picture] { form1.WMDropFiles(picture); });
    return QApplication::exec();
}
