#include "cli/export.h"

#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "conversion/error_text.h"
#include "conversion/stored_addin.h"

namespace greyport {

int RunExport(const ExportRequest& request) {
    try {
        const StoredAddin addin = StoredAddin::Read(request.file);
        addin.SavePreviewPng(request.output, request.scale);
        if (request.icon) addin.SaveIconPng(*request.icon);
    } catch (...) {
        std::cerr << request.file << ": " << FailureText(std::current_exception()) << "\n";
        return kExitSomeFailed;
    }
    return kExitConverted;
}

}  // namespace greyport
