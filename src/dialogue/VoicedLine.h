#pragma once

#include <QString>

namespace platform {
class App;
}

namespace forms {
class VelmorineForm;
}

namespace dialogue {

// One of her voice methods, or none.
using VoiceMethod = void (forms::VelmorineForm::*)();

// A line of hers as her tables hold it: "{name}" stands for the user's name followed by the
// honorific, and the voice that goes with the line (none when null).
struct VoicedLine {
    const char16_t* text;
    VoiceMethod voice = nullptr;
};

// The table text with the user's name and honorific put in.
QString withName(platform::App& app, const char16_t* text);
// Plays the voice when the line has one.
void playVoice(platform::App& app, VoiceMethod voice);
// Into the balloon with its voice, then into the balloon's coloured copy and the chat log.
void speak(platform::App& app, const VoicedLine& line);

} // namespace dialogue
