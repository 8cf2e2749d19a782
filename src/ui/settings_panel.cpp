/*
 * Builds the panel's controls from the table of setting rows and turns them back into render
 * settings. Each row's address is stored beside its control in lists_, flags_ or asked_, and both
 * directions walk these three: showing goes through the row's valueText, reading through
 * ReadOption, as if the values came from a command line. A list or box changed by the user calls
 * changed, after updateAllowed where a mode moved, while code that sets these controls blocks
 * their signals. Modes have to be read before flags, because a flag counts only under a mode that
 * allows it.
 */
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

#include "ui/mnemonics.h"
#include "ui/value_dialog.h"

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
    list->setAccessibleName(fromView(row.caption));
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

// A setting a control shows that is no mode, flag or number: its own
// dialog asks for it.
bool isAsked(const SettingRow& row) {
    return row.valueText && !row.caption.empty() && !row.valueName.empty() && row.modes.empty() && !IsNumber(row);
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QGroupBox(QStringLiteral("Further settings"), parent) {
    setObjectName(QStringLiteral("settingspanel"));
    setAccessibleName(title());
    // The handlers loop over lists_ and flags_, so the controls have to exist first. changed is
    // still empty while the first settings are shown, and the panel starts disabled except for the
    // value buttons and the upright box.
    createControls();
    attachHandlers();
    showSettings(FreshCommand().render);
    enableRenderSettings(false);
}

void SettingsPanel::createControls() {
    uprightbox_ = makeCheck(this, std::string(RowOf("--auto-orient").caption).c_str(), "uprightbox",
                            "Turn JPEG, PNG and WebP photos upright by their EXIF orientation as they are opened; "
                            "takes effect with the next picture opened");
    auto* form = new QFormLayout(this);
    // Two passes put the mode lists above the asked values, whatever order the table has.
    for (const SettingRow& row : SettingRows())
        if (!row.modes.empty()) addList(row, form);
    for (const SettingRow& row : SettingRows())
        if (isAsked(row)) addAsked(row, form);
    form->addRow(uprightbox_);
}

// The value as the command line writes it, and the button that asks for it
// anew.
void SettingsPanel::addAsked(const SettingRow& row, QFormLayout* form) {
    const std::string key = keyOf(row);
    auto* shown = new QLabel(this);
    shown->setObjectName(QString::fromStdString(key + "value"));
    shown->setToolTip(QString::fromStdString(HelpOf(row) + "."));
    auto* button = new QPushButton(WithMnemonic(ValueDialogFor(row).button), this);
    button->setObjectName(QString::fromStdString(key + "button"));
    button->setToolTip(QString::fromStdString(HelpOf(row) + "."));
    // The handler keeps a reference to the row, and asked_, lists_ and flags_ keep addresses, so
    // the rows of the table must outlive the panel and stay where they are.
    QObject::connect(button, &QPushButton::clicked, this, [this, &row] { ask(row); });
    auto* label = new QLabel(fromView(row.caption), this);
    label->setObjectName(QString::fromStdString(key + "label"));
    label->setBuddy(button);
    auto* line = new QHBoxLayout;
    line->addWidget(shown);
    line->addWidget(button);
    line->addStretch();
    form->addRow(label, line);
    // Made in place: GCC 12's optimiser takes a temporary's moved command for
    // uninitialised (-Wmaybe-uninitialized).
    Asked& asked = asked_.emplace_back();
    asked.row = &row;
    asked.shown = shown;
}

// The words a command line gives the asked setting with, through whichever
// of its dialog's options writes it; none at its default.
std::vector<std::string> SettingsPanel::wordsOf(const Asked& asked) {
    std::vector<std::string> words;
    for (const std::string_view option : ValueDialogFor(*asked.row).options)
        RowOf(option).write(asked.given, PictureCommand{}, words);
    return words;
}

void SettingsPanel::ask(const SettingRow& row) {
    // The search compares addresses, so row must be the very object addAsked recorded, not a copy.
    const auto asked = std::find_if(asked_.begin(), asked_.end(), [&row](const Asked& a) { return a.row == &row; });
    ValueDialogFor(row).ask(window(), asked->given, saveCalibration, [this, &row](const PictureCommand& given) {
        Asked& chosen = *std::find_if(asked_.begin(), asked_.end(), [&row](const Asked& a) { return a.row == &row; });
        // Taken before given is replaced, since the words written before and after are compared.
        // Confirming the dialog with the same value yields equal words, so the label stays and
        // changed is not called.
        const std::vector<std::string> before = wordsOf(chosen);
        chosen.given = given;
        if (wordsOf(chosen) == before) return;
        chosen.shown->setText(QString::fromStdString(row.valueText(given.render)));
        if (renderEnabled_ && changed) changed(row);
    });
}

// A mode option's list under its caption, and beside it a box for each flag
// the option's mode lets mean something.
void SettingsPanel::addList(const SettingRow& row, QFormLayout* form) {
    const std::string key = keyOf(row);
    QComboBox* list = makeModeList(this, row, key);
    lists_.emplace_back(&row, list);
    auto* label = new QLabel(WithMnemonic(row.caption), this);
    label->setObjectName(QString::fromStdString(key + "label"));
    label->setBuddy(list);
    auto* line = new QHBoxLayout;
    line->addWidget(list);
    for (const SettingRow& flag : SettingRows()) {
        if (flag.caption.empty() || flag.allowedBy != row.option) continue;
        QCheckBox* box = makeCheck(this, std::string(flag.caption).c_str(), (keyOf(flag) + "box").c_str(),
                                   (HelpOf(flag) + ".").c_str());
        flags_.emplace_back(&flag, box);
        line->addWidget(box);
    }
    line->addStretch();
    form->addRow(label, line);
}

void SettingsPanel::attachHandlers() {
    for (const auto& [row, list] : lists_)
        QObject::connect(list, &QComboBox::currentIndexChanged, this, [this, r = row] {
            // The boxes are brought in line first, so that whoever changed calls finds no tick the
            // new mode forbids. Clearing a box is silent, so one mode change gives one call.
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
            // Without the block the toggled handler would report the clearing as a second change.
            // The tick is not remembered: going back to the earlier mode leaves the box empty.
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
    }
}

void SettingsPanel::readModes(RenderSettings& settings) const {
    PictureCommand command{.render = settings};
    // makeModeList added the items in the order of row->modes, so a list's index is also the
    // mode's index there.
    for (const auto& [row, list] : lists_)
        ReadOption(*row, row->modes[static_cast<std::size_t>(list->currentIndex())].name, command);
    settings = command.render;
}

void SettingsPanel::readFlags(RenderSettings& settings) const {
    // The settings passed in must already hold the modes, as allowed is asked of them. An unticked
    // box writes nothing and leaves the flag as it came in.
    PictureCommand command{.render = settings};
    for (const auto& [row, box] : flags_)
        if (box->isChecked() && row->allowed(settings)) ReadOption(*row, "", command);
    settings = command.render;
}

void SettingsPanel::readAsked(RenderSettings& settings) const {
    PictureCommand command{.render = settings};
    // Each value option and its value, as a command line gives them.
    for (const Asked& asked : asked_) {
        // The default goes in first because wordsOf gives nothing for a value at its default;
        // without it, an older value in the settings would survive.
        ReadOption(*asked.row, DefaultText(*asked.row), command);
        const std::vector<std::string> words = wordsOf(asked);
        // Words come as option, value, option, value: four words make passes at i = 0 and 2, and
        // an empty list makes none.
        for (std::size_t i = 0; i + 1 < words.size(); i += 2) ReadOption(RowOf(words[i]), words[i + 1], command);
    }
    settings = command.render;
}

bool SettingsPanel::upright() const { return uprightbox_->isChecked(); }

void SettingsPanel::showSettings(const RenderSettings& settings) {
    for (const auto& [row, list] : lists_) {
        const std::string name = row->valueText(settings);
        // The position of the mode with this name is the list's index: a match on the third mode
        // gives 2.
        const auto found = std::find_if(row->modes.begin(), row->modes.end(),
                                        [&](const ModeItem& mode) { return mode.name == name; });
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(static_cast<int>(found - row->modes.begin()));
    }
    for (const auto& [row, box] : flags_) {
        const QSignalBlocker quiet(box);
        // A flag's text is empty when it is off.
        box->setChecked(!row->valueText(settings).empty());
    }
    for (Asked& asked : asked_) {
        asked.given.render = settings;
        asked.shown->setText(QString::fromStdString(asked.row->valueText(settings)));
    }
    // Comes last, as it reads the modes from the lists just set and clears ticks they do not
    // allow.
    updateAllowed();
}

void SettingsPanel::apply(const RenderSettings& settings, bool upright) {
    showSettings(settings);
    const QSignalBlocker quiet(uprightbox_);
    uprightbox_->setChecked(upright);
}

void SettingsPanel::enableRenderSettings(bool enabled) {
    // Set before updateAllowed, which combines it with the modes to enable the boxes.
    renderEnabled_ = enabled;
    for (const auto& [row, list] : lists_) list->setEnabled(enabled);
    updateAllowed();
}

}  // namespace greyport
