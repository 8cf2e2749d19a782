#include "ui/window_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace greyport {

namespace {

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int usageError(const QString& problem) {
    print(stderr, QStringLiteral("greyport: %1\nUsage: greyport [options] [PICTURE]\n"
                                 "Try 'greyport --help' for more information.\n")
                      .arg(problem));
    return kExitUsage;
}

// Qt names the program by the path it was started with; the help names it
// as a user types it.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
    if (at >= 0) text.replace(at, started.size(), QStringLiteral("greyport"));
    return text;
}

}  // namespace

std::variant<QString, int> ParseWindowCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Turns a picture into a four-grey picture add-in (.adn) for the organiser's\n"
                       "240 x 120 screen, with a live preview of every setting."));
    parser.addPositionalArgument(QStringLiteral("PICTURE"),
                                 QStringLiteral("A picture to open at start, as if it had been dropped on the "
                                                "window."),
                                 QStringLiteral("[PICTURE]"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help)) {
        print(stdout, helpText(parser));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("greyport %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1)
        return usageError(QStringLiteral("one PICTURE at most can be opened; %1 were given").arg(pictures.size()));
    // A drop always carries an absolute path.
    return pictures.isEmpty() ? QString() : QDir::current().absoluteFilePath(pictures.constFirst());
}

}  // namespace greyport
