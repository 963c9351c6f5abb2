/*
 * Turns the code strings a reply carries into what she does, and performs a reply. PerformReply
 * asks ReadyToTalk first, which switches to conversation mode and raises her mood only when no
 * animation runs. If she is reading, one of the shared interruption lines closes her book instead;
 * otherwise the line is shown, the voice played and the action started, in that order. Action and
 * voice codes are matched exactly against two fixed tables, and the unknown-word and learned-word
 * lines are drawn from two fixed sets of eleven.
 */
#include "chatbot/ReplyPerforming.h"

#include "chatbot/ChatCommands.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/ShownText.h"
#include "dialogue/ReadingInterruption.h"
#include "dialogue/SpeechLog.h"
#include "dialogue/VoicedLine.h"
#include "forms/Voices.h"
#include "forms/Windows.h"
#include "mascot/Actions.h"
#include "mascot/TurnGate.h"

#include <array>

namespace chatbot {

using forms::Voice;
namespace {

// Pairs a code with the function it starts; every function takes only the app.
struct ActionCode {
    const char16_t* code;
    void (*start)(platform::App&);
};

// The actions a dictionary record or a handler may name, compared exactly.
constexpr ActionCode Actions[] = {
    {u"actCoffee", mascot::StartCoffireru},
    {u"actGaan", mascot::StartGaantosuru},
    {u"actHondasu", mascot::StartHonwodasu},
    {u"actKamikakiageru", mascot::StartKamiwokakiageru},
    {u"actKigenteika", mascot::LowerMoodAndSulk},
    {u"actKya1", mascot::StartKyattosuru},
    {u"actKya2", mascot::StartKyattosurua},
    {u"actMabataki", mascot::StartMabatakisuru},
    {u"actMemoHiraku", ChatOpenMemo},
    {u"actMeten", mascot::StartMetenninaru},
    {u"actNiko1", mascot::StartNikottosuru},
    {u"actNiko2", mascot::StartNikottosuru2},
    {u"actPunpun", mascot::StartPunpunsuru},
    {u"actSyaberikei", mascot::RandomGesture},
    {u"actSyaberiKei", mascot::RandomGesture}, // as the teaching window writes it
    {u"actSyaberu", mascot::StartSyaberi1},
    {u"actUrei", mascot::StartUreiwo},
    {u"actUruuru", mascot::StartUruurusuru},
    {u"actWarau", mascot::StartWarai},
};

struct VoiceCode {
    const char16_t* code;
    Voice voice;
};

// Each code names one voice; a code not listed, the empty one included, plays nothing.
constexpr VoiceCode Voices[] = {
    {u"voiceOhayou", Voice::Ohayou},
    {u"voiceKonnichiwa", Voice::Konnichiwa},
    {u"voiceKonbanwa", Voice::Konbanwa},
    {u"voiceOkaeri", Voice::Okaeri},
    {u"voiceOyasumi", Voice::Oyasumi},
    {u"voiceOtukare", Voice::Otukare},
    {u"voiceSirimasen", Voice::Sirimasen},
    {u"voiceSayounara", Voice::Sayounara},
    {u"voiceOmatase", Voice::Omatase},
    {u"voiceHai", Voice::Hai},
    {u"voiceUn", Voice::Un},
    {u"voiceWakattawa", Voice::Wakattawa},
    {u"voiceArigatou", Voice::Arigatou},
    {u"voiceIyan", Voice::Iyan},
    {u"voiceDame", Voice::Dame},
    {u"voiceKya", Voice::Kya},
    {u"voiceMou", Voice::Mou},
    {u"voiceZikandesu", Voice::Zikandesu},
    {u"voiceWasurenai", Voice::Wasurenai},
    {u"voiceNee", Voice::Nee},
    {u"voiceAha", Voice::Aha},
    {u"voiceKusukusu", Voice::Kusukusu},
    {u"voiceAhaha", Voice::Ahaha},
    {u"voiceGaan", Voice::Gaan},
};

// The 11 in the array's size is the same count UnknownWordLine passes to RandomIndex; keep both in
// step when lines are added or removed.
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

// As with UnknownWords, the 11 here and the 11 in LearnedWordLine go together.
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

// A reply that finds her reading: she closes the book with a shared interruption line.
void interrupt(platform::App& app) {
    auto& v = forms::Velmorine(app);
    v.KaiwaCount = 8;
    v.KaiwaOffCount = 9;
    // The draw indexes ReadingInterruptionRows, so the 6 must not exceed that table's rows.
    const int k = mascot::RandomIndex(app, 6);
    dialogue::closeBookAndSay(app, dialogue::ReadingInterruptionRows[static_cast<size_t>(k)]);
}

} // namespace

QString ReadyToTalk(platform::App& app) {
    // With an animation running nothing changes, and the empty answer tells callers not to talk;
    // mood and mode change only on the "Yes" path.
    if (mascot::anyAnimationRunning(app)) return {};
    mascot::startConversationMode(app);
    mascot::raiseMood(app, 10);
    return QStringLiteral("Yes");
}

bool performAction(platform::App& app, const QString& anime) {
    // The first exact match wins, so the two spellings of the random gesture both reach
    // RandomGesture. The empty code matches no entry, so a reply with no action returns false and
    // does nothing.
    for (const ActionCode& a : Actions)
        if (anime == QStringView(a.code)) {
            a.start(app);
            return true;
        }
    return false;
}

bool playVoiceCode(platform::App& app, const QString& voice) {
    for (const VoiceCode& c : Voices)
        if (voice == QStringView(c.code)) {
            forms::playVoice(app, c.voice);
            return true;
        }
    return false;
}

void PerformReply(platform::App& app, const QString& anime, const QString& text, const QString& voice) {
    // ReadyToTalk runs before the reading check, so its mood rise and conversation mode take hold
    // even when the reply only interrupts her reading.
    const QString ready = ReadyToTalk(app);
    auto& talk = forms::Talk(app);
    // HonyomuDousa runs before HonyomuDousaFrag is read, so the check sees the flag as that call
    // leaves it.
    talk.HonyomuDousa();
    if (forms::Velmorine(app).Khonwoyomu.enabled() && talk.HonyomuDousaFrag == 1) {
        interrupt(app);
        return;
    }
    // A reply that comes during an animation is dropped, not held: no line, voice or action
    // follows.
    if (ready != QStringLiteral("Yes")) return;
    // A reply taught in the dictionary file may be of any length; the balloon shows its start.
    if (!text.isEmpty()) dialogue::SayLine(app, core::shownText(text));
    // The voice starts before the action, and an unknown code in either one is passed over without
    // effect on the other.
    playVoiceCode(app, voice);
    performAction(app, anime);
}

QString UnknownWordLine(platform::App& app) { return QString::fromUtf16(UnknownWords[mascot::RandomIndex(app, 11)]); }

QString LearnedWordLine(platform::App& app) { return QString::fromUtf16(LearnedWords[mascot::RandomIndex(app, 11)]); }

} // namespace chatbot
