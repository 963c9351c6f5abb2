/*
 * Tests for the week's schedule book window, run against a clock fixed at Wednesday 9 December
 * 2026, 10:00. They cover where it opens, its control layout, which slot a pending call selects,
 * storing an entry on each way of leaving it, clearing a slot, the held spin buttons, failed saves
 * and the start-up question. The fixture writes slots through the same tables and writer the book
 * uses, and reads both files back into a fresh WeekTables. Its input helpers send synthetic Qt
 * mouse and key events, then advance the simulated timers 20 ms so the book's list rebuild has run
 * before anything is checked.
 */
#include "Mascot.h"

#include "ValuePrinter.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "forms/TabStops.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlForm.h"
#include "schedule/WeekSchedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using core::Value;
using schedule::SkdlForm;
using schedule::WeekTables;

// Turns a UTF-16 literal into a QString, so the Japanese expectations read as written.
QString q(const char16_t* t) { return QString::fromUtf16(t); }

class SkdlBook : public MascotTest {
protected:
    // Wednesday, 9 December 2026, 10:00.
    void SetUp() override {
        MascotTest::SetUp();
        // Every weekday expectation below follows from this moment: table day 2, label "水曜" and
        // TodayYoubi 4. So does the time an unset slot takes from the spin buttons, "10:0".
        clock->setNow(QDateTime(QDate(2026, 12, 9), QTime(10, 0)));
    }

    // A slot of the week on disk, by table day (0 = Monday), as the book would have stored it.
    void storeSlot(int table, size_t slot, const QString& hour, const QString& minute, const QString& text) {
        WeekTables& w = schedule::weekTables(app());
        w.SkdlHour[table][slot] = Value(hour);
        w.SkdlMin[table][slot] = Value(minute);
        // The text table runs one index past the time tables. Slot 1's hour and minute sit at
        // index 1 and its text at index 2, the same offset the disk checks use (SkdlHour[0][2]
        // beside SkdlText[0][3]).
        w.SkdlText[table][slot + 1] = Value(text);
        // Writes both files now, so the book reads the slot from disk when it opens.
        ASSERT_TRUE(schedule::WriteSkdlFiles(app()));
    }
    // What the two files hold now.
    WeekTables onDisk() const {
        // A fresh table holds only what the two files hold; a file that cannot be read is parsed
        // as empty text.
        WeekTables w;
        const auto sch = core::readTextFile(file(QStringLiteral("sch.vlm")));
        const auto times = core::readTextFile(file(QStringLiteral("schtime.vlm")));
        schedule::parseSchText(sch.value_or(QString()), w);
        schedule::parseSchTimeText(times.value_or(QString()), w);
        return w;
    }
    SkdlForm& open() {
        SkdlForm& book = app().form<SkdlForm>();
        book.Show();
        advance(20); // the list rebuild after the first slot is chosen
        return book;
    }
    SkdlForm& book() { return app().form<SkdlForm>(); }
    void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
        const bool up = type == QEvent::MouseButtonRelease;
        // A press carries the button as held, and a release carries no held button, as a real
        // click would.
        QMouseEvent e(type, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), button, up ? Qt::NoButton : button,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    void press(QWidget* w) { mouse(w, QEvent::MouseButtonPress); }
    void release(QWidget* w) { mouse(w, QEvent::MouseButtonRelease); }
    void type(const QString& text) {
        book().Text1->setText(text);
        // The text is set directly, then Return is sent, so the editor's Enter handling runs as it
        // does for typed input.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(book().Text1, &enter);
    }
    void chooseSlot(int line) {
        book().List1->setCurrentRow(line);
        // Lets the rebuild that follows a change of row run before the caller looks at the
        // controls.
        advance(20);
    }
    QString time() const {
        // book() is non-const but only reads two labels here.
        auto& b = const_cast<SkdlBook*>(this)->book();
        // Hour and minute are joined without zero padding, so ten o'clock reads "10:0".
        return b.Label3->text() + u':' + b.Label5->text();
    }
    QString line(int i) { return book().List1->item(i)->text(); }
    // Counts the chat log lines that contain the text anywhere, not only at their start.
    qsizetype logged(const QString& line) { return chatLines().filter(line).size(); }
};

TEST_F(SkdlBook, ItOpensOnTodaysWeekdayBesideHer) {
    storeSlot(2, 1, QStringLiteral("9"), QStringLiteral("30"), q(u"朝の会議"));
    storeSlot(2, 11, QStringLiteral("18"), QStringLiteral("0"), q(u"帰宅"));
    V().widget()->show();
    V().Move(1500, 3000); // in the left half: the book opens on her right
    SkdlForm& b = open();

    EXPECT_EQ(b.widget()->windowTitle(), q(u"週間スケジュール"));
    EXPECT_EQ(b.widget()->x(), (V().Left() + V().Width()) / 15);
    // The top edge, scaled back to twips, matches her top of 3000.
    EXPECT_EQ(b.widget()->y() * 15, 3000);
    EXPECT_EQ(b.widget()->width(), 6135 / 15 - 6);
    EXPECT_EQ(core::globals(app()).TodayYoubi, 4);
    // Wednesday counts as 4 in TodayYoubi, 3 among the day buttons (where index 1 is Monday) and 2
    // in the tables.
    EXPECT_EQ(b.SkdlNowYoubi, 3);
    EXPECT_EQ(b.ScdlMark->x(), b.Command17[3]->x());
    EXPECT_EQ(b.Command17[3]->text(), q(u"水"));
    EXPECT_EQ(b.ScdlMark->palette().color(QPalette::Window), QColor(0, 255, 255));

    ASSERT_EQ(b.List1->count(), 11);
    EXPECT_EQ(line(0), q(u"01. 9時30分\t予定：朝の会議"));
    EXPECT_EQ(line(1), q(u"02. __時__分\t予定：")) << "a slot never set shows as unset";
    EXPECT_EQ(line(10), q(u"11. 18時0分\t終了：帰宅"));
    // One column: every time ends before the stop.
    const QFontMetrics metrics(b.List1->font());
    for (int i = 0; i < 11; ++i)
        EXPECT_LT(metrics.horizontalAdvance(line(i).section(u'\t', 0, 0)), forms::tabStopPixels(b.List1));
    // All eleven slots in view, the day's end time too.
    b.List1->doItemsLayout();
    EXPECT_LE(b.List1->visualItemRect(b.List1->item(10)).bottom(), b.List1->viewport()->height());
    EXPECT_EQ(b.List1->currentRow(), 0);
    EXPECT_EQ(b.Label1->text(), q(u"水曜"));
    EXPECT_EQ(b.Label2->text(), QStringLiteral("1"));
    EXPECT_EQ(time(), QStringLiteral("9:30"));
    EXPECT_EQ(b.Text1->text(), q(u"朝の会議"));

    // The time blinks twice, then stays.
    const bool shownAt[] = {false, true, false, true, true};
    // Each 600 ms step reads the two time labels: hidden, shown, hidden, then shown for good, and
    // after that the blink timer is off.
    for (bool shown : shownAt) {
        advance(600);
        EXPECT_EQ(!b.Label3->isHidden(), shown);
        EXPECT_EQ(!b.Label5->isHidden(), shown);
    }
    EXPECT_FALSE(b.YoubiNoOnOff.enabled());
}

// The window is made from its layout table: every control where the table drew it, in pixels
// of this screen (here a screen whose pixels are not square), the frame under the editor row.
TEST_F(SkdlBook, ItsControlsStandWhereItsTableDrewThem) {
    // Pixels 12 twips wide and 16 high. Each expected rectangle divides horizontal values by 12
    // and vertical ones by 16, truncating; the list's 5775 × 2040 twips becomes 481 × 127.
    app().screen().twipsPerPixelX = 12;
    app().screen().twipsPerPixelY = 16;
    SkdlForm& b = open();
    const struct {
        QWidget* control;
        int left, top, width, height; // twips
    } cases[] = {
        {b.Command17[0], 120, 0, 735, 255},   {b.Command17[6], 5160, 0, 735, 255}, {b.List1, 120, 360, 5775, 2040},
        {b.Text1, 120, 2760, 5775, 270},      {b.Frame2, 120, 3000, 5775, 1095},   {b.Label3, 1320, 3240, 375, 255},
        {b.Command18, 4440, 3240, 1335, 255}, {b.Check1, 240, 3720, 2415, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), QRect(c.left / 12, c.top / 16, c.width / 12, c.height / 16));
    }
    EXPECT_EQ(b.Command17[6]->objectName(), QStringLiteral("Command17(6)"));
    EXPECT_EQ(b.Command18->text(), q(u"設定保存"));
    // A control found at its own centre is covered by no other child widget.
    for (QWidget* over : std::initializer_list<QWidget*>{b.Label1, b.Label3, b.Command12, b.Check1, b.Command15})
        EXPECT_EQ(b.widget()->childAt(over->geometry().center()), over) << over->objectName().toStdString();
}

TEST_F(SkdlBook, APendingCallOpensTodaysPageAtItsSlot) {
    auto& call = schedule::skdlCall(app());
    // A pending call for slot 11, the day's end slot, which shows as row 10 with the label "終了";
    // opening the book clears the flag.
    call.SkdlCallFlag = 1;
    call.SkdlCallSlot = Value(qint64(11));
    SkdlForm& b = open();
    EXPECT_EQ(b.List1->currentRow(), 10);
    EXPECT_EQ(b.Label1->text(), q(u"水曜"));
    EXPECT_EQ(b.Label2->text(), q(u"終了"));
    EXPECT_EQ(call.SkdlCallFlag, 0);

    // Without a call the book opens on slot 1.
    app().unload<SkdlForm>();
    EXPECT_EQ(open().List1->currentRow(), 0);
}

// The ways of leaving an entry: each stores it into the tables and both files.
enum class Leave { OtherSlot, OtherDay, SaveButton, HandBack, CloseButton, CloseBox, QuitItem, MainWindowUnload };

// The names follow the order of Leave, so a new way must go into both at the same place.
const char* nameOf(Leave way) {
    const char* names[] = {"OtherSlot",   "OtherDay", "SaveButton", "HandBack",
                           "CloseButton", "CloseBox", "QuitItem",   "MainWindowUnload"};
    return names[static_cast<int>(way)];
}

// Without it a way is printed as its bytes.
void PrintTo(Leave way, std::ostream* os) { *os << nameOf(way); }

// Gives each instantiated test the way's name as its suffix instead of a number.
std::string leaveName(const testing::TestParamInfo<Leave>& info) { return nameOf(info.param); }

class LeavingAnEntry : public SkdlBook, public testing::WithParamInterface<Leave> {};

// Each run edits Monday's second row, leaves the entry one way, and checks that both files, and
// the tables when the program still runs, hold it.
TEST_P(LeavingAnEntry, StoresIt) {
    open();
    book().Command17[1]->click(); // Monday
    advance(20);
    chooseSlot(1);
    // Typing, Enter and "+" change the controls and the list line only.
    type(q(u"歯医者, \"午後\""));
    // Monday's slot 2 is unset, so the first step of "+" takes the current time, 10:00, as the
    // spin cases for an unset slot show.
    press(book().Command12);
    release(book().Command12);
    EXPECT_EQ(line(1), q(u"02. 10時0分\t予定：歯医者, \"午後\""));
    // Before leaving, neither the files nor the tables in memory hold the edit.
    EXPECT_NE(onDisk().SkdlText[0][3], Value(q(u"歯医者, \"午後\"")));
    EXPECT_NE(schedule::weekTables(app()).SkdlHour[0][2], Value(QStringLiteral("10")));

    bool ended = false;
    switch (GetParam()) {
    case Leave::OtherSlot:
        chooseSlot(4);
        break;
    case Leave::OtherDay:
        book().Command17[4]->click();
        break;
    case Leave::SaveButton:
        book().Command18->click();
        EXPECT_EQ(V().Message->text(), q(u"＜設定を保存しました＞"));
        break;
    case Leave::HandBack:
        book().Command16->click();
        break;
    case Leave::CloseButton:
        book().Command15->click();
        EXPECT_EQ(V().Message->text(), q(u"＜週間ｽｹｼﾞｭｰﾙ帳を閉じました＞"));
        break;
    case Leave::CloseBox:
        book().widget()->close();
        break;
    case Leave::QuitItem:
        ended = ends([this] { V().menu(QStringLiteral("mSyuuryousuru")).click(); });
        EXPECT_TRUE(ended);
        break;
    case Leave::MainWindowUnload:
        ended = ends([this] { app().unload<forms::VelmorineForm>(); });
        EXPECT_TRUE(ended);
        break;
    }
    const WeekTables disk = onDisk();
    EXPECT_EQ(disk.SkdlText[0][3], Value(q(u"歯医者, \"午後\"")));
    EXPECT_EQ(disk.SkdlHour[0][2], Value(QStringLiteral("10")));
    EXPECT_EQ(disk.SkdlMin[0][2], Value(QStringLiteral("0")));
    // Once the program has ended, only the files are checked.
    if (!ended) {
        EXPECT_EQ(schedule::weekTables(app()).SkdlText[0][3], Value(q(u"歯医者, \"午後\"")));
    }
    // Only the close button and the close box unload the book; both also put Bar2 back to its
    // normal picture.
    const bool closed = GetParam() == Leave::CloseButton || GetParam() == Leave::CloseBox;
    if (closed) {
        EXPECT_FALSE(app().loaded<SkdlForm>());
        EXPECT_TRUE(V().Bar2.shows(V().Bar2.normal()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, LeavingAnEntry,
                         testing::Values(Leave::OtherSlot, Leave::OtherDay, Leave::SaveButton, Leave::HandBack,
                                         Leave::CloseButton, Leave::CloseBox, Leave::QuitItem, Leave::MainWindowUnload),
                         leaveName);

TEST_F(SkdlBook, ClearingStoresTheEmptySlotOfThatDayOnly) {
    storeSlot(1, 3, QStringLiteral("14"), QStringLiteral("15"), q(u"打ち合わせ"));
    storeSlot(2, 3, QStringLiteral("14"), QStringLiteral("15"), q(u"水曜の打ち合わせ"));
    open();
    book().Command17[2]->click(); // Tuesday
    advance(20);
    chooseSlot(2);
    EXPECT_EQ(time(), QStringLiteral("14:15"));
    // A right-button press on this button clears the slot shown.
    mouse(book().Command14, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(V().Message->text(), q(u"＜予定をクリアしました＞"));
    EXPECT_EQ(V().KaiwaCount, 7);
    advance(20);
    EXPECT_EQ(line(2), q(u"03. __時__分\t予定："));
    const WeekTables disk = onDisk();
    // A cleared slot is stored as hour 55 and minute 99, which the list shows as "__時__分".
    EXPECT_EQ(disk.SkdlHour[1][3], Value(qint64(55)));
    EXPECT_EQ(disk.SkdlMin[1][3], Value(qint64(99)));
    EXPECT_EQ(disk.SkdlText[1][4], Value(QString()));
    // Wednesday's slot of the same number keeps its entry.
    EXPECT_EQ(disk.SkdlText[2][4], Value(q(u"水曜の打ち合わせ")));
}

TEST_F(SkdlBook, TheSpinButtonsStepWhileHeld) {
    struct Case {
        const char* from; // hour and minute of the slot, or "" for a slot never set
        bool up;
        std::vector<const char*> steps; // at the press, then every 400 ms held
    };
    // The first press moves one minute, then every 400 ms held jumps to the next half hour,
    // wrapping past midnight. For example 9:10 up gives 9:11, 9:30, 10:0, 10:30, and 0:0 down
    // gives 23:59, 23:30, 23:0.
    const Case cases[] = {
        {"9:10", true, {"9:11", "9:30", "10:0", "10:30"}},
        {"10:45", false, {"10:44", "10:30", "10:0", "9:30"}},
        {"23:59", true, {"0:0", "0:30"}},
        {"0:0", false, {"23:59", "23:30", "23:0"}},
        {"22:30", true, {"22:31", "23:0", "23:30", "0:0"}},
        {"", true, {"10:0", "10:30"}}, // takes the current time first
        {"", false, {"10:0", "9:30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.up ? " up" : " down"));
        const QStringList from = QString::fromLatin1(c.from).split(u':');
        if (from.size() == 2)
            storeSlot(2, 2, from[0], from[1], q(u"予定"));
        else
            storeSlot(2, 2, QString(), QString(), q(u"予定"));
        open();
        chooseSlot(1);
        QPushButton* button = c.up ? book().Command12 : book().Command13;
        press(button);
        // Holding a spin button stops the time's blinking.
        EXPECT_FALSE(book().YoubiNoOnOff.enabled());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            if (i > 0) advance(400);
            EXPECT_EQ(time(), QString::fromLatin1(c.steps[i])) << "step " << i;
            // The list line follows every step, with the time written as "H時M分".
            EXPECT_TRUE(line(1).startsWith(QStringLiteral("02. ") + time().replace(u':', u'時') + u'分'));
        }
        release(button);
        const QString last = time();
        // Two seconds after the release, no further step has come.
        advance(2000);
        EXPECT_EQ(time(), last) << "no step after the release";
        // Showing a slot stores it as shown: one never set is stored unset.
        EXPECT_EQ(onDisk().SkdlHour[2][2], from.size() == 2 ? Value(from[0]) : Value(qint64(55)))
            << "the spun time is not stored yet";
        app().unload<SkdlForm>();
    }
}

TEST_F(SkdlBook, OtherMouseButtonsDoNotSpin) {
    storeSlot(2, 1, QStringLiteral("9"), QStringLiteral("10"), QString());
    open();
    mouse(book().Command12, QEvent::MouseButtonPress, Qt::RightButton);
    advance(1000);
    EXPECT_EQ(time(), QStringLiteral("9:10"));
}

TEST_F(SkdlBook, AFailedSaveSaysSoAndKeepsWhatWasTyped) {
    open();
    // The book has already read its files, and sch.vlm is then replaced by a directory of that
    // name, so the next write of it fails.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sch.vlm.blocked")));
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("sch.vlm"))));
    ASSERT_TRUE(QDir(folder()).rename(QStringLiteral("sch.vlm.blocked"), QStringLiteral("sch.vlm")));
    type(q(u"大事な予定"));
    const QString failed = q(u"＜ｽｹｼﾞｭｰﾙ帳を保存できませんでした＞");

    book().Command18->click();
    EXPECT_EQ(V().Message->text(), failed);
    EXPECT_EQ(logged(q(u"＜設定を保存しました＞")), 0);
    advance(20);
    EXPECT_EQ(logged(failed), 1) << "the rebuild's second writing is not logged again";
    EXPECT_EQ(book().Text1->text(), q(u"大事な予定"));

    // Closed and opened again, the book still has it: the files did not, so no reload.
    book().Command15->click();
    EXPECT_EQ(open().Text1->text(), q(u"大事な予定"));

    // Once the files can be written again the next save takes it.
    ASSERT_TRUE(QDir(folder()).rmdir(QStringLiteral("sch.vlm")));
    book().Command18->click();
    EXPECT_EQ(V().Message->text(), q(u"＜設定を保存しました＞"));
    EXPECT_EQ(onDisk().SkdlText[2][2], Value(q(u"大事な予定")));
}

TEST_F(SkdlBook, TheStartUpQuestionIsSavedAtOnce) {
    // A stored 1 shows the box checked; clicking it writes the user data at once, and the test
    // reads it back from disk.
    core::userData(app()).SkdlAskAtStart = 1;
    SkdlForm& b = open();
    EXPECT_TRUE(b.Check1->isChecked());
    b.Check1->click();
    core::UserData saved;
    ASSERT_TRUE(core::readUserData(folder(), saved));
    EXPECT_EQ(saved.SkdlAskAtStart, 0);
}

TEST_F(SkdlBook, AProgramEndWithTheBookNeverOpenedWritesNoFiles) {
    // The book was never opened, so unloading the main window must not create the schedule file.
    EXPECT_TRUE(ends([this] { app().unload<forms::VelmorineForm>(); }));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("sch.vlm"))));
}

} // namespace
