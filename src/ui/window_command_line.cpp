#include "ui/window_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "conversion/crop_text.h"
#include "conversion/error_text.h"
#include "conversion/idle_settings.h"
#include "platform/current_folder.h"
#include "platform/standard_streams.h"

namespace greyport {

namespace {

constexpr int kLowestSetting = 0;
constexpr int kHighestSetting = 256;
constexpr int kMostQuarterTurns = 3;

void print(StandardStream stream, const QString& text) { WriteTo(stream, text.toLocal8Bit().toStdString()); }

int usageError(const QString& problem) {
    WriteTo(StandardStream::Error, UsageRefusalText("greyport", problem.toStdString()));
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

template <typename Choice>
QString allNames(std::span<const Choice> choices) {
    return fromView(NamesWhere(choices, [](const Choice&) { return true; }));
}

// An option naming a mode of a table.
template <typename Choice>
QCommandLineOption modeOption(const char* name, const char* help, std::span<const Choice> choices) {
    return {QString::fromLatin1(name), QStringLiteral("%1: %2.").arg(QString::fromUtf8(help), allNames(choices)),
            QStringLiteral("MODE")};
}

// The picture options of `greyport`, named and checked as greyport-cli
// convert names and checks them.
struct PictureOptions {
    QCommandLineOption stretch = modeOption("stretch", "How the picture fills the screen", StretchChoices());
    QCommandLineOption resample =
        modeOption("resample", "How each screen pixel gets its grey from the picture", ResampleChoices());
    QCommandLineOption linear{QStringLiteral("linear"),
                              QStringLiteral("With --resample area: average light intensities.")};
    QCommandLineOption dither = modeOption("dither", "How greys become the four levels", DitherChoices());
    QCommandLineOption serpentine{QStringLiteral("serpentine"),
                                  QStringLiteral("With an error-diffusion dither: every other row right to left.")};
    QCommandLineOption brightness{QStringLiteral("brightness"),
                                  QStringLiteral("0-256: the grey that becomes middle grey; higher is darker."),
                                  QStringLiteral("N")};
    QCommandLineOption contrast{QStringLiteral("contrast"),
                                QStringLiteral("0-256: 0 doubles the contrast, 256 flattens the picture."),
                                QStringLiteral("N")};
    QCommandLineOption invert{QStringLiteral("invert"), QStringLiteral("Turn the picture into its negative first.")};
    QCommandLineOption rotate{QStringLiteral("rotate"),
                              QStringLiteral("Quarter turns counter-clockwise after inverting, 0-3."),
                              QStringLiteral("N")};
    QCommandLineOption flip{QStringLiteral("flip"),
                            QStringLiteral("After turning, mirror the picture: h left to right, v top to bottom."),
                            QStringLiteral("h|v")};
    QCommandLineOption crop{QStringLiteral("crop"),
                            QStringLiteral("Lay out only this part of the picture opened first (X,Y its top-left "
                                           "pixel, W x H its size); drag, zoom or clear it in the window."),
                            QStringLiteral("X,Y,W,H")};
    QCommandLineOption autoLevels{QStringLiteral("auto-levels"),
                                  QStringLiteral("Move the sliders to the tone that spreads the picture's own "
                                                 "pixels from black to white (Picture > Auto Levels).")};
    QCommandLineOption upright{QStringLiteral("auto-orient"),
                               QStringLiteral("Turn photos upright by their EXIF orientation (the panel's \"Turn "
                                              "photos upright\").")};

    QList<QCommandLineOption> all() const {
        return {stretch, resample, linear, dither, serpentine, brightness, contrast,
                invert, rotate, flip, crop, autoLevels, upright};
    }
};

// The mode an option names, or the refusal of its value.
template <typename Choice, typename Mode>
std::optional<QString> readMode(const QCommandLineParser& parser, const QCommandLineOption& option,
                                std::span<const Choice> choices, Mode& mode) {
    if (!parser.isSet(option)) return std::nullopt;
    const std::string value = parser.value(option).toStdString();
    const auto found = std::find_if(choices.begin(), choices.end(), [&](const Choice& c) { return c.name == value; });
    if (found == choices.end())
        return QStringLiteral("--%1: must be one of %2").arg(option.names().constFirst(), allNames(choices));
    mode = found->value;
    return std::nullopt;
}

std::optional<QString> readNumber(const QCommandLineParser& parser, const QCommandLineOption& option, int lowest,
                                  int highest, int& setting) {
    if (!parser.isSet(option)) return std::nullopt;
    bool number = false;
    const QString value = parser.value(option);
    const int read = value.toInt(&number);
    if (!number || read < lowest || read > highest)
        return QStringLiteral("--%1: Value %2 not in range %3 to %4")
            .arg(option.names().constFirst(), value)
            .arg(lowest)
            .arg(highest);
    setting = read;
    return std::nullopt;
}

std::optional<QString> readSetting(const QCommandLineParser& parser, const QCommandLineOption& option, int& setting) {
    return readNumber(parser, option, kLowestSetting, kHighestSetting, setting);
}

std::optional<QString> readFlip(const QCommandLineParser& parser, const QCommandLineOption& option,
                                ReducedEdits::Flip& flip) {
    if (!parser.isSet(option)) return std::nullopt;
    const QString value = parser.value(option);
    if (value != QLatin1String("h") && value != QLatin1String("v")) return QStringLiteral("--flip: must be h or v");
    flip = value == QLatin1String("h") ? ReducedEdits::Flip::Horizontal : ReducedEdits::Flip::Vertical;
    return std::nullopt;
}

std::optional<QString> readCrop(const QCommandLineParser& parser, const QCommandLineOption& option,
                                std::optional<PixelRect>& crop) {
    if (!parser.isSet(option)) return std::nullopt;
    crop = ParseCrop(parser.value(option).toStdString());
    if (crop) return std::nullopt;
    return QStringLiteral("--crop: %1").arg(QString::fromUtf8(kCropFormRefusal.data(), kCropFormRefusal.size()));
}

// The options and the picture of `greyport [OPTIONS] [PICTURE]`, ready to parse.
class WindowCommandLine {
public:
    WindowCommandLine() {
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
        parser_.addOptions(options_.all());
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
        if (pictures > 1)
            return usageError(QStringLiteral("one PICTURE at most can be opened; %1 were given").arg(pictures));
        if (const std::optional<QString> refusal = readStart()) return usageError(*refusal);
        return std::nullopt;
    }

    const WindowStart& start() const { return start_; }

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
    std::optional<QString> readStart() {
        RenderSettings& render = start_.render;
        for (const std::optional<QString>& refusal :
             {readMode(parser_, options_.stretch, StretchChoices(), render.stretch),
              readMode(parser_, options_.resample, ResampleChoices(), render.sampling.resample),
              readMode(parser_, options_.dither, DitherChoices(), render.tone.dither),
              readSetting(parser_, options_.brightness, render.tone.brightness),
              readSetting(parser_, options_.contrast, render.tone.contrast),
              readCrop(parser_, options_.crop, render.crop),
              readNumber(parser_, options_.rotate, 0, kMostQuarterTurns, start_.edits.quarterTurns),
              readFlip(parser_, options_.flip, start_.edits.flip)})
            if (refusal) return refusal;
        start_.edits.invert = parser_.isSet(options_.invert);
        start_.autoLevels = parser_.isSet(options_.autoLevels);
        if (start_.autoLevels && (parser_.isSet(options_.brightness) || parser_.isSet(options_.contrast)))
            return QString::fromUtf8(kAutoLevelsWithToneRefusal.data(), kAutoLevelsWithToneRefusal.size());
        render.sampling.linearLight = parser_.isSet(options_.linear);
        render.tone.serpentine = parser_.isSet(options_.serpentine);
        start_.upright = parser_.isSet(options_.upright);
        const std::string idle = IdleSettingRefusal(render);
        if (!idle.empty()) return QString::fromStdString(idle);
        return std::nullopt;
    }

    QCommandLineParser parser_;
    const QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Show this help and exit.")};
    const QCommandLineOption version_{{QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Show the version and exit.")};
    const PictureOptions options_;
    WindowStart start_;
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

std::variant<WindowOpening, int> ParseWindowCommandLine(const QStringList& arguments) {
    WindowCommandLine commandLine;
    if (!commandLine.parse(arguments)) return usageError(commandLine.errorText());
    if (const std::optional<int> status = commandLine.answer()) return *status;
    return WindowOpening{commandLine.start(), commandLine.picture()};
}

}  // namespace greyport
