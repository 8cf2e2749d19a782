// The window's controls with their places, sizes, captions and initial
// states, in pixels at 96 dpi, on the client area below the menu bar. Nothing here runs a handler: the initial
// slider positions and checked radio buttons are set before the handlers are
// attached.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/addin_text_rule.h"
#include "conversion/setting_rows.h"
#include "conversion/settings.h"
#include "ui/bitmap_view.h"
#include "ui/edit_text_filter.h"
#include "ui/glyphs.h"
#include "ui/tform1.h"

namespace greyport {

namespace {

QLabel* makeLabel(QWidget* parent, const char* caption, int left, int top) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->move(left, top);
    label->adjustSize();  // a label is as large as its text
    return label;
}

QLabel* makeGlyph(QWidget* parent, const QPixmap& glyph, int left, int top) {
    auto* image = new QLabel(parent);
    image->setGeometry(left, top, 16, 16);
    image->setPixmap(glyph);
    return image;
}

QLineEdit* makeEdit(QWidget* parent, QRect geometry, int maxLength, EditTextFilter::Text text) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    edit->setValidator(new EditTextFilter(text, edit));
    edit->setEnabled(false);
    return edit;
}

// Vertical, the row's lowest at the top and its highest at the bottom,
// starting at its default; Down and Page Down move the thumb down (towards
// the highest), and a click in the channel moves it by a page.
QSlider* makeTrackBar(QWidget* parent, int left, const SettingRow& row) {
    auto* track = new QSlider(Qt::Vertical, parent);
    track->setGeometry(left, 32, 24, 95);
    track->setRange(row.lowest, row.highest);
    track->setValue(std::stoi(DefaultText(row)));
    track->setSingleStep(1);
    track->setPageStep(16);
    track->setTickPosition(QSlider::NoTicks);
    track->setInvertedAppearance(true);
    track->setInvertedControls(true);
    track->setEnabled(false);
    return track;
}

QPushButton* makeButton(QWidget* parent, const char* caption, int top) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(244, top, 45, 23);
    button->setAutoDefault(false);
    button->setEnabled(false);
    return button;
}

// Only the checked button of a group is a tab stop; the arrow keys move
// between the buttons of the group.
QRadioButton* makeRadio(QGroupBox* group, std::string_view caption, QRect geometry) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), group);
    radio->setGeometry(geometry);
    radio->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(radio, &QRadioButton::toggled, radio, [radio](bool checked) {
        radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return radio;
}

}  // namespace

void TForm1::createControls() {
    screen = new BitmapView(client_);
    screen->setGeometry(0, 0, 240, 120);
    // The preview holds the focus for the picture's keys; Tab leads on to
    // the edits.
    screen->setFocusPolicy(Qt::StrongFocus);
    titleedit = makeEdit(client_, {24, 200, 73, 21}, static_cast<int>(LengthOf(AddinText::Title)),
                         EditTextFilter::Text::Addin);
    destedit = makeEdit(client_, {24, 224, 217, 21}, 0, EditTextFilter::Text::Path);
    brighttrack = makeTrackBar(client_, 240, RowOf("--brightness"));
    conttrack = makeTrackBar(client_, 265, RowOf("--contrast"));
    Label1 = makeLabel(client_, "Title", 0, 204);
    Label2 = makeLabel(client_, "Dest", 0, 228);
    brightimage = makeGlyph(client_, SunGlyph(), 244, 127);
    contimage = makeGlyph(client_, ContrastGlyph(), 268, 127);
    savebutton = makeButton(client_, "Save", 222);
    ico = new BitmapView(client_);
    ico->setGeometry(244, 0, 40, 32);
    createStretchGroup();
    createDitherGroup();
    invertbutton = makeButton(client_, "Invert", 150);
    rotatebutton = makeButton(client_, kRotateCaption, 174);
    Label3 = makeLabel(client_, "Descrip", 104, 204);
    descripedit = makeEdit(client_, {144, 200, 145, 21}, static_cast<int>(LengthOf(AddinText::Description)),
                           EditTextFilter::Text::Addin);
    nameControls();
    describeControls();
    chainTabOrder();
    watchFileDrags();
    const std::map<QWidget*, WidthShare> shares{
        {titleedit, {0, 1}}, {Label3, {1, 0}}, {descripedit, {1, kWholeWidth - 1}}, {destedit, {0, kWholeWidth}}};
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto share = shares.find(control);
        described_.push_back({control, control->geometry(), share == shares.end() ? WidthShare{} : share->second});
    }
}

// Each control is known by its own name, so that tests and accessibility
// tools find it as the window declares it.
void TForm1::nameControls() {
    const std::pair<QWidget*, const char*> named[] = {
        {screen, "screen"},           {titleedit, "titleedit"},       {destedit, "destedit"},
        {brighttrack, "brighttrack"}, {conttrack, "conttrack"},       {Label1, "Label1"},
        {Label2, "Label2"},           {brightimage, "brightimage"},   {contimage, "contimage"},
        {savebutton, "savebutton"},   {ico, "ico"},                   {stretchgroup, "stretchgroup"},
        {dithergroup, "dithergroup"}, {stretchnone, "stretchnone"},   {stretch45, "stretch45"},
        {stretchfit, "stretchfit"},   {dithernone, "dithernone"},     {ditherpattern, "ditherpattern"},
        {ditherrandom, "ditherrandom"}, {invertbutton, "invertbutton"}, {rotatebutton, "rotatebutton"},
        {Label3, "Label3"},           {descripedit, "descripedit"},   {stretchfit45, "stretchfit45"},
        {stretchfull, "stretchfull"}};
    for (const auto& [control, name] : named) control->setObjectName(QString::fromLatin1(name));
}

void TForm1::createStretchGroup() {
    stretchgroup = new QGroupBox(QStringLiteral("Stretch"), client_);
    stretchgroup->setGeometry(0, 124, 149, 73);
    stretchgroup->setEnabled(false);
    stretchnone = makeRadio(stretchgroup, ChoiceOf(StretchMode::None).caption, {8, 16, 49, 17});
    stretch45 = makeRadio(stretchgroup, ChoiceOf(StretchMode::Aspect45).caption, {64, 16, 73, 17});
    stretchfit = makeRadio(stretchgroup, ChoiceOf(StretchMode::Fit).caption, {8, 32, 49, 17});
    stretchfit45 = makeRadio(stretchgroup, ChoiceOf(StretchMode::Fit45).caption, {64, 32, 73, 17});
    stretchfull = makeRadio(stretchgroup, ChoiceOf(StretchMode::Full).caption, {8, 48, 49, 17});
    stretchfit45->setChecked(true);
}

void TForm1::createDitherGroup() {
    dithergroup = new QGroupBox(QStringLiteral("Dither"), client_);
    dithergroup->setGeometry(154, 124, 87, 73);
    dithergroup->setEnabled(false);
    dithernone = makeRadio(dithergroup, ChoiceOf(DitherMode::None).caption, {8, 16, 65, 17});
    ditherpattern = makeRadio(dithergroup, ChoiceOf(DitherMode::Pattern).caption, {8, 32, 65, 17});
    ditherrandom = makeRadio(dithergroup, ChoiceOf(DitherMode::Random).caption, {8, 48, 65, 17});
    ditherpattern->setChecked(true);
}

// The preview comes first, then every radio button has its place in the
// chain; only the checked one of each group takes the focus from Tab.
void TForm1::chainTabOrder() {
    QWidget* const chain[] = {screen,        titleedit,    descripedit,  destedit,      stretchnone,
                              stretch45,     stretchfit,   stretchfit45, stretchfull,   dithernone,
                              ditherpattern, ditherrandom, brighttrack,  conttrack,     invertbutton,
                              rotatebutton,  savebutton};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// A radio button runs its group's handler only when it becomes checked, so a
// click on the checked one runs nothing.
void TForm1::attachHandlers() {
    QObject::connect(brighttrack, &QSlider::valueChanged, this, [this] { brighttrackChange(); });
    QObject::connect(conttrack, &QSlider::valueChanged, this, [this] { conttrackChange(); });
    // A drag of a thumb is one change, made when it is let go.
    for (QSlider* track : {brighttrack, conttrack})
        QObject::connect(track, &QSlider::sliderReleased, this, [this] { session_->Record(); });
    for (QRadioButton* radio : {stretchnone, stretch45, stretchfit, stretchfit45, stretchfull})
        QObject::connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) stretchradioClick();
        });
    for (QRadioButton* radio : {dithernone, ditherpattern, ditherrandom})
        QObject::connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) ditherradioClick();
        });
    QObject::connect(invertbutton, &QPushButton::clicked, this, [this] { invertbuttonClick(); });
    QObject::connect(rotatebutton, &QPushButton::clicked, this, [this] { rotatebuttonClick(); });
    rotatebutton->installEventFilter(this);  // for Shift, which turns the other way
    QObject::connect(savebutton, &QPushButton::clicked, this, [this] { savebuttonClick(); });
}

}  // namespace greyport
