/*
 * Builds a modal box on the stack for each message and blocks in exec() until the user closes it.
 */
#include "ui/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/app_title.h"

namespace greyport {

void MessageBoxPresenter::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok, owner_);
    box.exec();
}

void MessageBoxPresenter::showInformation(const QString& text) {
    // NoButton leaves the box empty, so that the OK added below can be named as both default and
    // escape button.
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::NoButton, owner_);
    // One button that both Enter and Escape close.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool MessageBoxPresenter::askToReplace(const QString& question) {
    QMessageBox box(QMessageBox::Warning, kAppTitle, question, QMessageBox::Yes | QMessageBox::No, owner_);
    // Enter, Escape and closing the box all give No, so only a deliberate Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace greyport
