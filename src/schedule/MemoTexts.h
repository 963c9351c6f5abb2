#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <QString>

#include <array>

namespace schedule::memo {

// The memo pad's own words: its captions, the heading window's, her notices about the pad and
// her lines when she hands it over or puts it away. "{name}" is the user's name and honorific.
extern const QString Caption;        // the window's caption while no page heading is shown
extern const QString HeadingCaption; // the heading window
extern const QString OkCaption;
extern const QString SettingCaption; // the settings submenu, as the user's line names it
extern const QString Separator;      // between a submenu's caption and its item's in her log
// The page items' captions before a page has a heading, and what the heading window proposes.
extern const std::array<QString, 7> DesignCaptions;
extern const std::array<QString, 7> HeadingProposals;

// Her notices about the pad: the line, and how long it stays in the balloon and keeps her in
// conversation mode.
extern const std::array<stage::ReplyRow, 7> OpenNotices;
extern const stage::ReplyRow SavedNotice;
extern const stage::ReplyRow HeadingNotice;
extern const stage::ReplyRow HeadingSavedNotice;
extern const stage::ReplyRow OpenAtStartNotice;
extern const stage::ReplyRow NotAtStartNotice;
extern const stage::ReplyRow ClosedNotice;
// Ours: the page could not be written; what was typed stays in the window.
extern const stage::ReplyRow SaveFailedNotice;

// She puts the pad away (the interruptions and refusals are every handed-back book's,
// lines::PutAwayInterruptionRows and lines::PutAwayRefusalRows).
extern const std::array<stage::ReplyRow, 6> PutAwayRows;
// The start-up reminder: she hands the pad over by herself.
extern const std::array<stage::ReplyRow, 6> ReminderRows;
inline constexpr stage::Counters ReminderCounters{3, 5};

// The memo pad's lines, for the lines tool.
stage::LineFamily memoFamily();

} // namespace schedule::memo
