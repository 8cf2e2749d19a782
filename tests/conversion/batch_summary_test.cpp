/*
 * Checks the closing message of a batch conversion as one whole string, so wording, punctuation
 * and line breaks all count. A table gives the number of add-ins made, the failures and the damage
 * warnings, and a single loop passes each row to BatchSummaryText with the same archive name. A
 * mismatch is reported under the name of its row, and the remaining rows still run.
 */
#include "conversion/batch_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace greyport {
namespace {

struct SummaryCase {
    const char* name;
    int addins;
    std::vector<BatchFailure> failures;
    const char* shown;
    // Empty by default, so that rows without damaged pictures can leave it out.
    std::vector<std::string> damageWarnings = {};
};

// The counts in the singular and the plural, one failure on the line and
// several each on its own, and a batch of which nothing was made.
TEST(BatchSummaryTextTest, TellsWhatTheBatchMadeAndWhatFailed) {
    // In the last row the single warning yields "1 converted with damaged data" after the count of
    // 2 add-ins, and its full text comes last, on its own line after the failure.
    const SummaryCase cases[] = {
        {"all made", 5, {}, "5 add-ins in add-ins.zip"},
        {"one made", 1, {}, "1 add-in in add-ins.zip"},
        {"one failed",
         5,
         {{"notes.txt", "Unknown file type."}},
         "5 add-ins in add-ins.zip; 1 picture failed: notes.txt \u2014 Unknown file type."},
        {"several failed",
         2,
         {{"a.gif", "Invalid GIF signature."}, {"b.png", "File access denied."}},
         "2 add-ins in add-ins.zip; 2 pictures failed:\na.gif \u2014 Invalid GIF signature.\n"
         "b.png \u2014 File access denied."},
        {"none made",
         0,
         {{"a.gif", "Invalid GIF signature."}, {"b.png", "File access denied."}},
         "No add-in made; 2 pictures failed:\na.gif \u2014 Invalid GIF signature.\nb.png \u2014 File access denied."},
        {"damaged and failed",
         2,
         {{"a.gif", "Invalid GIF signature."}},
         "2 add-ins in add-ins.zip, 1 converted with damaged data; 1 picture failed: a.gif \u2014 Invalid GIF "
         "signature.\ncut.jpg: warning: damaged data from row 9 of 30 on; the rows before it are kept",
         {"cut.jpg: warning: damaged data from row 9 of 30 on; the rows before it are kept"}},
    };
    for (const SummaryCase& c : cases)
        EXPECT_EQ(BatchSummaryText(c.addins, "add-ins.zip", c.failures, c.damageWarnings), c.shown) << c.name;
}

}  // namespace
}  // namespace greyport
