/*
 * Starts her face and gesture animations by switching on the timer that plays each one, picks
 * random reactions, remembers the last random index drawn, and lowers her mood. showFace sends
 * each Face to its timer on the main window (Velmorine) or on Talk. RandomReaction and
 * RandomGesture both draw one of five reactions, and only the first may add a voice. RandomIndex
 * stores its draw in app state so that LastRandomIndex can read it back later; LowerMoodAndSulk
 * draws through it.
 */
#include "mascot/Actions.h"

#include "forms/Windows.h"
#include "mascot/Faces.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "mascot/TurnGate.h"

namespace mascot {
namespace {

// What a random reaction does for each draw: the animation, and whether the voice is a
// short laugh or a giggle.
enum class Voice { None, Aha, Kusukusu };
struct Reaction {
    void (*start)(platform::App&);
    Voice voice;
};
// The table is indexed by a draw of 5, so it needs exactly five entries. Draw 2 starts Syaberi1
// with no voice; draw 3 starts Nikottosuru with Kusukusu.
constexpr Reaction Reactions[5] = {
    {StartNikottosuru, Voice::Aha},      {StartNikottosuru2, Voice::Aha},         {StartSyaberi1, Voice::None},
    {StartNikottosuru, Voice::Kusukusu}, {StartKamiwokakiageru, Voice::Kusukusu},
};

void react(platform::App& app, bool withVoice) {
    const TalkTurn turn(app);
    // Nothing happens unless a TalkTurn can be taken. This draw does not go through RandomIndex,
    // so LastRandomIndex is left unchanged.
    if (!turn) return;
    const Reaction& r = Reactions[app.random().index(5)];
    r.start(app);
    if (withVoice && r.voice == Voice::Aha) forms::Velmorine(app).KoeAha();
    if (withVoice && r.voice == Voice::Kusukusu) forms::Velmorine(app).KoeKusukusu();
}

// Lives in app state. last starts at 0, so LastRandomIndex returns 0 until RandomIndex has been
// called.
struct RandomState {
    int last = 0;
};

} // namespace

const char* faceName(Face face) {
    static constexpr const char* Names[] = {
        "",           "Nikottosuru",   "Syaberi1",     "Warai",     "Ureiwo",       "Uruurusuru", "Kamiwokakiageru",
        "Kyattosuru", "Kyattosurua",   "Mabatakisuru", "Coffireru", "Nikottosuru2", "Punpunsuru", "Metenninaru",
        "Gaantosuru", "RandomReaction"};
    // Names is indexed by the Face's underlying value, so its sixteen entries must follow the
    // enum's order. None maps to "".
    return Names[static_cast<size_t>(face)];
}

// Enabling a timer starts the animation it plays. Ten faces play on Velmorine and four on Talk;
// None does nothing, and RandomReaction draws a reaction with a voice.
void showFace(platform::App& app, Face face) {
    auto& v = forms::Velmorine(app);
    auto& t = forms::Talk(app);
    switch (face) {
    case Face::None:
        return;
    case Face::Nikottosuru:
        v.Nikottosuru.setEnabled(true);
        return;
    case Face::Syaberi1:
        v.Syaberi1.setEnabled(true);
        return;
    case Face::Warai:
        v.Warai.setEnabled(true);
        return;
    case Face::Ureiwo:
        v.Ureiwo.setEnabled(true);
        return;
    case Face::Uruurusuru:
        v.Uruurusuru.setEnabled(true);
        return;
    case Face::Kamiwokakiageru:
        v.Kamiwokakiageru.setEnabled(true);
        return;
    case Face::Kyattosuru:
        v.Kyattosuru.setEnabled(true);
        return;
    case Face::Kyattosurua:
        v.Kyattosurua.setEnabled(true);
        return;
    case Face::Mabatakisuru:
        v.Mabatakisuru.setEnabled(true);
        return;
    case Face::Coffireru:
        v.Coffireru.setEnabled(true);
        return;
    case Face::Nikottosuru2:
        t.Nikottosuru2.setEnabled(true);
        return;
    case Face::Punpunsuru:
        t.Punpunsuru.setEnabled(true);
        return;
    case Face::Metenninaru:
        t.Metenninaru.setEnabled(true);
        return;
    case Face::Gaantosuru:
        t.Gaantosuru.setEnabled(true);
        return;
    case Face::RandomReaction:
        RandomReaction(app);
        return;
    }
}

// Each starter switches on one timer, on the same window showFace uses for that face. Honwodasu
// has no Face and is reached only here.
void StartCoffireru(platform::App& app) { forms::Velmorine(app).Coffireru.setEnabled(true); }
void StartGaantosuru(platform::App& app) { forms::Talk(app).Gaantosuru.setEnabled(true); }
void StartHonwodasu(platform::App& app) { forms::Velmorine(app).Honwodasu.setEnabled(true); }
void StartKamiwokakiageru(platform::App& app) { forms::Velmorine(app).Kamiwokakiageru.setEnabled(true); }
void StartKyattosuru(platform::App& app) { forms::Velmorine(app).Kyattosuru.setEnabled(true); }
void StartKyattosurua(platform::App& app) { forms::Velmorine(app).Kyattosurua.setEnabled(true); }
void StartMabatakisuru(platform::App& app) { forms::Velmorine(app).Mabatakisuru.setEnabled(true); }
void StartMetenninaru(platform::App& app) { forms::Talk(app).Metenninaru.setEnabled(true); }
void StartNikottosuru(platform::App& app) { forms::Velmorine(app).Nikottosuru.setEnabled(true); }
void StartNikottosuru2(platform::App& app) { forms::Talk(app).Nikottosuru2.setEnabled(true); }
void StartPunpunsuru(platform::App& app) { forms::Talk(app).Punpunsuru.setEnabled(true); }
void StartSyaberi1(platform::App& app) { forms::Velmorine(app).Syaberi1.setEnabled(true); }
void StartUreiwo(platform::App& app) { forms::Velmorine(app).Ureiwo.setEnabled(true); }
void StartUruurusuru(platform::App& app) { forms::Velmorine(app).Uruurusuru.setEnabled(true); }
void StartWarai(platform::App& app) { forms::Velmorine(app).Warai.setEnabled(true); }

void ResetPopupnosyurui(platform::App& app) { forms::Velmorine(app).Popupnosyurui = 0; }

// RandomReaction may add the Aha or Kusukusu voice; RandomGesture plays the same draw silently.
void RandomReaction(platform::App& app) { react(app, true); }
void RandomGesture(platform::App& app) { react(app, false); }

int RandomIndex(platform::App& app, int n) {
    const int r = app.random().index(n);
    app.state<RandomState>().last = r;
    return r;
}

int LastRandomIndex(platform::App& app) { return app.state<RandomState>().last; }

void LowerMood(platform::App& app) {
    qint16& mood = core::userData(app).MirunenoKigen;
    const forms::VelmorineForm& v = forms::Velmorine(app);
    // The subtraction is done in int and then clamped at the floor. Example: mood 5, minus 3,
    // floor 0 gives 2; mood 1 minus 3 is clamped to 0.
    mood = static_cast<qint16>(std::max<int>(mood - v.MirunenoKigenMainasu, v.MirunenoKigenMin));
}

void LowerMoodAndSulk(platform::App& app) {
    LowerMood(app);
    // The draw goes through RandomIndex, so it is recorded for LastRandomIndex: 0 starts
    // Metenninaru, 1 starts Punpunsuru.
    if (RandomIndex(app, 2) == 0)
        StartMetenninaru(app);
    else
        StartPunpunsuru(app);
}

} // namespace mascot
