/*
 * Reads the requested add-ins one after another and prints each report at once as text, or gathers
 * them all into one JSON array. Failures are caught inside the loop, so one bad file does not stop
 * those after it, and a failed status is never set back.
 */
#include "cli/inspect.h"

#include <exception>
#include <iostream>

#include "cli/addin_report.h"
#include "cli/command_line.h"
#include "cli/report_json.h"
#include "cli/report_text.h"
#include "conversion/error_text.h"
#include "conversion/standard_input.h"
#include "conversion/stored_addin.h"
#include "conversion/terminal_text.h"

namespace greyport {

int RunInspect(const InspectRequest& request) {
    int status = kExitConverted;
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const std::string& file : request.files) {
        try {
            const AddinReport report = ReportOnAddin(
                file == kStandardStreamName ? StoredAddin(ReadStandardInputBytes()) : StoredAddin::Read(file),
                request.run);
            // An unsound add-in still gets its report below; only the exit status changes.
            if (!IsSound(report)) status = kExitSomeFailed;
            if (request.json)
                files.push_back(ReportAsJson(file, report));
            else
                std::cout << ReportAsText(TerminalText(file), report) << "\n";
        } catch (...) {
            status = kExitSomeFailed;
            const std::string failure = FailureText(std::current_exception());
            if (request.json)
                files.push_back(FailureAsJson(file, failure));
            else
                std::cerr << TerminalText(FileFailureLine(file, failure)) << "\n";
        }
    }
    // Failures are entries too, in request order, so standard output holds a single JSON document.
    if (request.json) std::cout << files.dump(2) << "\n";
    return status;
}

}  // namespace greyport
