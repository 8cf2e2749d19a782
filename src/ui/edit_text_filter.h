#pragma once

#include <QValidator>

namespace greyport {

// Removes from an edit's text, as it is typed, pasted or set, what its
// destination cannot hold: from a path the control characters (codes below
// 32), from a text stored in the add-in what the add-in cannot hold
// (Storable: also the characters its code page lacks, such as an
// emoji). A path keeps those: file names are Unicode.
class EditTextFilter : public QValidator {
public:
    enum class Text { Path, Addin };

    EditTextFilter(Text text, QObject* parent) : QValidator(parent), text_(text) {}
    State validate(QString& input, int& pos) const override;

private:
    bool keeps(char32_t c) const;

    Text text_;
};

}  // namespace greyport
