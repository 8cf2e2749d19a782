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
    linearbox_ = makeCheck(this, "Linear light", "linearbox",
                           "Average light intensities rather than grey values, so fine light detail on dark ground "
                           "keeps its brightness");
    serpentinebox_ = makeCheck(this, "Serpentine", "serpentinebox", "Run every other row right to left");
    uprightbox_ = makeCheck(this, "Turn photos upright", "uprightbox",
                            "Turn JPEG, PNG and WebP photos upright by their EXIF orientation as they are opened; "
                            "takes effect with the next picture opened");
    auto* form = new QFormLayout(this);
    const auto row = [&](const char* caption, const char* name, QWidget* list, QWidget* check) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(list);
        auto* line = new QHBoxLayout;
        line->addWidget(list);
        if (check != nullptr) line->addWidget(check);
        line->addStretch();
        form->addRow(label, line);
    };
    row("S&tretch", "stretchlabel", stretchbox_, nullptr);
    row("Sa&mpling", "samplinglabel", resamplebox_, linearbox_);
    row("Dit&her", "ditherlabel", ditherbox_, serpentinebox_);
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
    QObject::connect(linearbox_, &QCheckBox::toggled, this, [this, call] { call(layoutChanged); });
    QObject::connect(serpentinebox_, &QCheckBox::toggled, this, [this, call] { call(toneChanged); });
}

// A box whose setting the mode in force has no use for cannot be ticked or
// cleared; it keeps its tick for when a mode that uses it comes back.
void SettingsPanel::updateAllowed() {
    linearbox_->setEnabled(renderEnabled_ && ChoiceOf(modeAt<Resample>(resamplebox_)).linearLight);
    serpentinebox_->setEnabled(renderEnabled_ && ChoiceOf(dither()).serpentine);
}

StretchMode SettingsPanel::stretch() const { return modeAt<StretchMode>(stretchbox_); }

DitherMode SettingsPanel::dither() const { return modeAt<DitherMode>(ditherbox_); }

Sampling SettingsPanel::sampling() const {
    const Resample resample = modeAt<Resample>(resamplebox_);
    return {resample, linearbox_->isChecked() && ChoiceOf(resample).linearLight};
}

bool SettingsPanel::serpentine() const { return serpentinebox_->isChecked() && ChoiceOf(dither()).serpentine; }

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
    for (auto [box, ticked] : {std::pair{linearbox_, settings.sampling.linearLight},
                               {serpentinebox_, settings.tone.serpentine}, {uprightbox_, upright}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
    updateAllowed();
}

void SettingsPanel::enableRenderSettings(bool enabled) {
    renderEnabled_ = enabled;
    for (QComboBox* list : {stretchbox_, resamplebox_, ditherbox_}) list->setEnabled(enabled);
    updateAllowed();
}

}  // namespace greyport
