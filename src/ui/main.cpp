#include <QApplication>
#include <QDir>
#include <QTimer>

#include "ui/app_setup.h"
#include "ui/tform1.h"

// greyport [PICTURE]: the window, with the picture handled as if it had been
// dropped on it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    greyport::SetUpApplication(app);

    greyport::TForm1 form1;
    form1.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        // A drop always carries an absolute path.
        const std::string picture = QDir::current().absoluteFilePath(arguments.at(1)).toStdString();
        QTimer::singleShot(0, &form1, [&form1, picture] { form1.WMDropFiles(picture); });
    }
    return QApplication::exec();
}
