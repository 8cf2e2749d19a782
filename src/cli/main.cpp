#include <variant>

#include "cli/command_line.h"
#include "cli/convert_batch.h"
#include "cli/export.h"
#include "cli/inspect.h"
#include "platform/interrupt_cleanup.h"

namespace {

struct Dispatch {
    int operator()(int status) const { return status; }
    int operator()(const greyport::ConvertRequest& request) const { return greyport::RunConvert(request); }
    int operator()(const greyport::InspectRequest& request) const { return greyport::RunInspect(request); }
    int operator()(const greyport::ExportRequest& request) const { return greyport::RunExport(request); }
};

}  // namespace

int main(int argc, char** argv) {
    greyport::RemoveTemporariesOnInterrupt();
    return std::visit(Dispatch{}, greyport::ParseCommandLine(argc, argv));
}
