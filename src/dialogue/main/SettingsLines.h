#pragma once

#include "stage/LineFamily.h"
#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"
#include "stage/VoicedLine.h"

#include <array>
#include <span>

namespace dialogue {

// The help, settings and system items that answer as one plain reply turn.
std::span<const ReplyItem> settingsItems();
// The version item's turn: she says which version this is.
const ReplyItem& versionItem();

// The two time-signal items: the signal on or off.
struct ChimeSwitch {
    const char16_t* item;
    const char16_t* other; // the item that loses its check mark
    qint16 count;
    qint16 offCount;
    bool on;
};
extern const std::array<ChimeSwitch, 2> ChimeSwitches;
// Her answer, keyed 1 for the signal on, 0 for off.
std::span<const ReplyRow> chimeRows();

// The font item's question, after the dialog (also after a cancelled one). One row.
std::span<const ReplyRow> fontQuestionRows();

// Quiet and talkative mode: the item, the mode set, and her three replies, said as the
// chat-bot's replies are (stage::chatBotPlan).
struct TalkMode {
    const char16_t* item;
    qint16 sizuka;
    std::array<ReplyRow, 3> replies;
};
extern const std::array<TalkMode, 2> TalkModes;
// The notice shown while she is busy, keyed by the mode set (SizukaFrag).
std::span<const ReplyRow> talkModeNoticeRows();

// The settings items that speak outside the reply tables, for the lines tool (after the
// always-on-top answer of the same family).
LineFamily settingsFamily();

} // namespace dialogue
