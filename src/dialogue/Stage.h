#pragma once

#include "stage/Perform.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/TimerTurn.h"
#include "stage/VoicedLine.h"

// Her dialogue is written in the stage's words throughout: rows, turns, faces, voices, kinds
// and the say door, unqualified.
namespace dialogue {
using namespace stage;
} // namespace dialogue
