#include "schedule/SkdlHandlers.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/ControlMouse.h"
#include "forms/WindowTimers.h"
#include "forms/Windows.h"
#include "mascot/ClickRouting.h"
#include "schedule/HandBack.h"
#include "schedule/SkdlBook.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlForm.h"
#include "schedule/WeekSchedule.h"
#include "stage/Say.h"

#include <span>

namespace schedule {
namespace {

// The book's timers and the handlers of their ticks.
constexpr forms::WindowTimer<SkdlForm> SkdlTimers[] = {
    {u"RefreshScdlList", RefreshScdlList_Timer}, // the list rebuilt after a slot choice
    {u"TimeUp", TimeUp_Timer},                   // "+" held
    {u"TimeDown", TimeDown_Timer},               // "-" held
    {u"YoubiNoOnOff", YoubiNoOnOff_Timer},       // the time labels' blink
};

// A button whose press and release are handlers of their own: the button still looks pressed
// while it is held.
void onMouse(SkdlForm& book, QPushButton* button, void (*down)(SkdlForm&, int), void (*up)(SkdlForm&)) {
    new forms::ControlMouse(button, [&book, button, down, up](const forms::MouseEvent& e) {
        if (e.kind == forms::MouseEvent::Down) {
            button->setDown(true);
            down(book, e.button);
        } else if (e.kind == forms::MouseEvent::Up) {
            button->setDown(false);
            if (up) up(book);
        }
    });
}

// ---- the spin buttons' steps on the hour (0 to 23) and minute (0 to 59) shown ----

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

using Step = void (*)(int& hour, int& minute);

void showTime(SkdlForm& book, int hour, int minute) {
    book.Label3->setText(QString::number(hour));
    book.Label5->setText(QString::number(minute));
}

void stepTime(SkdlForm& book, Step step) {
    int hour = book.Label3->text().toInt();
    int minute = book.Label5->text().toInt();
    step(hour, minute);
    showTime(book, hour, minute);
}

// The press moves one minute (a slot without a time takes the current time), then the repeat
// walks by half hours while the button is held.
void spinPress(SkdlForm& book, int button, platform::Timer& repeat, Step step) {
    if (button != mascot::LeftButton) return;
    if (book.Label5->text() == skdl::NoTime) {
        const QTime now = book.app().now().time();
        showTime(book, now.hour(), now.minute());
    } else {
        stepTime(book, step);
    }
    book.YoubiNoOnOff.setEnabled(false);
    book.Label2->setVisible(true);
    book.Label3->setVisible(true);
    book.Label5->setVisible(true);
    repeat.setEnabled(true);
    MakeSkdlLine(book, book.SkdlNowIndex);
}

void spinRelease(SkdlForm& book, platform::Timer& repeat) {
    repeat.setEnabled(false);
    book.Text1->setFocus();
}

// Selects a list line and runs the slot choice, also when the line was already selected.
void selectLine(SkdlForm& book, int index) {
    if (book.List1->currentRow() == index)
        List1_Click(book, index);
    else
        book.List1->setCurrentRow(index);
}

} // namespace

void wireSkdl(SkdlForm& book) {
    QWidget* w = book.widget();
    forms::attachTimers<SkdlForm>(book, SkdlTimers);
    book.Form_Load = [&book] { Skdl_Form_Load(book); };
    book.Form_Unload = [&book] { Skdl_Form_Unload(book); };
    for (int d = 0; d < 7; ++d)
        QObject::connect(book.Command17[d], &QPushButton::clicked, w, [&book, d] {
            Command17_Click(book, d);
            book.Text1->setFocus();
        });
    QObject::connect(book.List1, &QListWidget::currentRowChanged, w, [&book](int row) {
        if (row >= 0) List1_Click(book, row);
    });
    QObject::connect(book.List1, &QListWidget::clicked, w, [&book] { book.Text1->setFocus(); });
    // Enter puts the typed text into the slot's line; the entry is stored only when it is left.
    QObject::connect(book.Text1, &QLineEdit::returnPressed, w, [&book] { MakeSkdlLine(book, book.SkdlNowIndex); });
    onMouse(book, book.Command12, Command12_MouseDown, Command12_MouseUp);
    onMouse(book, book.Command13, Command13_MouseDown, Command13_MouseUp);
    onMouse(book, book.Command14, Command14_MouseDown, nullptr);
    QObject::connect(book.Command18, &QPushButton::clicked, w, [&book] { Command18_Click(book); });
    QObject::connect(book.Check1, &QCheckBox::clicked, w, [&book] { Check1_Click(book); });
    QObject::connect(book.Command16, &QPushButton::clicked, w, [&book] { Command16_Click(book); });
    QObject::connect(book.Command15, &QPushButton::clicked, w, [&book] { Command15_Click(book); });
}

// ---- load and unload ----

void Skdl_Form_Load(SkdlForm& book) {
    platform::App& app = book.app();
    book.SkdlNowIndex = 0;
    book.Text1->clear();
    book.List1->clear();
    book.sizeByScreen();
    forms::placeBesideHer(app, *book.widget(), book.Width());
    // Today is read once: the list, the label and the mark show the same day even when the
    // clock passes midnight while the book opens.
    core::Globals& g = core::globals(app);
    g.TodayYoubi = static_cast<qint16>(clockWeekday(app));
    book.SkdlNowYoubi = g.TodayYoubi - 1;
    ReadAllSkdlData(book);
    book.Check1->setChecked(core::userData(app).SkdlAskAtStart == 1);
    ShowYoubiMark(book, g.TodayYoubi - 1);
    SetSkdlTabStops(book);
    FillSkdlList(book, g.TodayYoubi, book.List1);

    // A call that waits for the user opens the book on the slot that called.
    SkdlCallState& call = skdlCall(app);
    int slot = 1;
    if (call.SkdlCallFlag == 1) {
        const std::optional<qint64> s = timeNumber(call.SkdlCallSlot);
        if (s && *s >= 1 && *s <= SlotCount) slot = static_cast<int>(*s);
        call.SkdlCallFlag = 0;
    }
    ShowSkdlYoubi(book, g.TodayYoubi - 1, slot);
    ShowSkdlText(book, g.TodayYoubi - 1, slot);
    selectLine(book, slot - 1);
    // Ready for typing the entry.
    book.Text1->setFocus();
}

void Skdl_Form_Unload(SkdlForm& book) {
    stage::setCounters(book.app(), skdl::ClosingCounters);
    showClosedLook(book);
    SaveSkdlEntry(book);
}

// ---- choosing a day and a slot ----

void Command17_Click(SkdlForm& book, int day) {
    book.List1->clear();
    book.SkdlNowYoubi = day;
    SaveSkdlEntry(book);
    ShowYoubiMark(book, day);
    FillSkdlList(book, day + 1, book.List1);
    ShowSkdlYoubi(book, day, 1);
    ShowSkdlText(book, day, 1);
    selectLine(book, 0);
}

void List1_Click(SkdlForm& book, int index) {
    core::globals(book.app()).TodayYoubi = static_cast<qint16>(clockWeekday(book.app()));
    book.SkdlNowIndex = index;
    SaveSkdlEntry(book);
    book.RefreshScdlList.setEnabled(true);
    book.Text1->clear();
    ShowSkdlYoubi(book, book.SkdlNowYoubi, index + 1);
    book.YoubiNoCount = 0;
    book.YoubiNoOnOff.setEnabled(true);
    ShowSkdlText(book, book.SkdlNowYoubi, index + 1);
}

// The selection runs the slot choice again, which starts this timer once more: stopping it
// afterwards makes each start rebuild the list once.
void RefreshScdlList_Timer(SkdlForm& book) {
    book.List1->clear();
    FillSkdlList(book, book.SkdlNowYoubi + 1, book.List1);
    selectLine(book, book.SkdlNowIndex);
    book.RefreshScdlList.setEnabled(false);
}

// ---- the spin buttons ----

void Command12_MouseDown(SkdlForm& book, int button) { spinPress(book, button, book.TimeUp, minuteUp); }
void Command13_MouseDown(SkdlForm& book, int button) { spinPress(book, button, book.TimeDown, minuteDown); }
void Command12_MouseUp(SkdlForm& book) { spinRelease(book, book.TimeUp); }
void Command13_MouseUp(SkdlForm& book) { spinRelease(book, book.TimeDown); }

void TimeUp_Timer(SkdlForm& book) {
    stepTime(book, halfHourUp);
    MakeSkdlLine(book, book.SkdlNowIndex);
}

void TimeDown_Timer(SkdlForm& book) {
    stepTime(book, halfHourDown);
    MakeSkdlLine(book, book.SkdlNowIndex);
}

// ---- the buttons ----

void Command14_MouseDown(SkdlForm& book, int) {
    sayNotice(book, skdl::ClearedNotice);
    book.Label3->setText(skdl::NoTime);
    book.Label5->setText(skdl::NoTime);
    book.Text1->clear();
    SaveSkdlEntry(book);
    book.RefreshScdlList.setEnabled(true);
}

// The notice says the book was saved only when both files took it.
void Command18_Click(SkdlForm& book) {
    if (storeAndRefresh(book)) sayNotice(book, skdl::SavedNotice);
}

void Command16_Click(SkdlForm& book) { handBackSkdl(book); }

// The unload gives the button its closed look and stores the entry, as for every way out.
void Command15_Click(SkdlForm& book) {
    sayNotice(book, skdl::ClosedNotice);
    book.app().unload<SkdlForm>();
}

void Check1_Click(SkdlForm& book) {
    core::UserData& u = core::userData(book.app());
    u.SkdlAskAtStart = book.Check1->isChecked() ? 1 : 0;
    core::saveSettings(book.app());
}

// The time labels go out and on twice, then stay on.
void YoubiNoOnOff_Timer(SkdlForm& book) {
    if (book.YoubiNoCount == 3) {
        book.YoubiNoCount = 0;
        book.Label3->setVisible(true);
        book.Label5->setVisible(true);
        book.YoubiNoOnOff.setEnabled(false);
        return;
    }
    const bool on = book.Label3->isHidden();
    book.Label3->setVisible(on);
    book.Label5->setVisible(on);
    ++book.YoubiNoCount;
}

} // namespace schedule
