#pragma once

#include <QString>

class QWidget;

namespace greyport {

// Where the window's two boxes go. The window shows every message through one
// presenter, so a test can put its own in place and read the texts instead of
// facing modal boxes.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // The error box: text already has its final "." rule applied.
    virtual void showError(const QString& text) = 0;
    // The information box for the window's own message.
    virtual void showInformation(const QString& text) = 0;
    // A question before a file is replaced: true only when the user answers
    // Yes; No is the default answer.
    virtual bool askToReplace(const QString& question) = 0;
};

// The real modal boxes, captioned with the application's title.
class MessageBoxPresenter : public MessagePresenter {
public:
    explicit MessageBoxPresenter(QWidget* owner) : owner_(owner) {}
    void showError(const QString& text) override;
    void showInformation(const QString& text) override;
    bool askToReplace(const QString& question) override;

private:
    QWidget* owner_;
};

}  // namespace greyport
