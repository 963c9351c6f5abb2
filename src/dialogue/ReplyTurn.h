#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

namespace platform {
class App;
class Menu;
} // namespace platform

namespace forms {
class VelmorineForm;
}

namespace dialogue {

// Every answer to a menu item of the main window is one reply turn of the same shape:
//   1. set the balloon counters (also when she then refuses: the shown line stays longer),
//   2. pass the turn gate (Talk.Dousa); a refused turn ends here,
//   3. pick one row of the item's table with its selector,
//   4. show the row: face, line, popup kind, story, voice,
//   5. take the item's caption as it reads now as the user's line,
//   6. FinishTurn: log both lines,
//   7. free the gate.
// An item is its table plus, where it differs, a hook. No handler copies these steps.

// A face: an action starter (mascot::StartNikottosuru ...) or mascot::RandomReaction.
using Face = void (*)(platform::App&);
// A voice: one of the main window's voice methods (&forms::VelmorineForm::KoeUn ...).
using Voice = void (forms::VelmorineForm::*)();

// A popup kind or story that a row leaves as it is.
inline constexpr qint16 Unchanged = -1;

struct Turn;
// Code that an item runs at a fixed point of its turn.
using TurnHook = void (*)(Turn&);

// One reply of hers.
struct ReplyRow {
    int key = 0;  // the story (FollowUpTopic) or the first draw that picks the row
    int sub = -1; // the second draw among the rows of one key; -1: the key alone picks the row
    Face face = nullptr;
    const char16_t* line = u"";
    // Set: the line reads line + UserName + UserAfterName + afterName, the name pieces as
    // they are, an empty one adding nothing.
    const char16_t* afterName = nullptr;
    Voice voice = nullptr;
    qint16 kind = Unchanged;  // Popupnosyurui afterwards
    qint16 topic = Unchanged; // FollowUpTopic afterwards
    // Rewrites what the row shows (Turn::shown) just before it is shown.
    TurnHook amend = nullptr;
};

// How an item picks its row.
enum class Pick {
    One,      // the one row of the table
    Story,    // the row of the running story (FollowUpTopic); rows with subs are drawn among
    Draw,     // r = Int(Rnd * n): the row with key r
    TwoDraws, // r over n, then s over m, in this order: the row with key r and sub s
};

struct Selector {
    Pick pick = Pick::One;
    int n = 0;
    int m = 0;
    // The first draw through RandomIndex, which remembers it; otherwise drawn inline.
    bool viaRandomIndex = false;
};

// KaiwaCount (seconds the line stays) and KaiwaOffCount (two-second ticks of conversation
// mode); negative: the item leaves them alone.
struct Counters {
    qint16 count = -1;
    qint16 off = -1;
};

// One item's turn.
struct ReplyTurn {
    Counters counters;
    Selector selector;
    std::span<const ReplyRow> rows;
    // Switched on before the row is picked, for every row and also when none matches.
    Face faceFirst = nullptr;
    // Steps an item adds: before the counters and at the very end run also for a refused
    // turn; the others only when the gate let the turn through.
    TurnHook before = nullptr;
    TurnHook afterRow = nullptr;
    TurnHook afterFinish = nullptr;
    TurnHook last = nullptr;
    // False for an item that answers whatever she is doing: no gate, so no refusal, no mood
    // raise and no conversation mode; the turn goes on as if she were free.
    bool gated = true;
};

// What a running turn knows; hooks read it and may change `shown`.
struct Turn {
    platform::App& app;
    const platform::Menu& item;
    const ReplyTurn& turn;
    bool accepted = false;
    int firstDraw = -1; // the draws made, -1 for none
    int secondDraw = -1;
    const ReplyRow* row = nullptr;
    struct Shown {
        QString line;
        Face face = nullptr;
        Voice voice = nullptr;
        qint16 kind = Unchanged;
        qint16 topic = Unchanged;
    } shown{};
};

// A menu item of the main window and its turn.
struct ReplyItem {
    const char16_t* item;
    ReplyTurn turn;
};

// Runs the turn as the pick of `item` does.
void runReplyTurn(platform::App& app, const platform::Menu& item, const ReplyTurn& turn);
// Makes each item of the main window answer with its turn.
void attachReplies(forms::VelmorineForm& v, std::span<const ReplyItem> items);

// The row's line with the user's name and honorific spliced in where the row asks for them.
QString rowLine(platform::App& app, const ReplyRow& row);

} // namespace dialogue
