#include "Mascot.h"

#include "ValuePrinter.h"
#include "core/Globals.h"
#include "forms/ChatMonitorForm.h"
#include "forms/TabStops.h"
#include "mascot/ClickRouting.h"
#include "schedule/ScheduleQuestions.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlForm.h"
#include "schedule/WeekSchedule.h"
#include "schedule/YoteiCounts.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>

namespace {

using core::Value;
using namespace Qt::StringLiterals;

// Saturday 12 December 2026; tomorrow is Sunday. Table days: Saturday 5, Sunday 6.
constexpr int Saturday = 5, Sunday = 6;

class Yotei : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
        core::globals(app()).SizukaFrag = 1;
        mood() = 500;
        V().Osirase.setEnabled(false);
        at(QTime(10, 0));
    }
    void at(const QTime& t) { clock->setNow(QDateTime(QDate(2026, 12, 12), t)); }
    // A slot of the week, stored on disk as the book stores it.
    void store(int table, size_t slot, const QString& hour, const QString& minute, const QString& text = {}) {
        schedule::WeekTables& w = schedule::weekTables(app());
        w.SkdlHour[table][slot] = Value(hour);
        w.SkdlMin[table][slot] = Value(minute);
        w.SkdlText[table][slot + 1] = Value(text);
        ASSERT_TRUE(schedule::WriteSkdlFiles(app()));
    }
    // A small week: three slots today, one (at 24 o'clock) tomorrow.
    void smallWeek() {
        store(Saturday, 1, u"9"_s, u"30"_s, u"朝会"_s);
        store(Saturday, 2, u"13"_s, u"99"_s);
        store(Saturday, 11, u"17"_s, u"30"_s, u"終業"_s);
        store(Sunday, 10, u"24"_s, u"0"_s, u"深夜"_s);
    }
    void pick(qint16 kind, const QString& menu, const QString& item) {
        calm();
        core::globals(app()).PopupCaptionMode = 0; // the captions as designed, nothing drawn for them
        V().Popupnosyurui = kind;
        V().Messageft->setText(u"…"_s); // her question is still shown
        popups->expect(menu, item);
        mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
        EXPECT_EQ(popups->pending(), 0) << item.toStdString();
    }
    forms::ChatMonitorForm& chat() { return app().form<forms::ChatMonitorForm>(); }
};

TEST_F(Yotei, TheListingOfASmallWeek) {
    smallWeek();
    const int before = chat().ListCount();
    schedule::ListKyouAsuYotei(app(), 7, schedule::Days::Both);
    const QString rule(82, u'-');
    QStringList expected = {QString(), u"■information:今日（土曜日）の予定"_s, rule, u"01. 9時30分\t予定：朝会"_s,
                            u"02. 13時__分\t予定："_s};
    for (int i = 3; i <= 9; ++i)
        expected << u"0%1. __時__分\t予定："_s.arg(i);
    expected << u"10. __時__分\t予定： "_s << u"11. 17時30分\t終了：終業"_s << rule << QString()
             << u"■information:明日（日曜日）の予定"_s << rule;
    for (int i = 1; i <= 9; ++i)
        expected << u"0%1. __時__分\t予定："_s.arg(i);
    expected << u"10. 24時0分\t予定：深夜"_s << u"11. __時__分\t終了： "_s << rule << QString();
    QStringList added;
    for (int i = before; i < chat().ListCount(); ++i)
        added << chat().List(i);
    EXPECT_EQ(added, expected);

    // One column in the chat list: every time ends before the stop.
    schedule::SetHenziTabStops(app());
    const QFontMetrics metrics(chat().Henzi->font());
    for (const QString& line : expected.filter(u"\t"_s))
        EXPECT_LT(metrics.horizontalAdvance(line.section(u'\t', 0, 0)), forms::tabStopPixels(chat().Henzi));
}

// Only an hour of 0 to 24 counts; a slot never stored counts as empty, so the tool bar's tip
// of a fresh install reads that nothing is planned.
TEST_F(Yotei, TheCountsAndTheToolBarTip) {
    schedule::CountKyouAsuYotei(app());
    EXPECT_EQ(schedule::yoteiCounts(app()).KyouYoteiCount, Value(qint64(0)));
    EXPECT_EQ(schedule::yoteiCounts(app()).AsuYoteiCount, 0);
    smallWeek();
    schedule::weekTables(app()) = {}; // the count reads the files
    schedule::CountKyouAsuYotei(app());
    EXPECT_EQ(schedule::yoteiCounts(app()).KyouYoteiCount, Value(qint64(3)));
    EXPECT_EQ(schedule::yoteiCounts(app()).AsuYoteiCount, 1);
    EXPECT_EQ(core::globals(app()).TodayYoubi, 7);
}

TEST_F(Yotei, TheNextSlotIsTheEarliestLaterOneAndTheLowestAtATie) {
    const struct {
        const char* name;
        std::vector<std::tuple<size_t, const char16_t*, const char16_t*>> stored;
        int next;
    } cases[] = {
        {"the current minute is not next", {{1, u"10", u"0"}, {3, u"11", u"0"}}, 3},
        {"a tie", {{6, u"12", u"0"}, {4, u"12", u"0"}, {2, u"9", u"0"}}, 4},
        {"none later", {{1, u"9", u"59"}, {11, u"10", u"0"}}, schedule::NoNextSlot},
        {"an unset minute counts as 99", {{5, u"10", u"99"}, {7, u"12", u"0"}, {8, u"11", u"0"}}, 8},
        {"nothing stored", {}, schedule::NoNextSlot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        schedule::weekTables(app()) = {};
        ASSERT_TRUE(schedule::WriteSkdlFiles(app()));
        for (const auto& [slot, hour, minute] : c.stored)
            store(Saturday, slot, QString::fromUtf16(hour), QString::fromUtf16(minute));
        EXPECT_EQ(schedule::FindNextYotei(app()), c.next);
    }
}

// She names today's next slot and offers to show the book; a pending call keeps its slot.
TEST_F(Yotei, TheNextSlotQuestion) {
    store(Saturday, 3, u"14"_s, u"30"_s);
    app().random().script({0, 0});
    pick(147, u"Talk47"_s, u"mKorekarano"_s);
    EXPECT_EQ(V().Messageft->text(),
              u"えーーーと・・・14時30分からスケジュールが入っていますよ～☆　確認しちゃいますか？"_s);
    EXPECT_EQ(V().Popupnosyurui, 153);
    EXPECT_EQ(schedule::skdlCall(app()).SkdlCallSlot, Value(qint64(3)));
    EXPECT_EQ(lastSaid(2).front(), u"これからの予定はどうなっている？"_s);

    // A call waits for the user: her answer leaves its slot alone.
    schedule::SkdlCallState& call = schedule::skdlCall(app());
    call.SkdlCallFlag = 1;
    call.SkdlCallSlot = Value(qint64(11));
    at(QTime(15, 0));
    app().random().script({1, 0});
    pick(147, u"Talk47"_s, u"mKorekarano"_s);
    EXPECT_EQ(V().Messageft->text(), u"・・・そうですね・・・今日これからスケジュールは入ってませんよ・・・ゆうさん"_s);
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(call.SkdlCallSlot, Value(qint64(11)));
}

// "今日、明日の予定を一覧で見たいんだけど・・・": her answer and the user's choice are logged,
// then both days' sections follow in the chat list, also while the chat window is hidden.
TEST_F(Yotei, TheListQuestionListsBothDaysAfterHerAnswer) {
    smallWeek();
    chat().widget()->hide();
    app().random().script({1, 0});
    const int before = chat().ListCount();
    pick(147, u"Talk47"_s, u"mKyouAsunoYotei"_s);
    const QString line = u"ＯＫ！　今日と明日の予定一覧をチャットモニターに表示します☆"_s;
    EXPECT_EQ(V().Message->text(), line);
    EXPECT_EQ(V().Popupnosyurui, 0);
    ASSERT_EQ(chat().ListCount() - before, 2 + 31);
    EXPECT_TRUE(chat().List(before + 1).endsWith(line));
    EXPECT_EQ(chat().List(before + 3), u"■information:今日（土曜日）の予定"_s);
    EXPECT_EQ(chat().List(before + 18), u"■information:明日（日曜日）の予定"_s);
    EXPECT_FALSE(chat().widget()->isVisible());
}

// Her start-up reminder: nine lines by the bands of the two counts, the band changing between
// 9 and 10; a face and voice drawn by Rnd × 3 rounded.
TEST_F(Yotei, TheReminderLines) {
    const struct {
        qint64 today, tomorrow;
        const char16_t* line;
    } lines[] = {
        {0, 0, u"えーーと、今日、明日とも予定が入っていないのですが・・・　スケジュールを記入しますか？"},
        {0, 10,
         u"えーーと、今日は予定が入っていません　明日は10の予定が入っていますけど、スケジュールを見てみますか？"},
        {3, 0, u"そうそう、今日は予定が3つ入っています　明日は予定が入っていません　スケジュールを見てみますか？"},
        {9, 1, u"・・っと、今日は予定が9つ、明日は予定が1つ入っていますが確認しますか？"},
        {10, 11, u"えーー、今日は10の予定、明日は11の予定が入っていますがスケジュールがどうか確認します？"},
        {10, 0,
         u"あ、そうそう、今日は10の予定が入っています　明日は予定が入っていませんね　スケジュールを確認しますか？"},
    };
    for (const auto& l : lines)
        EXPECT_EQ(schedule::reminderLine(l.today, l.tomorrow), QString::fromUtf16(l.line))
            << l.today << "/" << l.tomorrow;
    const struct {
        double draw;
        stage::Face face;
        forms::Voice voice;
    } looks[] = {
        {0.1, stage::Face::Syaberi1, forms::Voice::Nee},    {0.5 / 3, stage::Face::Syaberi1, forms::Voice::Nee},
        {0.2, stage::Face::Nikottosuru, forms::Voice::Nee}, {0.5, stage::Face::Nikottosuru2, forms::Voice::Aha},
        {0.84, stage::Face::None, forms::Voice::None},      {0.9, stage::Face::None, forms::Voice::None},
    };
    for (const auto& l : looks) {
        const schedule::ReminderLook look = schedule::reminderLook(l.draw);
        EXPECT_EQ(look.face, l.face) << l.draw;
        EXPECT_EQ(look.voice, l.voice) << l.draw;
    }
}

// Armed at start-up it waits for an empty balloon and a free moment, says the counts once and
// offers Talk42; the gate is free afterwards, also when the week's files cannot be read.
TEST_F(Yotei, TheReminderSpeaksOnceAndOffersTalk42) {
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable);
        calm();
        if (unreadable) {
            schedule::weekTables(app()) = {};
            QFile::remove(file(u"sch.vlm"_s));
            QFile::remove(file(u"schtime.vlm"_s));
            ASSERT_TRUE(QDir(folder()).mkdir(u"sch.vlm"_s));
            ASSERT_TRUE(QDir(folder()).mkdir(u"schtime.vlm"_s));
        } else {
            store(Saturday, 2, u"11"_s, u"0"_s);
        }
        V().Messageft->setText(u"おはようございます"_s);
        V().KaiwaCount = 30;
        T2().SkdlKakuninSuruka.setEnabled(true);
        advance(6'000);
        EXPECT_TRUE(T2().SkdlKakuningoOff.enabled()) << "waits for the balloon";
        V().Messageft->clear();
        V().Message->clear();
        app().random().script({400}); // 1.2 rounds to 1: a smile and "ねえ"
        advance(1'000);
        const QString line =
            unreadable
                ? u"えーーと、今日、明日とも予定が入っていないのですが・・・　スケジュールを記入しますか？"_s
                : u"そうそう、今日は予定が1つ入っています　明日は予定が入っていません　スケジュールを見てみますか？"_s;
        EXPECT_EQ(V().Message->text(), line);
        EXPECT_EQ(lastSaid(1), QStringList{line});
        EXPECT_EQ(V().Popupnosyurui, 142);
        EXPECT_TRUE(V().Nikottosuru.enabled());
        EXPECT_EQ(V().KaiwaCount, 9);
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_FALSE(T2().SkdlKakuninSuruka.enabled());
        EXPECT_FALSE(T2().SkdlKakuningoOff.enabled());
        if (unreadable) {
            QDir(folder()).rmdir(u"sch.vlm"_s);
            QDir(folder()).rmdir(u"schtime.vlm"_s);
        }
    }
    // Talk42 declines with one of the six lines.
    app().random().script({2});
    pick(142, u"Talk42"_s, u"mBetuniiiyo"_s);
    EXPECT_EQ(V().Message->text(), u"ＯＫ！　分かったわ"_s);
    EXPECT_EQ(V().Popupnosyurui, 0);
}

// "スケジュール帳をとって": she takes the book out; once it is out the book opens and today's
// and tomorrow's slots are listed in the chat list.
TEST_F(Yotei, TheBookBroughtOutListsTodayAndTomorrow) {
    smallWeek();
    app().random().script({5});
    pick(142, u"Talk42"_s, u"mSkdltottemorau"_s);
    EXPECT_EQ(V().Message->text(),
              u"ええっ！・・・ゆうさんまじめにｽｹｼﾞｭｰﾙ帳活用してるんですね　・・・って冗談でーーす"_s);
    EXPECT_TRUE(V().Honwodasu.enabled());
    EXPECT_FALSE(app().loaded<schedule::SkdlForm>());
    const int before = chat().ListCount();
    for (int i = 0; i < 100 && !app().loaded<schedule::SkdlForm>(); ++i)
        advance(100);
    ASSERT_TRUE(app().loaded<schedule::SkdlForm>());
    EXPECT_TRUE(app().form<schedule::SkdlForm>().widget()->isVisible());
    EXPECT_FALSE(V().Honwodasu.enabled() || V().Honwodasua.enabled());
    EXPECT_EQ(chat().ListCount() - before, 31);
    EXPECT_EQ(chat().List(before + 1), u"■information:今日（土曜日）の予定"_s);
    EXPECT_EQ(chat().List(before + 3), u"01. 9時30分\t予定：朝会"_s);
}

} // namespace
