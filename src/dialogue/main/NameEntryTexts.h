#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <QString>

#include <array>
#include <span>

namespace dialogue {

// The name entry window `InputUserData`: its caption and its button.
extern const QString EntryCaption; // "あなたのお名前"
extern const QString EntryOkCaption;

// "ユーザー名の登録": she asks for the name, then the name-entry window opens. One row.
std::span<const stage::ReplyRow> nameQuestionRows();

// Her question after the name was typed in, keyed by a draw of six: set A while she was idle or
// blinking, set C while she had her book open.
std::span<const stage::ReplyRow> askHonorificRows();
std::span<const stage::ReplyRow> askHonorificAfterReadingRows();

// The honorific items: the item and the honorific kept.
struct Honorific {
    const char16_t* item;
    const char16_t* value;
};
extern const std::array<Honorific, 6> Honorifics;
// Her question after an honorific item, keyed by the item's place in Honorifics; "{name}" is
// the name with the honorific just chosen.
std::span<const stage::ReplyRow> honorificQuestionRows();

// The name entry's lines, for the lines tool.
stage::LineFamily nameEntryFamily();

} // namespace dialogue
