#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <array>

namespace platform {
class App;
}

namespace stage {

// She puts the book away: the closing animation starts and the reading gate is free again.
void closeBook(platform::App& app);

// What she says when a call finds her reading and she closes the book first. Every caller
// that interrupts her reading says one of these six; only the voices differ between callers.
// "{name}" is the user's name and honorific.
inline constexpr const char16_t* ReadingInterruptions[6] = {
    u"あらっ　なんですか？ ",
    u"・・・ちょっと待って下さいね",
    u"あ　ごめんなさい　呼びました？{name} ",
    u"はーーい　本しまいますのでちょっと待って下さいね",
    u"あ　すいません　おまたせしましたっ！",
    u"何か御用ですか？{name}",
};

// The six interruption lines as rows keyed 0-5, each with the caller's voice.
constexpr std::array<ReplyRow, 6> readingRows(const std::array<Voice, 6>& voices) {
    std::array<ReplyRow, 6> rows{};
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k] = {.key = static_cast<int>(k), .line = ReadingInterruptions[k], .voice = voices[k]};
    return rows;
}

// The voices most callers give them: the "やあ！" greeting and a dictionary reply.
inline constexpr auto ReadingInterruptionRows =
    readingRows({Voice::None, Voice::Hai, Voice::None, Voice::Hai, Voice::Omatase, Voice::None});

// The interruption lines, for the lines tool.
LineFamily readingInterruptionFamily();

} // namespace stage
