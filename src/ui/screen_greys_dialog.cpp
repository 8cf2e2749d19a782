#include "ui/screen_greys_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>
#include <utility>

#include "conversion/calibration_addin.h"
#include "conversion/screen_greys_text.h"
#include "conversion/setting_rows.h"
#include "ui/value_dialog.h"

namespace greyport {

namespace {

// A field of one level's patch, holding to the patches whose greys lie
// within the row's range.
QSpinBox* makePatchBox(QWidget* parent, const char* name, const char* accessible, int level, int grey) {
    const SettingRow& row = RowOf("--greys");
    const PatchRange within = PatchesWithin(level, row.lowest, row.highest);
    auto* box = new QSpinBox(parent);
    box->setRange(within.first, within.last);
    box->setValue(NearestPatch(level, grey));
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QString::fromUtf8(accessible));
    return box;
}

QLabel* makeText(QWidget* parent, const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setWordWrap(true);
    return label;
}

// The dialog as the settings ask for the greys: from the greys in force,
// read through their row, to the greys chosen as the row's option takes
// them.
void askScreenGreys(QWidget* parent, const std::string& current, std::function<void(const std::string&)> chosen) {
    PictureCommand inForce;
    ReadOption(RowOf("--greys"), current, inForce);
    auto* dialog = new ScreenGreysDialog(parent, inForce.render.tone.greys);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, chosen = std::move(chosen)] {
        if (const std::optional<ScreenGreys> greys = dialog->greys()) chosen(ScreenGreysText(*greys));
    });
    dialog->open();
}

}  // namespace

ValueDialog ValueDialogFor(const SettingRow& row) {
    if (row.option == "--greys") return {"Screen &Greys\u2026", askScreenGreys};
    throw std::logic_error("no dialog asks for " + std::string(row.option));
}

ScreenGreysDialog::ScreenGreysDialog(QWidget* parent, const ScreenGreys& greys) : QDialog(parent) {
    setObjectName(QStringLiteral("screengreysdialog"));
    setWindowTitle(QStringLiteral("Screen Greys"));
    level1box_ = makePatchBox(this, "level1patchbox", "Patch on the top half", 1, greys.level1);
    level2box_ = makePatchBox(this, "level2patchbox", "Patch on the bottom half", 2, greys.level2);
    greyslabel_ = new QLabel(this);
    greyslabel_->setObjectName(QStringLiteral("screengreyslabel"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Patch on the &top half (level 1):"), level1box_);
    form->addRow(QStringLiteral("Patch on the &bottom half (level 2):"), level2box_);
    form->addRow(QString::fromUtf8(std::string(RowOf("--greys").caption) + ":"), greyslabel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeText(this, CalibrationReadingText()));
    layout->addLayout(form);
    layout->addWidget(makeText(this, FixedDithersNote()));
    layout->addWidget(buttons_);
    for (QSpinBox* box : {level1box_, level2box_})
        QObject::connect(box, &QSpinBox::valueChanged, this, [this] { showGreys(); });
    QObject::connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showGreys();
}

std::optional<ScreenGreys> ScreenGreysDialog::greys() const {
    return GreysOfPatches(level1box_->value(), level2box_->value());
}

// The greys as the command line writes them, or the refusal of the pair.
void ScreenGreysDialog::showGreys() {
    const std::optional<ScreenGreys> chosen = greys();
    const std::string text =
        chosen ? ScreenGreysText(*chosen) : PatchesRefusal(level1box_->value(), level2box_->value());
    greyslabel_->setText(QString::fromStdString(text));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosen.has_value());
}

}  // namespace greyport
