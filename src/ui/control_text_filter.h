#pragma once

#include <QValidator>

namespace greyport {

// Removes control characters (codes below 32) from an edit's text as it is
// typed, pasted or set, so none of them reaches the add-in file.
class ControlTextFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace greyport
