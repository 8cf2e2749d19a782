#include "ui/settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <string>

#include "conversion/screen_greys_text.h"
#include "ui/screen_greys_dialog.h"

namespace greyport {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A list of every mode of an option, in the order of its table.
QComboBox* makeModeList(QWidget* parent, const SettingRow& row, const std::string& key) {
    auto* list = new QComboBox(parent);
    for (const ModeItem& mode : row.modes) {
        list->addItem(fromView(mode.caption));
        list->setItemData(list->count() - 1, fromView(mode.note), Qt::ToolTipRole);
    }
    list->setObjectName(QString::fromStdString(key + "box"));
    list->setAccessibleName(fromView(row.caption).remove(QLatin1Char('&')));
    return list;
}

QCheckBox* makeCheck(QWidget* parent, const char* caption, const char* name, const char* tip) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setAccessibleName(QString::fromUtf8(caption));
    check->setToolTip(QString::fromUtf8(tip));
    return check;
}

// The key of a row's controls: its option without "--".
std::string keyOf(const SettingRow& row) { return std::string(row.option.substr(2)); }

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QGroupBox(QStringLiteral("Further settings"), parent) {
    setObjectName(QStringLiteral("settingspanel"));
    setAccessibleName(title());
    createControls();
    attachHandlers();
    showSettings(RenderSettings());
    enableRenderSettings(false);
}

void SettingsPanel::createControls() {
    uprightbox_ = makeCheck(this, "Turn photos upright", "uprightbox",
                            "Turn JPEG, PNG and WebP photos upright by their EXIF orientation as they are opened; "
                            "takes effect with the next picture opened");
    auto* form = new QFormLayout(this);
    for (const SettingRow& row : SettingRows())
        if (!row.modes.empty()) addList(row, form);
    addScreenGreys(form);
    form->addRow(uprightbox_);
}

// The greys as the command line writes them, and the button that asks for
// them anew.
void SettingsPanel::addScreenGreys(QFormLayout* form) {
    const SettingRow& row = RowOf("--greys");
    greysvalue_ = new QLabel(this);
    greysvalue_->setObjectName(QStringLiteral("screengreysvalue"));
    greysvalue_->setToolTip(fromView(kFixedDithersNote));
    greysbutton_ = new QPushButton(QStringLiteral("Screen &Greys\u2026"), this);
    greysbutton_->setObjectName(QStringLiteral("screengreysbutton"));
    greysbutton_->setToolTip(QString::fromStdString(row.help + "."));
    QObject::connect(greysbutton_, &QPushButton::clicked, this, [this] { askScreenGreys(); });
    auto* label = new QLabel(fromView(row.caption), this);
    label->setObjectName(QStringLiteral("screengreyslabel"));
    label->setBuddy(greysbutton_);
    auto* line = new QHBoxLayout;
    line->addWidget(greysvalue_);
    line->addWidget(greysbutton_);
    line->addStretch();
    form->addRow(label, line);
    showScreenGreys(greys_);
}

void SettingsPanel::showScreenGreys(const ScreenGreys& greys) {
    greys_ = greys;
    greysvalue_->setText(QString::fromStdString(ScreenGreysText(greys)));
}

// The dialog is window-modal and answers later, so the window's own event
// loop goes on (and a test can answer it).
void SettingsPanel::askScreenGreys() {
    auto* dialog = new ScreenGreysDialog(window(), greys_, [this](CalibrationKind kind, const ScreenGreys& greys) {
        if (saveCalibration) saveCalibration(kind, greys);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const std::optional<ScreenGreys> chosen = dialog->greys();
        if (!chosen || *chosen == greys_) return;
        showScreenGreys(*chosen);
        if (renderEnabled_ && changed) changed(RowOf("--greys"));
    });
    dialog->open();
}

// A mode option's list under its caption, and beside it a box for each flag
// the option's mode lets mean something.
void SettingsPanel::addList(const SettingRow& row, QFormLayout* form) {
    const std::string key = keyOf(row);
    QComboBox* list = makeModeList(this, row, key);
    lists_.emplace_back(&row, list);
    auto* label = new QLabel(fromView(row.caption), this);
    label->setObjectName(QString::fromStdString(key + "label"));
    label->setBuddy(list);
    auto* line = new QHBoxLayout;
    line->addWidget(list);
    for (const SettingRow& flag : SettingRows()) {
        if (flag.caption.empty() || flag.allowedBy != row.option) continue;
        QCheckBox* box = makeCheck(this, std::string(flag.caption).c_str(), (keyOf(flag) + "box").c_str(),
                                   (flag.help + ".").c_str());
        flags_.emplace_back(&flag, box);
        line->addWidget(box);
    }
    line->addStretch();
    form->addRow(label, line);
}

void SettingsPanel::attachHandlers() {
    for (const auto& [row, list] : lists_)
        QObject::connect(list, &QComboBox::currentIndexChanged, this, [this, r = row] {
            updateAllowed();
            if (changed) changed(*r);
        });
    for (const auto& [row, box] : flags_)
        QObject::connect(box, &QCheckBox::toggled, this, [this, r = row] {
            if (changed) changed(*r);
        });
}

// A box whose setting the mode in force has no use for is cleared and
// cannot be ticked, as the command line refuses it there.
void SettingsPanel::updateAllowed() {
    RenderSettings settings;
    readModes(settings);
    for (const auto& [row, box] : flags_) {
        const bool allowed = row->allowed(settings);
        box->setEnabled(renderEnabled_ && allowed);
        if (!allowed) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
    }
}

void SettingsPanel::readModes(RenderSettings& settings) const {
    PictureCommand command{.render = settings};
    for (const auto& [row, list] : lists_)
        ReadOption(*row, row->modes[static_cast<std::size_t>(list->currentIndex())].name, command);
    settings = command.render;
}

void SettingsPanel::readFlags(RenderSettings& settings) const {
    PictureCommand command{.render = settings};
    for (const auto& [row, box] : flags_)
        if (box->isChecked() && row->allowed(settings)) ReadOption(*row, "", command);
    settings = command.render;
}

void SettingsPanel::readScreenGreys(RenderSettings& settings) const { settings.tone.greys = greys_; }

bool SettingsPanel::upright() const { return uprightbox_->isChecked(); }

void SettingsPanel::showSettings(const RenderSettings& settings) {
    for (const auto& [row, list] : lists_) {
        const std::string name = row->valueText(settings);
        const auto found = std::find_if(row->modes.begin(), row->modes.end(),
                                        [&](const ModeItem& mode) { return mode.name == name; });
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(static_cast<int>(found - row->modes.begin()));
    }
    for (const auto& [row, box] : flags_) {
        const QSignalBlocker quiet(box);
        box->setChecked(!row->valueText(settings).empty());
    }
    showScreenGreys(settings.tone.greys);
    updateAllowed();
}

void SettingsPanel::apply(const RenderSettings& settings, bool upright) {
    showSettings(settings);
    const QSignalBlocker quiet(uprightbox_);
    uprightbox_->setChecked(upright);
}

void SettingsPanel::enableRenderSettings(bool enabled) {
    renderEnabled_ = enabled;
    for (const auto& [row, list] : lists_) list->setEnabled(enabled);
    updateAllowed();
}

}  // namespace greyport
