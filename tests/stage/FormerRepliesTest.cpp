// The lines of hers that were once said through the dictionary's reply path (an action code, a
// line, a voice code) keep every effect of that path: the chat-bot's busy check (her mood up
// by 10 and conversation mode when she is free), the reading check (she closes the book with an
// interruption line instead), the balloon counters, the face, the voice and the log. Each
// former call site is run free and reading, and everything it leaves is compared with what the
// reply path left.
#include "Mascot.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/KaiwaFileForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/main/SettingsLines.h"
#include "forms/ChatMonitorForm.h"
#include "forms/KoeForm.h"
#include "platform/DataFile.h"
#include "platform/Menu.h"

#include <QFile>

#include <cerrno>
#include <functional>

namespace {

// Fixture over MascotTest whose helpers set up one case and read what it left; the using
// declarations make the base's accessors public, so the case lambdas, which only get a
// FormerReplies&, can call them.
class FormerReplies : public MascotTest {
public:
    using MascotTest::T2;
    using MascotTest::V;
    using TestApp::file;

    // Everything a line of hers can leave, as one text to compare.
    QString snapshot() {
        // Timers are checked in this fixed order and only enabled ones are named, so the running
        // line follows list order, not start order: quiet mode reads 'KKaiwawosuru Metenninaru'
        // whichever of the two started first.
        QStringList running;
        for (platform::Timer* t : {&V().Kyattosuru, &V().Kyattosurua, &V().Mabatakisuru, &V().Kamiwokakiageru,
                                   &V().Honwotoru, &V().Coffireru, &V().Honwodasu, &V().Honwotoziru,
                                   &V().Khonwoyomu, &V().Warai, &V().Syaberi1, &V().Ureiwo, &V().Nikottosuru,
                                   &V().Uruurusuru, &V().KKaiwawosuru, &V().Kmabatakisuru, &T().Gaantosuru,
                                   &T().Metenninaru, &T().Punpunsuru, &T().Nikottosuru2})
            if (t->enabled()) running << t->name();
        // Only events whose command is play count, by player name, so other commands leave this
        // line alone; with none it prints as 'played ' with a trailing space, as the expected text
        // shows.
        QStringList played;
        for (const auto& e : sound->events)
            if (e.command == QStringLiteral("play")) played << e.player;
        // Mood, the two counters, the popup kind, the two gates, both balloon labels, the running
        // timers, the sounds played and lastSaid(3) joined by ' / ', all in one text, so a single
        // comparison checks every effect of a run.
        return QStringLiteral("mood %1, counters %2/%3, kind %4, gates %5/%6\n")
                   .arg(mood())
                   .arg(V().KaiwaCount)
                   .arg(V().KaiwaOffCount)
                   .arg(V().Popupnosyurui)
                   .arg(T().DousaFrag)
                   .arg(T().HonyomuDousaFrag) +
               QStringLiteral("balloon %1 | %2\n").arg(V().Message->text(), V().Messageft->text()) +
               QStringLiteral("running %1\nplayed %2\nlog %3")
                   .arg(running.join(u' '), played.join(u' '), lastSaid(3).join(QStringLiteral(" / ")));
    }
    void pickTalk2(const char16_t* item) { T2().menus[QString::fromUtf16(item)].click(); }
    // The cases press these forms' buttons directly, after filling whatever fields the button
    // reads.
    chatbot::GakusyuuForm& teach() { return app().form<chatbot::GakusyuuForm>(); }
    chatbot::KaiwaFileForm& files() { return app().form<chatbot::KaiwaFileForm>(); }
};

// One call site: run performs the single user action whose effects are compared, and name heads
// its block in the snapshot text.
struct FormerCase {
    const char* name;
    std::function<void(FormerReplies&)> run;
};

TEST_F(FormerReplies, KeepEveryEffectOfTheReplyPath) {
    // The settings menu items, the teaching form's buttons, the conversation-file form's buttons
    // and the items reached through pickTalk2, with success and failure variants where a form has
    // both.
    const FormerCase cases[] = {
        {"quiet mode", [](FormerReplies& f) { f.V().menu(QStringLiteral("mSizuka")).click(); }},
        {"talkative mode", [](FormerReplies& f) { f.V().menu(QStringLiteral("mTokidokihanasu")).click(); }},
        {"teach with nothing typed", [](FormerReplies& f) { f.teach().cdGakusyuu->click(); }},
        {"taught",
         [](FormerReplies& f) {
             // Both the word and the reply field at index 1 are filled, so the teaching goes
             // through; the case above clicks with nothing typed to get the prompt line instead.
             f.teach().cmbNyuuryoku->setCurrentText(QStringLiteral("ケーキ"));
             f.teach().txtHenzi[1]->setText(QStringLiteral("おいしいよね"));
             f.teach().cdGakusyuu->click();
         }},
        {"teaching that the files refuse",
         [](FormerReplies& f) {
             // While full lives, which is only this lambda's body, the seam returns ENOSPC for
             // each Flush step and 0 for every other step; the expected text shows the
             // write-failure line and Uruurusuru running instead of the thank-you line.
             const platform::ScopedFileSeam full(
                 {[](platform::SaveStep s, const QString&) { return s == platform::SaveStep::Flush ? ENOSPC : 0; }, {}});
             f.teach().cmbNyuuryoku->setCurrentText(QStringLiteral("ケーキ"));
             f.teach().txtHenzi[1]->setText(QStringLiteral("おいしいよね"));
             f.teach().cdGakusyuu->click();
         }},
        {"teaching window closed", [](FormerReplies& f) { f.teach().cdToziru->click(); }},
        {"no conversation file chosen", [](FormerReplies& f) { f.files().cmdTuika->click(); }},
        {"a conversation file that cannot be read",
         [](FormerReplies& f) {
             // f.file gives a path that nothing in this test writes, so cmdTuika is asked to read
             // a file that is not there.
             f.files().Label1->setText(f.file(QStringLiteral("missing.txt")));
             f.files().cmdTuika->click();
         }},
        {"a conversation file merged",
         [](FormerReplies& f) {
             // A one-entry conversation file in the [Dic] key=value layout with CRLF line ends,
             // every key present and only input and output1 filled; the expected balloon reports 1
             // entry read.
             QFile conv(f.file(QStringLiteral("conv.txt")));
             conv.open(QIODevice::WriteOnly);
             conv.write("[Dic]\r\ninput=ケーキ\r\noutput1=おいしい\r\noutput2=\r\noutput3=\r\noutput4=\r\noutput5=\r\n"
                        "list1=\r\nlist2=\r\nlist3=\r\nlist4=\r\nlist5=\r\nanime=\r\nvoice=\r\ncategory=\r\ntime=\r\n"
                        "option=\r\nmemory=\r\n");
             conv.close();
             // The file is closed before its name goes to the form, so its bytes are on disk when
             // cmdTuika reads it.
             f.files().Label1->setText(conv.fileName());
             f.files().cmdTuika->click();
         }},
        {"how to obtain conversation files", [](FormerReplies& f) { f.files().cmdNyuusyu->click(); }},
        {"teach me", [](FormerReplies& f) { f.pickTalk2(u"mOsieru"); }},
        {"let me think", [](FormerReplies& f) { f.pickTalk2(u"mDousiyoukana"); }},
        {"umm", [](FormerReplies& f) { f.pickTalk2(u"mEeto"); }},
        {"never mind", [](FormerReplies& f) { f.pickTalk2(u"mYameru"); }},
        {"I will teach you", [](FormerReplies& f) { f.pickTalk2(u"mZyaaOsieteageru"); }},
        {"I do not know either", [](FormerReplies& f) { f.pickTalk2(u"mKottimoYokuwakaranai"); }},
    };
    // One block per case and state, free first then reading, in the order of cases[], which is the
    // order of the expected text.
    QStringList seen;
    for (const FormerCase& c : cases)
        for (const bool reading : {false, true}) {
            // TearDown then SetUp rebuild the fixture for every run, so no timer, counter or saved
            // entry carries over; with calm() and a mood of 500 each run starts alike, and the
            // expected mood shows the change: 520 is +20, while reading runs stay at 500.
            TearDown();
            SetUp();
            calm();
            mood() = 500;
            // Reading is set up by enabling Khonwoyomu before the action; the expected reading
            // blocks show it still running and gates 0/0, where free runs show 0/1.
            if (reading) V().Khonwoyomu.setEnabled(true);
            c.run(*this);
            // '== ' plus the case name, with ', reading' for the second run, matching the headers
            // of the expected text.
            seen << QStringLiteral("== %1%2\n").arg(QString::fromLatin1(c.name), reading ? QStringLiteral(", reading") : QString()) +
                        snapshot();
        }
    // As the dictionary's reply path left it, line for line.
    const QString expected = QString::fromUtf8(R"(== quiet mode
mood 520, counters 8/9, kind 0, gates 0/1
balloon はーーーい・・・☆ | はーーーい・・・☆
running KKaiwawosuru Metenninaru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 普段は静かにしてくれる？ / はーーーい・・・☆
== quiet mode, reading
mood 500, counters 8/9, kind 0, gates 0/0
balloon ＜みるねちゃんを、おとなしくするよう設定しました・・・＞ | ＜みるねちゃんを、おとなしくするよう設定しました・・・＞
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 普段は静かにしてくれる？ / ＜みるねちゃんを、おとなしくするよう設定しました・・・＞
== talkative mode
mood 530, counters 8/9, kind 0, gates 0/1
balloon はーーーい・・・☆ | はーーーい・・・☆
running Kamiwokakiageru KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 時々話しかけてくれる？ / はーーーい・・・☆
== talkative mode, reading
mood 500, counters 8/9, kind 0, gates 0/0
balloon ＜みるねちゃんを、時々話すように設定しました・・・＞ | ＜みるねちゃんを、時々話すように設定しました・・・＞
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 時々話しかけてくれる？ / ＜みるねちゃんを、時々話すように設定しました・・・＞
== teach with nothing typed
mood 510, counters 8/9, kind 0, gates 0/1
balloon 入力する言葉とわたしの返事を記入してくださいね・・・ | 入力する言葉とわたしの返事を記入してくださいね・・・
running Nikottosuru KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 入力する言葉とわたしの返事を記入してくださいね・・・
== teach with nothing typed, reading
mood 500, counters 8/9, kind 0, gates 0/0
balloon あ　すいません　おまたせしましたっ！ | あ　すいません　おまたせしましたっ！
running Honwotoziru Khonwoyomu KKaiwawosuru
played MMControl2(9)
log  / あ　すいません　おまたせしましたっ！ / あ　すいません　おまたせしましたっ！
== taught
mood 520, counters 8/9, kind 0, gates 0/1
balloon 忘れないように頭にしまっておきます | 忘れないように頭にしまっておきます
running Nikottosuru KKaiwawosuru
played MMControl2(12)
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 忘れないように頭にしまっておきます
== taught, reading
mood 500, counters 8/9, kind 0, gates 0/0
balloon ＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞ | ＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞
running Honwotoziru Khonwoyomu KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 教育する☆ / ＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞
== teaching that the files refuse
mood 510, counters 8/9, kind 0, gates 0/1
balloon あれれ・・・辞書ファイルに書き込めませんでした（＾＾；　もう一度お願いできますか？ | あれれ・・・辞書ファイルに書き込めませんでした（＾＾；　もう一度お願いできますか？
running Uruurusuru KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / あれれ・・・辞書ファイルに書き込めませんでした（＾＾；　もう一度お願いできますか？
== teaching that the files refuse, reading
mood 500, counters 8/9, kind 0, gates 0/0
balloon ＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞ | ＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞
running Honwotoziru Khonwoyomu KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 教育する☆ / ＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞
== teaching window closed
mood 530, counters 8/9, kind 0, gates 0/1
balloon じゃあまた今度、教えて下さいね・・・☆ | じゃあまた今度、教えて下さいね・・・☆
running Kamiwokakiageru KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 閉じる / じゃあまた今度、教えて下さいね・・・☆
== teaching window closed, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== no conversation file chosen
mood 530, counters 8/9, kind 0, gates 0/1
balloon ＜ファイルを選択してから追加ボタンを押してください＞ | ＜ファイルを選択してから追加ボタンを押してください＞
running Kamiwokakiageru KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 追加する / ＜ファイルを選択してから追加ボタンを押してください＞
== no conversation file chosen, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== a conversation file that cannot be read
mood 520, counters 8/9, kind 0, gates 0/1
balloon あれ？　このファイルは読めませんでした・・・（＾＾；　何も追加していませんよ | あれ？　このファイルは読めませんでした・・・（＾＾；　何も追加していませんよ
running KKaiwawosuru Metenninaru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 追加する / あれ？　このファイルは読めませんでした・・・（＾＾；　何も追加していませんよ
== a conversation file that cannot be read, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== a conversation file merged
mood 530, counters 8/9, kind 0, gates 0/1
balloon ＯＫ！　1個のライブラリーデータを読み込みました・・・ | ＯＫ！　1個のライブラリーデータを読み込みました・・・
running Kamiwokakiageru KKaiwawosuru
played MMControl2(12)
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 追加する / ＯＫ！　1個のライブラリーデータを読み込みました・・・
== a conversation file merged, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== how to obtain conversation files
mood 530, counters 8/9, kind 0, gates 0/1
balloon 分かりました　会話データの入手方法について作者サイトを調査します・・・☆ | 分かりました　会話データの入手方法について作者サイトを調査します・・・☆
running Kamiwokakiageru KKaiwawosuru
played MMControl2(12)
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 入手方法 / 分かりました　会話データの入手方法について作者サイトを調査します・・・☆アクセスします＞
== how to obtain conversation files, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== teach me
mood 530, counters 8/9, kind 0, gates 0/1
balloon ありがとうございます！　・・・勉強してみます☆ | ありがとうございます！　・・・勉強してみます☆
running Kamiwokakiageru KKaiwawosuru
played MMControl2(13)
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / 教える / ありがとうございます！　・・・勉強してみます☆
== teach me, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== let me think
mood 520, counters 8/9, kind 0, gates 0/1
balloon あ、やっぱりいいです　あはははは～ | あ、やっぱりいいです　あはははは～
running KKaiwawosuru Nikottosuru2
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / どうしようかな / あ、やっぱりいいです　あはははは～
== let me think, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== umm
mood 520, counters 8/9, kind 156, gates 0/1
balloon さーー、あなたのお返事は・・・わくわく！！ | さーー、あなたのお返事は・・・わくわく！！
running KKaiwawosuru Nikottosuru2
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / えーーと・・・ / さーー、あなたのお返事は・・・わくわく！！
== umm, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== never mind
mood 530, counters 8/9, kind 0, gates 0/1
balloon じゃあまた今度、教えて下さいね・・・☆ | じゃあまた今度、教えて下さいね・・・☆
running Kamiwokakiageru KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / やめよっと / じゃあまた今度、教えて下さいね・・・☆
== never mind, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== I will teach you
mood 520, counters 8/9, kind 0, gates 0/1
balloon わーーい、本当ですか・・・？？ | わーーい、本当ですか・・・？？
running Nikottosuru KKaiwawosuru
played MMControl2(10)
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / じゃあ、教えてあげる（＾＾ / わーーい、本当ですか・・・？？
== I will teach you, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）
== I do not know either
mood 520, counters 8/9, kind 0, gates 0/1
balloon あはははは、私も同じ～☆ | あはははは、私も同じ～☆
running Nikottosuru KKaiwawosuru
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード） / こっちも意味が良く分かりません（笑） / あはははは、私も同じ～☆
== I do not know either, reading
mood 500, counters 5/10, kind 0, gates 0/0
balloon  | 
running Khonwoyomu
played 
log 朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）)");
    // Setting FORMER_REPLIES_PRINT to a path writes the actual text there in UTF-8, joined exactly
    // as it is compared, so it can be diffed against the expected text; this happens before the
    // check.
    if (qEnvironmentVariableIsSet("FORMER_REPLIES_PRINT")) {
        QFile out(QString::fromLocal8Bit(qgetenv("FORMER_REPLIES_PRINT")));
        out.open(QIODevice::WriteOnly);
        out.write(seen.join(u'\n').toUtf8());
    }
    // One comparison of the whole text: a difference in any run fails the test, and EXPECT_EQ
    // records it without stopping the test body.
    EXPECT_EQ(seen.join(u'\n'), expected);
}

} // namespace
