#include "schedule/SkdlBook.h"

#include "forms/TabStops.h"
#include "forms/Windows.h"
#include "mascot/ToolBar.h"
#include "schedule/SkdlForm.h"
#include "schedule/WeekSchedule.h"
#include "stage/Say.h"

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

} // namespace

// ---- showing the week ----

void ReadAllSkdlData(SkdlForm& book) { ReadWeekSkdl(book.app()); }

void FillSkdlList(SkdlForm& book, int youbi, QListWidget* list) {
    list->clear();
    // A weekday out of range shows eleven slots that hold nothing.
    const bool known = youbi >= 1 && youbi <= 7;
    const WeekTables none;
    const WeekTables& from = known ? weekTables(book.app()) : none;
    const auto t = static_cast<size_t>(tableOfClockWeekday(known ? youbi : 1));
    for (size_t k = 1; k <= SlotCount; ++k)
        list->addItem(slotLine(static_cast<int>(k), listedHour(from.SkdlHour[t][k]), listedMinute(from.SkdlMin[t][k]),
                               from.SkdlText[t][k + 1].toString()));
}

// One stop of 23 times the dialog base unit quartered and rounded (a half to the even side),
// so the labels and texts form one column behind the times. Our fonts run wider than those the
// stop was chosen for: the stop moves on until the widest time fits before it, or lines with
// short times would start their column one stop earlier than the others.
void SetSkdlTabStops(SkdlForm& book) {
    const QFont& font = book.List1->font();
    const int n = static_cast<int>(std::nearbyint(forms::dialogBaseUnitX(font) / 4.0));
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& time : {slotLine(EndSlot, skdl::NoTime, skdl::NoTime, QString()),
                                slotLine(EndSlot, QStringLiteral("20"), QStringLiteral("58"), QString())})
        widest = std::max(widest, metrics.horizontalAdvance(time.section(u'\t', 0, 0) + u' '));
    forms::setTabStops(book.List1, std::max(forms::dialogUnitsToPixels(font, 23 * n), widest));
}

void ShowYoubiMark(SkdlForm& book, int day) {
    QLabel* mark = book.ScdlMark;
    mark->move(book.Command17[day]->x(), mark->y());
    QPalette p = mark->palette();
    p.setColor(QPalette::Window, MarkColours[day]);
    mark->setPalette(p);
}

void ShowSkdlYoubi(SkdlForm& book, int day, int slot) {
    const WeekTables& week = weekTables(book.app());
    const auto t = static_cast<size_t>(tableOfDayIndex(day));
    const auto s = static_cast<size_t>(slot);
    book.Label1->setText(dayLabel(day));
    book.Label2->setText(slot == EndSlot ? skdl::EndSlotLabel : QString::number(slot));
    const core::Value& hour = week.SkdlHour[t][s];
    const core::Value& minute = week.SkdlMin[t][s];
    if (hourUnset(hour)) {
        book.Label3->setText(skdl::NoTime);
        book.Label5->setText(skdl::NoTime);
        return;
    }
    book.Label3->setText(hour.toString());
    // A minute is shown as it is held, unless it holds no time at all.
    book.Label5->setText(timeNumber(minute) ? minute.toString() : skdl::NoTime);
}

void ShowSkdlText(SkdlForm& book, int day, int slot) {
    const auto t = static_cast<size_t>(tableOfDayIndex(day));
    book.Text1->setText(weekTables(book.app()).SkdlText[t][static_cast<size_t>(slot) + 1].toString());
}

void MakeSkdlLine(SkdlForm& book, int index) {
    QListWidgetItem* item = book.List1->item(index);
    if (!item) return;
    item->setText(slotLine(book.SkdlNowIndex + 1, book.Label3->text(), book.Label5->text(), book.Text1->text()));
}

// ---- storing the entry ----

bool storeEntry(SkdlForm& book) {
    int day = -1;
    for (int d = 0; d < 7; ++d)
        if (book.Label1->text() == dayLabel(d)) day = d;
    const QString slotShown = book.Label2->text();
    const int slot = slotShown == skdl::EndSlotLabel ? EndSlot : slotShown.toInt();
    if (day >= 0 && slot >= 1 && slot <= SlotCount) {
        WeekTables& week = weekTables(book.app());
        const auto t = static_cast<size_t>(tableOfDayIndex(day));
        const auto s = static_cast<size_t>(slot);
        const QString hour = book.Label3->text();
        const QString minute = book.Label5->text();
        week.SkdlText[t][s + 1] = core::Value(book.Text1->text());
        week.SkdlHour[t][s] = hour == skdl::NoTime ? core::Value(UnsetHour) : core::Value(hour);
        week.SkdlMin[t][s] = minute == skdl::NoTime ? core::Value(UnsetMinute) : core::Value(minute);
    }
    return WriteSkdlFiles(book.app());
}

bool SaveSkdlEntry(SkdlForm& book) {
    if (storeEntry(book)) return true;
    // A slot choice writes twice: the notice already shown is not logged again.
    const bool shown = forms::Velmorine(book.app()).Message->text() == QString::fromUtf16(skdl::SaveFailedNotice.line);
    sayNotice(book, skdl::SaveFailedNotice, !shown);
    return false;
}

bool storeAndRefresh(SkdlForm& book) {
    book.List1->clear();
    const bool stored = SaveSkdlEntry(book);
    FillSkdlList(book, book.SkdlNowYoubi + 1, book.List1);
    ShowSkdlText(book, book.SkdlNowYoubi, book.SkdlNowIndex + 1);
    book.RefreshScdlList.setEnabled(true);
    return stored;
}

void showClosedLook(SkdlForm& book) {
    auto& v = forms::Velmorine(book.app());
    // The button's flag is taken from the image it shows, as a press would take it.
    mascot::readToggleState(v.Bar2, v.Bar2234Frag);
    v.Bar2.showNormal();
}

void sayNotice(SkdlForm& book, const stage::ReplyRow& notice, bool log) {
    stage::sayRow(book.app(), notice, log ? stage::Logged::her() : stage::Logged::nothing());
}

bool saveSkdlAtExit(platform::App& app) {
    if (app.loaded<SkdlForm>()) return storeEntry(app.form<SkdlForm>());
    if (weekTables(app).unsaved) return WriteSkdlFiles(app);
    return true;
}

} // namespace schedule
