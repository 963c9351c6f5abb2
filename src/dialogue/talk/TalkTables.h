#pragma once

#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"

#include <span>

// The menus of the hidden form Talk: one table per family of menus, and the few steps that
// some of their items add to the turn.
namespace dialogue {

// Her answers on Talk stay four seconds, with seven ticks of conversation; a few stay longer.
inline constexpr Counters TalkCounters{4, 7};
inline constexpr Counters LongerTalkCounters{5, 8};

std::span<const ReplyItem> looksStoryItems();       // Talk1, Talk4, Talk5, Talk6
std::span<const ReplyItem> bedtimeItems();          // Talk7, Talk19, Talk21
std::span<const ReplyItem> plansItems();            // Talk8
std::span<const ReplyItem> apologyItems();          // Talk20
std::span<const ReplyItem> nameConfirmationItems(); // omHenzi
std::span<const ReplyItem> mealItems();             // Talk9, Talk13, Talk18 and the never offered Talk15
std::span<const ReplyItem> looksConditionItems();   // Talk10, Talk11, Talk12
std::span<const ReplyItem> healthItems();           // Talk14
std::span<const ReplyItem> eventJokeItems();        // Talk16, Talk17
// What an apology says when it finds her reading, before its own turn.
const ReplyItem& readingApologyItem();

// The state values that pick a row in place of a draw.
qint16 herCondition(platform::App& app); // MirunenoTyousi
qint16 sheepCount(platform::App& app);   // Talk.Zzz

// The steps the items add.
void sheepCountLine(Turn& t); // the count itself into the line
void countSheep(Turn& t);     // one more sheep; after 1000 the count starts again from 0
void forgive(Turn& t);     // the mood mends a little and starts its recovery
void takeOffence(Turn& t); // the mood sinks
void goToSleep(Turn& t);   // the program ends five seconds later
void stayUp(Turn& t);      // every exit timer stops
void askNameAgain(Turn& t);
void laughedAt(Turn& t); // laughing at her takes 400 off her mood

} // namespace dialogue
