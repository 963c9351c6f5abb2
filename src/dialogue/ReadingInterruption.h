#pragma once

namespace dialogue {

// What she says when a call finds her reading and she closes the book first. Every caller
// that interrupts her reading says one of these six; only the voices differ between callers.
// A line with an `afterName` is followed by the user's name, the honorific and that text.
struct InterruptionText {
    const char16_t* line;
    const char16_t* afterName = nullptr;
};

inline constexpr InterruptionText ReadingInterruptions[6] = {
    {u"あらっ　なんですか？ "},
    {u"・・・ちょっと待って下さいね"},
    {u"あ　ごめんなさい　呼びました？", u" "},
    {u"はーーい　本しまいますのでちょっと待って下さいね"},
    {u"あ　すいません　おまたせしましたっ！"},
    {u"何か御用ですか？", u""},
};

} // namespace dialogue
