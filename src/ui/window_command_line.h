#pragma once

#include <optional>
#include <string>
#include <variant>

#include <QString>
#include <QStringList>

#include "conversion/picture_command.h"
#include "conversion/setting_rows.h"

namespace greyport {

// What `greyport [OPTIONS] [PICTURE]` asks of the window: the settings to
// open with, set on the controls as if the user had chosen them (the edits,
// the crop, auto levels and the texts made on the first picture opened),
// and the absolute path of the picture to open first (empty for none).
struct WindowOpening {
    PictureCommand start;
    QString picture;
    // What to say on standard error before the window opens: the warnings
    // the settings it starts with are taken with (CommandWarnings), a line
    // each; empty for none.
    std::string warning;
};

// The opening, or, once --help, --version or a usage error has been
// printed, the status to exit with. The picture options are those of
// greyport-cli convert, from the same rows.
// The options are read over remembered, the settings kept from the last
// run, so that those given win.
std::variant<WindowOpening, int> ParseWindowCommandLine(const QStringList& arguments,
                                                        const PictureCommand& remembered = FreshCommand());

// Help, the version and a usage error that needs no knowledge of Qt's own
// window options, answered before the window's application starts so that
// they work without a display: the status to exit with, or nothing when the
// window's application is to start and parse the command line itself.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

}  // namespace greyport
