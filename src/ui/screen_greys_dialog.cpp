/*
 * Lets the user pick two screen greys through linked spin boxes, one pair holding patch numbers
 * and the other grey values. Editing either side notes in byPatches_ which one leads, rewrites the
 * other with its signals blocked and ends in showGreys, which refreshes the texts and buttons.
 * greys() turns the leading side into an accepted pair or nothing, and OK, the two add-in buttons
 * and the texts all follow that answer. askScreenGreys opens the dialog without waiting and hands
 * an accepted pair on in a copy of the command.
 */
#include "ui/screen_greys_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>
#include <utility>

#include "conversion/screen_greys_text.h"
#include "conversion/setting_rows.h"
#include "ui/mnemonics.h"
#include "ui/value_dialog.h"

namespace greyport {

namespace {

// The range goes in before the value because a new spin box spans 0 to 99 and would cut 150 down
// to 99. A value outside lowest to highest is pulled to the nearer end.
QSpinBox* makeBox(QWidget* parent, const char* name, const char* accessible, int lowest, int highest, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QString::fromUtf8(accessible));
    return box;
}

QLabel* makeText(QWidget* parent, const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setWordWrap(true);
    return label;
}

// A patch's number and the grey beside it on one line.
QHBoxLayout* patchLine(QWidget* parent, QSpinBox* patch, QSpinBox* grey) {
    auto* line = new QHBoxLayout;
    line->addWidget(patch);
    line->addWidget(new QLabel(QString::fromLatin1(kPatchGreyCaption), parent));
    line->addWidget(grey);
    line->addStretch();
    return line;
}

// The dialog as the settings ask for the greys: from the greys in force,
// as the options that give them read them, to the greys chosen, by their
// patches where the numbers were set last.
void askScreenGreys(QWidget* parent, const PictureCommand& current, const ValueDialog::SaveCalibration& save,
                    std::function<void(const PictureCommand&)> chosen) {
    // Made on the heap because open() returns while the user is still choosing; closing the dialog
    // deletes it.
    auto* dialog = new ScreenGreysDialog(parent, current.render.tone.greys, save);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handler owns copies of current and chosen, since this function has returned by the time
    // OK is pressed. Cancel does not emit accepted, so chosen is then not called.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, current, chosen = std::move(chosen)] {
        const std::optional<ScreenGreys> greys = dialog->greys();
        if (!greys) return;
        PictureCommand given = current;
        given.render.tone.greys = *greys;
        chosen(given);
    });
    dialog->open();
}

}  // namespace

ValueDialog ValueDialogFor(const SettingRow& row) {
    if (row.option == "--greys") return {"Screen Greys\u2026", {"--greys", "--patches"}, askScreenGreys};
    throw std::logic_error("no dialog asks for " + std::string(row.option));
}

ScreenGreysDialog::ScreenGreysDialog(QWidget* parent, const ScreenGreys& greys, Save save)
    : QDialog(parent), byPatches_(greys.byPatches), save_(std::move(save)) {
    setObjectName(QStringLiteral("screengreysdialog"));
    setWindowTitle(QStringLiteral("Screen Greys"));
    // The fields hold to the greys' row's range: the patches whose greys
    // lie within it, and the greys themselves.
    const SettingRow& row = RowOf("--greys");
    const PatchRange within1 = PatchesWithin(1, row.lowest, row.highest);
    const PatchRange within2 = PatchesWithin(2, row.lowest, row.highest);
    // The boxes get their values before valueChanged is connected, so filling them leaves
    // byPatches_ as the given greys set it.
    level1box_ = makeBox(this, "level1patchbox", "Patch on the top half", within1.first, within1.last,
                         NearestPatch(1, greys.level1));
    level2box_ = makeBox(this, "level2patchbox", "Patch on the bottom half", within2.first, within2.last,
                         NearestPatch(2, greys.level2));
    level1greybox_ = makeBox(this, "level1greybox", "Grey of level 1", row.lowest, row.highest, greys.level1);
    level2greybox_ = makeBox(this, "level2greybox", "Grey of level 2", row.lowest, row.highest, greys.level2);
    greyslabel_ = new QLabel(this);
    greyslabel_->setObjectName(QStringLiteral("screengreyslabel"));
    warninglabel_ = makeText(this, "");
    warninglabel_->setObjectName(QStringLiteral("closegreyslabel"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout;
    form->addRow(WithMnemonic("Patch on the top half (level 1):"), patchLine(this, level1box_, level1greybox_));
    form->addRow(WithMnemonic("Patch on the bottom half (level 2):"), patchLine(this, level2box_, level2greybox_));
    form->addRow(QString::fromUtf8(std::string(RowOf("--greys").caption) + ":"), greyslabel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeText(this, CalibrationReadingText()));
    layout->addLayout(form);
    layout->addWidget(warninglabel_);
    layout->addWidget(makeText(this, FixedDithersNote()));
    // Has to come before showGreys, which enables or disables the two buttons made here.
    addButtons();
    layout->addWidget(buttons_);
    for (QSpinBox* box : {level1box_, level2box_})
        QObject::connect(box, &QSpinBox::valueChanged, this, [this] { patchesChanged(); });
    for (QSpinBox* box : {level1greybox_, level2greybox_})
        QObject::connect(box, &QSpinBox::valueChanged, this, [this] { greysChanged(); });
    QObject::connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showGreys();
}

// The finer and the check add-in of the greys chosen, beside OK.
void ScreenGreysDialog::addButtons() {
    finerbutton_ = buttons_->addButton(QString::fromLatin1(kFinerCalibrationCaption) + QStringLiteral("\u2026"),
                                       QDialogButtonBox::ActionRole);
    finerbutton_->setObjectName(QStringLiteral("finercalibrationbutton"));
    finerbutton_->setToolTip(QString::fromStdString(FineCalibrationReadingText()));
    checkbutton_ = buttons_->addButton(QString::fromLatin1(kCheckAddinCaption) + QStringLiteral("\u2026"),
                                       QDialogButtonBox::ActionRole);
    checkbutton_->setObjectName(QStringLiteral("checkaddinbutton"));
    checkbutton_->setToolTip(QString::fromStdString(CheckReadingText()));
    for (const auto& [button, kind] : {std::pair{finerbutton_, CalibrationKind::Fine},
                                       std::pair{checkbutton_, CalibrationKind::Check}})
        QObject::connect(button, &QPushButton::clicked, this, [this, kind = kind] {
            // The greys are read at the click, so the add-in gets the numbers then in the boxes.
            // save_ is tested because it is empty by default, and calling an empty std::function
            // throws.
            if (const std::optional<ScreenGreys> chosen = greys(); chosen && save_) save_(kind, *chosen);
        });
}

// Reads the side edited last, because a detour through the other could shift the values: a typed
// grey leads to the nearest patch, whose own grey may differ from it.
std::optional<ScreenGreys> ScreenGreysDialog::greys() const {
    if (byPatches_) return GreysOfPatches(level1box_->value(), level2box_->value());
    ScreenGreys read;
    // An empty answer from ReadScreenGreys means the pair was accepted and read is filled; other
    // text is the reason for refusing it.
    if (!ReadScreenGreys(ScreenGreysText({level1greybox_->value(), level2greybox_->value()}), read).empty())
        return std::nullopt;
    return read;
}

// The greys beside the numbers follow them.
void ScreenGreysDialog::patchesChanged() {
    byPatches_ = true;
    // Without the blockers setValue would run greysChanged, which would clear byPatches_ and set
    // the patches again from the greys.
    const QSignalBlocker block1(level1greybox_), block2(level2greybox_);
    level1greybox_->setValue(GreyOfPatch(1, level1box_->value()));
    level2greybox_->setValue(GreyOfPatch(2, level2box_->value()));
    showGreys();
}

// The numbers follow the greys, to the patch nearest each.
void ScreenGreysDialog::greysChanged() {
    byPatches_ = false;
    // Blocked so that patchesChanged does not run and replace the grey just typed with that of the
    // nearest patch.
    const QSignalBlocker block1(level1box_), block2(level2box_);
    level1box_->setValue(NearestPatch(1, level1greybox_->value()));
    level2box_->setValue(NearestPatch(2, level2greybox_->value()));
    showGreys();
}

// The greys as the command line writes them, or the refusal of the pair.
void ScreenGreysDialog::showGreys() {
    const std::optional<ScreenGreys> chosen = greys();
    ScreenGreys unused;
    // A refused pair of greys is read a second time just for its reason, and unused takes the
    // output.
    const std::string text =
        chosen      ? ScreenGreysText(*chosen)
        : byPatches_ ? PatchesRefusal(level1box_->value(), level2box_->value())
                     : ReadScreenGreys(ScreenGreysText({level1greybox_->value(), level2greybox_->value()}), unused);
    greyslabel_->setText(QString::fromStdString(text));
    warninglabel_->setText(QString::fromStdString(chosen ? CloseGreysNotice(*chosen) : std::string()));
    // OK and both add-in buttons follow the same test, so a refused pair can be neither accepted
    // nor saved here.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosen.has_value());
    finerbutton_->setEnabled(chosen.has_value());
    checkbutton_->setEnabled(chosen.has_value());
}

}  // namespace greyport
