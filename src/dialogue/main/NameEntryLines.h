#pragma once

#include <array>

namespace dialogue {

// "ユーザー名の登録": she asks for the name, then the name-entry window opens.
inline constexpr const char16_t* NameQuestion = u"あなたのお名前を教えて下さいね";

// Her question after the name was typed in: set A while she was idle or blinking, set C while
// she had her book open.
extern const std::array<const char16_t*, 6> AskHonorificLines;
extern const std::array<const char16_t*, 6> AskHonorificAfterReadingLines;

// The honorific items: the item, the honorific kept, and the end of her question.
struct Honorific {
    const char16_t* item;
    const char16_t* value;
    const char16_t* question;
};
extern const std::array<Honorific, 6> Honorifics;
// Her question after an honorific item opens with this, then the item's `question`.
inline constexpr const char16_t* HonorificQuestionOpening = u"それでは、{name}";

} // namespace dialogue
