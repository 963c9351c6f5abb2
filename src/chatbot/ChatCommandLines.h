#pragma once

#include "dialogue/VoicedLine.h"

#include <span>

namespace chatbot {

// What she says when a typed command opens something: six lines each, drawn uniformly, each
// with its voice (or none). "{name}" is the user's name and honorific. Data only.
using CommandLines = std::span<const dialogue::VoicedLine, 6>;

CommandLines memoLines();
CommandLines scheduleLines();
// The launcher's and the manual's lines are the same ones the main window's items that start
// the launcher and show the manual say.
CommandLines launcherLines();
CommandLines manualLines();
CommandLines mailLines();

} // namespace chatbot
