#include "conversion/batch_summary.h"

#include "conversion/error_text.h"

namespace greyport {

namespace {

std::string counted(std::size_t count, const char* one, const char* several) {
    return std::to_string(count) + " " + (count == 1 ? one : several);
}

std::string made(int addins, const std::string& archive) {
    if (addins == 0) return "No add-in made";
    return counted(static_cast<std::size_t>(addins), "add-in", "add-ins") + " in " + archive;
}

}  // namespace

std::string BatchSummaryText(int addins, const std::string& archive, const std::vector<BatchFailure>& failures,
                             const std::vector<std::string>& damageWarnings) {
    // Appended a piece at a time: GCC 12 at -O3 warns falsely (-Wrestrict)
    // of a literal joined to a std::string in one expression.
    std::string text = made(addins, archive);
    text += DamagedPicturesText(damageWarnings.size());
    if (!failures.empty()) {
        text.append("; ").append(counted(failures.size(), "picture", "pictures")).append(" failed:");
        // One failure on the line, several each on a line of its own.
        for (const BatchFailure& failure : failures)
            text.append(failures.size() == 1 ? " " : "\n")
                .append(failure.picture)
                .append(" \u2014 ")
                .append(failure.failure);
    }
    for (const std::string& warning : damageWarnings) text.append("\n").append(warning);
    return text;
}

}  // namespace greyport
