#pragma once

#include <QValidator>

namespace greyport {

// Removes from an edit's text, as it is typed, pasted or set, what its
// destination cannot hold: control characters (codes below 32) from every
// text, and from a text stored in the add-in also the characters its code
// page (Windows-1252) lacks, such as an emoji, which would otherwise be
// saved as "?" without a word. A path keeps them: file names are Unicode.
class ControlTextFilter : public QValidator {
public:
    enum class Text { Path, Addin };

    ControlTextFilter(Text text, QObject* parent) : QValidator(parent), text_(text) {}
    State validate(QString& input, int& pos) const override;

private:
    bool keeps(char32_t c) const;

    Text text_;
};

}  // namespace greyport
