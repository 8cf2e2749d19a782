#include <variant>

#include "cli/command_line.h"
#include "cli/convert_batch.h"

namespace {

struct Dispatch {
    int operator()(int status) const { return status; }
    int operator()(const greyport::ConvertRequest& request) const { return greyport::RunConvert(request); }
};

}  // namespace

int main(int argc, char** argv) { return std::visit(Dispatch{}, greyport::ParseCommandLine(argc, argv)); }
