/*
 * Checks a batch's names before the work and words its result after it, reading both from
 * JavaScript lists. BatchSummary takes the objects ConvertForBatch returns, so the keys "name",
 * "failure" and "damage" must match there.
 */
#include "web/page_batch.h"

#include <map>
#include <vector>

#include "conversion/batch_summary.h"
#include "conversion/error_text.h"
#include "conversion/picture_files.h"

namespace greyport {

std::string BatchClash(const emscripten::val& names) {
    std::map<std::string, std::string> pictureOf;
    const unsigned count = names["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        // emplace leaves an existing entry alone, so on a clash earlier is the first picture that
        // would make this add-in and name the second. The search stops at the first clash.
        const auto [earlier, added] = pictureOf.emplace(ProposedAddin(name), name);
        if (!added) return ErrorBoxText(BothWriteText(earlier->second, name, earlier->first));
    }
    return {};
}

std::string BatchSummary(const emscripten::val& converted, const std::string& archive) {
    int addins = 0;
    std::vector<BatchFailure> failures;
    std::vector<std::string> damageWarnings;
    const unsigned count = converted["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const emscripten::val one = converted[i];
        // A key that was not set reads as undefined. Damage is looked at apart from failure, as a
        // damaged picture can still become an add-in.
        if (one["failure"].isUndefined()) ++addins;
        else failures.push_back({one["name"].as<std::string>(), one["failure"].as<std::string>()});
        if (!one["damage"].isUndefined()) damageWarnings.push_back(one["damage"].as<std::string>());
    }
    return BatchSummaryText(addins, archive, failures, damageWarnings);
}

}  // namespace greyport
