#include <unistd.h>

#include <iostream>
#include <variant>

#include "cli/command_line.h"
#include "cli/convert.h"

namespace {

// Converts every input, reporting each failure and going on with the next.
int convertAll(const greyport::ConvertRequest& request) {
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    const std::size_t total = request.inputs.size();
    int status = greyport::kExitConverted;
    for (std::size_t i = 0; i < total; ++i) {
        const std::string& input = request.inputs[i];
        if (showProgress) std::cerr << "[" << i + 1 << "/" << total << "] " << input << "\n";
        const std::string failure = greyport::ConvertPicture(input, request);
        if (!failure.empty()) {
            std::cerr << input << ": " << failure << "\n";
            status = greyport::kExitSomeFailed;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<greyport::ConvertRequest, int> parsed = greyport::ParseCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return convertAll(std::get<greyport::ConvertRequest>(parsed));
}
