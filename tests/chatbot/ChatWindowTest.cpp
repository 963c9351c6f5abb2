#include "TypedSentences.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatMonitorHandlers.h"
#include "chatbot/Dictionary.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/KaiwaLogForm.h"
#include "core/DailyLogName.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "forms/ChatMonitorForm.h"
#include "platform/DataFile.h"
#include "stage/DayLog.h"
#include "stage/SpeechLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <sys/stat.h>

namespace {

class Chat : public TypedSentences {
protected:
    forms::ChatMonitorForm& chat() { return app().form<forms::ChatMonitorForm>(); }
    void pressList(Qt::MouseButton button, int x = 40) {
        QWidget* list = chat().Henzi->viewport();
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, 5), list->mapToGlobal(QPointF(x, 5)), button, button,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(list, &e);
    }
    void writeDic(std::initializer_list<chatbot::DicEntry> entries) {
        QString text;
        for (const chatbot::DicEntry& e : entries)
            text += chatbot::Dictionary::format(e);
        core::writeTextFileAtomically(file(QStringLiteral("Dic.vlm")), text);
    }
    QStringList newLines() { return chatLines().mid(before_); }
    void markLog() { before_ = static_cast<int>(chatLines().size()); }
    QString lastVoice() const { return sound->events.empty() ? QString() : sound->events.back().player; }

private:
    int before_ = 0;
};

// What an Enter does depends on what she is doing; only a free mascot keeps the sentence for
// her answer 1400 ms later.
TEST_F(Chat, EnterWhileReadingBusyOrFree) {
    struct Case {
        const char* name;
        std::vector<platform::Timer*> running;
        QString line; // her line at once; empty: she answers later
        const char* voice;
        bool closesBook, asksAgain, answerLater;
    };
    const Case cases[] = {
        {"reading",
         {&V().Khonwoyomu},
         QStringLiteral("・・・ちょっと待って下さいね"),
         "MMControl2(9)",
         true,
         false,
         false},
        {"book already closing",
         {&V().Khonwoyomu, &V().Honwotoziru},
         QStringLiteral("＜・・・？＞"),
         "",
         true,
         true,
         false},
        {"animating", {&V().Syaberi1}, QStringLiteral("＜・・・？＞"), "", false, true, false},
        {"free", {}, QString(), "", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calm();
        sound->clear();
        T2().timAtodekiku.setEnabled(false);
        V().Message->clear();
        for (platform::Timer* t : c.running)
            t->setEnabled(true);
        app().random().script({1});
        markLog();
        send(QStringLiteral("おはよう"));
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Honwotoziru.enabled(), c.closesBook);
        EXPECT_EQ(T2().timAtodekiku.enabled(), c.asksAgain);
        EXPECT_EQ(chat().KaiwaDelay.enabled(), c.answerLater);
        EXPECT_EQ(lastVoice(), QString::fromLatin1(c.voice));
        if (c.answerLater) {
            EXPECT_EQ(newLines(), QStringList{newLines().value(0)});
            EXPECT_TRUE(newLines().value(0).endsWith(QStringLiteral("　＜たろう＞おはよう")));
            EXPECT_EQ(chat().TextInput->text(), QStringLiteral("おはよう")); // waits in the box
            EXPECT_EQ(T().DousaFrag, 1);
            app().random().script({}); // the smile's reaction draws nothing
            advance(1399);
            EXPECT_TRUE(V().Message->text().isEmpty());
            advance(1);
            EXPECT_EQ(V().Message->text(), QStringLiteral("おはようございまーす！　調子はどうですか？"));
            EXPECT_TRUE(chat().TextInput->text().isEmpty());
            EXPECT_FALSE(chat().KaiwaDelay.enabled());
            EXPECT_EQ(T().DousaFrag, 0);
        } else {
            // Logged as the user's menu line and hers, and the sentence is gone.
            ASSERT_EQ(newLines().size(), 2);
            EXPECT_TRUE(newLines()[0].endsWith(QStringLiteral("  ＜たろう＞おはよう")));
            EXPECT_TRUE(newLines()[1].endsWith(c.line));
            EXPECT_TRUE(chat().TextInput->text().isEmpty());
            advance(2000);
            EXPECT_EQ(newLines().size(), 2) << "nothing answers later";
        }
    }
}

// Typing through an input method: a Return that reaches the box while a conversion is still
// open belongs to the conversion; the sentence goes only with a Return after the commit.
TEST_F(Chat, AReturnDuringAConversionDoesNotSend) {
    const auto im = [&](const QString& preedit, const QString& commit) {
        QInputMethodEvent e(preedit, {});
        e.setCommitString(commit);
        QCoreApplication::sendEvent(chat().TextInput, &e);
    };
    const auto returnKey = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(chat().TextInput, &press);
    };
    core::globals(app()).ChatInputActive = 0;
    im(QStringLiteral("にほんご"), QString());
    EXPECT_EQ(core::globals(app()).ChatInputActive, 1);
    returnKey();
    EXPECT_FALSE(chat().KaiwaDelay.enabled());
    im(QString(), QStringLiteral("日本語"));
    EXPECT_EQ(chat().TextInput->text(), QStringLiteral("日本語"));
    EXPECT_FALSE(chat().KaiwaDelay.enabled());
    returnKey();
    EXPECT_TRUE(chat().KaiwaDelay.enabled());
    EXPECT_TRUE(chatLines().last().endsWith(QStringLiteral("＜たろう＞日本語")));
}

TEST_F(Chat, TwoEntersBeforeHerAnswerAreLoggedTwiceAndAnsweredOnce) {
    markLog();
    send(QStringLiteral("こんにちは"));
    advance(700);
    send(QStringLiteral("こんばんは"));
    advance(700);
    const QStringList lines = newLines().filter(QStringLiteral("＜"));
    EXPECT_EQ(lines.filter(QStringLiteral("＜たろう＞")).size(), 2);
    // The box's text when the pause ends is what she answers.
    EXPECT_EQ(V().Message->text(), QStringLiteral("こんばんわっ！　お疲れさま☆"));
    EXPECT_EQ(lines.filter(QStringLiteral("＜みるね＞")).size(), 1);
    advance(3000);
    EXPECT_EQ(newLines().filter(QStringLiteral("＜みるね＞")).size(), 1);
}

TEST_F(Chat, BelowMood80SheRefusesAndTheSentenceIsUsedUp) {
    for (qint16 m : {79, 80}) {
        SCOPED_TRACE(m);
        calm();
        core::globals(app()).WadaiCount = 9;
        send(QStringLiteral("こんにちは"));
        mood() = m; // the gate's raise is already behind us
        advance(1400);
        EXPECT_TRUE(chat().TextInput->text().isEmpty());
        if (m == 79) {
            EXPECT_EQ(V().Message->text(), QStringLiteral("・・・今は話しかけないで下さい・・・　たろう君"));
            EXPECT_TRUE(T().Punpunsuru.enabled());
            EXPECT_EQ(core::globals(app()).WadaiCount, 0);
        } else {
            EXPECT_EQ(V().Message->text(), QStringLiteral("こんにちわ！　調子どう？"));
            EXPECT_EQ(core::globals(app()).WadaiCount, 9);
        }
        EXPECT_EQ(V().Messageft->text(), V().Message->text());
        EXPECT_TRUE(chatLines().last().endsWith(V().Message->text()));
    }
}

// A whole phrase of the table wins over the dictionary; anything else, even the same word
// with a blank, goes to the dictionary.
TEST_F(Chat, ThePhraseTableAnswersBeforeTheDictionary) {
    writeDic({{.input = QStringLiteral("おはよう"), .output = {QStringLiteral("辞書のおはよう")}}});
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("おはよう"), QStringLiteral("おはようございまーす！　調子はどうですか？")},
        {QStringLiteral("おはよう "), QStringLiteral("辞書のおはよう")},
        {QStringLiteral("ｵﾊﾖｳ"), QStringLiteral("ごめんなさい・・良くわかりません　どんな意味なんでしょう？")},
        {QString(), QStringLiteral("なにか入力して下さいね")},
    };
    for (const auto& [sentence, line] : cases) {
        SCOPED_TRACE(sentence.toStdString());
        calm();
        app().random().script({0, 0, 0, 0});
        send(sentence);
        advance(1400);
        EXPECT_EQ(V().Message->text(), line);
    }
    EXPECT_EQ(V().menu(QStringLiteral("mYaa")).caption, QStringLiteral("朝だね～"));
}

TEST_F(Chat, TheDictionaryAnswersOrSheAsksToBeTaught) {
    writeDic({{.input = QStringLiteral("りんご"),
               .output = {QStringLiteral("赤くて甘いですね")},
               .anime = QStringLiteral("actWarau"),
               .voice = QStringLiteral("voiceAha")},
              {.input = QStringLiteral("みかん")}});
    struct Case {
        QString sentence;
        int draw; // -1: nothing is drawn
        QString line;
        bool teachingShown, promptArmed;
    };
    const Case cases[] = {
        {QStringLiteral("りんごが好き"), 0, QStringLiteral("赤くて甘いですね"), false, false},
        {QStringLiteral("みかん"), -1, QStringLiteral("一度は聞いたことがある言葉なんですが、良く分かりません・・・"),
         false, true},
        {QStringLiteral("ぶどう"), 5, QStringLiteral("ごめんなさい・・良くわかりません　どんな意味なんでしょう？"),
         false, false},
        {QStringLiteral("もも"), 6, QStringLiteral("ごめんなさい・・良くわかりません　どんな意味なんでしょう？"), true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.toStdString());
        calm();
        T2().Gakusyuukaisi.setEnabled(false);
        if (app().loaded<chatbot::GakusyuuForm>()) app().unload<chatbot::GakusyuuForm>();
        chatbot::chatBotState(app()).WordToLearn.clear();
        send(c.sentence);
        if (c.draw >= 0) app().random().script({c.draw});
        advance(1400);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_TRUE(chatLines().last().endsWith(c.line));
        EXPECT_EQ(T2().Gakusyuukaisi.enabled(), c.promptArmed);
        const bool unknown = c.line.startsWith(QStringLiteral("ごめんなさい"));
        EXPECT_EQ(chatbot::chatBotState(app()).WordToLearn, unknown || c.promptArmed ? c.sentence : QString());
        if (unknown) {
            EXPECT_TRUE(V().Uruurusuru.enabled());
            EXPECT_EQ(app().form<chatbot::GakusyuuForm>().cmbNyuuryoku->currentText(), c.sentence);
            EXPECT_EQ(app().form<chatbot::GakusyuuForm>().widget()->isVisible(), c.teachingShown);
        }
        if (c.sentence == QStringLiteral("りんごが好き")) {
            EXPECT_TRUE(V().Warai.enabled());
            EXPECT_EQ(lastVoice(), QStringLiteral("MMControl2(21)"));
        }
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_EQ(V().Popupnosyurui, 0);
    }
}

// The goodbye and the tray leave the turn open: no line, nothing of hers logged, the gate
// kept for the timers that finish the job.
TEST_F(Chat, GoodbyeAndTrayHandTheGateOn) {
    const std::pair<QString, platform::Timer*> cases[] = {
        {QStringLiteral("さようなら"), &T2().timAtodeEnd},
        {QStringLiteral("タスクトレイ化"), &V().AutoIcon},
    };
    for (const auto& [sentence, timer] : cases) {
        SCOPED_TRACE(sentence.toStdString());
        calm();
        send(sentence);
        markLog();
        // A shown line keeps the popup kind through the balloon's countdown.
        V().Messageft->setText(QStringLiteral("前の言葉"));
        V().KaiwaCount = 30;
        V().Popupnosyurui = 147;
        timers->advance(1400); // stop before the timer's own tick
        EXPECT_TRUE(timer->enabled());
        EXPECT_TRUE(V().Message->text().isEmpty());
        EXPECT_TRUE(newLines().isEmpty());
        EXPECT_EQ(T().DousaFrag, 1);
        EXPECT_EQ(V().Popupnosyurui, 147);
        EXPECT_EQ(V().Messageft->text(), QStringLiteral("前の言葉"));
        EXPECT_TRUE(chat().TextInput->text().isEmpty());
        timer->setEnabled(false);
    }
}

TEST_F(Chat, ThePhraseGroupsLeadReplyAndFollow) {
    app().random().script({});
    send(QStringLiteral("コーヒー"));
    advance(1400);
    EXPECT_EQ(V().Message->text(), QStringLiteral("はい！どーも　お疲れ様です　がんばってますね　！"));
    EXPECT_EQ(lastVoice(), QStringLiteral("MMControl2(6)"));
    EXPECT_TRUE(V().Coffireru.enabled());

    calm();
    clock->setNow(QDateTime(QDate(2026, 12, 6), QTime(7, 5, 0)));
    app().random().script({0});
    send(QStringLiteral("今何時？"));
    advance(1400);
    EXPECT_EQ(V().Message->text(), QStringLiteral("・・・ええと・・・・・7時5分です"));

    calm();
    app().random().script({0, 3});
    send(QStringLiteral("話題"));
    advance(1400);
    EXPECT_EQ(V().Message->text(), QStringLiteral("今日はどんな一日でしたか？"));
}

// A press on the log list, whichever button, stops the schedule question and may wake her topics; the buttons then
// differ.
TEST_F(Chat, PressesOnTheList) {
    writeDic({{.input = QStringLiteral("アニメ"), .output = {QStringLiteral("好きです")}}});
    chatbot::LoadAndSearchDic(app(), QString());
    struct Case {
        const char* name;
        Qt::MouseButton button;
        qint16 mood;
        std::initializer_list<int> draws;
        const char* menu;
        bool wadai2;
        qint16 wadaiCount, mesRes;
    };
    const Case cases[] = {
        // urge 14 + 3 > 15, then 7 > 3 wakes the topics; the left press stops them again
        {"left", Qt::LeftButton, 500, {3, 7}, nullptr, false, 0, 0},
        {"right, willing", Qt::RightButton, 80, {3, 7, 0, 0, 0, 0, 0, 0, 0, 0}, "Talk43", true, 0, 5},
        {"right, cross", Qt::RightButton, 79, {0}, "Talk20", false, 0, 5},
        {"right, no urge", Qt::RightButton, 80, {1, 0, 0, 0, 0, 0, 0, 0, 0}, "Talk43", false, 15, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T2().Wadai2.setEnabled(false);
        T2().SkdlKakuninSuruka.setEnabled(true);
        core::globals(app()).ChatInputActive = 0;
        core::globals(app()).WadaiCount = 14;
        T().MesRes = 5;
        mood() = c.mood;
        app().random().script(c.draws);
        if (c.menu)
            popups->expect(QString::fromLatin1(c.menu),
                           c.button == Qt::RightButton && c.mood >= 80 ? QStringLiteral("mYosyuu(3)") : QString());
        pressList(c.button, 40);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(core::globals(app()).ChatInputActive, 1);
        EXPECT_FALSE(T2().SkdlKakuninSuruka.enabled());
        EXPECT_EQ(T2().Wadai2.enabled(), c.wadai2);
        EXPECT_EQ(core::globals(app()).WadaiCount, c.wadaiCount);
        EXPECT_EQ(T().MesRes, c.mesRes);
        EXPECT_EQ(lastPopup(), c.menu ? QString::fromLatin1(c.menu) : lastPopup());
        if (c.menu) {
            EXPECT_EQ(popups->records().back().pos, std::optional<QPoint>(QPoint(40, 0)));
        }
        if (c.menu && std::string(c.menu) == "Talk43") {
            EXPECT_EQ(chat().TextInput->text(), QStringLiteral("アニメ"));
        }
        chat().TextInput->clear();
    }
    EXPECT_TRUE(popups->problems().empty());
}

TEST_F(Chat, TheListMenuFillsTheInputBoxAndOpensTheLogViewer) {
    mood() = 900;
    const std::pair<const char*, const char*> picks[] = {
        {"cmAisatu", "あいさつ"}, {"cmTankensuru", "探検する"}, {"cmApuriKidou", "起動する"}, {"cmKaiwakuria", ""}};
    for (auto [item, text] : picks) {
        chat().TextInput->setText(QStringLiteral("前の文"));
        app().random().script({0, 0, 0, 0, 0, 0});
        popups->expect(QStringLiteral("Talk43"), QString::fromLatin1(item));
        pressList(Qt::RightButton);
        EXPECT_EQ(chat().TextInput->text(), QString::fromUtf8(text)) << item;
    }
    app().random().script({0, 0, 0, 0, 0});
    popups->expect(QStringLiteral("Talk43"), QStringLiteral("cmKaiwaroguitiran"));
    pressList(Qt::RightButton);
    ASSERT_TRUE(app().loaded<chatbot::KaiwaLogForm>());
    EXPECT_FALSE(app().form<chatbot::KaiwaLogForm>().widget()->isVisible());
    advance(50);
    EXPECT_TRUE(app().form<chatbot::KaiwaLogForm>().widget()->isVisible());
    EXPECT_FALSE(T2().KaiwalogSetFocus.enabled());
    EXPECT_TRUE(popups->problems().empty());
}

// A line wider than the list is not cut short: every row is as wide as the widest line, and
// the list scrolls sideways to it, also when shorter lines came after it.
TEST_F(Chat, ALongLineOfTheListCanBeScrolledIntoViewWhole) {
    chat().widget()->show();
    const QString longLine = QStringLiteral("＜みるね＞") + QString(60, QChar(u'あ')) + QStringLiteral("おわり");
    stage::AddLogLine(app(), longLine);
    stage::AddLogLine(app(), QStringLiteral("短い行"));
    QListWidget* list = chat().Henzi;
    list->doItemsLayout();
    const int lineWidth = list->fontMetrics().horizontalAdvance(longLine);
    ASSERT_GT(lineWidth, list->viewport()->width());
    for (int row : {list->count() - 2, list->count() - 1}) {
        SCOPED_TRACE(row);
        EXPECT_GE(list->visualItemRect(list->item(row)).width(), lineWidth);
    }
    EXPECT_GE(list->horizontalScrollBar()->maximum(), lineWidth - list->viewport()->width());
}

// A loaded log's lines arrive together; the widest of them, whichever script makes it widest,
// still sets the rows' width.
TEST_F(Chat, TheWidestLineOfALoadedLogSetsTheRowsWidth) {
    chat().widget()->show();
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("%1:00 ＜みるね＞").arg(i % 24) + QString(20 + i % 7, QChar(u'あ'));
    // As many characters as the longest Japanese line, but every one of them wide in Latin.
    lines.insert(150, QString(40, QChar(u'W')) + QString(26, QChar(u'M')));
    lines.insert(10, QString(66, QChar(u'i')));
    chat().AddItems(lines);
    QListWidget* list = chat().Henzi;
    list->doItemsLayout();
    int widest = 0;
    for (const QString& l : lines)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(l));
    for (int row : {0, 10, 150, list->count() - 1}) {
        SCOPED_TRACE(row);
        EXPECT_GE(list->visualItemRect(list->item(row)).width(), widest);
    }
}

// A study item whose draw found no word (no dictionary, no study words) is not offered: it
// would only empty the input box.
TEST_F(Chat, TheListMenuHidesTheStudyItemsWithoutAWord) {
    mood() = 900;
    core::globals(app()).WadaiCount = 0;
    app().random().script({0, 6, 0, 7, 0});
    popups->expectDismiss(QStringLiteral("Talk43"));
    pressList(Qt::RightButton);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(T2().menus[QStringLiteral("mYosyuu(%1)").arg(k)].visible) << k;

    // One taught word: the draws that reach the dictionary offer it, those that reach the empty
    // study words do not.
    writeDic({{.input = QStringLiteral("アニメ"), .output = {QStringLiteral("好きです")}}});
    chatbot::LoadAndSearchDic(app(), QString());
    core::globals(app()).WadaiCount = 0;
    app().random().script({0, 6, 0, 1, 7, 2, 1});
    popups->expect(QStringLiteral("Talk43"), QStringLiteral("mYosyuu(2)"));
    pressList(Qt::RightButton);
    const bool shown[] = {false, true, false, true};
    for (int k = 1; k <= 4; ++k) {
        const platform::Menu& item = T2().menus[QStringLiteral("mYosyuu(%1)").arg(k)];
        EXPECT_EQ(item.visible, shown[k - 1]) << k;
        EXPECT_EQ(item.caption, shown[k - 1] ? QStringLiteral("アニメ") : QString()) << k;
    }
    EXPECT_EQ(chat().TextInput->text(), QStringLiteral("アニメ"));
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    EXPECT_TRUE(popups->problems().empty());
}

TEST_F(Chat, HerMenuOpensTheWindowWithAConfirmation) {
    auto& item = V().menu(QStringLiteral("mZinkouMunou"));
    // Free: the window comes up and she confirms it.
    app().random().script({2});
    markLog();
    item.click();
    EXPECT_TRUE(chat().widget()->isVisible());
    EXPECT_EQ(chat().widget()->windowTitle(), QStringLiteral("Pocotona"));
    EXPECT_EQ(V().Message->text(), QStringLiteral("分かったわ　人工無能＜Ｐｏｃｏｔｏｎａ＞を起動いたします☆"));
    EXPECT_TRUE(V().Kamiwokakiageru.enabled());
    EXPECT_EQ(lastVoice(), QStringLiteral("MMControl2(12)"));
    EXPECT_EQ(newLines().size(), 2);
    EXPECT_TRUE(newLines()[0].endsWith(item.caption));
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_EQ(core::globals(app()).ChatClosedByUser, 0);

    // Busy: the window comes up without a word.
    V().Message->clear();
    V().Syaberi1.setEnabled(true);
    markLog();
    item.click();
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_TRUE(newLines().isEmpty());

    // Minimised: she only says so.
    calm();
    chat().widget()->showMinimized();
    app().random().script({});
    markLog();
    item.click();
    EXPECT_EQ(V().Message->text(), QStringLiteral("＜Ｐｏｃｏｔｏｎａ＞は最小化しています"));
    EXPECT_TRUE(chat().widget()->isMinimized());
    EXPECT_EQ(newLines().size(), 2);
}

// Closing the window while a sentence waits drops the sentence and frees the gate it took, so
// the next turn passes the busy check as any other; the window is back, hidden and empty,
// within one beat of the position timer.
TEST_F(Chat, ClosingDropsThePendingSentenceAndItsHoldOnTheGate) {
    chat().widget()->show();
    send(QStringLiteral("こんにちは"));
    ASSERT_EQ(T().DousaFrag, 1);
    chat().widget()->close();
    EXPECT_FALSE(app().loaded<forms::ChatMonitorForm>());
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_EQ(core::globals(app()).ChatClosedByUser, 1);
    advance(25);
    ASSERT_TRUE(app().loaded<forms::ChatMonitorForm>());
    EXPECT_FALSE(chat().widget()->isVisible());
    EXPECT_EQ(chat().ListCount(), 0);
    advance(2000);
    EXPECT_TRUE(V().Message->text().isEmpty()) << "the sentence went with the window";
    // The day's log got the conversation and the closing blank line.
    const QStringList log =
        core::readTextFile(core::dailyLogFileName(folder(), QStringLiteral("たろう"), app().now().date()))
            .value_or(QString())
            .split(QStringLiteral("\r\n"));
    EXPECT_TRUE(log.filter(QStringLiteral("こんにちは")).size() == 1);
    // The next Enter while she animates is refused as busy.
    V().Syaberi1.setEnabled(true);
    send(QStringLiteral("おはよう"));
    EXPECT_EQ(V().Message->text(), QStringLiteral("＜・・・？＞"));
}

// The day's log: a last line a kill tore is cut off (kept in ".bad") before the first append; a
// FIFO in the log's place is never waited on, and what could not be written waits for the next
// append, which finds the file the FIFO's removal left missing and makes it anew.
TEST_F(Chat, TheDaysLogMendsATornLineAndNeverWaitsOnAFifo) {
    const QString log = core::dailyLogFileName(folder(), QStringLiteral("たろう"), app().now().date());
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    put(log, "前\r\n途");
    stage::appendToDayLog(app(), {QStringLiteral("一")});
    EXPECT_EQ(bytesOf(log), QStringLiteral("前\r\n一\r\n").toUtf8());
    EXPECT_EQ(bytesOf(core::badCopyPath(log)), QStringLiteral("途").toUtf8());

    ASSERT_TRUE(QFile::remove(log));
    ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
    stage::appendToDayLog(app(), {QStringLiteral("二")});
    EXPECT_TRUE(platform::notAFile(log));
    ASSERT_TRUE(QFile::remove(log));
    stage::appendToDayLog(app(), {QStringLiteral("三")});
    // Her notice of the failure is a line of the list too, and waited with the line before it.
    const QStringList logged = QString::fromUtf8(bytesOf(log)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(logged.size(), 4);
    EXPECT_EQ(logged[0], QStringLiteral("二"));
    EXPECT_TRUE(logged[1].endsWith(QStringLiteral("＜みるね＞＜会話ログを保存できませんでした＞")));
    EXPECT_EQ(logged[2], QStringLiteral("三"));
    EXPECT_TRUE(logged[3].isEmpty());
}

// The position timer keeps the normal-state place; once kept it has nothing to do and sleeps.
TEST_F(Chat, ThePlaceIsKeptOnlyWhenItMoves) {
    QWidget* w = chat().widget();
    advance(25);
    EXPECT_TRUE(chatbot::chatPlaceKept(app()));
    w->move(100, 60);
    EXPECT_FALSE(chatbot::chatPlaceKept(app()));
    advance(25);
    const chatbot::ChatWindowGeometry& n = chatbot::chatBotState(app()).ChatWinNormal;
    EXPECT_EQ(n.Left, w->frameGeometry().x() * 15);
    EXPECT_EQ(n.Top, w->frameGeometry().y() * 15);
    EXPECT_TRUE(chatbot::chatPlaceKept(app()));
    // Minimised, nothing is kept and nothing is to do.
    w->showMinimized();
    w->move(300, 300);
    EXPECT_TRUE(chatbot::chatPlaceKept(app()));
}

TEST_F(Chat, ResizingLaysOutTheControlsDownTo600Twips) {
    QWidget* w = chat().widget();
    w->show();
    w->resize(400, 200);
    EXPECT_EQ(chat().TextInput->geometry(), QRect(0, 0, 400, 18));
    EXPECT_EQ(chat().Henzi->geometry(), QRect(0, 18, 400, 182));
    w->resize(300, 39); // 585 twips: the controls stay
    EXPECT_EQ(chat().Henzi->geometry(), QRect(0, 18, 400, 182));
    const chatbot::ChatWindowGeometry& n = chatbot::chatBotState(app()).ChatWinNormal;
    EXPECT_EQ(n.Width, w->frameGeometry().width() * 15);
    EXPECT_EQ(n.Height, w->frameGeometry().height() * 15);
    EXPECT_EQ(w->height(), 39);
}

} // namespace

namespace {

// The same lines into a list that is shown and into one that is shown only afterwards, the
// first lines trimmed in between: both windows end scrolled alike.
TEST_F(Chat, HiddenListScrollsWhenItShows) {
    const auto fill = [](forms::ChatMonitorForm& c) {
        c.Henzi->clear();
        for (int i = 0; i < 60; ++i)
            c.AddItem(QStringLiteral("行 %1").arg(i));
        c.setTopIndex(c.ListCount() - 1);
        c.RemoveItem(0);
        c.RemoveItem(0);
    };
    chat().widget()->show();
    QCoreApplication::processEvents();
    fill(chat());
    QCoreApplication::processEvents();
    const int shownTop = chat().topIndex();
    const QString shownLine = chat().List(shownTop);
    ASSERT_GT(shownTop, 0);

    chat().widget()->hide();
    fill(chat());
    EXPECT_EQ(chat().topIndex(), 57); // the last line, two places up
    chat().widget()->show();
    EXPECT_EQ(chat().topIndex(), shownTop);
    EXPECT_EQ(chat().List(chat().topIndex()), shownLine);
}

} // namespace
