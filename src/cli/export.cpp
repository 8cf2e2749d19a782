#include "cli/export.h"

#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "conversion/error_text.h"
#include "conversion/output_files.h"
#include "conversion/stored_addin.h"
#include "conversion/terminal_text.h"
#include "platform/paths.h"

namespace greyport {

namespace {

// Why a picture of the request may not be written where it names: over the
// add-in it is made from, or over a file of the user's. Empty when it may.
std::string refusalFor(const ExportRequest& request, const std::string& output) {
    if (FileIdentity(output) == FileIdentity(request.file)) return OwnInputText(output);
    if (IsFolder(output)) return NotAFileText(output);
    if (!MayReplace(output, OutputKind::Picture)) return WouldWriteOverText(request.file, output, OutputKind::Picture);
    return {};
}

}  // namespace

// A failed write names its file rather than blaming the add-in read.
int RunExport(const ExportRequest& request) {
    for (const std::string* output : {&request.output, request.icon ? &*request.icon : nullptr}) {
        if (output == nullptr) continue;
        if (const std::string refusal = refusalFor(request, *output); !refusal.empty())
            return RefuseCommandLine(refusal, "export");
    }
    WarnOfCloseGreys(request.greys);
    const std::string* writing = nullptr;
    try {
        const StoredAddin addin = StoredAddin::Read(request.file);
        writing = &request.output;
        WriteOutput(request.output,
                    request.screenLook ? addin.LookPng(request.scale, request.greys, request.look)
                                       : addin.PreviewPng(request.scale, request.greys),
                    OutputKind::Picture);
        writing = request.icon ? &*request.icon : nullptr;
        if (request.icon) WriteOutput(*request.icon, addin.IconPng(), OutputKind::Picture);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        const std::string text = writing ? WriteFailureText(*writing, failure) : FailureText(failure);
        std::cerr << TerminalText(FileFailureLine(request.file, text)) << "\n";
        return kExitSomeFailed;
    }
    return kExitConverted;
}

}  // namespace greyport
