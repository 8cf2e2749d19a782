#include "cli/export.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <utility>

#include "cli/command_line.h"
#include "conversion/error_text.h"
#include "conversion/output_files.h"
#include "conversion/picture_files.h"
#include "conversion/setting_rows.h"
#include "conversion/standard_input.h"
#include "conversion/stored_addin.h"
#include "conversion/terminal_text.h"
#include "platform/paths.h"
#include "platform/standard_streams.h"
#include "platform/terminal.h"

namespace greyport {

namespace {

// Why a picture of the request may not be written where its option names:
// over the add-in it is made from, over a file of the user's, under a name
// that is not a PNG's, or (-o -) to standard output that is a terminal.
// Empty when it may.
std::string refusalFor(const ExportRequest& request, std::string_view option, const std::string& output) {
    if (option == "-o" && output == kStandardStreamName)
        return IsTerminal(StandardStream::Output) ? TerminalOutputText("PNG") : std::string();
    if (FileIdentity(output) == FileIdentity(request.file)) return OwnInputText(output);
    if (IsFolder(output)) return NotAFileText(output);
    if (!MayReplace(output, OutputKind::Picture)) return WouldWriteOverText(request.file, output, OutputKind::Picture);
    if (!IsPngFile(output)) return PictureNotNamedAsPngText(option, output);
    return {};
}

}  // namespace

// A failed write names its file rather than blaming the add-in read.
int RunExport(const ExportRequest& request) {
    const std::pair<std::string_view, const std::string*> outputs[] = {
        {"-o", &request.output}, {"--icon", request.icon ? &*request.icon : nullptr}};
    for (const auto& [option, output] : outputs) {
        if (output == nullptr) continue;
        if (const std::string refusal = refusalFor(request, option, *output); !refusal.empty())
            return RefuseCommandLine(refusal, "export");
    }
    PrintWarnings(CommandWarnings(request.screen));
    const std::string* writing = nullptr;
    try {
        const StoredAddin addin = request.file == kStandardStreamName ? StoredAddin(ReadStandardInputBytes())
                                                                       : StoredAddin::Read(request.file);
        writing = &request.output;
        const std::vector<std::uint8_t> png =
            request.screenLook ? addin.LookPng(request.scale, request.screen.render, request.look)
                               : addin.PreviewPng(request.scale, request.screen.render);
        if (request.output == kStandardStreamName)
            WriteTo(StandardStream::Output, {reinterpret_cast<const char*>(png.data()), png.size()});
        else
            WriteOutput(request.output, png, OutputKind::Picture);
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
