#pragma once

namespace platform {
class App;
}

namespace dialogue {

// After the reading gate (Talk.HonyomuDousa): whether she reads and may be interrupted, that
// is the gate let the call through and the book is neither closing nor being put down, and no
// page is turning.
bool readingUndisturbed(platform::App& app);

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

} // namespace dialogue
