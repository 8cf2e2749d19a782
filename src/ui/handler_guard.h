#pragma once

#include <exception>
#include <string>

#include <QString>

#include "conversion/error_text.h"
#include "ui/message_boxes.h"

namespace greyport {

// Runs one event handler to its end or to its first failure. A failure skips
// the handler's remaining steps, rolls nothing back and is shown in the error
// box; the window then goes on as it was left. No exception may leave a Qt
// event handler, so every handler of the window runs through here.
template <class Handler>
void RunGuarded(MessagePresenter& presenter, Handler&& handler) {
    std::string text;
    try {
        handler();
        return;
    } catch (...) {
        text = FailureText(std::current_exception());
    }
    // Shown outside the catch so that the box's own event loop does not run
    // while an exception is in flight.
    presenter.showError(QString::fromStdString(text));
}

}  // namespace greyport
