#pragma once

#include "stage/ReplyTurn.h"

#include <QString>

namespace schedule::skdl {

// The schedule book's own words: its captions, the parts of a slot line and her notices.
extern const QString Caption;
extern const QString PlusCaption;
extern const QString MinusCaption;
extern const QString ClearCaption;
extern const QString SaveCaption;
extern const QString HandBackCaption;
extern const QString CloseCaption;
extern const QString AskCaption;
extern const QString TextHeading;
extern const QString TextTip;
extern const QString EndSlotLabel;
extern const QString NoTime;
extern const QString HourUnit;
extern const QString MinuteUnit;
extern const QString LabelFont;
extern const QString PlanTag;
extern const QString EndTag;

// Her notices about the book: the line, and how long it stays in the balloon and keeps her in
// conversation mode.
extern const stage::ReplyRow ClearedNotice;
extern const stage::ReplyRow SavedNotice;
extern const stage::ReplyRow ClosedNotice;
// Ours: the week's files could not be written; what was typed stays in the book.
extern const stage::ReplyRow SaveFailedNotice;
// The counters the book leaves when it closes, whatever it said last.
extern const stage::Counters ClosingCounters;

} // namespace schedule::skdl
