#include "ui/settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <span>

namespace greyport {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A list of every mode of a kind, item i being the mode of value i.
template <typename Choice>
QComboBox* makeModeList(QWidget* parent, std::span<const Choice> choices, const char* name, const char* spoken) {
    auto* list = new QComboBox(parent);
    for (const Choice& choice : choices) {
        list->addItem(fromView(choice.caption));
        list->setItemData(list->count() - 1, fromView(choice.note), Qt::ToolTipRole);
    }
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(QString::fromLatin1(spoken));
    return list;
}

QCheckBox* makeCheck(QWidget* parent, const char* caption, const char* name, const char* tip) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setAccessibleName(QString::fromUtf8(caption));
    check->setToolTip(QString::fromUtf8(tip));
    return check;
}

template <typename Mode>
Mode modeAt(const QComboBox* list) {
    return static_cast<Mode>(list->currentIndex());
}

template <typename Mode>
void showMode(QComboBox* list, Mode mode) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(static_cast<int>(mode));
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QGroupBox(QStringLiteral("Further settings"), parent) {
    setObjectName(QStringLiteral("settingspanel"));
    setAccessibleName(title());
    createControls();
    attachHandlers();
    showStretch(RenderSettings().stretch);
    showDither(ToneSettings().dither);
    enableRenderSettings(false);
}

void SettingsPanel::createControls() {
    stretchbox_ = makeModeList(this, StretchChoices(), "stretchbox", "Stretch");
    resamplebox_ = makeModeList(this, ResampleChoices(), "resamplebox", "Sampling");
    ditherbox_ = makeModeList(this, DitherChoices(), "ditherbox", "Dither");
    uprightbox_ = makeCheck(this, "Turn photos upright", "uprightbox",
                            "Turn JPEG, PNG and WebP photos upright by their EXIF orientation as they are opened; "
                            "takes effect with the next picture opened");
    auto* form = new QFormLayout(this);
    // A flag's box goes beside the list of the option whose mode lets it
    // mean something.
    const auto row = [&](const char* caption, const char* name, QWidget* list, std::string_view option) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(list);
        auto* line = new QHBoxLayout;
        line->addWidget(list);
        for (const SettingRow& setting : SettingRows()) {
            if (setting.caption.empty() || setting.allowedBy != option) continue;
            const std::string key(setting.option.substr(2));
            QCheckBox* box = makeCheck(this, std::string(setting.caption).c_str(), (key + "box").c_str(),
                                       (setting.help + ".").c_str());
            flags_.emplace_back(&setting, box);
            line->addWidget(box);
        }
        line->addStretch();
        form->addRow(label, line);
    };
    row("S&tretch", "stretchlabel", stretchbox_, "--stretch");
    row("Sa&mpling", "samplinglabel", resamplebox_, "--resample");
    row("Dit&her", "ditherlabel", ditherbox_, "--dither");
    form->addRow(uprightbox_);
}

void SettingsPanel::attachHandlers() {
    const auto call = [](const std::function<void()>& back) {
        if (back) back();
    };
    QObject::connect(stretchbox_, &QComboBox::currentIndexChanged, this, [this] {
        if (stretchPicked) stretchPicked(stretch());
    });
    QObject::connect(ditherbox_, &QComboBox::currentIndexChanged, this, [this] {
        updateAllowed();
        if (ditherPicked) ditherPicked(dither());
    });
    QObject::connect(resamplebox_, &QComboBox::currentIndexChanged, this, [this, call] {
        updateAllowed();
        call(layoutChanged);
    });
    // A flag of the dither changes the render alone; of the sampling, the layout.
    for (const auto& [row, box] : flags_)
        QObject::connect(box, &QCheckBox::toggled, this, [this, call, dither = row->allowedBy == "--dither"] {
            call(dither ? toneChanged : layoutChanged);
        });
}

// A box whose setting the mode in force has no use for is cleared and
// cannot be ticked, as the command line refuses it there.
void SettingsPanel::updateAllowed() {
    const RenderSettings settings = listed();
    for (const auto& [row, box] : flags_) {
        const bool allowed = row->allowed(settings);
        box->setEnabled(renderEnabled_ && allowed);
        if (!allowed) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
    }
}

RenderSettings SettingsPanel::listed() const {
    RenderSettings settings;
    settings.stretch = stretch();
    settings.sampling.resample = resample();
    settings.tone.dither = dither();
    return settings;
}

StretchMode SettingsPanel::stretch() const { return modeAt<StretchMode>(stretchbox_); }

DitherMode SettingsPanel::dither() const { return modeAt<DitherMode>(ditherbox_); }

Resample SettingsPanel::resample() const { return modeAt<Resample>(resamplebox_); }

void SettingsPanel::readFlags(RenderSettings& settings) const {
    PictureCommand command{.render = settings};
    for (const auto& [row, box] : flags_)
        if (box->isChecked() && row->allowed(settings)) ReadOption(*row, "", command);
    settings = command.render;
}

bool SettingsPanel::upright() const { return uprightbox_->isChecked(); }

void SettingsPanel::showStretch(StretchMode mode) { showMode(stretchbox_, mode); }

void SettingsPanel::showDither(DitherMode mode) {
    showMode(ditherbox_, mode);
    updateAllowed();
}

void SettingsPanel::apply(const RenderSettings& settings, bool upright) {
    showStretch(settings.stretch);
    showDither(settings.tone.dither);
    showMode(resamplebox_, settings.sampling.resample);
    for (const auto& [row, box] : flags_) {
        const QSignalBlocker quiet(box);
        box->setChecked(!row->valueText(settings).empty());
    }
    {
        const QSignalBlocker quiet(uprightbox_);
        uprightbox_->setChecked(upright);
    }
    updateAllowed();
}

void SettingsPanel::enableRenderSettings(bool enabled) {
    renderEnabled_ = enabled;
    for (QComboBox* list : {stretchbox_, resamplebox_, ditherbox_}) list->setEnabled(enabled);
    updateAllowed();
}

}  // namespace greyport
