#include "TypedSentences.h"

#include "chatbot/ChatCommands.h"
#include "chatbot/Dictionary.h"
#include "core/TextFile.h"
#include "launcher/LauncherForm.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"

#include <functional>

namespace {

using forms::Voice;
using platform::ShellResult;

class ChatCommands : public TypedSentences {};

// The memo pad and the schedule book: her line and voice at once, the book taken out, the window
// only once the animation has ended, the turn closed like any answer.
TEST_F(ChatCommands, TheBookCommandsHandTheBookOverThenOpenTheWindow) {
    struct Case {
        QString sentence;
        QString name, afterName;
        int draw;
        QString line;
        Voice voice;
        bool memo;
    };
    const Case cases[] = {
        {u"メモ"_qs, u"たろう"_qs, u"君"_qs, 0,
         u"あ、メモを見たいんですね　たろう君？　何かいいｱｲﾃﾞｱでも浮かんだんですか？"_qs, Voice::None, true},
        // no name: the honorific stands alone
        {u"ﾒﾓ"_qs, QString(), u"さん"_qs, 0,
         u"あ、メモを見たいんですね　さん？　何かいいｱｲﾃﾞｱでも浮かんだんですか？"_qs, Voice::None, true},
        {u"メモ帳起動"_qs, u"たろう"_qs, u"君"_qs, 5, u"ごそごそ・・・あっ、これこれ！このメモですね！"_qs,
         Voice::Wakattawa, true},
        {u"スケジュール"_qs, u"たろう"_qs, u"君"_qs, 4,
         u"えっと、　分かりました　こちらに書き込んで下さいね。起動時に開きたい時は設定しておいて下さいね。"_qs,
         Voice::Un, false},
        {u"ｽｹｼﾞｭｰﾗｰ"_qs, u"たろう"_qs, u"君"_qs, 5, u"ごそごそ・・・ありました！　大事な予定、忘れないで下さいね～"_qs,
         Voice::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.toStdString());
        app().unload<schedule::MiruneMemoForm>();
        app().unload<schedule::SkdlForm>();
        setUserName(c.name, c.afterName);
        calm();
        sound->clear();
        send(c.sentence);
        sound->clear();
        app().random().script({c.draw});
        advance(1400);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Messageft->text(), c.line);
        EXPECT_TRUE(loggedLast(c.line));
        if (c.voice == Voice::None)
            EXPECT_TRUE(sound->events.empty());
        else
            EXPECT_EQ(sound->events.back().player, voicePlayer(c.voice));
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_TRUE(V().Honwodasu.enabled());
        platform::Timer& watcher = c.memo ? T().MemoOsirasegoHiraku : T().ScdlOsirasegoHiraku;
        const forms::ImageArray& bar = c.memo ? V().Bar : V().Bar2;
        const std::function<QWidget*()> window = [&]() -> QWidget* {
            if (c.memo) return app().form<schedule::MiruneMemoForm>().widget();
            return app().form<schedule::SkdlForm>().widget();
        };
        EXPECT_TRUE(watcher.enabled());
        EXPECT_FALSE(window()->isVisible());
        for (int i = 0; i < 100 && watcher.enabled(); ++i)
            advance(200);
        EXPECT_FALSE(watcher.enabled());
        EXPECT_FALSE(V().Honwodasu.enabled() || V().Honwodasua.enabled());
        EXPECT_TRUE(window()->isVisible());
        EXPECT_TRUE(bar.shows(bar.active()));
    }
}

// The launcher opens at once; asked again while it is open, the button keeps the open look and
// the one launcher is shown again.
TEST_F(ChatCommands, TheLauncherOpensAtOnceAndOnlyOnce) {
    answer(u"ランチャー"_qs, {0});
    EXPECT_EQ(V().Message->text(), u"了解！べるもりねランチャーを発進します"_qs);
    EXPECT_EQ(sound->events.back().player, voicePlayer(Voice::Wakattawa));
    EXPECT_EQ(V().Bar5234Frag, 0);
    EXPECT_TRUE(V().Bar5.shows(V().Bar5.active()));
    EXPECT_TRUE(T().Nikottosuru2.enabled());
    EXPECT_EQ(T().DousaFrag, 0);
    QWidget* launcher = app().form<launcher::LauncherForm>().widget();
    EXPECT_TRUE(launcher->isVisible());

    calm();
    sound->clear();
    answer(u"ﾗﾝﾁｬｰ"_qs, {4});
    EXPECT_EQ(V().Message->text(), u"ランチャー起動ミュージック！あれ？無かったっけ？・・・"_qs);
    EXPECT_TRUE(sound->events.empty());
    EXPECT_EQ(V().Bar5234Frag, 1);
    EXPECT_TRUE(V().Bar5.shows(V().Bar5.active()));
    EXPECT_EQ(app().form<launcher::LauncherForm>().widget(), launcher);
    EXPECT_TRUE(launcher->isVisible());
}

// The manual and the mail go to the shell first: success gives one of her lines, a voice and a
// gesture; a failure says why, bracketed, with no voice and no gesture; both end the turn.
TEST_F(ChatCommands, TheShellCommandsSayTheirLineOrTheShellsFailure) {
    struct Case {
        QString sentence;
        ShellResult result;
        std::initializer_list<int> draws; // the line, then her gesture
        QString line;
        Voice voice;
        bool manual;
    };
    const Case cases[] = {
        {u"ヘルプ"_qs, ShellResult::Ok, {0, 2}, u"べるもりね・みるねちゃんの説明書を表示します～"_qs, Voice::Hai, true},
        {u"ヘルプを見せて"_qs,
         ShellResult::Ok,
         {4, 2},
         u"くすくす　ソフトの説明書を表示しますので一度見てくださいね☆"_qs,
         Voice::Aha,
         true},
        {u"メール"_qs,
         ShellResult::Ok,
         {3, 2},
         u"はい、お待たせしました　作者のとるてさん宛にメールしますね"_qs,
         Voice::Omatase,
         false},
        {u"ヘルプ"_qs, ShellResult::FileNotFound, {}, u"＜ファイルが見つかりません＞"_qs, Voice::None, true},
        {u"ＨＥＬＰ"_qs, ShellResult::PathNotFound, {}, u"＜パスが見つかりません＞"_qs, Voice::None, true},
        {u"メールする"_qs, ShellResult::NoAssociation, {}, u"＜関連付けが指定されていません＞"_qs, Voice::None, false},
        {u"作者にメールする"_qs, ShellResult::Failed, {}, u"＜ファイルを開けません＞"_qs, Voice::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.toStdString() + " " + std::to_string(static_cast<int>(c.result)));
        calm();
        shell->opened.clear();
        shell->result = c.result;
        sound->clear();
        answer(c.sentence, c.draws);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        ASSERT_EQ(shell->opened.size(), 1u);
        EXPECT_EQ(shell->opened[0], c.manual ? u"ReadMe110.htm"_qs : u"mailto:torute@example.org"_qs);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_TRUE(loggedLast(c.line));
        EXPECT_EQ(T().DousaFrag, 0);
        const bool ok = c.result == ShellResult::Ok;
        if (ok)
            EXPECT_EQ(sound->events.front().player, voicePlayer(c.voice)); // her gesture (draw 2) has none
        else
            EXPECT_TRUE(sound->events.empty());
        EXPECT_EQ(V().Syaberi1.enabled(), ok); // the gesture of draw 2
    }
}

// While she animates the gate refuses: the counters are set and the shell commands have opened
// their target all the same, but she says nothing, draws nothing and opens no window.
TEST_F(ChatCommands, ARefusedGateChangesOnlyTheCounters) {
    struct Case {
        const char* name;
        void (*command)(platform::App&);
        QString opened;
    };
    const Case cases[] = {
        {"memo", chatbot::ChatOpenMemo, QString()},
        {"schedule", chatbot::ChatOpenSchedule, QString()},
        {"launcher", chatbot::ChatStartLauncher, QString()},
        {"manual", chatbot::ChatOpenManual, u"ReadMe110.htm"_qs},
        {"mail", chatbot::ChatMailAuthor, u"mailto:torute@example.org"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calm();
        V().Syaberi1.setEnabled(true);
        V().Message->setText(u"前の言葉"_qs);
        V().KaiwaCount = 0;
        V().KaiwaOffCount = 0;
        sound->clear();
        shell->opened.clear();
        shell->result = ShellResult::Ok;
        const int draws = app().random().draws();
        c.command(app());
        EXPECT_EQ(V().KaiwaCount, 8);
        EXPECT_EQ(V().KaiwaOffCount, 9);
        EXPECT_EQ(V().Message->text(), u"前の言葉"_qs);
        EXPECT_TRUE(sound->events.empty());
        EXPECT_EQ(app().random().draws(), draws);
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_FALSE(V().Honwodasu.enabled());
        EXPECT_FALSE(T().MemoOsirasegoHiraku.enabled());
        EXPECT_FALSE(T().ScdlOsirasegoHiraku.enabled());
        EXPECT_FALSE(T().Nikottosuru2.enabled());
        EXPECT_FALSE(app().form<launcher::LauncherForm>().widget()->isVisible());
        EXPECT_TRUE(V().Bar5.shows(V().Bar5.normal()));
        EXPECT_EQ(shell->opened, c.opened.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.opened});
    }
}

// A dictionary answer whose action is "actMemoHiraku" hands the memo pad over like the typed
// command: its own line first, then the memo pad's.
TEST_F(ChatCommands, TheDictionarysMemoActionRunsTheMemoCommand) {
    core::writeTextFileAtomically(file(u"Dic.vlm"_qs), chatbot::Dictionary::format({.input = u"ノート"_qs,
                                                                                    .output = {u"ノートですね"_qs},
                                                                                    .anime = u"actMemoHiraku"_qs}));
    answer(u"ノート"_qs, {0, 2});
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    EXPECT_EQ(V().Message->text(), u"はい、メモ帳ですね！　今お持ちします☆"_qs);
    EXPECT_TRUE(loggedLast(V().Message->text()));
    EXPECT_TRUE(V().Honwodasu.enabled());
    EXPECT_TRUE(T().MemoOsirasegoHiraku.enabled());
    EXPECT_EQ(T().DousaFrag, 0);
}

} // namespace
