/*
 * Rebuilds the text one whole character at a time from those that pass the destination's rule,
 * counting what is kept before the cursor so that it stays between the same neighbours.
 */
#include "ui/edit_text_filter.h"

#include "conversion/addin_text_rule.h"

namespace greyport {

bool EditTextFilter::keeps(char32_t c) const { return text_ == Text::Path ? c >= 32 : Storable(c); }

QValidator::State EditTextFilter::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size();) {
        // A character outside the basic plane takes two code units, kept or
        // removed together.
        const bool pair = input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
        const int units = pair ? 2 : 1;
        // A surrogate without its partner is judged alone by its own code.
        const char32_t c = pair ? QChar::surrogateToUcs4(input[i], input[i + 1]) : input[i].unicode();
        if (keeps(c)) {
            kept.append(input.mid(i, units));
            // Counted in code units, as pos is: a kept pair before the cursor adds 2.
            if (i < pos) keptBeforeCursor += units;
        }
        i += units;
    }
    input = kept;
    pos = keptBeforeCursor;
    // Unwanted characters are already gone, so no input is refused.
    return Acceptable;
}

}  // namespace greyport
