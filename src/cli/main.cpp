/*
 * Parses the command line, hands the request to the function that runs it and returns its status,
 * once standard output has been flushed.
 */
#include <exception>
#include <iostream>
#include <variant>

#include "cli/calibration.h"
#include "cli/command_line.h"
#include "cli/convert_batch.h"
#include "cli/export.h"
#include "cli/inspect.h"
#include "conversion/error_text.h"
#include "platform/interrupt_cleanup.h"
#include "platform/standard_streams.h"

namespace {

// One overload for each alternative of ParsedCommandLine; the int is the status of a run that
// parsing already finished.
struct Dispatch {
    int operator()(int status) const { return status; }
    int operator()(const greyport::ConvertRequest& request) const { return greyport::RunConvert(request); }
    int operator()(const greyport::InspectRequest& request) const { return greyport::RunInspect(request); }
    int operator()(const greyport::ExportRequest& request) const { return greyport::RunExport(request); }
    int operator()(const greyport::CalibrationRequest& request) const { return greyport::RunCalibration(request); }
};

}  // namespace

int main(int argc, char** argv) {
    greyport::RemoveTemporariesOnInterrupt();
    const int status = std::visit(Dispatch{}, greyport::ParseCommandLine(argc, argv));
    // A report that could not be written is a failure, whatever the run was.
    try {
        // Flushed here rather than at exit, while a failure can still change the status.
        greyport::FlushStandardOutput();
    } catch (...) {
        std::cerr << greyport::StandardOutputFailureText(std::current_exception()) << "\n";
        // Only a success is turned into a failure: 0 becomes 1, while the status of a refused
        // command line is kept.
        return status == greyport::kExitConverted ? greyport::kExitSomeFailed : status;
    }
    return status;
}
