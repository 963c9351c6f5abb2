#pragma once

#include "stage/ReplyTurn.h"

#include <span>

namespace chatbot {

// Her lines around the chat window and the typed-sentence answers that are not phrase groups.
// Data only; "{name}" is the user's name and honorific.

// Opening the chat window from her menu: one of six confirmations, each with its gesture and
// voice.
std::span<const stage::ReplyRow> chatOpeningRows();
// The chat window is minimised: the menu only says so.
inline constexpr const char16_t* ChatMinimized = u"＜Ｐｏｃｏｔｏｎａ＞は最小化しています";
// Enter while she reads: the shared interruption lines with the chat window's voices.
std::span<const stage::ReplyRow> chatReadingRows();
// Enter while she is busy: she did not catch it.
inline constexpr const char16_t* ChatBusy = u"＜・・・？＞";
// A typed sentence while her mood is low.
inline constexpr const char16_t* ChatRefusal = u"・・・今は話しかけないで下さい・・・　{name}";
// A typed sentence neither the phrase table nor the dictionary knows.
inline constexpr const char16_t* ChatUnknownSentence = u"ごめんなさい・・良くわかりません　どんな意味なんでしょう？";

} // namespace chatbot
