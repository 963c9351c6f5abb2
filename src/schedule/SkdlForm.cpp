#include "schedule/SkdlForm.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "stage/SpeechLog.h"
#include "forms/ControlMouse.h"
#include "forms/TabStops.h"
#include "forms/Windows.h"
#include "mascot/ClickRouting.h"
#include "mascot/ToolBar.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlTexts.h"
#include "schedule/WeekSchedule.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace schedule {
namespace {

// clang-format off
// The marker's colour under each weekday button, by day index (Sunday first).
const QColor MarkColours[7] = {{255, 128, 0}, {255, 224, 192}, {255, 128, 128}, {0, 255, 255},
                               {0, 128, 0},   {255, 255, 0},   {192, 64, 0}};
// clang-format on

// The inner height the window was designed with, in twips.
constexpr int DesignInnerHeight = 4185;

int labelNumber(const QLabel* label) { return label->text().toInt(); }

// One line of the slot list: "03. 9時30分", a tab, "予定：" and the text. The hour and minute
// come as shown; an hour shown as "__" makes the whole time "__時__分".
QString slotLine(int slot, const QString& hour, const QString& minute, const QString& text) {
    const QString number = (slot <= 9 ? QStringLiteral("0") : QString()) + QString::number(slot);
    const QString time = hour == skdl::NoTime ? skdl::NoTime + skdl::HourUnit + skdl::NoTime + skdl::MinuteUnit
                                              : hour + skdl::HourUnit + minute + skdl::MinuteUnit;
    return number + QStringLiteral(". ") + time + u'\t' + (slot == EndSlot ? skdl::EndTag : skdl::PlanTag) + text;
}

// How the list shows a time cell pair: an unset hour hides both; a minute that holds no time
// or is above 60 shows as "__".
QString listedHour(const core::Value& hour) { return hourUnset(hour) ? skdl::NoTime : hour.toString(); }
QString listedMinute(const core::Value& minute) {
    const std::optional<qint64> m = timeNumber(minute);
    return !m || *m > 60 ? skdl::NoTime : minute.toString();
}

// The spin buttons' steps on the hour (0 to 23) and minute (0 to 59) shown.
void minuteUp(int& hour, int& minute) {
    if (minute > 58) {
        minute = 0;
        if (++hour >= 24) hour = 0;
    } else {
        ++minute;
    }
}

void minuteDown(int& hour, int& minute) {
    if (minute == 0) {
        minute = 59;
        if (--hour < 0) hour = 23;
    } else {
        --minute;
    }
}

void halfHourUp(int& hour, int& minute) {
    if (minute < 30) {
        minute = 30;
    } else if (minute <= 59) {
        minute = 0;
        if (++hour >= 24) hour = 0;
    }
}

void halfHourDown(int& hour, int& minute) {
    if (minute >= 31 && minute <= 59) {
        minute = 30;
    } else if (minute >= 1 && minute <= 30) {
        minute = 0;
    } else if (minute == 0) {
        minute = 30;
        --hour;
    }
    if (hour < 0) hour = 23;
}

// Our font stands taller than the one the list was laid out for: it is made just small enough
// for all eleven slots, the day's end time too, to show without scrolling.
void fitSlotLines(QListWidget* list) {
    list->addItem(QStringLiteral("11. __時__分"));
    const int room = list->height() - 2 * list->frameWidth();
    QFont font = list->font();
    for (int px = QFontInfo(font).pixelSize(); px > 8 && list->sizeHintForRow(0) * SlotCount > room; --px) {
        font.setPixelSize(px - 1);
        list->setFont(font);
    }
    list->clear();
}

} // namespace

SkdlForm::SkdlForm(platform::App& app)
    : forms::ToolForm(app, skdl::Caption),
      RefreshScdlList(timer(QStringLiteral("RefreshScdlList"), 10, false, [this] { RefreshScdlList_Timer(); })),
      TimeUp(timer(QStringLiteral("TimeUp"), 400, false, [this] { TimeUp_Timer(); })),
      TimeDown(timer(QStringLiteral("TimeDown"), 400, false, [this] { TimeDown_Timer(); })),
      YoubiNoOnOff(timer(QStringLiteral("YoubiNoOnOff"), 600, false, [this] { YoubiNoOnOff_Timer(); })) {
    closeUnloads<SkdlForm>();
    buildControls();
}

// ---- the window and its controls ----

void SkdlForm::buildControls() {
    QWidget* w = widget();
    w->setAutoFillBackground(true);
    QPalette grey = w->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    w->setPalette(grey);

    const auto& s = app().screen();
    // Places are in twips of the window's inner area, as the book was laid out.
    const auto place = [&s](QWidget* c, int left, int top, int width, int height) {
        c->setGeometry(left / s.twipsPerPixelX, top / s.twipsPerPixelY, width / s.twipsPerPixelX,
                       height / s.twipsPerPixelY);
        return c;
    };
    const auto button = [&](const QString& caption, int left, int top, int width) {
        return static_cast<QPushButton*>(place(new QPushButton(caption, w), left, top, width, 255));
    };
    // The designed face first; IPA P Gothic stands in where it is not installed.
    QFont labelFont;
    labelFont.setFamilies({skdl::LabelFont, QStringLiteral("IPAPGothic")});
    labelFont.setPointSize(12);
    labelFont.setBold(true);
    const auto label = [&](const QString& caption, int left, int width, bool centred) {
        auto* l = new QLabel(caption, w);
        l->setFont(labelFont);
        if (centred) l->setAlignment(Qt::AlignCenter);
        return static_cast<QLabel*>(place(l, left, 3240, width, 255));
    };

    // The frame lies under the editor row it holds.
    Frame2 = static_cast<QFrame*>(place(new QFrame(w), 120, 3000, 5775, 1095));
    Frame2->setFrameShape(QFrame::Box);
    Frame2->setFrameShadow(QFrame::Sunken);

    for (int d = 0; d < 7; ++d) {
        Command17[d] = button(dayButtonCaption(d), 120 + 840 * d, 0, 735);
        QObject::connect(Command17[d], &QPushButton::clicked, w, [this, d] {
            Command17_Click(d);
            Text1->setFocus();
        });
    }
    ScdlMark = static_cast<QLabel*>(place(new QLabel(w), 5160, 240, 735, 45));
    ScdlMark->setAutoFillBackground(true);
    QPalette green = ScdlMark->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    ScdlMark->setPalette(green);

    List1 = static_cast<QListWidget*>(place(new QListWidget(w), 120, 360, 5775, 2040));
    fitSlotLines(List1);
    QObject::connect(List1, &QListWidget::currentRowChanged, w, [this](int row) {
        if (row >= 0) List1_Click(row);
    });
    QObject::connect(List1, &QListWidget::clicked, w, [this] { Text1->setFocus(); });

    Label7 = static_cast<QLabel*>(place(new QLabel(skdl::TextHeading, w), 120, 2520, 1575, 255));
    Text1 = static_cast<QLineEdit*>(place(new QLineEdit(w), 120, 2760, 5775, 270));
    Text1->setToolTip(skdl::TextTip);
    QObject::connect(Text1, &QLineEdit::returnPressed, w, [this] { MakeSkdlLine(SkdlNowIndex); });

    Label1 = label(dayLabel(0), 240, 615, false);
    Label2 = label(QStringLiteral("zzz"), 720, 735, true);
    Label3 = label(QStringLiteral("12"), 1320, 375, true);
    Label4 = label(skdl::HourUnit, 1680, 255, false);
    Label5 = label(QStringLiteral("25"), 2040, 375, true);
    Label6 = label(skdl::MinuteUnit, 2400, 255, false);

    Command12 = button(skdl::PlusCaption, 2760, 3240, 375);
    onMouse(Command12, &SkdlForm::Command12_MouseDown, &SkdlForm::Command12_MouseUp);
    Command13 = button(skdl::MinusCaption, 3240, 3240, 375);
    onMouse(Command13, &SkdlForm::Command13_MouseDown, &SkdlForm::Command13_MouseUp);
    Command14 = button(skdl::ClearCaption, 3720, 3240, 375);
    onMouse(Command14, &SkdlForm::Command14_MouseDown, nullptr);
    Command18 = button(skdl::SaveCaption, 4440, 3240, 1335);
    QObject::connect(Command18, &QPushButton::clicked, w, [this] { Command18_Click(); });

    Check1 = static_cast<QCheckBox*>(place(new QCheckBox(skdl::AskCaption, w), 240, 3720, 2415, 255));
    QObject::connect(Check1, &QCheckBox::clicked, w, [this] { Check1_Click(); });
    Command16 = button(skdl::HandBackCaption, 2760, 3720, 1335);
    // Handing the book back leaves the entry: without her side of the exchange the entry is
    // at least stored, as the hand-back itself stores it before she takes the book.
    QObject::connect(Command16, &QPushButton::clicked, w, [this] {
        if (handBack)
            handBack();
        else
            storeAndRefresh();
    });
    Command15 = button(skdl::CloseCaption, 4440, 3720, 1335);
    QObject::connect(Command15, &QPushButton::clicked, w, [this] { Command15_Click(); });
}

// A button whose press and release are handlers of their own: the button still looks pressed
// while it is held.
void SkdlForm::onMouse(QPushButton* button, void (SkdlForm::*down)(int), void (SkdlForm::*up)()) {
    new forms::ControlMouse(button, [this, button, down, up](const forms::MouseEvent& e) {
        if (e.kind == forms::MouseEvent::Down) {
            button->setDown(true);
            (this->*down)(e.button);
        } else if (e.kind == forms::MouseEvent::Up) {
            button->setDown(false);
            if (up) (this->*up)();
        }
    });
}

// The designed size on a screen of 15 twips per pixel; on any other screen the size the book
// has always computed for it.
void SkdlForm::sizeByScreen() {
    const auto& s = app().screen();
    const int tx = s.twipsPerPixelX;
    const int ty = s.twipsPerPixelY;
    int heightTwips = 4550;
    if (tx == 15) {
        widthTwips_ = 6135;
    } else {
        heightTwips = static_cast<int>(std::floor(std::floor(double(DesignInnerHeight) / ty + 12) + ty / 15.0 * 5550));
        widthTwips_ = static_cast<int>(std::floor(tx / 15.0 * 7500));
    }
    widget()->setFixedSize(widthTwips_ / tx - forms::VelmorineForm::FramePixelsX,
                           heightTwips / ty - forms::VelmorineForm::FramePixelsY);
}

// ---- load and unload ----

void SkdlForm::onLoad() {
    SkdlNowIndex = 0;
    Text1->clear();
    List1->clear();
    sizeByScreen();
    forms::placeBesideHer(app(), *widget(), Width());
    // Today is read once: the list, the label and the mark show the same day even when the
    // clock passes midnight while the book opens.
    core::Globals& g = core::globals(app());
    g.TodayYoubi = static_cast<qint16>(clockWeekday(app()));
    SkdlNowYoubi = g.TodayYoubi - 1;
    ReadAllSkdlData();
    Check1->setChecked(core::userData(app()).SkdlAskAtStart == 1);
    ShowYoubiMark(g.TodayYoubi - 1);
    SetSkdlTabStops();
    FillSkdlList(g.TodayYoubi, List1);

    // A call that waits for the user opens the book on the slot that called.
    SkdlCallState& call = skdlCall(app());
    int slot = 1;
    if (call.SkdlCallFlag == 1) {
        const std::optional<qint64> s = timeNumber(call.SkdlCallSlot);
        if (s && *s >= 1 && *s <= SlotCount) slot = static_cast<int>(*s);
        call.SkdlCallFlag = 0;
    }
    ShowSkdlYoubi(g.TodayYoubi - 1, slot);
    ShowSkdlText(g.TodayYoubi - 1, slot);
    selectLine(slot - 1);
    // Ready for typing the entry.
    Text1->setFocus();
}

void SkdlForm::onUnload() {
    auto& v = forms::Velmorine(app());
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    showClosedLook();
    SaveSkdlEntry();
}

void SkdlForm::showClosedLook() {
    auto& v = forms::Velmorine(app());
    // The button's flag is taken from the image it shows, as a press would take it.
    mascot::readToggleState(v.Bar2, v.Bar2234Frag);
    v.Bar2.showNormal();
}

// ---- showing the week ----

void SkdlForm::ReadAllSkdlData() { ReadWeekSkdl(app()); }

void SkdlForm::FillSkdlList(int youbi, QListWidget* list) {
    list->clear();
    // A weekday out of range shows eleven slots that hold nothing.
    const bool known = youbi >= 1 && youbi <= 7;
    const WeekTables none;
    const WeekTables& from = known ? weekTables(app()) : none;
    const auto t = static_cast<size_t>(tableOfClockWeekday(known ? youbi : 1));
    for (size_t k = 1; k <= SlotCount; ++k)
        list->addItem(slotLine(static_cast<int>(k), listedHour(from.SkdlHour[t][k]), listedMinute(from.SkdlMin[t][k]),
                               from.SkdlText[t][k + 1].toString()));
}

// One stop of 23 times the dialog base unit quartered and rounded (a half to the even side),
// so the labels and texts form one column behind the times. Our fonts run wider than those the
// stop was chosen for: the stop moves on until the widest time fits before it, or lines with
// short times would start their column one stop earlier than the others.
void SkdlForm::SetSkdlTabStops() {
    const QFont& font = List1->font();
    const int n = static_cast<int>(std::nearbyint(forms::dialogBaseUnitX(font) / 4.0));
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& time : {slotLine(EndSlot, skdl::NoTime, skdl::NoTime, QString()),
                                slotLine(EndSlot, QStringLiteral("20"), QStringLiteral("58"), QString())})
        widest = std::max(widest, metrics.horizontalAdvance(time.section(u'\t', 0, 0) + u' '));
    forms::setTabStops(List1, std::max(forms::dialogUnitsToPixels(font, 23 * n), widest));
}

void SkdlForm::ShowYoubiMark(int day) {
    ScdlMark->move(Command17[day]->x(), ScdlMark->y());
    QPalette p = ScdlMark->palette();
    p.setColor(QPalette::Window, MarkColours[day]);
    ScdlMark->setPalette(p);
}

void SkdlForm::ShowSkdlYoubi(int day, int slot) {
    const WeekTables& week = weekTables(app());
    const auto t = static_cast<size_t>(tableOfDayIndex(day));
    const auto s = static_cast<size_t>(slot);
    Label1->setText(dayLabel(day));
    Label2->setText(slot == EndSlot ? skdl::EndSlotLabel : QString::number(slot));
    const core::Value& hour = week.SkdlHour[t][s];
    const core::Value& minute = week.SkdlMin[t][s];
    if (hourUnset(hour)) {
        Label3->setText(skdl::NoTime);
        Label5->setText(skdl::NoTime);
        return;
    }
    Label3->setText(hour.toString());
    // A minute is shown as it is held, unless it holds no time at all.
    Label5->setText(timeNumber(minute) ? minute.toString() : skdl::NoTime);
}

void SkdlForm::ShowSkdlText(int day, int slot) {
    const auto t = static_cast<size_t>(tableOfDayIndex(day));
    Text1->setText(weekTables(app()).SkdlText[t][static_cast<size_t>(slot) + 1].toString());
}

void SkdlForm::MakeSkdlLine(int index) {
    QListWidgetItem* item = List1->item(index);
    if (!item) return;
    item->setText(slotLine(SkdlNowIndex + 1, Label3->text(), Label5->text(), Text1->text()));
}

// ---- storing the entry ----

bool SkdlForm::storeEntry() {
    int day = -1;
    for (int d = 0; d < 7; ++d)
        if (Label1->text() == dayLabel(d)) day = d;
    const int slot = Label2->text() == skdl::EndSlotLabel ? EndSlot : Label2->text().toInt();
    if (day >= 0 && slot >= 1 && slot <= SlotCount) {
        WeekTables& week = weekTables(app());
        const auto t = static_cast<size_t>(tableOfDayIndex(day));
        const auto s = static_cast<size_t>(slot);
        week.SkdlText[t][s + 1] = core::Value(Text1->text());
        week.SkdlHour[t][s] = Label3->text() == skdl::NoTime ? core::Value(UnsetHour) : core::Value(Label3->text());
        week.SkdlMin[t][s] = Label5->text() == skdl::NoTime ? core::Value(UnsetMinute) : core::Value(Label5->text());
    }
    return WriteSkdlFiles(app());
}

bool SkdlForm::SaveSkdlEntry() {
    if (storeEntry()) return true;
    // A slot choice writes twice: the notice already shown is not logged again.
    const bool shown = forms::Velmorine(app()).Message->text() == skdl::SaveFailedNotice;
    notice(5, 8, skdl::SaveFailedNotice, !shown);
    return false;
}

bool SkdlForm::storeAndRefresh() {
    List1->clear();
    const bool stored = SaveSkdlEntry();
    FillSkdlList(SkdlNowYoubi + 1, List1);
    ShowSkdlText(SkdlNowYoubi, SkdlNowIndex + 1);
    RefreshScdlList.setEnabled(true);
    return stored;
}

void SkdlForm::notice(qint16 count, qint16 offCount, const QString& line, bool log) {
    auto& v = forms::Velmorine(app());
    v.KaiwaCount = count;
    v.KaiwaOffCount = offCount;
    v.Message->setText(line);
    v.Messageft->setText(v.Message->text());
    if (log) stage::LogMascotLine(app());
}

// ---- choosing a day and a slot ----

void SkdlForm::selectLine(int index) {
    if (List1->currentRow() == index)
        List1_Click(index);
    else
        List1->setCurrentRow(index);
}

void SkdlForm::Command17_Click(int day) {
    List1->clear();
    SkdlNowYoubi = day;
    SaveSkdlEntry();
    ShowYoubiMark(day);
    FillSkdlList(day + 1, List1);
    ShowSkdlYoubi(day, 1);
    ShowSkdlText(day, 1);
    selectLine(0);
}

void SkdlForm::List1_Click(int index) {
    core::globals(app()).TodayYoubi = static_cast<qint16>(clockWeekday(app()));
    SkdlNowIndex = index;
    SaveSkdlEntry();
    RefreshScdlList.setEnabled(true);
    Text1->clear();
    ShowSkdlYoubi(SkdlNowYoubi, index + 1);
    YoubiNoCount = 0;
    YoubiNoOnOff.setEnabled(true);
    ShowSkdlText(SkdlNowYoubi, index + 1);
}

// The selection runs the slot choice again, which starts this timer once more: stopping it
// afterwards makes each start rebuild the list once.
void SkdlForm::RefreshScdlList_Timer() {
    List1->clear();
    FillSkdlList(SkdlNowYoubi + 1, List1);
    selectLine(SkdlNowIndex);
    RefreshScdlList.setEnabled(false);
}

// ---- the spin buttons ----

void SkdlForm::showTime(int hour, int minute) {
    Label3->setText(QString::number(hour));
    Label5->setText(QString::number(minute));
}

void SkdlForm::takeTheTimeNow() {
    const QTime now = app().now().time();
    showTime(now.hour(), now.minute());
}

void SkdlForm::stepTime(void (*step)(int& hour, int& minute)) {
    int hour = labelNumber(Label3);
    int minute = labelNumber(Label5);
    step(hour, minute);
    showTime(hour, minute);
}

// The press moves one minute (a slot without a time takes the current time), then the repeat
// walks by half hours while the button is held.
void SkdlForm::spinPress(int button, platform::Timer& repeat, void (*step)(int& hour, int& minute)) {
    if (button != mascot::LeftButton) return;
    if (Label5->text() == skdl::NoTime)
        takeTheTimeNow();
    else
        stepTime(step);
    YoubiNoOnOff.setEnabled(false);
    Label2->setVisible(true);
    Label3->setVisible(true);
    Label5->setVisible(true);
    repeat.setEnabled(true);
    MakeSkdlLine(SkdlNowIndex);
}

void SkdlForm::spinRelease(platform::Timer& repeat) {
    repeat.setEnabled(false);
    Text1->setFocus();
}

void SkdlForm::Command12_MouseDown(int button) { spinPress(button, TimeUp, minuteUp); }
void SkdlForm::Command13_MouseDown(int button) { spinPress(button, TimeDown, minuteDown); }
void SkdlForm::Command12_MouseUp() { spinRelease(TimeUp); }
void SkdlForm::Command13_MouseUp() { spinRelease(TimeDown); }

void SkdlForm::TimeUp_Timer() {
    stepTime(halfHourUp);
    MakeSkdlLine(SkdlNowIndex);
}

void SkdlForm::TimeDown_Timer() {
    stepTime(halfHourDown);
    MakeSkdlLine(SkdlNowIndex);
}

// ---- the buttons ----

void SkdlForm::Command14_MouseDown(int) {
    notice(7, 8, skdl::ClearedNotice);
    Label3->setText(skdl::NoTime);
    Label5->setText(skdl::NoTime);
    Text1->clear();
    SaveSkdlEntry();
    RefreshScdlList.setEnabled(true);
}

// The notice says the book was saved only when both files took it.
void SkdlForm::Command18_Click() {
    if (storeAndRefresh()) notice(5, 8, skdl::SavedNotice);
}

// The unload gives the button its closed look and stores the entry, as for every way out.
void SkdlForm::Command15_Click() {
    notice(5, 8, skdl::ClosedNotice);
    app().unload<SkdlForm>();
}

void SkdlForm::Check1_Click() {
    core::UserData& u = core::userData(app());
    u.SkdlAskAtStart = Check1->isChecked() ? 1 : 0;
    core::saveSettings(app());
}

// The time labels go out and on twice, then stay on.
void SkdlForm::YoubiNoOnOff_Timer() {
    if (YoubiNoCount == 3) {
        YoubiNoCount = 0;
        Label3->setVisible(true);
        Label5->setVisible(true);
        YoubiNoOnOff.setEnabled(false);
        return;
    }
    const bool on = Label3->isHidden();
    Label3->setVisible(on);
    Label5->setVisible(on);
    ++YoubiNoCount;
}

bool saveSkdlAtExit(platform::App& app) {
    if (app.loaded<SkdlForm>()) return app.form<SkdlForm>().storeEntry();
    if (weekTables(app).unsaved) return WriteSkdlFiles(app);
    return true;
}

} // namespace schedule
