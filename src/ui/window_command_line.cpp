#include "ui/window_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <optional>
#include <string>

#include "conversion/error_text.h"
#include "conversion/setting_rows.h"
#include "platform/current_folder.h"
#include "platform/standard_streams.h"

namespace greyport {

namespace {

void print(StandardStream stream, const QString& text) { WriteTo(stream, text.toLocal8Bit().toStdString()); }

int usageError(const std::string& problem) {
    WriteTo(StandardStream::Error, UsageRefusalText("greyport", problem));
    return kExitUsage;
}

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

// The picture options of greyport-cli convert, from their rows: the window
// opens with them set.
QList<QCommandLineOption> pictureOptions() {
    QList<QCommandLineOption> options;
    for (const SettingRow& row : SettingRows()) {
        const QString name = fromView(row.option.substr(2));
        const QString help = QString::fromStdString(HelpOf(row) + ".");
        options.append(row.valueName.empty() ? QCommandLineOption(name, help)
                                             : QCommandLineOption(name, help, fromView(row.valueName)));
    }
    return options;
}

// The options and the picture of `greyport [OPTIONS] [PICTURE]`, ready to parse.
class WindowCommandLine {
public:
    explicit WindowCommandLine(const PictureCommand& remembered = FreshCommand()) : start_(remembered) {
        parser_.setApplicationDescription(
            QStringLiteral("Turns a picture into a four-grey picture add-in (.adn) for the organiser's\n"
                           "240 x 120 screen, with a live preview of every setting. The picture options\n"
                           "set the window's controls as if they had been chosen in it."));
        parser_.addPositionalArgument(QStringLiteral("PICTURE"),
                                      QStringLiteral("A picture to open at start, as if it had been dropped on the "
                                                     "window."),
                                      QStringLiteral("[PICTURE]"));
        parser_.addOption(help_);
        parser_.addOption(version_);
        parser_.addOptions(pictureOptions());
    }

    bool parse(const QStringList& arguments) { return parser_.parse(arguments); }
    QString errorText() const { return parser_.errorText(); }

    // The status to exit with once help, the version or a usage error has
    // been printed; nothing when the window is to open.
    std::optional<int> answer() {
        if (parser_.isSet(help_)) {
            print(StandardStream::Output, helpText(parser_));
            return 0;
        }
        if (parser_.isSet(version_)) {
            print(StandardStream::Output, QStringLiteral("greyport %1\n").arg(QCoreApplication::applicationVersion()));
            return 0;
        }
        const qsizetype pictures = parser_.positionalArguments().size();
        if (pictures > 1) return usageError(PicturesToOpenText(static_cast<std::size_t>(pictures)));
        if (const std::string refusal = readStart(); !refusal.empty()) return usageError(refusal);
        return std::nullopt;
    }

    const PictureCommand& start() const { return start_; }

    // A drop always carries an absolute path; the picture stays as given only
    // when the system cannot tell the folder it starts from.
    QString picture() const {
        const QStringList pictures = parser_.positionalArguments();
        if (pictures.isEmpty()) return {};
        const QByteArray folder = QByteArray::fromStdString(CurrentFolder());
        if (folder.isEmpty()) return pictures.constFirst();
        return QDir(QFile::decodeName(folder)).absoluteFilePath(pictures.constFirst());
    }

private:
    // Each picture option given, in the order of the rows, read through its
    // row; then the command as a whole. The first refusal, or empty.
    std::string readStart() {
        for (const SettingRow& row : SettingRows()) {
            const QString name = fromView(row.option.substr(2));
            if (!parser_.isSet(name)) continue;
            const std::string value = row.valueName.empty() ? std::string() : parser_.value(name).toStdString();
            if (std::string refusal = ReadOption(row, value, start_); !refusal.empty()) return refusal;
        }
        return CommandRefusal(start_);
    }

    QCommandLineParser parser_;
    const QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Show this help and exit.")};
    const QCommandLineOption version_{{QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Show the version and exit.")};
    PictureCommand start_;
};

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(GREYPORT_VERSION));
    WindowCommandLine commandLine;
    // An option this parser does not know may be one of Qt's own window
    // options, which only the window's application takes out.
    if (!commandLine.parse(QCoreApplication::arguments())) return std::nullopt;
    return commandLine.answer();
}

std::variant<WindowOpening, int> ParseWindowCommandLine(const QStringList& arguments,
                                                        const PictureCommand& remembered) {
    WindowCommandLine commandLine(remembered);
    if (!commandLine.parse(arguments)) return usageError(commandLine.errorText().toStdString());
    if (const std::optional<int> status = commandLine.answer()) return *status;
    const PictureCommand& start = commandLine.start();
    std::string warnings;
    for (const std::string& warning : CommandWarnings(start)) warnings += ProgramWarningText("greyport", warning);
    return WindowOpening{start, commandLine.picture(), warnings};
}

}  // namespace greyport
