#pragma once

#include <QtGlobal>

namespace platform {
class App;
}

namespace forms {

// Her 24 voices by their number, as the voice list "Koe07.vlm" holds their files and as the
// main window's voice methods (KoeOhayou ... KoeGaan) play them.
enum class Voice : quint8 {
    None,
    Ohayou,
    Konnichiwa,
    Konbanwa,
    Okaeri,
    Oyasumi,
    Otukare,
    Sirimasen,
    Sayounara,
    Omatase,
    Hai,
    Un,
    Wakattawa,
    Arigatou,
    Iyan,
    Dame,
    Kya,
    Mou,
    Zikandesu,
    Wasurenai,
    Nee,
    Aha,
    Kusukusu,
    Ahaha,
    Gaan,
};

// The voice method's name ("KoeHai"; "" for None).
const char* voiceName(Voice voice);

// Plays the voice through its own player; None plays nothing.
void playVoice(platform::App& app, Voice voice);

} // namespace forms
