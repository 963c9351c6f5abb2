#pragma once

#include "core/VoicedLine.h"

namespace mascot {

// A line of hers as her tables hold it: the text, where "{name}" stands for the user's name
// and honorific, and the voice that goes with it.
using SpokenLine = core::VoicedLine;

inline QString lineText(platform::App& app, const SpokenLine& line) { return core::withName(app, line.text); }

// Into the balloon with its voice, then into the balloon's coloured copy and the chat log.
void speak(platform::App& app, const SpokenLine& line);

} // namespace mascot
