#include "cli/export.h"

#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "conversion/error_text.h"
#include "conversion/stored_addin.h"
#include "conversion/terminal_text.h"

namespace greyport {

// A failed write names its file rather than blaming the add-in read.
int RunExport(const ExportRequest& request) {
    const std::string* writing = nullptr;
    try {
        const StoredAddin addin = StoredAddin::Read(request.file);
        writing = &request.output;
        addin.SavePreviewPng(request.output, request.scale);
        writing = request.icon ? &*request.icon : nullptr;
        if (request.icon) addin.SaveIconPng(*request.icon);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        const std::string text = writing ? WriteFailureText(*writing, failure) : FailureText(failure);
        std::cerr << TerminalText(request.file + ": " + text) << "\n";
        return kExitSomeFailed;
    }
    return kExitConverted;
}

}  // namespace greyport
