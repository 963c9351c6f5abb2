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
const QString PlainAction = QStringLiteral("普通にしゃべる");
const QString NoVoice = QStringLiteral("ＷＡＶファイルの設定無し");

namespace {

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

constexpr CodedLine CloseUntaught[] = {
    {u"actGaan", u"あら・・・☆", u"voiceGaan", 0},
    {u"actUruuru", u"いいんだもーーん～・・・☆", u"", 0},
    {u"actSyaberikei", u"じゃあまた今度、教えて下さいね・・・☆", u"", 0},
};
constexpr CodedLine CloseTaught[] = {
    {u"actNiko1", u"よーーーし、何か賢くなったような気がするわ！！", u"voiceAha", 0},
    {u"actSyaberu", u"はい、こんど勉強の成果を見せますよ～☆", u"voiceHai", 0},
    {u"actSyaberikei", u"よーーく分かりました、今日は調子いいみたいです（＾＾・・・", u"voiceWakattawa", 0},
};

constexpr CountLine MergedLines[] = {
    {u"actSyaberikei", u"えーーと、", u"個のライブラリーデータを読み込みましたよ・・・☆", u"voiceAha"},
    {u"actNiko1", u"はい、", u"個のライブラリーデータを読み込みました・・・", u"voiceHai"},
    {u"actSyaberikei", u"ＯＫ！　", u"個のライブラリーデータを読み込みました・・・", u"voiceWakattawa"},
};

constexpr CodedLine ObtainLines[] = {
    {u"actGaan", u"うん、会話データの入手について調査しますね・・・☆", u"voiceUn", 0},
    {u"actUruuru", u"ＯＫ～会話データの入手についてご説明いたします・・・☆", u"voiceHai", 0},
    {u"actSyaberikei", u"分かりました　会話データの入手方法について作者サイトを調査します・・・☆", u"voiceWakattawa",
     0},
};

constexpr CodedLine OsieruLines[] = {
    {u"actSyaberikei", u"ありがとうございます！　・・・勉強してみます☆", u"voiceArigatou", 0},
};
constexpr CodedLine DousiyoukanaLines[] = {
    {u"actSyaberikei", u"わたし・・・、とってもその言葉に興味があるんです・・・", u"", 155},
    {u"actMeten", u"あ、ごめんなさい～・・・　やっぱりいいです", u"", 0},
    {u"actNiko1", u"え～、まあまあ、そんなことおっしゃらずに・・・", u"", 155},
    {u"actNiko2", u"あ、やっぱりいいです　あはははは～", u"", 0},
};
constexpr CodedLine EetoLines[] = {
    {u"actSyaberikei", u"いえ・・・あの～　分からなければいいんです・・・", u"", 155},
    {u"actMeten", u"あ、何か考えてますね・・・・", u"", 156},
    {u"actNiko1", u"さーー、あなたの回答は・・・？？", u"", 155},
    {u"actNiko2", u"さーー、あなたのお返事は・・・わくわく！！", u"", 156},
};
constexpr CodedLine YameruLines[] = {
    {u"actGaan", u"あら・・・☆", u"voiceGaan", 0},
    {u"actUruuru", u"いいんだもーーん～・・・☆", u"", 0},
    {u"actSyaberikei", u"じゃあまた今度、教えて下さいね・・・☆", u"", 0},
};
constexpr CodedLine ZyaaOsieteageruLines[] = {
    {u"actSyaberikei", u"あ、・・・本当ですか？　嬉しいな～！", u"voiceHai", 0},
    {u"actSyaberikei", u"え？　本当？（＾＾", u"", 0},
    {u"actNiko1", u"わーーい、本当ですか・・・？？", u"voiceHai", 0},
};
constexpr CodedLine KottimoYokuwakaranaiLines[] = {
    {u"actSyaberikei", u"あの～　ごめんなさい　分からなければいいんです・・・", u"", 0},
    {u"actMeten", u"それじゃあ、今度調べてみましょうか・・・・", u"", 0},
    {u"actNiko1", u"あはははは、私も同じ～☆", u"", 0},
};

} // namespace

std::span<const CaptionCode> actionCaptions() { return ActionCaptions; }
std::span<const CaptionCode> voiceCaptions() { return VoiceCaptions; }
std::span<const Example> examples() { return Examples; }

const CodedLine EmptyInputPrompt{u"actNiko1", u"入力する言葉とわたしの返事を記入してくださいね・・・", u""};
const char16_t* const NotListening = u"＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞";
const char16_t* const LearnedBusy = u"＜みるねちゃんは一つ賢くなりました！・・・＞";
const CodedLine TeachFailed{u"actUruuru",
                            u"あれれ・・・辞書ファイルに書き込めませんでした（＾＾；　もう一度お願いできますか？", u""};
std::span<const CodedLine> closeLines(bool taught) {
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
const CodedLine ChooseFilePrompt{u"actSyaberikei", u"＜ファイルを選択してから追加ボタンを押してください＞", u""};
std::span<const CountLine> mergedLines() { return MergedLines; }
const char16_t* const SkippedBefore = u"■information:形式の合わない";
const char16_t* const SkippedAfter = u"個のデータは読み込みませんでした";
const CodedLine MergeUnreadable{u"actMeten",
                                u"あれ？　このファイルは読めませんでした・・・（＾＾；　何も追加していませんよ", u""};
const CodedLine MergeFailed{u"actUruuru",
                            u"ごめんなさい・・・辞書ファイルに書き込めませんでした、何も追加していません・・・", u""};
std::span<const CodedLine> obtainLines() { return ObtainLines; }

const char16_t* const RequestBefore = u"あの～";
const char16_t* const RequestAfter = u"・・・という言葉について教えて頂けませんか？・・・";
const char16_t* const StudyAnnounceBefore = u"え～と、";
const char16_t* const StudyAnnounceAfter = u"・・・という言葉の意味について予習してみようかしら・・・";
const char16_t* const StudyAskBefore = u"そうそう、";
std::span<const CodedLine> osieruLines() { return OsieruLines; }
std::span<const CodedLine> dousiyoukanaLines() { return DousiyoukanaLines; }
std::span<const CodedLine> eetoLines() { return EetoLines; }
std::span<const CodedLine> yameruLines() { return YameruLines; }
std::span<const CodedLine> zyaaOsieteageruLines() { return ZyaaOsieteageruLines; }
std::span<const CodedLine> kottimoYokuwakaranaiLines() { return KottimoYokuwakaranaiLines; }

} // namespace chatbot::teach
