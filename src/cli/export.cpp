#include "cli/export.h"

#include <exception>
#include <iostream>

#include "addin/addin_reader.h"
#include "addin/save_addin.h"
#include "cli/command_line.h"
#include "raster/bitmap_png.h"
#include "conversion/error_text.h"
#include "platform/file_input.h"

namespace greyport {

int RunExport(const ExportRequest& request) {
    try {
        const MappedFile file = MappedFile::Open(request.file);
        const AddinContents contents = ReadAddin(file.bytes());
        // The pictures go to disk the same safe way as add-ins.
        SaveAddin(request.output, BitmapAsPng(contents.picture, request.scale));
        if (request.icon) SaveAddin(*request.icon, BitmapAsPng(contents.icon));
    } catch (...) {
        std::cerr << request.file << ": " << FailureText(std::current_exception()) << "\n";
        return kExitSomeFailed;
    }
    return kExitConverted;
}

}  // namespace greyport
