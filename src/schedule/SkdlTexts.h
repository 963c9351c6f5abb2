#pragma once

#include <QString>

namespace schedule::skdl {

// The schedule book's own words: its captions, the parts of a slot line and its notices.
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
extern const QString ClearedNotice;
extern const QString SavedNotice;
extern const QString ClosedNotice;
// Ours: the week's files could not be written; what was typed stays in the book.
extern const QString SaveFailedNotice;

} // namespace schedule::skdl
