#pragma once

#include "core/Globals.h"
#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"
#include "dialogue/main/PopupCaptions.h"

namespace dialogue {

// One of the three greeting items of the talk menu ("やあ！", "あのさあ・・・", "みるねちゃーん！").
// While its caption is still the day's greeting that the last full caption refresh kept, it
// greets with `reply`'s turn; once the caption is a topic word it answers from the dictionary.
struct GreetingItem {
    const ReplyItem& reply;
    std::span<const ReplyRow> reading; // when the choice finds her reading: six lines, key = draw
    QString core::Globals::*kept;      // the greeting the caption had at the last full refresh
    qint16 TopicAnswered::*answered;   // set once the item has answered its topic
};
std::span<const GreetingItem> greetingItems();
// The greeting turns alone, for whoever checks the reply tables.
std::span<const ReplyItem> greetingReplies();

// The hour rows: the row of the band an hour falls into, each keyed by its band's first hour.
std::span<const ReplyRow> mealRows(); // the meal of the time of day, or why the user is up
std::span<const ReplyRow> dayRows();  // the plans or the events of the day

// Her answer to a word whose dictionary entry has no reply to give.
extern const char16_t KnownWordWithoutReply[];

// The hooks of the greeting tables: the hour rows fill in their line and kind from the hour
// of the choice; a greeting she was too busy to give is logged all the same.
void mealRow(Turn& t);
void dayRow(Turn& t);
void logRefusedGreeting(Turn& t);

} // namespace dialogue
