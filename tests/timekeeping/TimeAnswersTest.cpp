/*
 * Tests the mascot's answers to "mImahananzi" and "mKyounohiduke" from her question menu. Each
 * answer is driven by one simulated left click through `ask`, which scripts the random draws and
 * expects every one of them to be consumed. The checks cover the line picked per hour band, the
 * face and voice that follow, her mood and the chat log. They also cover a refused question while
 * she is busy and the shape of the time-line table itself.
 */
#include "Timekeeping.h"

#include "core/Globals.h"
#include "mascot/ClickRouting.h"
#include "timekeeping/TimeAnswers.h"

#include <QRegularExpression>

namespace {

using namespace Qt::StringLiterals;

class TimeAnswers : public TimekeepingTest {
protected:
    // Every question starts from a calm state, so earlier gestures or conversation modes cannot
    // leak into a case.
    void SetUp() override {
        TimekeepingTest::SetUp();
        calm();
        core::globals(app()).SizukaFrag = 1; // clicks draw no idle topics
    }
    // The user chose "聞く" before, clicks her and asks `item` of the question menu.
    void ask(const char* item, std::initializer_list<int> draws) {
        // Calming again per question lets one test ask several times in a row; clearing the sound
        // log makes `voices()` report only this answer.
        calm();
        sound->clear();
        core::globals(app()).PopupCaptionMode = 0;
        // 147 is the popup kind under which the click routes into the question menu, and
        // `popups->expect` then answers it with `item`.
        V().Popupnosyurui = 147;
        app().random().script(draws);
        popups->expect(u"Talk47"_s, QString::fromLatin1(item));
        mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
        // Zero left means the answer drew exactly as many random numbers as scripted, no fewer and
        // no more.
        EXPECT_EQ(app().random().scriptedLeft(), 0);
    }
    // The menu item's caption is logged as the user's side of the exchange, before her line.
    QString caption(const char* item) { return T2().menus[QString::fromLatin1(item)].caption; }
    QStringList voices() const {
        QStringList out;
        for (const auto& e : sound->events)
            if (e.command == u"play"_s) out << e.player;
        return out;
    }
};

// Each band of the day by its first and last hour, the line drawn and the face drawn after it.
TEST_F(TimeAnswers, TheTimeIsToldWithALineOfTheHoursBand) {
    struct Case {
        QTime at;
        std::initializer_list<int> draws; // the line, then 1 talking or 0 smiling
        QString line;
        const char* voice;
    };
    // clang-format off
    const Case cases[] = {
        {QTime(0, 0), {0, 1}, u"時刻は・・・0時0分です　今日はｵｰﾙﾅｲﾄですか？"_s, nullptr},
        {QTime(3, 59), {5, 0}, u"もう真夜中ですよ・・・3時59分です　そろそろ寝ませんか？"_s, nullptr},
        {QTime(4, 0), {0, 1}, u"・・・ええっと・・・・・4時0分です　おはようございます"_s, "MMControl2(1)"},
        {QTime(7, 59), {3, 0}, u"まだ外は薄暗いですね・・・7時59分です"_s, nullptr},
        {QTime(8, 0), {3, 1}, u"・・・ええと8時0分です　くすくす、学校や会社に行かなくてもいいんですか？"_s, nullptr},
        {QTime(9, 5), {1, 0}, u"・・・9時5分です　おはようございます"_s, "MMControl2(1)"},
        {QTime(10, 59), {0, 0}, u"10時59分です　今日も一日がんばりましょうね！"_s, nullptr},
        {QTime(11, 0), {0, 1}, u"はい・・・・11時0分です　昼御飯が待ちどーしいな"_s, nullptr},
        {QTime(13, 45), {4, 1}, u"待って下さい・・・ええと13時45分です"_s, nullptr},
        {QTime(14, 0), {4, 0}, u"待って下さい・・・ええと14時0分です"_s, nullptr},
        {QTime(17, 59), {0, 1}, u"時刻ですか？17時59分です　おやつ食べました？"_s, nullptr},
        {QTime(18, 0), {1, 0}, u"こんばんは　今の時刻は・・・18時0分です"_s, "MMControl2(3)"},
        {QTime(20, 59), {0, 0}, u"20時59分です　今日も一日おつかれさまでした"_s, nullptr},
        {QTime(21, 0), {0, 1}, u"時刻ですか？21時0分です　もうオールナイト活動始めました？（笑）"_s, nullptr},
        {QTime(23, 59), {4, 0}, u"23時59分です　明日の予定は大丈夫ですか？"_s, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.toString().toStdString());
        setTime(c.at);
        const qint16 before = mood();
        ask("mImahananzi", c.draws);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Messageft->text(), c.line);
        EXPECT_EQ(lastSaid(2), (QStringList{caption("mImahananzi"), c.line}));
        EXPECT_EQ(voices(), c.voice ? QStringList{QString::fromLatin1(c.voice)} : QStringList{});
        // The second draw chooses the face: 1 enables the talking mouth, 0 enables the smile
        // instead.
        const bool talking = *(c.draws.begin() + 1) == 1;
        EXPECT_EQ(V().Syaberi1.enabled(), talking);
        EXPECT_EQ(V().Nikottosuru.enabled(), !talking);
        // After answering, the popup kind returns to 0 and the motion gate is released.
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(T().DousaFrag, 0);
        // Each answer raises her mood by 10, capped at 1000; from 995 it reaches 1000, not 1005.
        EXPECT_EQ(mood(), std::min(1000, before + 10));
    }
}

TEST_F(TimeAnswers, TheDateIsToldWithTheWeekdayAndLineFourEndsAsTheSecondDrawSays) {
    struct Case {
        QDate date;
        int line, ending;
        QString said;
    };
    // clang-format off
    const Case cases[] = {
        {QDate(2024, 3, 5), 0, 0, u"・・・ええっと・・・・・3月5日火曜日です"_s},
        {QDate(2024, 3, 5), 1, 1, u"今日の日付は・・・3月5日火曜日です"_s},
        {QDate(2024, 3, 5), 2, 0, u"今日ですか？3月5日火曜日です"_s},
        {QDate(2026, 12, 12), 3, 1, u"カレンダーを見ると・・12月12日土曜日です"_s},
        {QDate(2026, 12, 12), 4, 0, u"待って下さい　・・・12月12日土曜日です　"_s},
        {QDate(2026, 12, 12), 4, 1, u"待って下さい　・・・12月12日土曜日です"_s},
        {QDate(2027, 1, 3), 5, 1, u"日付はですね・・・1月3日日曜日です"_s},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.ending);
        clock->setNow(QDateTime(c.date, QTime(15, 30)));
        // The third draw, 2, selects the talking-mouth reaction, which brings no voice.
        ask("mKyounohiduke", {c.line, c.ending, 2}); // the reaction: her talking mouth, no voice
        EXPECT_EQ(V().Message->text(), c.said);
        EXPECT_EQ(lastSaid(2), (QStringList{caption("mKyounohiduke"), c.said}));
        EXPECT_TRUE(V().Syaberi1.enabled());
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(T().DousaFrag, 0);
    }
    // The reaction may bring a voice of its own.
    ask("mKyounohiduke", {1, 0, 0});
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(voices(), QStringList{u"MMControl2(21)"_s});
}

// A first question is asked and left animating; the second click must then change nothing at all.
TEST_F(TimeAnswers, WhileSheAnimatesTheQuestionIsRefusedAndNothingIsLogged) {
    for (const char* item : {"mImahananzi", "mKyounohiduke"}) {
        SCOPED_TRACE(item);
        ask(item, {});
        const QStringList logged = chatLines();
        // The click went through; the question finds her busy.
        V().Warai.setEnabled(true);
        V().Popupnosyurui = 147;
        V().Message->clear();
        core::globals(app()).UserUtterance = u"前の選択"_s;
        core::globals(app()).PopupCaptionMode = 0;
        popups->expect(u"Talk47"_s, QString::fromLatin1(item));
        // The draw counter before the click proves the refusal consumes no random numbers.
        const int drawn = app().random().draws();
        mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
        EXPECT_TRUE(V().Message->text().isEmpty());
        EXPECT_EQ(V().Popupnosyurui, 147);
        EXPECT_EQ(core::globals(app()).UserUtterance, u"前の選択"_s);
        // 8 and 9 are the counters left by the first answer; the refused question does not reset
        // them.
        EXPECT_EQ(V().KaiwaCount, 8);
        EXPECT_EQ(V().KaiwaOffCount, 9);
        EXPECT_EQ(chatLines(), logged);
        EXPECT_EQ(app().random().draws(), drawn);
    }
}

// Every time line tells the time once and fits its band; the bands are six lines each.
TEST_F(TimeAnswers, TheTimeLinesAreWellFormed) {
    // Element 0 of the time and date items is the time question, as the next assertion checks.
    const stage::ReplyItem& time = timekeeping::timeDateItems()[0];
    ASSERT_EQ(QString::fromUtf16(time.item), u"mImahananzi"_s);
    std::map<int, int> perBand;
    for (const stage::ReplyRow& row : time.turn.rows) {
        const QString line = QString::fromUtf16(row.line);
        SCOPED_TRACE(line.toStdString());
        ++perBand[row.key];
        // "h時n分" is the field that `timeLine` fills with the hour and minute, so each row needs it
        // exactly once.
        EXPECT_EQ(line.count(u"h時n分"_s), 1);
        // The fields are the only letters of the line.
        EXPECT_FALSE(QString(line).remove(u"h時n分"_s).contains(QRegularExpression(u"[A-Za-z]"_s)));
        EXPECT_EQ(row.amend, &timekeeping::timeLine);
    }
    // Seven bands of six rows each give 42 rows; a row with a missing or extra key changes these
    // counts.
    EXPECT_EQ(perBand, (std::map<int, int>{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}));
}

} // namespace
