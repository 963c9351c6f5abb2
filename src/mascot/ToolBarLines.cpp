#include "mascot/ToolBarLines.h"

#include "stage/Actions.h"

namespace mascot {

// The bracketed lines are the program's own reports of what a button did; they go into the
// balloon and the log like any line of hers.
const ToggleLines MemoToggle{u"＜メモを閉じました＞", u"＜メモを開きました＞"};
const ToggleLines SkdlToggle{u"＜ｽｹｼﾞｭｰﾙ帳を閉じました＞", u"＜ｽｹｼﾞｭｰﾙ帳を開きました＞"};
const ToggleLines SoundToggle{u"＜効果音と音声をＯＮにしました＞", u"＜効果音と音声をＯＦＦにしました＞"};
const ToggleLines LauncherToggle{u"＜ランチャーを終了しました＞", u"＜ランチャーを起動しました＞"};
const QString LauncherClosedLine = QString::fromUtf16(LauncherToggle.closed);

const char16_t* const CountdownBusyLine = u"＜タイマーの設定を行います＞";
const char16_t* const CountdownOffLine = u"＜タイマーをＯＦＦにしました＞";

// Each ends as she says it: some with a half-width blank after the name.
const char16_t* const DidYouCallLine = u"あ　ごめんなさい　呼びました？{name} ";
const char16_t* const WasReadingLine = u"えーーーなんですか？今、本を読んでいたのに・・・・";
const char16_t* const NotKeenLine = u"なんだか　気が進まないなーー{name} ";
const char16_t* const NotInTheMoodLine = u"ごめんねー　今、そんな気分じゃないの・・・";
const char16_t* const SulkingLine = u"ぷんぷん・・・";
const char16_t* const CallLaterLine = u"もう少し待ってから呼んでくれませんか？";
const char16_t* const ButLine = u"えーーーだって・・・　{name}・・・";

const std::array<stage::VoicedLine, 6>& countdownInterruptedLines() {
    static const std::array<stage::VoicedLine, 6> lines{{
        {u"ええと　なんですか？ みるねちゃんタイマーの設定ですか？"},
        {u"・・・ちょっと待って下さいね　みるねちゃんタイマーの設定をするんですか？"},
        {DidYouCallLine},
        {u"はーーい　本しまいますのでちょっと待って下さいね　みるねちゃんタイマーの設定をするんですか？"},
        {u"あ　すいません　おまたせしましたっ！　みるねちゃんタイマーの設定をするんですか？"},
        {u"何か御用ですか？{name}みるねちゃんタイマーの設定をするんですか？"},
    }};
    return lines;
}

const std::array<FacedLine, 6>& countdownAgreeLines() {
    static const std::array<FacedLine, 6> lines{{
        {{u"えーーと、それじゃあ何分後にお呼びしましょうか？"}, stage::Face::Syaberi1},
        {{u"みるねちゃんタイマーを使うのですね　何分後に呼べばいいのですか？"}, stage::Face::Nikottosuru2},
        {{u"はーい　みるねちゃんタイマーですね　どれくらいしたら呼びましょうか　{name}"}, stage::Face::Nikottosuru},
        {{u"しょうがないなー（笑）　それじゃ何分後に呼べばいいんです？"}, stage::Face::Nikottosuru2},
        {{u"ＯＫ！{name}どれくらいたったら呼びましょうか？"}, stage::Face::Syaberi1},
        {{u"くすくす　今日は機嫌がいいから言う事聞いちゃいます　タイマーの設定ですね{name}・・・で何時に呼びますか？"},
         stage::Face::Nikottosuru2},
    }};
    return lines;
}

const std::array<stage::VoicedLine, 6>& countdownReluctantLines() {
    static const std::array<stage::VoicedLine, 6> lines{{
        {WasReadingLine},
        {u"・・・えーーーみるねちゃんタイマーの設定をするの？"},
        {NotKeenLine},
        {u"あれ　みるねちゃんタイマーの設定をするんですか？"},
        {u"みるねちゃんタイマーの設定をするんですか？　・・・・"},
        {u"何か御用ですか？{name}みるねちゃんタイマーの設定をするんですか？"},
    }};
    return lines;
}

const std::array<FacedLine, 6>& countdownRefusalLines() {
    static const std::array<FacedLine, 6> lines{{
        {{NotInTheMoodLine}, stage::Face::Metenninaru},
        {{SulkingLine}, stage::Face::Punpunsuru},
        {{u"みるねちゃんタイマーですね　今は使用できませーーん　{name}"}, stage::Face::Punpunsuru},
        {{CallLaterLine}, stage::Face::Punpunsuru},
        {{u"みるねちゃんタイマーは現在使用不可です　{name}"}, stage::Face::Syaberi1},
        {{ButLine}, stage::Face::Punpunsuru},
    }};
    return lines;
}

const TwoStateTips MemoTips{u"メモ　ＣＬＯＳＥ", u"メモ　ＯＰＥＮ"};
const TwoStateTips SoundTips{u"効果音と音声　ＯＮ", u"効果音と音声　ＯＦＦ"};

QString scheduleTip(qint64 today, qint64 tomorrow) {
    const QString k = QString::number(today);
    const QString a = QString::number(tomorrow);
    if (today == 0 && tomorrow == 0) return QStringLiteral("今日、明日の予定なし");
    if (today == 0) return QStringLiteral("今日の予定なし　明日の予定　") + a;
    if (tomorrow == 0) return QStringLiteral("今日の予定　") + k + QStringLiteral("　明日の予定なし");
    return QStringLiteral("今日の予定　") + k + QStringLiteral("　明日の予定　") + a;
}

QString launcherTip(int folders, int files, int mails, int urls) {
    return QStringLiteral("登録データ　フォルダ ") + QString::number(folders) + QStringLiteral("　ファイル ") +
           QString::number(files) + QStringLiteral("　メールアドレス　") + QString::number(mails) +
           QStringLiteral("　ＵＲＬ　") + QString::number(urls);
}

QString countdownTip(bool running, int secondsLeft, int minutesChosen) {
    if (!running) return QStringLiteral("みるねちゃんタイマー設定　なし");
    if (secondsLeft == 0) return QStringLiteral("みるねちゃんタイマー設定時間です！");
    const QString head = QStringLiteral("みるねちゃんタイマー設定　") + QString::number(minutesChosen);
    // Whole minutes, rounded down, as long as there is at least one.
    if (secondsLeft / 60 == 0)
        return head + QStringLiteral("分　あと ") + QString::number(secondsLeft) + QStringLiteral("秒でお呼びします");
    return head + QStringLiteral("分　あと約 ") + QString::number(secondsLeft / 60) +
           QStringLiteral("分程でお呼びします");
}

} // namespace mascot
