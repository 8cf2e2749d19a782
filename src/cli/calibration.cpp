/*
 * Builds one calibration add-in and writes it to the path the request names. RunCalibration first
 * asks refusalFor about the path, then prints a warning for greys given, and last builds and
 * writes, so a refused run touches no file.
 */
#include "cli/calibration.h"

#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "conversion/calibration_addin.h"
#include "conversion/error_text.h"
#include "conversion/output_files.h"
#include "conversion/picture_files.h"
#include "conversion/screen_greys_text.h"
#include "conversion/terminal_text.h"
#include "platform/paths.h"

namespace greyport {

namespace {

// Why the add-in may not be written where the request names: empty when it may.
std::string refusalFor(const std::string& output) {
    if (IsFolder(output)) return NotAFileText(output);
    if (IsPictureFile(output) && !IsAddinFile(output)) return AddinNamedAsPictureText(output);
    if (!MayReplace(output, OutputKind::Addin)) return CalibrationWouldWriteOverText(output);
    return {};
}

// At most one of fine and check is set by the command line; with neither, the coarse add-in is
// built, from default greys.
std::vector<std::uint8_t> addinFor(const CalibrationRequest& request) {
    if (request.fine) return CalibrationAddinOf(CalibrationKind::Fine, *request.fine);
    if (request.check) return CalibrationAddinOf(CalibrationKind::Check, *request.check);
    return CalibrationAddinOf(CalibrationKind::Coarse, {});
}

}  // namespace

int RunCalibration(const CalibrationRequest& request) {
    if (const std::string refusal = refusalFor(request.output); !refusal.empty())
        return RefuseCommandLine(refusal, "calibration");
    for (const std::optional<ScreenGreys>& greys : {request.fine, request.check})
        if (greys) PrintWarnings({CloseGreysWarning(*greys)});
    // addinFor runs inside the try as well, so a failure while building is reported under the
    // output's name and gives status 1.
    try {
        WriteOutput(request.output, addinFor(request), OutputKind::Addin);
    } catch (...) {
        std::cerr << TerminalText(WriteFailureText(request.output, std::current_exception())) << "\n";
        return kExitSomeFailed;
    }
    return kExitConverted;
}

}  // namespace greyport
