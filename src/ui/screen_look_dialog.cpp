/*
 * Edits the two colours of a screen look, each through a button that shows the current colour as a
 * swatch and as text. A click runs choose, which opens a colour chooser; picking a colour there
 * writes it into look_ and redraws the button through showColour. The changes stay in the dialog's
 * own copy of the look.
 */
#include "ui/screen_look_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "conversion/screen_look_text.h"

namespace greyport {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ScreenLookDialog::ScreenLookDialog(QWidget* parent, const ScreenLook& look) : QDialog(parent), look_(look) {
    setObjectName(QStringLiteral("screenlookdialog"));
    setWindowTitle(fromView(kScreenLookColoursCaption));
    auto* form = new QFormLayout;
    for (const auto& [caption, name, colour] :
         {std::tuple{kLookTintCaption, "looktintbutton", &look_.tint}, std::tuple{kLookInkCaption, "lookinkbutton", &look_.ink}}) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(fromView(caption));
        showColour(button, *colour);
        // which is a copied pointer into look_, so it stays valid after the loop for as long as
        // the dialog lives.
        QObject::connect(button, &QPushButton::clicked, this, [this, button, which = colour] { choose(*which, button); });
        form->addRow(fromView(caption) + QStringLiteral(":"), button);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The chooser is window-modal and answers later, as the dialog itself.
void ScreenLookDialog::choose(Colour& colour, QPushButton* button) {
    auto* chooser = new QColorDialog(QColor(colour.r, colour.g, colour.b), this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling the chooser emits no colorSelected, so the colour and its button stay as they
    // were. With this as context the connection ends with the dialog, which owns both the colour
    // and the button captured here.
    QObject::connect(chooser, &QColorDialog::colorSelected, this, [&colour, button](const QColor& chosen) {
        colour = {static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                  static_cast<std::uint8_t>(chosen.blue())};
        showColour(button, colour);
    });
    chooser->open();
}

void ScreenLookDialog::showColour(QPushButton* button, Colour colour) {
    QPixmap swatch(16, 16);
    swatch.fill(QColor(colour.r, colour.g, colour.b));
    button->setIcon(swatch);
    button->setText(QString::fromStdString(LookColourText(colour)));
}

}  // namespace greyport
