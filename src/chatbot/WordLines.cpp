/*
 * Picks one of eleven lines at random for a word she does not know or one she has just learned,
 * and says a given line with a teary face. The two pickers only choose and return text, and the
 * caller says it; sayTearfully runs its own turn.
 */
#include "chatbot/WordLines.h"

#include "stage/Actions.h"
#include "stage/Perform.h"

namespace chatbot {
namespace {

// The count of 11 passed to RandomIndex below must match each array's size, so adding or removing
// a line means changing both.
constexpr const char16_t* UnknownWords[11] = {
    u"ごめんなさい～　良く分かりません・・・",
    u"む、むずかしい言葉ですねーー",
    u"ああ、理解不能な言葉です・・・オロオロ・・・",
    u"どうしましょーーー、わたしの辞書にはない言葉です・・・☆",
    u"うーーん、聞いたことあるような、ないような言葉ですね・・・",
    u"こ、この言葉はかなり難易度の高い言葉ですね・・・・はわわっ T▽T",
    u"ふええええ～ん　また分からない言葉が登場しました　T▽T",
    u"ええと・・・良く分かりません～　勉強不足ですね☆",
    u"うーーーん、どうやらボキャブラリーにない言葉です・・・弱りました・・・",
    u"えーーと、うーーーーんと、良く意味が分からない・・・・ふにゅ！",
    u"理解不能、詳細不明な言葉です、ああ、勉強できる子がうらやまし～☆",
};

constexpr const char16_t* LearnedWords[11] = {
    u"ふんふんふーーーん♪　簡単ですよ～・・・",
    u"お、覚えてしまいましたぁぁっーー！",
    u"なるほど～、そういう意味なんですね",
    u"ちゃんとメモしておきましたよ（＾＾",
    u"また一つ賢くなっちゃいました♪",
    u"教えてくれてありがとうございます！",
    u"ふむふむ・・・よーく分かりました",
    u"これで次からはお返事できますね",
    u"忘れないように頭にしまっておきます",
    u"わーい、新しい言葉ゲットです～",
    u"バッチリです～☆",
};

} // namespace

QString UnknownWordLine(platform::App& app) { return QString::fromUtf16(UnknownWords[stage::RandomIndex(app, 11)]); }

QString LearnedWordLine(platform::App& app) { return QString::fromUtf16(LearnedWords[stage::RandomIndex(app, 11)]); }

void sayTearfully(platform::App& app, const QString& line) {
    // Only the face is set here, and the line itself goes to sayRow separately, so one constant
    // row serves every line.
    static constexpr stage::ReplyRow Teary{.face = stage::Face::Uruurusuru};
    stage::perform(app, {.gate = stage::Gate::Ready}, [&](stage::TurnHold&) {
        // An empty line keeps the balloon as it is rather than opening an empty message, and the
        // Uruurusuru face from Teary still applies.
        stage::sayRow(app, Teary, line, {}, line.isEmpty() ? stage::Balloon::Keep : stage::Balloon::Message);
    });
}

} // namespace chatbot
