#pragma once

#include <array>

namespace dialogue {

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

} // namespace dialogue
