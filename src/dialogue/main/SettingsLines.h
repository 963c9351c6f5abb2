#pragma once

#include "dialogue/VoicedLine.h"

#include <array>
#include <span>

namespace dialogue {

// How an item's answer shows on her face.
enum class SettingsFace {
    Smile,    // Nikottosuru
    EvenDraw, // a draw of two: smile or talking
    Reaction, // a random reaction after the line
};

// An item of the settings, help and system menus that answers as one plain turn: the balloon
// counts, her face, her line (one drawn at random when there are several; "{name}" is the
// user's name and honorific), its voice, and the popup kind the next click opens.
struct SettingsTurn {
    const char16_t* item;
    qint16 count;
    qint16 offCount;
    SettingsFace face;
    std::span<const char16_t* const> lines;
    VoiceMethod voice;
    qint16 next;
};
extern const std::array<SettingsTurn, 7> SettingsTurns;
// The version window's turn: she says which version this is.
extern const SettingsTurn VersionTurn;

// The two time-signal items: the signal on or off, with her answer.
struct ChimeSwitch {
    const char16_t* item;
    const char16_t* other; // the item that loses its check mark
    qint16 count;
    qint16 offCount;
    bool on;
    VoicedLine line;
};
extern const std::array<ChimeSwitch, 2> ChimeSwitches;

// The font item's question, after the dialog (also after a cancelled one).
inline constexpr const char16_t* FontQuestion = u"文字フォントの設定はこんな感じですけど、どうですか　{name}？";

// Quiet and talkative mode: the mode set, the notice shown while she is busy, and her three
// replies as the chat-bot performs them (action code, line, voice code).
struct ModeReply {
    const char16_t* anime;
    const char16_t* text;
    const char16_t* voice;
};
struct TalkMode {
    const char16_t* item;
    qint16 sizuka;
    const char16_t* notice;
    std::array<ModeReply, 3> replies;
};
extern const std::array<TalkMode, 2> TalkModes;

} // namespace dialogue
