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

std::string failed(const BatchFailure& failure) { return failure.picture + " \u2014 " + failure.failure; }

}  // namespace

std::string BatchSummaryText(int addins, const std::string& archive, const std::vector<BatchFailure>& failures,
                             const std::vector<std::string>& damageWarnings) {
    std::string text = made(addins, archive) + DamagedPicturesText(damageWarnings.size());
    if (!failures.empty()) {
        text += "; " + counted(failures.size(), "picture", "pictures") + " failed:";
        if (failures.size() == 1)
            text += " " + failed(failures.front());
        else
            for (const BatchFailure& failure : failures) text += "\n" + failed(failure);
    }
    for (const std::string& warning : damageWarnings) text += "\n" + warning;
    return text;
}

}  // namespace greyport
