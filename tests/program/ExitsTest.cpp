/*
 * Drives the mascot's exits through the fixture and checks what each one leaves on disk and in the
 * fakes: unloading the main form, the quit menu item, the goodbye and stay items, and the timed
 * automatic exit. SetUp gives every test a named user, a start count of 4 and one logged chat
 * line, so a finished exit should save a count of 5 and write that line to the day's log. Tests
 * that need several fresh runs call TearDown then SetUp inside a loop. The same pair stands for
 * the next start, which reads the note a failed exit left. The last tests cover how the day's log
 * file name is built from the user name.
 */
#include "Mascot.h"

#include "forms/ChatMonitorForm.h"
#include "core/DailyLogName.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/DataFile.h"
#include "stage/SpeechLog.h"
#include "dialogue/main/Farewells.h"
#include "mascot/ClickRouting.h"
#include "program/Exits.h"
#include "schedule/MiruneMemoForm.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace {

using forms::VelmorineForm;

// Fixture shared by every exit test; its helpers read results back from the sound fake and from
// the files in the program folder.
class Exits : public MascotTest {
protected:
    // The base SetUp runs first so app() exists; the line logged last is what each exit is later
    // expected to write to the day's log.
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(QStringLiteral("たろう"), QStringLiteral("さん"));
        core::userData(app()).KidouCount = 4;
        chat().widget()->show();
        stage::AddLogLine(app(), QStringLiteral("今日の会話"));
    }
    forms::ChatMonitorForm& chat() { return app().form<forms::ChatMonitorForm>(); }
    // Clicks the menu entry with that internal name through V()'s menu, the same way a user click
    // would.
    void pick(const char* item) { V().menu(QString::fromLatin1(item)).click(); }
    // The voice numbers that played, in order.
    std::vector<int> voices() const {
        std::vector<int> out;
        // Only play commands on the indexed MMControl2(n) players count; mid(11) skips the 11
        // characters of "MMControl2(" and chopped(1) drops the ")", so "MMControl2(22)" yields 22.
        for (const auto& e : sound->events)
            if (e.command == QStringLiteral("play") && e.player.startsWith(QStringLiteral("MMControl2(")))
                out.push_back(e.player.mid(11).chopped(1).toInt());
        return out;
    }
    // Names of every player the sound fake saw closed, in event order, so a test can compare the
    // exact close sequence.
    QStringList closedPlayers() const {
        QStringList out;
        for (const auto& e : sound->events)
            if (e.command == QStringLiteral("close")) out << e.player;
        return out;
    }
    // Reads the settings back from the folder rather than from memory, so it shows only what the
    // exit actually wrote.
    core::UserData savedSettings() const {
        core::UserData d;
        core::readUserData(folder(), d);
        return d;
    }
    // Returns an empty string when the log file is missing, so a contains check then fails instead
    // of erroring.
    QString dailyLog() const {
        QFile f(file(QStringLiteral("たろう1212.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // True when unloading the main form makes the program end, as judged by the fixture's ends().
    bool unloadEnds() {
        return ends([this] { app().unload<forms::VelmorineForm>(); });
    }
};

// The window is moved first so the saved position can be checked against 1500 and 3000, and sound
// events are cleared so only the exit's closes are counted.
TEST_F(Exits, UnloadSavesEverythingInOrderAndEnds) {
    V().Move(1500, 3000);
    sound->clear();
    ASSERT_TRUE(unloadEnds());

    const core::UserData saved = savedSettings();
    EXPECT_EQ(saved.KidouCount, 5);
    EXPECT_EQ(saved.GamenLeft, 1500);
    EXPECT_EQ(saved.GamenHeight, 3000);
    QStringList players{QStringLiteral("MMControl1"), QStringLiteral("KoeSentaku.MMControl1"),
                        QStringLiteral("KoeSentaku.MMControl2"), QStringLiteral("KoeSentaku.MMControl3")};
    // The unload is expected to close the main player, then the three selection players, then the
    // 24 indexed players in ascending order.
    for (int k = 1; k <= 24; ++k)
        players << QStringLiteral("MMControl2(%1)").arg(k);
    EXPECT_EQ(closedPlayers(), players);
    EXPECT_EQ(tray->removes, 1);
    EXPECT_FALSE(tray->shown());
    // The chat window shown in SetUp is recorded as open even though the form itself is unloaded
    // by the exit.
    EXPECT_EQ(core::globals(app()).ChatWindowOpen, 1);
    EXPECT_FALSE(app().loaded<forms::ChatMonitorForm>());
    EXPECT_TRUE(dailyLog().contains(QStringLiteral("今日の会話\r\n")));
    EXPECT_EQ(ending->ends, 1);
}

// Each case starts a fresh run with a stored left of 600. The saved left equals the live one only
// when the window was in the normal state or the quit item was used; otherwise 600 stays.
TEST_F(Exits, TheWindowPlaceIsKeptOnlyFromTheNormalStateButTheQuitItemAlwaysKeepsIt) {
    struct Case {
        bool quitItem;
        Qt::WindowState state;
        bool kept;
    };
    const Case cases[] = {
        {false, Qt::WindowNoState, true}, {false, Qt::WindowMinimized, false}, {true, Qt::WindowMinimized, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quitItem);
        TearDown();
        SetUp();
        core::userData(app()).GamenLeft = 600;
        V().Move(1500, 3000);
        V().widget()->setWindowState(c.state);
        // Taken after the state change, so the expectation uses whatever left the window reports
        // in that state.
        const int left = V().Left();
        ASSERT_TRUE(c.quitItem ? ends([this] { pick("mSyuuryousuru"); }) : unloadEnds());
        EXPECT_EQ(savedSettings().GamenLeft, c.kept ? left : 600);
        EXPECT_EQ(savedSettings().KidouCount, 5);
    }
}

// Unlike unloading, the quit item closes no player, so the cleared sound log must contain no
// close.
TEST_F(Exits, TheQuitItemSavesTheSettingsAndTheLogButLeavesThePlayers) {
    calm();
    V().Coffireru.setEnabled(true); // it acts while she is busy too
    sound->clear();
    ASSERT_TRUE(ends([this] { pick("mSyuuryousuru"); }));
    EXPECT_EQ(savedSettings().KidouCount, 5);
    EXPECT_TRUE(closedPlayers().isEmpty());
    EXPECT_EQ(tray->removes, 1);
    EXPECT_TRUE(dailyLog().contains(QStringLiteral("今日の会話")));
}

// The settings file is replaced by a directory so its write fails. The exit must still raise the
// count in memory, write the day's log, remove the tray icon and end once.
TEST_F(Exits, AFailingSettingsWriteStopsNeitherTheLogNorTheTrayNorTheEnd) {
    for (bool quitItem : {false, true}) {
        SCOPED_TRACE(quitItem);
        TearDown();
        SetUp();
        // The old log is removed first so that endsWith checks only what this run wrote.
        QFile::remove(file(QStringLiteral("たろう1212.txt")));
        stage::AddLogLine(app(), QStringLiteral("今日の会話"));
        // A folder in the way of the settings file: it cannot be written.
        QFile::remove(file(QStringLiteral("User07.vlm")));
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("User07.vlm")));
        ASSERT_TRUE(quitItem ? ends([this] { pick("mSyuuryousuru"); }) : unloadEnds());
        EXPECT_EQ(core::userData(app()).KidouCount, 5); // kept in memory
        // The chat window's closing line follows the day's lines.
        EXPECT_TRUE(dailyLog().endsWith(QStringLiteral("今日の会話\r\n\r\n")));
        EXPECT_EQ(tray->removes, 1);
        EXPECT_EQ(ending->ends, 1);
    }
}

// No one is left at the exit to hear that a save failed: the next start's report says what, once.
const QString NotAllSaved = QStringLiteral("■information:前回の終了時にすべてを保存できませんでした・・・");

// The flush step fails with ENOSPC only for User07.vlm and chat.vlm. The exit therefore leaves
// exitnote.vlm, and the next start names exactly those two saves, not the schedule book and not
// the general line.
TEST_F(Exits, ASaveThatFailsAtTheExitIsToldAtTheNextStart) {
    const QString settings = QStringLiteral("■information:前回の終了時に設定を保存できませんでした・・・");
    const QString chatWindow =
        QStringLiteral("■information:前回の終了時にチャットモニターの状態と会話ログを保存できませんでした・・・");
    for (bool quitItem : {false, true}) {
        SCOPED_TRACE(quitItem);
        TearDown();
        SetUp();
        {
            // The seam lives only for this block, so the later exit and starts write normally.
            const platform::ScopedFileSeam diskFull({[](platform::SaveStep step, const QString& path) {
                                                         const bool ours = path.endsWith(QStringLiteral("User07.vlm")) ||
                                                                           path.endsWith(QStringLiteral("chat.vlm"));
                                                         // Returns 0 for every other file or step, so only
                                                         // these two flushes fail.
                                                         return ours && step == platform::SaveStep::Flush ? ENOSPC : 0;
                                                     },
                                                     {}});
            ASSERT_TRUE(quitItem ? ends([this] { pick("mSyuuryousuru"); }) : unloadEnds());
        }
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("exitnote.vlm"))));
        // TearDown then SetUp stands for the next start, which reads the note.
        TearDown();
        SetUp();
        EXPECT_TRUE(chatLines().contains(settings));
        EXPECT_TRUE(chatLines().contains(chatWindow));
        EXPECT_FALSE(chatLines().contains(QStringLiteral("■information:前回の終了時にスケジュール帳を保存できませんでした・・・")));
        EXPECT_FALSE(chatLines().contains(NotAllSaved)) << "the steps noted say it all";
        // Said once: an exit that saved everything leaves nothing to say, and no note.
        ASSERT_TRUE(unloadEnds());
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("exitnote.vlm"))));
        TearDown();
        SetUp();
        EXPECT_FALSE(chatLines().contains(settings));
        EXPECT_FALSE(chatLines().contains(NotAllSaved));
    }
}

// An exit on a folder that takes no write (made read-only, or a disk gone full) cannot note its
// failures either, nor can a program killed note anything: the note the start left says it.
TEST_F(Exits, AnExitThatCouldWriteNothingIsToldAtTheNextStart) {
    struct Case {
        const char* what;
        platform::SaveStep step;
        int error; // 0: killed, no exit runs
    };
    const Case cases[] = {{"a read-only folder", platform::SaveStep::Open, EROFS},
                          {"a full disk", platform::SaveStep::Flush, ENOSPC},
                          {"a kill", platform::SaveStep::Open, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // A fresh start is expected to leave exitnote.vlm behind; an exit that cannot remove it
        // leaves it for the next start to report.
        ASSERT_TRUE(QFile::exists(file(QStringLiteral("exitnote.vlm"))));
        // With error 0 no unload is made, matching the case comment about a killed program.
        if (c.error != 0) {
            const platform::ScopedFileSeam nothingWritten(
                {[&c](platform::SaveStep step, const QString&) { return step == c.step ? c.error : 0; }, {}});
            ASSERT_TRUE(unloadEnds());
        }
        TearDown();
        SetUp();
        // Exactly one line about the last exit may appear, and it must be the general one.
        EXPECT_EQ(chatLines().filter(QStringLiteral("前回の終了時")), QStringList{NotAllSaved});
        // Said once.
        ASSERT_TRUE(unloadEnds());
        TearDown();
        SetUp();
        EXPECT_TRUE(chatLines().filter(QStringLiteral("前回の終了時")).isEmpty());
    }
}

// A file the data files' rule leaves alone (one she may not read: the settings, the memo page
// open, the day's log) is named once each run; the saves the rule refuses are no failure:
// neither the start's report nor the next start says one, nor does the report claim the
// settings were updated.
TEST_F(Exits, ASaveTheRuleRefusedIsNoFailure) {
    // For the whole test, reads of the settings, the memo page and the day's log fail with EACCES,
    // across every run below.
    const platform::ScopedFileSeam noPermission({.failRead = [](const QString& path) {
        for (const char* name : {"/User07.vlm", "/Memo07A.vlm", "/たろう1212.txt"})
            if (path.endsWith(QString::fromUtf8(name))) return EACCES;
        return 0;
    }});
    const QString folder = this->folder();
    const auto put = [&folder](const char* name, const QByteArray& bytes) {
        QFile f(folder + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The first run ends normally before the files are written, so the refused reads later apply
    // to files that exist.
    ASSERT_TRUE(unloadEnds());
    TearDown();
    // Written between runs so the next SetUp finds content it cannot read; the bytes are checked
    // unchanged at the end.
    put("User07.vlm", "\"花子\",\"さん\"\r\n");
    put("Memo07A.vlm", "\"牛乳を買う\",\"\"\r\n");
    put("たろう1212.txt", "09:00:00  ＜みるね＞おはよう\r\n");
    const QString named =
        QStringLiteral("■information:User07.vlmを読み込めなかったので、そのままにして保存もしません・・・");
    // Two runs check that the file is named once per run and not once ever, and that the second
    // start reports no failure from the first exit.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        SetUp();
        const QStringList report = chatLines();
        EXPECT_EQ(report.filter(named).size(), 1);
        EXPECT_TRUE(report.filter(QStringLiteral("パラメーター")).filter(QStringLiteral("保存")).isEmpty());
        EXPECT_FALSE(report.contains(QStringLiteral("■information:パラメーターを更新しました・・・")));
        EXPECT_TRUE(report.filter(QStringLiteral("前回の終了時")).isEmpty());
        // The memo is edited so the exit has something it would save; the refused save must still
        // leave no exitnote.vlm.
        app().form<schedule::MiruneMemoForm>().Show();
        app().form<schedule::MiruneMemoForm>().setText(QStringLiteral("書いたこと"));
        ASSERT_TRUE(unloadEnds());
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("exitnote.vlm"))));
        TearDown();
    }
    const auto bytesOf = [&folder](const QString& name) {
        QFile f(folder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // All three files keep exactly the bytes written above, so no refused save touched them.
    EXPECT_EQ(bytesOf(QStringLiteral("User07.vlm")), "\"花子\",\"さん\"\r\n");
    EXPECT_EQ(bytesOf(QStringLiteral("Memo07A.vlm")), "\"牛乳を買う\",\"\"\r\n");
    EXPECT_EQ(bytesOf(QStringLiteral("たろう1212.txt")), "09:00:00  ＜みるね＞おはよう\r\n");
    // Leaves a started run for the fixture's own teardown, since the loop ended with TearDown.
    SetUp();
}

// Each scripted draw pair picks a line and a face. A second draw of 0 enables Nikottosuru and 1
// enables Uruurusuru, so {1,0} gives the first line with voice 6.
TEST_F(Exits, GoodbyeSaysALineAndOffersTheQuitMenu) {
    const std::pair<int, int> draws[] = {{1, 0}, {3, 1}, {5, 1}};
    const QString lines[] = {QStringLiteral("あ・・　また今度ですねたろうさん"),
                             QStringLiteral("それじゃあ・・・またですね"),
                             QStringLiteral("・・・・・・さようならっ！")};
    const int voicesOf[] = {6, 10, 8};
    for (size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        calm();
        sound->clear();
        app().random().script({draws[c].first, draws[c].second});
        pick("mSayounara");
        EXPECT_EQ(V().Message->text(), lines[c]);
        EXPECT_EQ(V().Messageft->text(), lines[c]);
        EXPECT_EQ(voices(), std::vector<int>{voicesOf[c]});
        EXPECT_EQ(V().Nikottosuru.enabled(), draws[c].second == 0);
        EXPECT_EQ(V().Uruurusuru.enabled(), draws[c].second == 1);
        EXPECT_EQ(V().Popupnosyurui, 2);
        // The chat log ends with her line, right after the menu caption shown below it.
        EXPECT_TRUE(chatLines().last().endsWith(lines[c]));
        EXPECT_TRUE(chatLines()[chatLines().size() - 2].endsWith(V().menu(QStringLiteral("mSayounara")).caption));
    }
    // While her goodbye is shown, a click offers the quit menu, and "終了する" ends her.
    popups->expect(QStringLiteral("mSyuuryou"), QStringLiteral("mSyuuryousuru"));
    // A left click on the animation while Popupnosyurui is 2 shows the quit menu, which the popup
    // fake answers with mSyuuryousuru.
    EXPECT_TRUE(ends([this] { mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton); }));
    EXPECT_EQ(savedSettings().KidouCount, 5);
}

// When she is busy, the stay item still turns off the automatic exit and zeroes its count, but
// says and logs nothing. Otherwise draws {5,1} give the fixed line, voice 22 and two chat lines.
TEST_F(Exits, StayingAnswersAndStopsTheAutomaticExitEvenWhenSheIsBusy) {
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        calm();
        T().ZidouSyuuryou.setEnabled(true);
        T().ZidouSyuuryouCount = 4;
        V().Message->clear();
        V().FollowUpTopic = 3;
        V().Popupnosyurui = 2;
        if (busy) V().Coffireru.setEnabled(true);
        const int logged = chatLines().size();
        sound->clear();
        // Only the calm branch consumes random draws, so only it is scripted.
        if (!busy) app().random().script({5, 1});
        pick("mYappari");
        EXPECT_FALSE(T().ZidouSyuuryou.enabled());
        EXPECT_EQ(T().ZidouSyuuryouCount, 0);
        if (busy) {
            EXPECT_TRUE(V().Message->text().isEmpty());
            EXPECT_EQ(chatLines().size(), logged);
            continue;
        }
        EXPECT_EQ(V().Message->text(), QStringLiteral("ＯＫ！ＯＫ！　まだまだ、やる事はいっぱいあるものね！"));
        EXPECT_EQ(voices(), std::vector<int>{22});
        EXPECT_TRUE(V().Syaberi1.enabled());
        EXPECT_EQ(V().FollowUpTopic, 10);
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(chatLines().size(), logged + 2);
    }
}

// Timeline: the automatic exit ticks once by 15 s, the good-nights come at 45, 75 and 105 s, the
// immediate exit is armed by 135 s, and the program ends exactly at 140 s.
TEST_F(Exits, TheAutomaticExitLeftAloneSaysGoodNightThreeTimesAndEndsAt140Seconds) {
    calm();
    T().ZidouSyuuryou.setEnabled(true);
    advance(15'000);
    EXPECT_EQ(T().ZidouSyuuryouCount, 1); // the exit theme's tick
    // Three good-nights, 30 s apart: set 0 is not logged, set 1 is.
    const struct {
        qint64 at;
        int i, s;
        QString line;
        int voice;
    } nights[] = {
        {45'000, 0, 0, QStringLiteral("それじゃあ、そろそろソフトを終了しますよー！"), 6},
        {75'000, 2, 1, QStringLiteral("それじゃあ、ソフトを終了します　いい夢が見られますように・・・！たろうさん"), 6},
        {105'000, 5, 0, QStringLiteral("明日の準備は出来ていますか？たろうさん"), 5}};
    qint64 now = 15'000;
    for (const auto& n : nights) {
        SCOPED_TRACE(n.at);
        // Stops one millisecond short of each good-night so the draws are scripted and the chat
        // log is sampled just before it fires.
        advance(n.at - 1 - now);
        calm();
        sound->clear();
        const QStringList before = chatLines();
        app().random().script({n.i, n.s});
        advance(1);
        now = n.at;
        EXPECT_EQ(V().Message->text(), n.line);
        EXPECT_EQ(voices(), std::vector<int>{n.voice});
        EXPECT_EQ(V().Popupnosyurui, 121);
        EXPECT_EQ(n.s == 0 ? V().Nikottosuru.enabled() : T().Nikottosuru2.enabled(), true);
        EXPECT_EQ(chatLines().size(), before.size() + (n.s == 1 ? 1 : 0));
    }
    // By 135 s the automatic exit timer is off and SokuSyuuryou is on. Nothing has ended 2.5 s
    // later, and the end comes only on the last millisecond of the next 2.5 s.
    advance(135'000 - now);
    EXPECT_FALSE(T().ZidouSyuuryou.enabled());
    EXPECT_TRUE(T().SokuSyuuryou.enabled());
    advance(2'500);
    EXPECT_EQ(ending->ends, 0);
    EXPECT_FALSE(ends([this] { advance(2'499); }));
    EXPECT_TRUE(ends([this] { advance(1); }));
    EXPECT_EQ(savedSettings().KidouCount, 5);
    // Checked as at least one, so more than one tray removal on this path still passes.
    EXPECT_GE(tray->removes, 1);
    EXPECT_TRUE(dailyLog().contains(QStringLiteral("今日の会話")));
}

// With Khonwoyomu on, draw 2 gives a reading line, enables Honwotoziru, plays no voice and logs
// nothing. A scriptedLeft of 0 shows exactly one draw was used.
TEST_F(Exits, AGoodNightWhileSheReadsOnlyClosesTheBook) {
    calm();
    V().Khonwoyomu.setEnabled(true);
    const int logged = chatLines().size();
    sound->clear();
    app().random().script({2});
    dialogue::SayounaraTalk(app());
    EXPECT_EQ(V().Message->text(), QStringLiteral("あ　そういえば、もう寝る時間だわ・・・たろうさん "));
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_EQ(V().Popupnosyurui, 121);
    EXPECT_TRUE(voices().empty());
    EXPECT_EQ(chatLines().size(), logged);
    EXPECT_EQ(app().random().scriptedLeft(), 0);
}

// The stay item at 50 s, after the 45 s good-night, zeroes the count and keeps SokuSyuuryou off,
// so 200 s more pass without an end.
TEST_F(Exits, ChangingHerMindDuringTheAutomaticExitKeepsHerRunning) {
    calm();
    T().ZidouSyuuryou.setEnabled(true);
    advance(50'000);
    calm();
    pick("mYappari");
    EXPECT_FALSE(ends([this] { advance(200'000); }));
    EXPECT_EQ(T().ZidouSyuuryouCount, 0);
    EXPECT_FALSE(T().SokuSyuuryou.enabled());
}

// Slashes, backslashes, control characters and the listed reserved characters become underscores;
// "../x" becomes "___x" and "..." becomes "__.". The result is cut to 64 UTF-16 units before the
// month-day date, so 100 of あ keep 64. A surrogate pair cut in half is dropped, so 63 a's plus an
// emoji (65 units) keep only the a's.
TEST(DailyLogName, TheNameIsMadeSafeForAFileName) {
    const QString folder = QStringLiteral("/p/");
    const QDate march5(2026, 3, 5);
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("たろう"), QStringLiteral("/p/たろう0305.txt")},
        {QString(), QStringLiteral("/p/0305.txt")},
        {QStringLiteral("a/b"), QStringLiteral("/p/a_b0305.txt")},
        {QStringLiteral("../x"), QStringLiteral("/p/___x0305.txt")},
        {QStringLiteral("..."), QStringLiteral("/p/__.0305.txt")},
        {QStringLiteral("C:\\*?\"<>|"), QStringLiteral("/p/C") + QString(8, u'_') + QStringLiteral("0305.txt")},
        {QStringLiteral("ta\nro\tu"), QStringLiteral("/p/ta_ro_u0305.txt")},
        {QStringLiteral("Mr. Smith"), QStringLiteral("/p/Mr. Smith0305.txt")},
        {QString(100, u'あ'), QStringLiteral("/p/") + QString(64, u'あ') + QStringLiteral("0305.txt")},
        // A cut inside a character drops the half.
        {QString(63, u'a') + QStringLiteral("😀"),
         QStringLiteral("/p/") + QString(63, u'a') + QStringLiteral("0305.txt")},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(core::dailyLogFileName(folder, name, march5), expected) << name.toStdString();
    // The date is written month then day, two digits each: December 31 gives 1231.
    EXPECT_EQ(core::dailyLogFileName(folder, QStringLiteral("x"), QDate(2026, 12, 31)), QStringLiteral("/p/x1231.txt"));
}

// The log file gets the made-safe name ___a_b in the program folder, while the settings keep the
// name exactly as typed.
TEST_F(Exits, AnUnsafeNameStillGetsItsLogInTheProgramFolder) {
    setUserName(QStringLiteral("../a/b"));
    stage::AddLogLine(app(), QStringLiteral("今日の会話"));
    ASSERT_TRUE(unloadEnds());
    QFile f(file(QStringLiteral("___a_b1212.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("今日の会話")));
    EXPECT_EQ(savedSettings().UserName.toString(), QStringLiteral("../a/b")); // stored as typed
}

} // namespace
