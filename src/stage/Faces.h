#pragma once

#include <QtGlobal>

namespace platform {
class App;
}

namespace stage {

// Her faces and gestures by the animation timer that plays each (on the main window or on
// Talk), the random reaction, which picks one of five with a voice, and the random gesture,
// the same without the voice.
enum class Face : quint8 {
    None,
    Nikottosuru,
    Syaberi1,
    Warai,
    Ureiwo,
    Uruurusuru,
    Kamiwokakiageru,
    Kyattosuru,
    Kyattosurua,
    Mabatakisuru,
    Coffireru,
    Nikottosuru2,
    Punpunsuru,
    Metenninaru,
    Gaantosuru,
    RandomReaction,
    RandomGesture,
};

// The face's name as the tables write it ("Nikottosuru"; "" for None).
const char* faceName(Face face);

// Switches the face's animation on; an animation already running goes on. None shows nothing.
void showFace(platform::App& app, Face face);

} // namespace stage
