/*
 * This file builds the schedule book window from its layout table. layOutControls creates each
 * named control at its designed place, and the constructor then looks every control up by the same
 * name into the form's members. After that it sets the background, marker and label looks the
 * table does not carry. It shrinks the list's font until all slot lines fit without scrolling.
 * sizeByScreen keeps the drawn outer size on the drawn screen and otherwise scales the window to
 * the screen.
 */
#include "schedule/SkdlForm.h"

#include "forms/LayoutTable.h"
#include "schedule/SkdlTexts.h"
#include "schedule/WeekSchedule.h"

#include <QFontInfo>

#include <vector>

namespace schedule {
namespace {

// The inner height the window was designed with, in twips.
constexpr int DesignInnerHeight = 4185;

// The book as it was drawn, in creation order: the frame first, so that it lies under the
// editor row it holds.
std::vector<forms::ControlRow> layoutTable() {
    using K = forms::ControlKind;
    // The seven weekday buttons share one base name with an index; the constructor rebuilds each
    // name with the same call to find them.
    const auto day = [](int d) { return forms::elementName(QStringLiteral("Command17"), d); };
    // The weekday buttons step 840 across from 120, so day 6 sits at 5160, the left edge the
    // marker row also starts at; the frame is listed first to lie under the entry row at 3240.
    return {
        // clang-format off
        {QStringLiteral("Frame2"),    K::Frame,    {120,  3000, 5775, 1095}, {}},
        {day(0),                      K::Button,   {120,     0,  735,  255}, dayButtonCaption(0)},
        {day(1),                      K::Button,   {960,     0,  735,  255}, dayButtonCaption(1)},
        {day(2),                      K::Button,   {1800,    0,  735,  255}, dayButtonCaption(2)},
        {day(3),                      K::Button,   {2640,    0,  735,  255}, dayButtonCaption(3)},
        {day(4),                      K::Button,   {3480,    0,  735,  255}, dayButtonCaption(4)},
        {day(5),                      K::Button,   {4320,    0,  735,  255}, dayButtonCaption(5)},
        {day(6),                      K::Button,   {5160,    0,  735,  255}, dayButtonCaption(6)},
        {QStringLiteral("ScdlMark"),  K::Label,    {5160,  240,  735,   45}, {}},
        {QStringLiteral("List1"),     K::ListBox,  {120,   360, 5775, 2040}, {}},
        {QStringLiteral("Label7"),    K::Label,    {120,  2520, 1575,  255}, skdl::TextHeading},
        {QStringLiteral("Text1"),     K::TextBox,  {120,  2760, 5775,  270}, {}},
        {QStringLiteral("Label1"),    K::Label,    {240,  3240,  615,  255}, dayLabel(0)},
        {QStringLiteral("Label2"),    K::Label,    {720,  3240,  735,  255}, QStringLiteral("zzz")},
        {QStringLiteral("Label3"),    K::Label,    {1320, 3240,  375,  255}, QStringLiteral("12")},
        {QStringLiteral("Label4"),    K::Label,    {1680, 3240,  255,  255}, skdl::HourUnit},
        {QStringLiteral("Label5"),    K::Label,    {2040, 3240,  375,  255}, QStringLiteral("25")},
        {QStringLiteral("Label6"),    K::Label,    {2400, 3240,  255,  255}, skdl::MinuteUnit},
        {QStringLiteral("Command12"), K::Button,   {2760, 3240,  375,  255}, skdl::PlusCaption},
        {QStringLiteral("Command13"), K::Button,   {3240, 3240,  375,  255}, skdl::MinusCaption},
        {QStringLiteral("Command14"), K::Button,   {3720, 3240,  375,  255}, skdl::ClearCaption},
        {QStringLiteral("Command18"), K::Button,   {4440, 3240, 1335,  255}, skdl::SaveCaption},
        {QStringLiteral("Check1"),    K::CheckBox, {240,  3720, 2415,  255}, skdl::AskCaption},
        {QStringLiteral("Command16"), K::Button,   {2760, 3720, 1335,  255}, skdl::HandBackCaption},
        {QStringLiteral("Command15"), K::Button,   {4440, 3720, 1335,  255}, skdl::CloseCaption},
        // clang-format on
    };
}

// Our font stands taller than the one the list was laid out for: it is made just small enough
// for all eleven slots, the day's end time too, to show without scrolling.
void fitSlotLines(QListWidget* list) {
    // One sample line with the widest slot number and the "__" time, so the row height measured is
    // that of a real line.
    list->addItem(QStringLiteral("11. __時__分"));
    // The room is the list's inner height, without its frame on both sides.
    const int room = list->height() - 2 * list->frameWidth();
    QFont font = list->font();
    // Each pass lowers the pixel size by one while eleven rows overrun the room. Example: room 130
    // and rows of 13 give 143, so the font shrinks and the test runs again. The loop never goes
    // below 8 px.
    for (int px = QFontInfo(font).pixelSize(); px > 8 && list->sizeHintForRow(0) * SlotCount > room; --px) {
        font.setPixelSize(px - 1);
        list->setFont(font);
    }
    // The sample is removed so FillSkdlList starts from an empty list.
    list->clear();
}

void fillWith(QWidget* w, const QColor& colour) {
    // Without auto-fill the palette's Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

} // namespace

SkdlForm::SkdlForm(platform::App& app)
    : forms::ToolForm(app, skdl::Caption), RefreshScdlList(timer(QStringLiteral("RefreshScdlList"), 10, false, {})),
      TimeUp(timer(QStringLiteral("TimeUp"), 400, false, {})),
      TimeDown(timer(QStringLiteral("TimeDown"), 400, false, {})),
      YoubiNoOnOff(timer(QStringLiteral("YoubiNoOnOff"), 600, false, {})) {
    // This is called before any control exists.
    closeUnloads<SkdlForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = layoutTable();
    // Every lookup below relies on the names in this table, so a renamed row needs its lookup
    // renamed too.
    forms::layOutControls(w, app.screen(), table);

    for (int d = 0; d < 7; ++d)
        Command17[d] = forms::control<QPushButton>(w, forms::elementName(QStringLiteral("Command17"), d));
    ScdlMark = forms::control<QLabel>(w, QStringLiteral("ScdlMark"));
    List1 = forms::control<QListWidget>(w, QStringLiteral("List1"));
    Label7 = forms::control<QLabel>(w, QStringLiteral("Label7"));
    Text1 = forms::control<QLineEdit>(w, QStringLiteral("Text1"));
    Frame2 = forms::control<QFrame>(w, QStringLiteral("Frame2"));
    Label1 = forms::control<QLabel>(w, QStringLiteral("Label1"));
    Label2 = forms::control<QLabel>(w, QStringLiteral("Label2"));
    Label3 = forms::control<QLabel>(w, QStringLiteral("Label3"));
    Label4 = forms::control<QLabel>(w, QStringLiteral("Label4"));
    Label5 = forms::control<QLabel>(w, QStringLiteral("Label5"));
    Label6 = forms::control<QLabel>(w, QStringLiteral("Label6"));
    Command12 = forms::control<QPushButton>(w, QStringLiteral("Command12"));
    Command13 = forms::control<QPushButton>(w, QStringLiteral("Command13"));
    Command14 = forms::control<QPushButton>(w, QStringLiteral("Command14"));
    Command18 = forms::control<QPushButton>(w, QStringLiteral("Command18"));
    Check1 = forms::control<QCheckBox>(w, QStringLiteral("Check1"));
    Command16 = forms::control<QPushButton>(w, QStringLiteral("Command16"));
    Command15 = forms::control<QPushButton>(w, QStringLiteral("Command15"));

    // The looks the table does not carry.
    fillWith(&w, QColor(192, 192, 192));
    // This is the green ShowYoubiMark gives day index 4; that call later moves the marker and
    // recolours it.
    fillWith(ScdlMark, QColor(0, 128, 0));
    // The designed face first; IPA P Gothic stands in where it is not installed.
    QFont labelFont;
    // The families are tried in order, so the designed face wins wherever it is installed.
    labelFont.setFamilies({skdl::LabelFont, QStringLiteral("IPAPGothic")});
    labelFont.setPointSize(12);
    labelFont.setBold(true);
    // The whole entry row (day, slot, hour, units, minute) shares one bold 12-point font.
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6})
        l->setFont(labelFont);
    // Slot, hour and minute are centred in their cells, since their widths change with what they
    // hold.
    for (QLabel* l : {Label2, Label3, Label5})
        l->setAlignment(Qt::AlignCenter);
    Text1->setToolTip(skdl::TextTip);
    // This runs after layout, because the fit depends on the list's laid-out height.
    fitSlotLines(List1);
}

void SkdlForm::sizeByScreen() {
    // On the drawn screen the outer size is fixed at 6135 × 4550. Otherwise the width scales from
    // 7500 across the screen, and the height from 5550 with the margin of the designed inner
    // height 4185.
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{6135, 4550}
                                 : forms::TwipsSize{acrossScreen(7500), downScreen(5550, forms::Scaling::RatioFirst,
                                                                                   heightMargin(DesignInnerHeight))});
}

} // namespace schedule
