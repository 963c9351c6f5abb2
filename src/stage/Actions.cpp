/*
 * Turns each of her faces into a started animation. showFace looks the face up in a table indexed
 * by the Face value, picks the main window or Talk, and switches on the timer that has the face's
 * name. The random reaction and gesture skip the table and draw one of five reactions while
 * holding the talk gate. The Start functions wrap showFace, except StartHonwodasu, which enables
 * its timer directly. RandomIndex keeps its draw in per-app state for LastRandomIndex, and
 * LowerMood steps the user's mood down to a floor.
 */
#include "stage/Actions.h"

#include "forms/Voices.h"
#include "forms/Windows.h"
#include "stage/Faces.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "stage/TurnGate.h"

#include <algorithm>
#include <iterator>

namespace stage {
namespace {

// Each face by the animation timer that plays it: the timer has the face's name and lives on
// the main window or on Talk. The random reaction plays no timer of its own.
struct FaceAnimation {
    Face face;
    const char* name;
    // True only for the four faces whose timer lives on the Talk form; every other face's timer is
    // looked up on the main window.
    bool onTalk = false;
};
// A row's position must equal its face's enum value, because animationOf indexes this table
// without searching. The None row is never used for a timer, because showFace returns before the
// lookup.
constexpr FaceAnimation Animations[] = {
    {Face::None, ""},
    {Face::Nikottosuru, "Nikottosuru"},
    {Face::Syaberi1, "Syaberi1"},
    {Face::Warai, "Warai"},
    {Face::Ureiwo, "Ureiwo"},
    {Face::Uruurusuru, "Uruurusuru"},
    {Face::Kamiwokakiageru, "Kamiwokakiageru"},
    {Face::Kyattosuru, "Kyattosuru"},
    {Face::Kyattosurua, "Kyattosurua"},
    {Face::Mabatakisuru, "Mabatakisuru"},
    {Face::Coffireru, "Coffireru"},
    {Face::Nikottosuru2, "Nikottosuru2", true},
    {Face::Punpunsuru, "Punpunsuru", true},
    {Face::Metenninaru, "Metenninaru", true},
    {Face::Gaantosuru, "Gaantosuru", true},
    {Face::RandomReaction, "RandomReaction"},
    {Face::RandomGesture, "RandomGesture"},
};

// Checks at compile time that every row sits at its face's index (Animations[3].face must be
// Warai, value 3) and that the last row is RandomGesture. A face added to the enum without a row
// here fails the build.
constexpr bool inFaceOrder() {
    for (size_t k = 0; k < std::size(Animations); ++k)
        if (static_cast<size_t>(Animations[k].face) != k) return false;
    return std::size(Animations) == static_cast<size_t>(Face::RandomGesture) + 1;
}
static_assert(inFaceOrder(), "one row per face, in the order of Face");

// Plain array indexing with no bounds check; the face must be a declared enumerator.
const FaceAnimation& animationOf(Face face) { return Animations[static_cast<size_t>(face)]; }

// What a random reaction does for each draw: the animation, and the short laugh or giggle
// that goes with it.
struct Reaction {
    Face face;
    forms::Voice voice;
};
// The draw in react is over 5, so this array must keep exactly five rows. The Syaberi1 row is
// paired with Voice::None.
constexpr Reaction Reactions[5] = {
    {Face::Nikottosuru, forms::Voice::Aha},
    {Face::Nikottosuru2, forms::Voice::Aha},
    {Face::Syaberi1, forms::Voice::None},
    {Face::Nikottosuru, forms::Voice::Kusukusu},
    {Face::Kamiwokakiageru, forms::Voice::Kusukusu},
};

// Holds the talk gate for the whole call; when she is busy nothing is drawn or shown. The draw
// uses app.random() rather than RandomIndex, so LastRandomIndex does not change. Every face in
// Reactions is a plain animation, so showFace never loops back here.
void react(platform::App& app, bool withVoice) {
    const TalkTurn turn(app);
    if (!turn) return;
    const Reaction& r = Reactions[app.random().index(5)];
    showFace(app, r.face);
    if (withVoice) forms::playVoice(app, r.voice);
}

// Per-app record of the last RandomIndex draw; it stays 0 until the first draw.
struct RandomState {
    int last = 0;
};

} // namespace

const char* faceName(Face face) { return animationOf(face).name; }

void showFace(platform::App& app, Face face) {
    switch (face) {
    // The three special faces return early, so the timer lookup below never searches for a timer
    // named "RandomReaction" or "RandomGesture".
    case Face::None:
        return;
    case Face::RandomReaction:
        RandomReaction(app);
        return;
    case Face::RandomGesture:
        RandomGesture(app);
        return;
    default:
        break;
    }
    const FaceAnimation& a = animationOf(face);
    // The cast gives both branches of the conditional the common base type Form&, so either
    // window's timer can be looked up the same way.
    platform::Form& form = a.onTalk ? static_cast<platform::Form&>(forms::Talk(app)) : forms::Velmorine(app);
    form.timerNamed(QString::fromLatin1(a.name)).setEnabled(true);
}

void StartCoffireru(platform::App& app) { showFace(app, Face::Coffireru); }
void StartGaantosuru(platform::App& app) { showFace(app, Face::Gaantosuru); }
// Honwodasu has no Face value, so its timer is enabled by its member name.
void StartHonwodasu(platform::App& app) { forms::Velmorine(app).Honwodasu.setEnabled(true); }
void StartKamiwokakiageru(platform::App& app) { showFace(app, Face::Kamiwokakiageru); }
void StartKyattosuru(platform::App& app) { showFace(app, Face::Kyattosuru); }
void StartKyattosurua(platform::App& app) { showFace(app, Face::Kyattosurua); }
void StartMabatakisuru(platform::App& app) { showFace(app, Face::Mabatakisuru); }
void StartMetenninaru(platform::App& app) { showFace(app, Face::Metenninaru); }
void StartNikottosuru(platform::App& app) { showFace(app, Face::Nikottosuru); }
void StartNikottosuru2(platform::App& app) { showFace(app, Face::Nikottosuru2); }
void StartPunpunsuru(platform::App& app) { showFace(app, Face::Punpunsuru); }
void StartSyaberi1(platform::App& app) { showFace(app, Face::Syaberi1); }
void StartUreiwo(platform::App& app) { showFace(app, Face::Ureiwo); }
void StartUruurusuru(platform::App& app) { showFace(app, Face::Uruurusuru); }
void StartWarai(platform::App& app) { showFace(app, Face::Warai); }

// Kind 0 is what the next click reads.
void ResetPopupnosyurui(platform::App& app) { forms::Velmorine(app).Popupnosyurui = 0; }

void RandomReaction(platform::App& app) { react(app, true); }
void RandomGesture(platform::App& app) { react(app, false); }

int RandomIndex(platform::App& app, int n) {
    const int r = app.random().index(n);
    app.state<RandomState>().last = r;
    return r;
}

int LastRandomIndex(platform::App& app) { return app.state<RandomState>().last; }

// The subtraction is done in int and clamped before narrowing back to qint16. For example, with a
// step of 3 and a floor of 0, mood 5 becomes 2 and mood 1 becomes 0, not -2.
void LowerMood(platform::App& app) {
    qint16& mood = core::userData(app).MirunenoKigen;
    const forms::VelmorineForm& v = forms::Velmorine(app);
    mood = static_cast<qint16>(std::max<int>(mood - v.MirunenoKigenMainasu, v.MirunenoKigenMin));
}

// An even draw between the two faces. It goes through RandomIndex, so LastRandomIndex reports
// which face was chosen.
void LowerMoodAndSulk(platform::App& app) {
    LowerMood(app);
    if (RandomIndex(app, 2) == 0)
        StartMetenninaru(app);
    else
        StartPunpunsuru(app);
}

} // namespace stage
