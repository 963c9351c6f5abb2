/*
 * Holds the fixed texts of the teaching window and the conversation-file window: captions, the
 * caption-to-code tables for its action and voice choices, four worked examples, and the reply
 * rows she says for each outcome. The windows reach the tables through the span accessors, and
 * teachingFamily gathers every line group, each under a label, into one LineFamily named
 * "teaching". Every row in the constexpr tables and every named row carries the Said counters, so
 * her lines here stay up as the dictionary's replies do.
 */
#include "chatbot/TeachingTexts.h"

namespace chatbot::teach {

const QString Caption = QStringLiteral("Let's study.");
const QString FrameCaption = QStringLiteral("会話の学習");
const QString InputLabel = QStringLiteral("入力する言葉");
const QString RepliesLabel = QStringLiteral("みるねちゃんの返事　（記入が多いと返事のパターンが増えます）");
const QString ActionLabel = QStringLiteral("返事をするときの動作");
const QString VoiceLabel = QStringLiteral("声");
const QString LinkLabel = QStringLiteral("入力する言葉にリンクする次の言葉");
const QString StudyDataPrefix = QStringLiteral("予習中データ　");
const QString TeachCaption = QStringLiteral("教育する☆");
const QString ExampleCaption = QStringLiteral("記入例");
const QString FileCaption = QStringLiteral("ファイル追加");
const QString CloseCaption = QStringLiteral("閉じる");
// PlainAction repeats a caption of ActionCaptions and NoVoice the first caption of VoiceCaptions;
// keep them equal to those rows.
const QString PlainAction = QStringLiteral("普通にしゃべる");
const QString NoVoice = QStringLiteral("ＷＡＶファイルの設定無し");

namespace {

using F = stage::Face;
using V = stage::Voice;
// Said as the dictionary's replies are: eight seconds in the balloon, nine ticks of
// conversation.
constexpr stage::Counters Said{8, 9};

// Maps each caption the window offers to the code performAction compares exactly. The first row's
// empty code matches no action, so choosing it does nothing. The random row writes actSyaberiKei
// with a capital K, which is why the action table lists both spellings.
constexpr CaptionCode ActionCaptions[] = {
    {u"何もしない", u""},
    {u"コーヒーを出す", u"actCoffee"},
    {u"ショックを受ける", u"actGaan"},
    {u"本をとり出す", u"actHondasu"},
    {u"髪をかき上げる", u"actKamikakiageru"},
    {u"機嫌が低下する", u"actKigenteika"},
    {u"きゃー１", u"actKya1"},
    {u"きゃー２", u"actKya2"},
    {u"まばたきする", u"actMabataki"},
    {u"メモを取り出す", u"actMemoHiraku"},
    {u"目が点になる", u"actMeten"},
    {u"にこっとする１", u"actNiko1"},
    {u"にこっとする２", u"actNiko2"},
    {u"ぷんぷん怒る", u"actPunpun"},
    {u"ランダム", u"actSyaberiKei"},
    {u"普通にしゃべる", u"actSyaberu"},
    {u"悲しそう", u"actUrei"},
    {u"うるうるする", u"actUruuru"},
    {u"大笑いする", u"actWarau"},
};

// Every non-empty code here is one of the codes playVoiceCode searches, all 24 of them, and the
// first row's empty code plays nothing. Lookups go by code, so this table's order need not follow
// the voice table's.
constexpr CaptionCode VoiceCaptions[] = {
    {u"ＷＡＶファイルの設定無し", u""},
    {u"おはよう", u"voiceOhayou"},
    {u"こんにちは", u"voiceKonnichiwa"},
    {u"こんばんは", u"voiceKonbanwa"},
    {u"おかえりなさい", u"voiceOkaeri"},
    {u"おやすみなさい", u"voiceOyasumi"},
    {u"おつかれさま", u"voiceOtukare"},
    {u"はい", u"voiceHai"},
    {u"うん", u"voiceUn"},
    {u"分かったわ", u"voiceWakattawa"},
    {u"ねえ", u"voiceNee"},
    {u"ありがとう", u"voiceArigatou"},
    {u"いやーん", u"voiceIyan"},
    {u"さようなら", u"voiceSayounara"},
    {u"お待たせしました", u"voiceOmatase"},
    {u"だめ", u"voiceDame"},
    {u"きゃーっ", u"voiceKya"},
    {u"くすくす", u"voiceKusukusu"},
    {u"がーーん", u"voiceGaan"},
    {u"もーーっ", u"voiceMou"},
    {u"知りません", u"voiceSirimasen"},
    {u"忘れないでね", u"voiceWasurenai"},
    {u"時間です", u"voiceZikandesu"},
    {u"あはっ", u"voiceAha"},
    {u"あははは", u"voiceAhaha"},
};

// Each example gives the input sentence and five reply slots, with nullptr where fewer replies are
// written. It then gives an action caption and a voice caption found in the two tables above, and
// a linked next sentence, which is empty in the first example. Actions and voices are stored here
// as captions, not codes.
constexpr Example Examples[] = {
    {u"みるねちゃん、こんにちは！",
     {u"いつも使ってくれて有り難うございます　ユーザー様！", u"はーい、今日も元気ですよ～（＾＾", u"こんにちは～☆！",
      u"あ、こんにちは！　お茶でもいかがですか？", u"こんにちは・・・今日は何のお話をしましょうか☆"},
     u"普通にしゃべる",
     u"ＷＡＶファイルの設定無し",
     u""},
    {u"どうやって言葉を学習するの？",
     {u"この窓で言葉と返事を教えてもらうと覚えるんですよ～☆",
      u"教えてもらった言葉は辞書ファイルにしまっておきます（＾＾", u"ふふふ、それは企業秘密です・・・なーんて☆",
      u"会話データのファイルを追加しても覚えられますよ～", u"たくさん教えてくれると、どんどん賢くなりますよ！"},
     u"にこっとする１",
     u"あはっ",
     u"学習するのって難しくない？　みるねちゃん"},
    {u"予習機能って何？",
     {u"会話データを自動収集し辞書ファイル化する機能の事です", u"ホームページの言葉を集めて、予習しておくんですよ～",
      u"分からない言葉を見つけたら、あとで聞いちゃいます（＾＾；", u"予習した言葉は、この窓の入力欄からも選べますよ☆",
      nullptr},
     u"にこっとする１",
     u"ＷＡＶファイルの設定無し",
     u"うーーん、じゃあメインの学習機能は次回バージョンだね？"},
    {u"好きな人っているの？",
     {u"くすくす、私の経験値が10000を超えたら教えます☆", nullptr, nullptr, nullptr, nullptr},
     u"にこっとする２",
     u"くすくす",
     u"そ、そんな～☆　ヒントでいいから教えてよ！"},
};

// In every table here the keys run from 0 without gaps.
constexpr stage::ReplyRow CloseUntaught[] = {
    {.key = 0, .face = F::Gaantosuru, .line = u"あら・・・☆", .voice = V::Gaan, .kind = 0, .counters = Said},
    {.key = 1, .face = F::Uruurusuru, .line = u"いいんだもーーん～・・・☆", .kind = 0, .counters = Said},
    {.key = 2, .face = F::RandomGesture, .line = u"じゃあまた今度、教えて下さいね・・・☆", .kind = 0, .counters = Said},
};
// closeLines(true) returns this table and closeLines(false) the one above; here every row has a
// voice, while above only the first does.
constexpr stage::ReplyRow CloseTaught[] = {
    {.key = 0, .face = F::Nikottosuru, .line = u"よーーーし、何か賢くなったような気がするわ！！", .voice = V::Aha, .kind = 0, .counters = Said},
    {.key = 1, .face = F::Syaberi1, .line = u"はい、こんど勉強の成果を見せますよ～☆", .voice = V::Hai, .kind = 0, .counters = Said},
    {.key = 2, .face = F::RandomGesture, .line = u"よーーく分かりました、今日は調子いいみたいです（＾＾・・・", .voice = V::Wakattawa, .kind = 0, .counters = Said},
};

// %1 is the place QString::arg fills with the count of records merged: with 3 records the first
// row reads えーーと、3個のライブラリーデータを読み込みましたよ・・・☆. These rows set no kind.
constexpr stage::ReplyRow MergedLines[] = {
    {.key = 0, .face = F::RandomGesture, .line = u"えーーと、%1個のライブラリーデータを読み込みましたよ・・・☆", .voice = V::Aha, .counters = Said},
    {.key = 1, .face = F::Nikottosuru, .line = u"はい、%1個のライブラリーデータを読み込みました・・・", .voice = V::Hai, .counters = Said},
    {.key = 2, .face = F::RandomGesture, .line = u"ＯＫ！　%1個のライブラリーデータを読み込みました・・・", .voice = V::Wakattawa, .counters = Said},
};

constexpr stage::ReplyRow ObtainLines[] = {
    {.key = 0, .face = F::Gaantosuru, .line = u"うん、会話データの入手について調査しますね・・・☆", .voice = V::Un, .kind = 0, .counters = Said},
    {.key = 1, .face = F::Uruurusuru, .line = u"ＯＫ～会話データの入手についてご説明いたします・・・☆", .voice = V::Hai, .kind = 0, .counters = Said},
    {.key = 2, .face = F::RandomGesture, .line = u"分かりました　会話データの入手方法について作者サイトを調査します・・・☆", .voice = V::Wakattawa, .kind = 0, .counters = Said},
};

constexpr stage::ReplyRow OsieruLines[] = {
    {.key = 0, .face = F::RandomGesture, .line = u"ありがとうございます！　・・・勉強してみます☆", .voice = V::Arigatou, .kind = 0, .counters = Said},
};
// Rows differ in kind as well as line and face: 155 on the first and third, 0 on the others.
// Moving a line means moving its kind with it.
constexpr stage::ReplyRow DousiyoukanaLines[] = {
    {.key = 0, .face = F::RandomGesture, .line = u"わたし・・・、とってもその言葉に興味があるんです・・・", .kind = 155, .counters = Said},
    {.key = 1, .face = F::Metenninaru, .line = u"あ、ごめんなさい～・・・　やっぱりいいです", .kind = 0, .counters = Said},
    {.key = 2, .face = F::Nikottosuru, .line = u"え～、まあまあ、そんなことおっしゃらずに・・・", .kind = 155, .counters = Said},
    {.key = 3, .face = F::Nikottosuru2, .line = u"あ、やっぱりいいです　あはははは～", .kind = 0, .counters = Said},
};
// Here the kinds alternate between 155 and 156, and no row has 0.
constexpr stage::ReplyRow EetoLines[] = {
    {.key = 0, .face = F::RandomGesture, .line = u"いえ・・・あの～　分からなければいいんです・・・", .kind = 155, .counters = Said},
    {.key = 1, .face = F::Metenninaru, .line = u"あ、何か考えてますね・・・・", .kind = 156, .counters = Said},
    {.key = 2, .face = F::Nikottosuru, .line = u"さーー、あなたの回答は・・・？？", .kind = 155, .counters = Said},
    {.key = 3, .face = F::Nikottosuru2, .line = u"さーー、あなたのお返事は・・・わくわく！！", .kind = 156, .counters = Said},
};
constexpr stage::ReplyRow ZyaaOsieteageruLines[] = {
    {.key = 0, .face = F::RandomGesture, .line = u"あ、・・・本当ですか？　嬉しいな～！", .voice = V::Hai, .kind = 0, .counters = Said},
    {.key = 1, .face = F::RandomGesture, .line = u"え？　本当？（＾＾", .kind = 0, .counters = Said},
    {.key = 2, .face = F::Nikottosuru, .line = u"わーーい、本当ですか・・・？？", .voice = V::Hai, .kind = 0, .counters = Said},
};
constexpr stage::ReplyRow KottimoYokuwakaranaiLines[] = {
    {.key = 0, .face = F::RandomGesture, .line = u"あの～　ごめんなさい　分からなければいいんです・・・", .kind = 0, .counters = Said},
    {.key = 1, .face = F::Metenninaru, .line = u"それじゃあ、今度調べてみましょうか・・・・", .kind = 0, .counters = Said},
    {.key = 2, .face = F::Nikottosuru, .line = u"あはははは、私も同じ～☆", .kind = 0, .counters = Said},
};

} // namespace

std::span<const CaptionCode> actionCaptions() { return ActionCaptions; }
std::span<const CaptionCode> voiceCaptions() { return VoiceCaptions; }
std::span<const Example> examples() { return Examples; }

// These named rows have no key. Learned gives no line of its own, only a face, a voice and the
// counters.
const stage::ReplyRow EmptyInputPrompt{.face = F::Nikottosuru, .line = u"入力する言葉とわたしの返事を記入してくださいね・・・", .counters = Said};
const char16_t* const NotListening = u"＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞";
const stage::ReplyRow Learned{.face = F::Nikottosuru, .voice = V::Wakattawa, .counters = Said};
const char16_t* const LearnedBusy = u"＜みるねちゃんは一つ賢くなりました！・・・＞";
const stage::ReplyRow TeachFailed{.face = F::Uruurusuru, .line = u"あれれ・・・辞書ファイルに書き込めませんでした（＾＾；　もう一度お願いできますか？", .counters = Said};
// A true argument picks CloseTaught, otherwise CloseUntaught; teachingFamily lists both through
// this call.
std::span<const stage::ReplyRow> closeLines(bool taught) {
    if (taught) return CloseTaught;
    return CloseUntaught;
}

const QString FileCaptionWindow = QStringLiteral("Library Collection");
const QString FileFrameCaption = QStringLiteral("新しい会話データを辞書ファイルへ追加します");
const QString AppendCaption = QStringLiteral("追加する");
const QString ObtainCaption = QStringLiteral("入手方法");
const QString FileCloseCaption = QStringLiteral("閉じる");
// A reserved example domain until our own page on conversation data is up.
const QString ConversationDataPage = QStringLiteral("https://www.example.org/velmorine/conversation-data.html");
const stage::ReplyRow ChooseFilePrompt{.face = F::RandomGesture, .line = u"＜ファイルを選択してから追加ボタンを押してください＞", .counters = Said};
std::span<const stage::ReplyRow> mergedLines() { return MergedLines; }
const char16_t* const SkippedBefore = u"■information:形式の合わない";
const char16_t* const SkippedAfter = u"個のデータは読み込みませんでした";
const stage::ReplyRow MergeUnreadable{.face = F::Metenninaru, .line = u"あれ？　このファイルは読めませんでした・・・（＾＾；　何も追加していませんよ", .counters = Said};
const stage::ReplyRow MergeFailed{.face = F::Uruurusuru, .line = u"ごめんなさい・・・辞書ファイルに書き込めませんでした、何も追加していません・・・", .counters = Said};
std::span<const stage::ReplyRow> obtainLines() { return ObtainLines; }

// RequestBefore and RequestAfter go around the word she asks to learn. RequestAfter also ends the
// study question, after StudyAskBefore and the word, as YosyuuData_Timer builds it.
const char16_t* const RequestBefore = u"あの～";
const char16_t* const RequestAfter = u"・・・という言葉について教えて頂けませんか？・・・";
// StudyAnnounceBefore and StudyAnnounceAfter go around the study word Yosyuu_Timer announces.
const char16_t* const StudyAnnounceBefore = u"え～と、";
const char16_t* const StudyAnnounceAfter = u"・・・という言葉の意味について予習してみようかしら・・・";
const char16_t* const StudyAskBefore = u"そうそう、";
std::span<const stage::ReplyRow> osieruLines() { return OsieruLines; }
std::span<const stage::ReplyRow> dousiyoukanaLines() { return DousiyoukanaLines; }
std::span<const stage::ReplyRow> eetoLines() { return EetoLines; }
// "やめる" ends the teaching as closing it untaught does, with the same three lines.
std::span<const stage::ReplyRow> yameruLines() { return CloseUntaught; }
std::span<const stage::ReplyRow> zyaaOsieteageruLines() { return ZyaaOsieteageruLines; }
std::span<const stage::ReplyRow> kottimoYokuwakaranaiLines() { return KottimoYokuwakaranaiLines; }

// Builds the family afresh on each call. The seven plain lines become new rows, and the other
// groups come from the tables and named rows above.
stage::LineFamily teachingFamily() {
    using stage::codedGroup;
    std::vector<stage::ReplyRow> said;
    for (const char16_t* line :
         {NotListening, LearnedBusy, RequestBefore, RequestAfter, StudyAnnounceBefore, StudyAnnounceAfter, StudyAskBefore})
        said.push_back({.key = static_cast<int>(said.size()), .line = line});
    // Each single named row is passed as a one-element span over the object itself. The groups
    // appear in the family in the order listed.
    return {QStringLiteral("teaching"),
            {codedGroup(QStringLiteral("the teach button, nothing typed"), std::span(&EmptyInputPrompt, 1)),
             codedGroup(QStringLiteral("the teach button, the files failing"), std::span(&TeachFailed, 1)),
             codedGroup(QStringLiteral("said plainly: not heard while reading, learned while busy, the request around its word"),
                        stage::keepRows(std::move(said)),
                        QStringLiteral("said as they stand: 0 while she reads, 1 while she is busy; 2 and 3 around the word to "
                                       "learn; 4 and 5 around the study word announced, 6 and 3 around the study word asked about")),
             codedGroup(QStringLiteral("closing, nothing taught"), closeLines(false)),
             codedGroup(QStringLiteral("closing, something taught"), closeLines(true)),
             codedGroup(QStringLiteral("conversation files: no file chosen"), std::span(&ChooseFilePrompt, 1)),
             codedGroup(QStringLiteral("conversation files: merged, n records"), mergedLines()),
             codedGroup(QStringLiteral("conversation files: unreadable"), std::span(&MergeUnreadable, 1)),
             codedGroup(QStringLiteral("conversation files: not written"), std::span(&MergeFailed, 1)),
             codedGroup(QStringLiteral("conversation files: how to obtain"), obtainLines()),
             codedGroup(QStringLiteral("Talk2.mOsieru"), osieruLines()),
             codedGroup(QStringLiteral("Talk2.mDousiyoukana"), dousiyoukanaLines()),
             codedGroup(QStringLiteral("Talk2.mEeto"), eetoLines()),
             codedGroup(QStringLiteral("Talk2.mYameru"), yameruLines()),
             codedGroup(QStringLiteral("Talk2.mZyaaOsieteageru"), zyaaOsieteageruLines()),
             codedGroup(QStringLiteral("Talk2.mKottimoYokuwakaranai"), kottimoYokuwakaranaiLines())}};
}

} // namespace chatbot::teach
