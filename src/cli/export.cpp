#include "cli/export.h"

#include <exception>
#include <iostream>

#include "addin/addin_reader.h"
#include "platform/replace_file.h"
#include "cli/command_line.h"
#include "raster/bitmap_png.h"
#include "conversion/error_text.h"
#include "platform/file_input.h"

namespace greyport {

int RunExport(const ExportRequest& request) {
    try {
        const AddinContents contents = ReadAddin(ReadFileContents(request.file).bytes());
        // The pictures go to disk the same safe way as add-ins.
        ReplaceFile(request.output, BitmapAsPng(contents.picture, request.scale));
        if (request.icon) ReplaceFile(*request.icon, BitmapAsPng(contents.icon));
    } catch (...) {
        std::cerr << request.file << ": " << FailureText(std::current_exception()) << "\n";
        return kExitSomeFailed;
    }
    return kExitConverted;
}

}  // namespace greyport
