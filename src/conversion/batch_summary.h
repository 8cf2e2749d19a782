#pragma once

#include <string>
#include <vector>

namespace greyport {

// A picture of a batch that failed, with the text FailureText words for it.
struct BatchFailure {
    std::string picture;
    std::string failure;
};

// What a batch gathered into one archive made, for a front end to show when
// it is done: how many add-ins went into the archive and how many of them
// from damaged data, then each picture that failed with its reason, one a
// line when there are several, then the warning for each picture of
// damaged data (DamagedDataWarningText), one a line:
//   5 add-ins in add-ins.zip; 1 picture failed: notes.txt — Unknown file type.
std::string BatchSummaryText(int addins, const std::string& archive, const std::vector<BatchFailure>& failures,
                             const std::vector<std::string>& damageWarnings = {});

}  // namespace greyport
