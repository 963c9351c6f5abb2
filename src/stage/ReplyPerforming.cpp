/*
 * Maps the dictionary's text codes to her actions and voices and back, and performs one chat-bot
 * reply. Two constant tables pair action codes with start functions, some also with the face they
 * start, and voice codes with voices. performAction and playVoiceCode scan these tables for an
 * exact string match. actionCode and voiceCode scan them by value for the reverse. PerformReply
 * runs under perform with the chat-bot plan and, in this order, says the text, plays the voice and
 * starts the action.
 */
#include "stage/ReplyPerforming.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/ShownText.h"
#include "stage/ReadingInterruption.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "forms/Voices.h"
#include "forms/Windows.h"
#include "stage/Hooks.h"
#include "stage/Actions.h"
#include "stage/Perform.h"
#include "stage/TurnGate.h"

#include <array>

namespace stage {

using forms::Voice;
namespace {

// The memo pad is the schedule feature's window: the program installs its opener.
void openMemo(platform::App& app) {
    // With no opener installed the hook is empty and the action does nothing, yet performAction
    // still reports the code as known.
    if (const auto open = hooks(app).openMemo) open(app);
}

struct ActionCode {
    const char16_t* code;
    void (*start)(platform::App&);
    // Rows that start no face keep Face::None, which is why actionCode returns early for None.
    // Only the first of the two RandomGesture spellings carries its face, so actionCode writes
    // "actSyaberikei".
    Face face = Face::None; // the face of her tables it starts, if any
};

// The actions a dictionary record may name, compared exactly.
constexpr ActionCode Actions[] = {
    {u"actCoffee", StartCoffireru, Face::Coffireru},
    {u"actGaan", StartGaantosuru, Face::Gaantosuru},
    {u"actHondasu", StartHonwodasu},
    {u"actKamikakiageru", StartKamiwokakiageru, Face::Kamiwokakiageru},
    {u"actKigenteika", LowerMoodAndSulk},
    {u"actKya1", StartKyattosuru, Face::Kyattosuru},
    {u"actKya2", StartKyattosurua, Face::Kyattosurua},
    {u"actMabataki", StartMabatakisuru, Face::Mabatakisuru},
    {u"actMemoHiraku", openMemo},
    {u"actMeten", StartMetenninaru, Face::Metenninaru},
    {u"actNiko1", StartNikottosuru, Face::Nikottosuru},
    {u"actNiko2", StartNikottosuru2, Face::Nikottosuru2},
    {u"actPunpun", StartPunpunsuru, Face::Punpunsuru},
    {u"actSyaberikei", RandomGesture, Face::RandomGesture},
    {u"actSyaberiKei", RandomGesture}, // as the teaching window writes it
    {u"actSyaberu", StartSyaberi1, Face::Syaberi1},
    {u"actUrei", StartUreiwo, Face::Ureiwo},
    {u"actUruuru", StartUruurusuru, Face::Uruurusuru},
    {u"actWarau", StartWarai, Face::Warai},
};

struct VoiceCode {
    const char16_t* code;
    Voice voice;
};

// No voice appears twice and Voice::None appears nowhere, so voiceCode finds at most one code and
// an empty voice code never plays.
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

} // namespace

QString ReadyToTalk(platform::App& app) {
    // A busy check changes nothing: neither conversation mode nor mood moves while an animation
    // runs.
    if (anyAnimationRunning(app)) return {};
    startConversationMode(app);
    raiseMood(app, 10);
    return QStringLiteral("Yes");
}

bool performAction(platform::App& app, const QString& anime) {
    for (const ActionCode& a : Actions)
        if (anime == QStringView(a.code)) {
            a.start(app);
            return true;
        }
    return false;
}

QString actionCode(Face face) {
    // Without this guard, Face::None would match the first row that starts no face, "actHondasu".
    if (face != Face::None)
        for (const ActionCode& a : Actions)
            if (a.face == face) return QString::fromUtf16(a.code);
    return {};
}

QString voiceCode(Voice voice) {
    if (voice != Voice::None)
        for (const VoiceCode& c : Voices)
            if (c.voice == voice) return QString::fromUtf16(c.code);
    return {};
}

bool playVoiceCode(platform::App& app, const QString& voice) {
    for (const VoiceCode& c : Voices)
        if (voice == QStringView(c.code)) {
            // The loop returns at the first match, so one voice plays at most.
            forms::playVoice(app, c.voice);
            return true;
        }
    return false;
}

void PerformReply(platform::App& app, const QString& anime, const QString& text, const QString& voice) {
    // The body runs only as perform with chatBotPlan lets it, and its TurnHold goes unused. An
    // empty text skips the balloon but still plays the voice and starts the action.
    perform(app, chatBotPlan(), [&](TurnHold&) {
        // A reply taught in the dictionary file may be of any length; the balloon shows its start.
        if (!text.isEmpty())
            say(app, {.line = core::shownText(text), .balloon = Balloon::MessageAndShadow, .counters = {8, 9}});
        // Both results are discarded, so an unknown voice or action code is skipped without
        // notice.
        playVoiceCode(app, voice);
        performAction(app, anime);
    });
}


} // namespace stage
