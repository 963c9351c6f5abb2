/*
 * Tests the speech log. Each writer adds a line stamped with the time and speaker to the
 * ChatMonitorForm list, splitting once past forty characters behind an indent, and every list line
 * is appended at once to the day's log file with CR LF. FinishTurn logs the user's choice before
 * her balloon text, copies that text to Messageft, frees the talk gate, clears UserUtterance and
 * adds experience. A log file that fails to write is reported once, and its lines are written
 * later in order; spliceName's token rules are checked by table.
 */
#include "Mascot.h"

#include "forms/ChatMonitorForm.h"
#include "stage/DayLog.h"
#include "core/DailyLogName.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "stage/ReplyTurn.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "platform/DataFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

class Log : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(QStringLiteral("たろう君"));
        // A fixed clock makes every stamp read 9:05:03, so the expected lines can be spelled out
        // in full.
        clock->setNow(QDateTime(QDate(2026, 12, 12), QTime(9, 5, 3)));
        before = chatLines().size();
    }
    QStringList added() { return chatLines().mid(before); }
    int before = 0;
};

// The text cycles through forty distinct characters, so a wrong split point shows in the compared
// text.
QString chars(int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'あ' + i % 40);
    return s;
}

TEST_F(Log, EachWriterSplitsOnceAfterFortyCharactersBehindItsIndent) {
    struct Case {
        const char* writer;
        std::function<void(const QString&)> write;
        QString prefix;
        QString indent;
    };
    auto& chat = app().form<forms::ChatMonitorForm>();
    // The typed writer puts a full-width space after the time and uses a shorter indent than the
    // choice writer, and the mascot's indent is seven full-width spaces.
    const Case cases[] = {
        {"mascot",
         [&](const QString& t) {
             V().Message->setText(t);
             stage::LogMascotLine(app());
         },
         QStringLiteral("9:05:03  ＜みるね＞"), QString(7, u'　')},
        {"choice",
         [&](const QString& t) {
             core::globals(app()).UserUtterance = t;
             stage::LogUserUtterance(app());
         },
         QStringLiteral("9:05:03  ＜たろう君＞"), QString(17, u' ')},
        {"typed",
         [&](const QString& t) {
             // Without ChatInputActive set, LogTypedLine writes nothing, as the next test checks.
             core::globals(app()).ChatInputActive = 1;
             chat.TextInput->setText(t);
             stage::LogTypedLine(app());
         },
         QStringLiteral("9:05:03　＜たろう君＞"), QString(14, u' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        for (int length : {40, 41, 100}) {
            before = chatLines().size();
            const QString text = chars(length);
            c.write(text);
            const QStringList lines = added();
            if (length <= 40) {
                EXPECT_EQ(lines, QStringList{c.prefix + text});
            } else {
                // At 41 characters the tail is one character, and at 100 it is sixty characters on
                // a single second line, because the writer splits only once.
                EXPECT_EQ(lines, (QStringList{c.prefix + text.left(40), c.indent + text.mid(40)}));
            }
        }
    }
}

TEST_F(Log, TypedLinesAreWrittenOnlyWhileTheUserIsTyping) {
    auto& chat = app().form<forms::ChatMonitorForm>();
    chat.TextInput->setText(QStringLiteral("こんにちは"));
    core::globals(app()).ChatInputActive = 0;
    stage::LogTypedLine(app());
    core::globals(app()).ChatInputActive = 1;
    chat.TextInput->clear();
    stage::LogTypedLine(app());
    // Neither an inactive input nor an empty one adds a line.
    EXPECT_TRUE(added().isEmpty());
}

TEST_F(Log, FinishTurnLogsTheChoiceBeforeHerLineAndFreesTheGate) {
    const qint32 xp = core::userData(app()).TotalExperience;
    T().DousaFrag = 1;
    core::globals(app()).UserUtterance = QStringLiteral("やあ！");
    V().Message->setText(QStringLiteral("こんにちは！"));
    stage::FinishTurn(app());
    EXPECT_EQ(added(), (QStringList{QStringLiteral("9:05:03  ＜たろう君＞やあ！"),
                                    QStringLiteral("9:05:03  ＜みるね＞こんにちは！")}));
    EXPECT_EQ(V().Messageft->text(), QStringLiteral("こんにちは！"));
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_TRUE(core::globals(app()).UserUtterance.isEmpty());
    // Two entries are logged and experience rises by 2, while the next test logs one entry and
    // expects a rise of 1.
    EXPECT_EQ(core::userData(app()).TotalExperience, xp + 2);
}

TEST_F(Log, FinishTurnWithNothingSaidLogsOnlyTheEmptyChoice) {
    const qint32 xp = core::userData(app()).TotalExperience;
    stage::FinishTurn(app());
    // Even an empty choice is logged as the user's stamped name with no text, and her empty
    // balloon adds nothing.
    EXPECT_EQ(added(), QStringList{QStringLiteral("9:05:03  ＜たろう君＞")});
    EXPECT_EQ(core::userData(app()).TotalExperience, xp + 1);
}

// Every line the list gets is in the day's log at once, in order, whatever the list's cap
// drops: a long day past the cap, the stamped writers and the unstamped ones mixed.
TEST_F(Log, ALongDayPastTheListsCapHasEveryLineInTheDaysLogInOrder) {
    auto& chat = app().form<forms::ChatMonitorForm>();
    const QString log = stage::dayLogPath(app());
    ASSERT_EQ(log, core::dailyLogFileName(folder(), QStringLiteral("たろう君"), clock->now().date()));
    QStringList expected;
    for (int i = 0; i < 2500; ++i) {
        if (i % 3 == 0) {
            V().Message->setText(QStringLiteral("%1行目です").arg(i));
            stage::LogMascotLine(app());
        } else if (i % 3 == 1) {
            stage::AddLogLine(app(), QStringLiteral("line %1").arg(i));
        } else {
            stage::AddBlankLines(app(), 1);
        }
        // Reading back the list's last entry makes expected hold each line exactly as the list
        // stamped it.
        expected << chat.List(chat.ListCount() - 1);
    }
    // This proves the list cap dropped lines, so the file comparison covers lines that are no
    // longer in the list.
    ASSERT_LT(chat.ListCount(), before + expected.size()) << "the list dropped lines on the way";
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList logged = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(logged.size(), expected.size() + 1);
    // The file may start with earlier lines, so only its tail is compared, ending before the empty
    // piece after the last CR LF.
    EXPECT_EQ(logged.mid(logged.size() - 1 - expected.size(), expected.size()), expected);
    EXPECT_TRUE(logged.last().isEmpty()) << "every line ends with CR LF";
}

// A day's log that cannot be written is said once in the list, not at every line; the lines
// wait, and the next write that works puts every one of them in the file once, in order.
TEST_F(Log, ALogThatCannotBeWrittenIsSaidOnceAndLosesNoLine) {
    const QString log = stage::dayLogPath(app());
    // Removing the file first makes it hold only this test's lines.
    QFile::remove(log);
    const QString notice = QStringLiteral("＜会話ログを保存できませんでした＞");
    {
        const platform::ScopedFileSeam full(
            {[](platform::SaveStep step, const QString&) {
                 // While the seam is in scope, opening and writing fail with ENOSPC and other
                 // steps succeed.
                 return step == platform::SaveStep::Open || step == platform::SaveStep::Write ? ENOSPC : 0;
             },
             {}});
        for (const char* line : {"一", "二", "三"})
            stage::AddLogLine(app(), QString::fromUtf8(line));
    }
    EXPECT_EQ(added().filter(notice).size(), 1);
    EXPECT_FALSE(QFile::exists(log) && QFileInfo(log).size() > 0);
    stage::AddLogLine(app(), QStringLiteral("四"));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList logged = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    // Once writing works again, the pending lines, the failure notice among them, are written in
    // list order, and the file ends in CR LF.
    EXPECT_EQ(logged, added() << QString());
    // A line retried after the failures is still written only once.
    EXPECT_EQ(logged.count(QStringLiteral("一")), 1);
}

TEST_F(Log, ALineSaidAloneSetsBalloonAndCountersAndIsLoggedOnlyWhenAsked) {
    stage::sayRow(app(), stage::SaidAlone, QStringLiteral("＜メモを開きました＞"));
    // SaidAlone sets KaiwaCount to 8 and KaiwaOffCount to 9, and nothing is logged without
    // Logged::her().
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    EXPECT_EQ(V().Messageft->text(), QStringLiteral("＜メモを開きました＞"));
    EXPECT_TRUE(added().isEmpty());
    stage::sayRow(app(), stage::SaidAlone, QStringLiteral("＜メモを閉じました＞"), stage::Logged::her());
    EXPECT_EQ(added(), QStringList{QStringLiteral("9:05:03  ＜みるね＞＜メモを閉じました＞")});
}

} // namespace

namespace {

// Every line of hers takes the user's name one way.
TEST(NameSplice, TokensBecomeTheNameOrNothing) {
    struct Case {
        const char16_t* text;
        const char16_t* name;
        const char16_t* shown;
    };
    // A {name、} token keeps its trailing text only when the name is not empty. Malformed braces
    // stay as typed, and a name that looks like a token is not expanded again.
    const Case cases[] = {
        {u"ねえ {name}　聞いてる？", u"たろう君", u"ねえ たろう君　聞いてる？"},
        {u"ねえ {name}　聞いてる？", u"", u"ねえ 　聞いてる？"},
        {u"{name、}おはよう", u"たろう君", u"たろう君、おはよう"},
        {u"{name、}おはよう", u"", u"おはよう"},
        {u"{name}{name}", u"a", u"aa"},
        {u"{nam} と {", u"a", u"{nam} と {"},
        {u"{name}です", u"{name}", u"{name}です"}, // a name is never read as a token
    };
    for (const Case& c : cases)
        EXPECT_EQ(stage::spliceName(QString::fromUtf16(c.text), QString::fromUtf16(c.name)),
                  QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.text).toStdString();
}

} // namespace
