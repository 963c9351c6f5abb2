#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <span>

namespace chatbot {

// What she says when a typed command opens something: six lines each, drawn uniformly, each
// with its voice (or none). "{name}" is the user's name and honorific. Data only.
using CommandLines = std::span<const stage::ReplyRow, 6>;

CommandLines memoLines();
CommandLines scheduleLines();
// The launcher's and the manual's lines are the chat commands' own: the main window's ways to
// the launcher and the manual do not say them.
CommandLines launcherLines();
CommandLines manualLines();
CommandLines mailLines();

// The chat commands' lines, for the lines tool.
stage::LineFamily chatCommandFamily();

} // namespace chatbot
