/*
 * Drops characters with codes below 32 and moves the cursor to match.
 */
#include "ui/control_text_filter.h"

namespace greyport {

QValidator::State ControlTextFilter::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (input[i].unicode() < 32) continue;
        kept.append(input[i]);
        // For "a", tab, "b" with the cursor at 2, "ab" is kept and the cursor lands at 1.
        if (i < pos) ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}

}  // namespace greyport
