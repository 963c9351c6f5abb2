#include "TypedSentences.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatSaves.h"
#include "chatbot/KaiwaLogForm.h"
#include "core/Globals.h"
#include "core/TextFile.h"
#include "forms/ChatMonitorForm.h"
#include "platform/DataFile.h"
#include "stage/DayLog.h"
#include "stage/SpeechLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ChatLog : public TypedSentences {
protected:
    void SetUp() override {
        TypedSentences::SetUp();
        clock->setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 20, 30)));
    }
    forms::ChatMonitorForm& chat() { return app().form<forms::ChatMonitorForm>(); }
    chatbot::KaiwaLogForm& viewer() { return app().form<chatbot::KaiwaLogForm>(); }
    QString today() { return stage::dayLogPath(app()); }
    // The lines of a file as the list shows them.
    static QStringList linesOf(const QByteArray& bytes) {
        QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};

// A kill between two lines: the lines said before it are in the day's log already, whole, with
// no exit and no closing of the chat window; the line being written when it came is all that goes.
TEST_F(ChatLog, AKillBetweenTwoLinesLosesNothingAlreadySaid) {
    EXPECT_EQ(QFileInfo(today()).fileName(), QStringLiteral("たろう0305.txt"));
    stage::AddLogLine(app(), QStringLiteral("一行目"));
    V().Message->setText(QStringLiteral("二行目です"));
    stage::LogMascotLine(app());
    const QByteArray said = bytesOf(today());
    EXPECT_TRUE(said.endsWith(QStringLiteral("一行目\r\n10:20:30  ＜みるね＞二行目です\r\n").toUtf8()));
    struct Killed {};
    {
        const platform::ScopedFileSeam kill({{}, [](platform::SaveStep step, const QString&) {
                                                 if (step == platform::SaveStep::Write) throw Killed{};
                                             }});
        EXPECT_THROW(stage::AddLogLine(app(), QStringLiteral("三行目")), Killed);
    }
    EXPECT_EQ(bytesOf(today()), said);
}

// Lines go to the file of the day they were said: past midnight the next day's file.
TEST_F(ChatLog, ALineSaidAfterMidnightGoesToTheNextDaysLog) {
    clock->setNow(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59)));
    stage::AddLogLine(app(), QStringLiteral("夜"));
    clock->setNow(QDateTime(QDate(2026, 3, 6), QTime(0, 0, 1)));
    stage::AddLogLine(app(), QStringLiteral("朝"));
    EXPECT_TRUE(linesOf(bytesOf(file(QStringLiteral("たろう0305.txt")))).endsWith(QStringLiteral("夜")));
    EXPECT_EQ(linesOf(bytesOf(file(QStringLiteral("たろう0306.txt")))), QStringList{QStringLiteral("朝")});
}

// Closing the chat window adds only its closing empty line to the day's log.
TEST_F(ChatLog, ClosingTheChatWindowAddsOnlyItsEmptyLine) {
    stage::AddLogLine(app(), QStringLiteral("最後の行"));
    const QByteArray before = bytesOf(today());
    app().unload<forms::ChatMonitorForm>();
    EXPECT_EQ(bytesOf(today()), before + "\r\n");
}

// A user name no file system takes as it is still gives a day's log in the program folder.
TEST_F(ChatLog, AHostileUserNameStillLogsIntoTheProgramFolder) {
    const QString names[] = {QStringLiteral("../../外"), QStringLiteral("a/b\\c"), QStringLiteral("CON:*?\"<>|"),
                             QStringLiteral("\t\n\x7f"), QStringLiteral(".."),     QString(300, u'名')};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        setUserName(name);
        stage::AddLogLine(app(), QStringLiteral("名前の行"));
        const QFileInfo log(today());
        EXPECT_EQ(QDir(log.absolutePath()), QDir(folder()));
        EXPECT_TRUE(log.fileName().endsWith(QStringLiteral("0305.txt")));
        EXPECT_TRUE(linesOf(bytesOf(log.filePath())).endsWith(QStringLiteral("名前の行")));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).absoluteFilePath(QStringLiteral("../外0305.txt"))));
}

// An old log chosen in the viewer: her line, then its lines as they stand (no stamp, no trim,
// even past the list's cap); today's log gets them once, after her line.
TEST_F(ChatLog, AnOldLogLoadedComesAfterHerLineIntoTheListAndTodaysLogOnce) {
    const QByteArray old = QByteArray("9:00:00  ＜みるね＞おはようございます\r\n\r\n") +
                           QByteArray("\x82\xa0\x82\xa2", 4) + "\r\nlast line without an end";
    put(file(QStringLiteral("たろう0101.txt")), old);
    while (chat().ListCount() < 1000)
        stage::AddLogLine(app(), QStringLiteral("埋める"));
    const QByteArray before = bytesOf(today());
    viewer();
    advance(50);
    ASSERT_TRUE(viewer().Picker->clickFile(QStringLiteral("たろう0101.txt")));
    EXPECT_EQ(viewer().Label2->text(), file(QStringLiteral("たろう0101.txt")));
    app().random().script({0});
    viewer().LaunchOk->click();
    const QStringList loaded{QStringLiteral("9:00:00  ＜みるね＞おはようございます"), QString(), QStringLiteral("あい"),
                             QStringLiteral("last line without an end")};
    const QString hers = QStringLiteral("10:20:30  ＜みるね＞会話ファイルを読み込みました！・・・");
    EXPECT_EQ(chatLines().mid(chatLines().size() - 5), QStringList{hers} + loaded);
    EXPECT_EQ(chat().ListCount(), 1004) << "the loaded lines are not trimmed";
    EXPECT_EQ(bytesOf(today()), before + (QStringList{hers} + loaded).join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    EXPECT_EQ(sound->events.back().player, voicePlayer(forms::Voice::Hai));
    EXPECT_FALSE(app().loaded<chatbot::KaiwaLogForm>());
}

// Today's own log loaded: the list shows it again as it stood when OK was pressed, so her
// confirmation comes once, before it; the file does not get it twice.
TEST_F(ChatLog, TodaysOwnLogLoadedDoesNotDoubleTheFile) {
    stage::AddLogLine(app(), QStringLiteral("今日の話"));
    const QStringList before = linesOf(bytesOf(today()));
    viewer();
    ASSERT_TRUE(viewer().Picker->clickFile(QStringLiteral("たろう0305.txt")));
    app().random().script({3});
    viewer().LaunchOk->click();
    const QString hers = QStringLiteral("10:20:30  ＜みるね＞会話ファイルを読み込みましたよ～・・・");
    EXPECT_EQ(linesOf(bytesOf(today())), QStringList(before) << hers);
    const QStringList shown = QStringList{hers} + before;
    EXPECT_EQ(chatLines().mid(chatLines().size() - shown.size()), shown);
    EXPECT_EQ(chatLines().filter(QStringLiteral("会話ファイルを読み込みましたよ～")).size(), 1);
}

// The viewer opens on the program folder's ".txt" files; a change of folder shows its path and
// takes back the choice, so OK then complains and stays open. Only her line is logged.
TEST_F(ChatLog, OkWithNoLogChosenComplainsAndAChangeOfFolderTakesTheChoiceBack) {
    put(file(QStringLiteral("たろう0101.txt")), "古い\r\n");
    put(file(QStringLiteral("Dic.vlm")), "");
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sub")));
    chatbot::KaiwaLogForm& w = viewer();
    EXPECT_TRUE(w.Picker->files().contains(QStringLiteral("たろう0101.txt")));
    EXPECT_FALSE(w.Picker->files().contains(QStringLiteral("Dic.vlm")));
    ASSERT_TRUE(w.Picker->clickFile(QStringLiteral("たろう0101.txt")));
    EXPECT_EQ(w.LogFileChosen, 1);
    ASSERT_TRUE(w.Picker->openFolder(QStringLiteral("sub")));
    EXPECT_EQ(w.LogFileChosen, 0);
    EXPECT_EQ(w.Label2->text(), w.Picker->path());
    ASSERT_TRUE(w.Picker->openFolder(QStringLiteral("..")));
    const int lines = chat().ListCount();
    app().random().script({3});
    w.LaunchOk->click();
    EXPECT_EQ(V().Message->text(), QStringLiteral("会話ファイルを選択してからＯＫを押してくださいっ！"));
    EXPECT_EQ(sound->events.back().player, voicePlayer(forms::Voice::Aha));
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(chatLines().mid(lines), QStringList{QStringLiteral("10:20:30  ＜みるね＞") + V().Message->text()});
    EXPECT_TRUE(app().loaded<chatbot::KaiwaLogForm>());
    EXPECT_EQ(T().DousaFrag, 0);
}

// OK while she reads: she closes the book with "何か御用ですか？", nothing is loaded and the log
// stays chosen; once the book is closed, OK loads it.
TEST_F(ChatLog, OkWhileSheReadsClosesTheBookFirst) {
    put(file(QStringLiteral("たろう0101.txt")), "古い\r\n");
    chatbot::KaiwaLogForm& w = viewer();
    ASSERT_TRUE(w.Picker->clickFile(QStringLiteral("たろう0101.txt")));
    V().Khonwoyomu.setEnabled(true);
    const int lines = chat().ListCount();
    w.LaunchOk->click();
    EXPECT_EQ(V().Message->text(), QStringLiteral("何か御用ですか？"));
    EXPECT_EQ(sound->events.back().player, voicePlayer(forms::Voice::Omatase));
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_EQ(chatLines().mid(lines), QStringList{QStringLiteral("10:20:30  ＜みるね＞何か御用ですか？")});
    ASSERT_TRUE(app().loaded<chatbot::KaiwaLogForm>());
    EXPECT_EQ(w.LogFileChosen, 1);
    calm();
    app().random().script({1});
    w.LaunchOk->click();
    EXPECT_EQ(chatLines().last(), QStringLiteral("古い"));
    EXPECT_FALSE(app().loaded<chatbot::KaiwaLogForm>());
}

// The close button: her line when she is free, the notice when she is busy; the window goes
// either way, and a gate another turn holds stays held.
TEST_F(ChatLog, CloseSaysHerLineOrTheNoticeAndAlwaysCloses) {
    struct Case {
        const char* name;
        bool busy;
        QString line;
        QString voice;
    };
    const Case cases[] = {
        {"free", false, QStringLiteral("じゃまた会話ログを見たくなったら、おっしゃって下さいませ"),
         voicePlayer(forms::Voice::Gaan)},
        {"busy", true, QStringLiteral("＜ウインドウを閉じます＞"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calm();
        sound->events.clear();
        if (c.busy) V().Syaberi1.setEnabled(true);
        chatbot::KaiwaLogForm& w = viewer();
        app().random().script({2});
        w.LaunchClose->click();
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Messageft->text(), c.line);
        EXPECT_EQ(sound->events.empty() ? QString() : sound->events.back().player, c.voice);
        EXPECT_EQ(chatLines().last(), QStringLiteral("10:20:30  ＜みるね＞") + c.line);
        EXPECT_FALSE(app().loaded<chatbot::KaiwaLogForm>());
    }
}

// ---- the chat window's place ----

// What "chat.vlm" holds, as the next start shows the window: empty (no place kept) at the size it
// is made at, 505 x 244 inside its frame, where it stands (she is not shown here to stand beside),
// a place off every screen moved onto the nearest, a tiny size
// grown, a normal place as it was, minimised and maximised over their normal place, and no
// window for a state it does not know or a window that was closed.
TEST_F(ChatLog, TheKeptPlaceIsShownOnTheDesktop) {
    struct Case {
        const char* name;
        QByteArray file;
        bool shown;
        QRect place; // empty: not looked at
        Qt::WindowState state;
    };
    const Case cases[] = {
        {"empty", "0\r\n,\r\n,\r\n1\r\n", true, QRect(0, 0, 509, 248), Qt::WindowNoState},
        {"off every screen", "0\r\n1500,60000\r\n3000,6000\r\n1\r\n", true, QRect(1424, 100, 400, 200),
         Qt::WindowNoState},
        {"tiny", "0\r\n1500,3000\r\n15,15\r\n1\r\n", true, QRect(200, 100, 200, 40), Qt::WindowNoState},
        {"normal", "0\r\n1500,3000\r\n4500,6000\r\n1\r\n", true, QRect(200, 100, 400, 300), Qt::WindowNoState},
        {"minimised", "1\r\n1500,3000\r\n4500,6000\r\n1\r\n", true, {}, Qt::WindowMinimized},
        {"maximised", "2\r\n1500,3000\r\n4500,6000\r\n1\r\n", true, {}, Qt::WindowMaximized},
        {"unknown state", "7\r\n1500,3000\r\n4500,6000\r\n1\r\n", false, {}, Qt::WindowNoState},
        {"closed at exit", "0\r\n1500,3000\r\n4500,6000\r\n0\r\n", false, {}, Qt::WindowNoState},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app().unload<forms::ChatMonitorForm>();
        app().screen().screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)};
        chatbot::chatBotState(app()).ChatWinGeometry = {};
        core::globals(app()).ChatWindowOpen = 0;
        put(file(QStringLiteral("chat.vlm")), c.file);
        chatbot::LoadChatWindow(app());
        chatbot::RestoreChatWindow(app());
        QWidget* w = chat().widget();
        EXPECT_EQ(w->isVisible(), c.shown);
        if (!c.place.isNull()) {
            EXPECT_EQ(w->frameGeometry(), c.place);
        }
        if (c.state != Qt::WindowNoState) {
            EXPECT_TRUE(w->windowState() & c.state);
            const chatbot::ChatWindowGeometry& n = chatbot::chatBotState(app()).ChatWinNormal;
            EXPECT_EQ(QRect(n.Left, int(n.Top), n.Width, int(n.Height)), QRect(3000, 1500, 6000, 4500))
                << "restoring comes back to the normal place";
        }
    }
}

// "chat.vlm" as the window leaves it: its place when shown, the place it had before when hidden
// in the normal state, the normal place under a maximised window; and whether it was open.
TEST_F(ChatLog, ClosingTheWindowKeepsItsPlaceForTheNextStart) {
    const auto saved = [&] { return QString::fromUtf8(bytesOf(file(QStringLiteral("chat.vlm")))); };
    // Never shown: no place to keep yet.
    chat();
    core::globals(app()).ChatWindowOpen = 0;
    app().unload<forms::ChatMonitorForm>();
    EXPECT_EQ(saved(), QStringLiteral("0\r\n,\r\n,\r\n0\r\n"));

    QWidget* w = chat().widget();
    w->show();
    w->setGeometry(100, 80, 400, 300);
    const QRect f = w->frameGeometry();
    const QString place =
        QStringLiteral("%1,%2\r\n%3,%4\r\n").arg(f.y() * 15).arg(f.x() * 15).arg(f.height() * 15).arg(f.width() * 15);
    core::globals(app()).ChatWindowOpen = 1;
    app().unload<forms::ChatMonitorForm>();
    EXPECT_EQ(saved(), QStringLiteral("0\r\n") + place + QStringLiteral("1\r\n"));

    // Hidden in the normal state: the place last kept stays, whatever the hidden window says.
    chat().widget()->move(500, 500);
    core::globals(app()).ChatWindowOpen = 0;
    app().unload<forms::ChatMonitorForm>();
    EXPECT_EQ(saved(), QStringLiteral("0\r\n") + place + QStringLiteral("0\r\n"));

    // Maximised: its normal place is kept, and the next start brings it back maximised over it.
    chatbot::LoadChatWindow(app());
    core::globals(app()).ChatWindowOpen = 1;
    chatbot::RestoreChatWindow(app());
    chat().widget()->showMaximized();
    app().unload<forms::ChatMonitorForm>();
    EXPECT_EQ(saved(), QStringLiteral("2\r\n") + place + QStringLiteral("1\r\n"));
    // And shown normal again, it stands where it stood, not a frame larger.
    chatbot::LoadChatWindow(app());
    chatbot::RestoreChatWindow(app());
    chat().widget()->showNormal();
    EXPECT_EQ(chat().widget()->frameGeometry(), f);
}

} // namespace
