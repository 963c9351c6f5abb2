#pragma once

#include "stage/ReplyTurn.h"
#include "stage/TurnGate.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace platform {
class App;
}

namespace stage {

// A turn of hers that a handler asks for, outside the reply and timer tables: one call that
// sets the balloon counters, meets her reading as the turn says, passes its busy check, says
// what it says and frees what it took, on every way out. A handler names the turn's plan and
// its line and touches no gate itself.

// How a turn meets her reading. Every way but Ignores asks the reading gate (Talk.HonyomuDousa)
// first.
enum class Reading : quint8 {
    Ignores,      // the reading gate is not asked
    Interrupts,   // reading: what she says while reading stands for the turn, and the turn ends
    PutsBookAway, // reading: what she says while reading (if anything), then the turn goes on,
                  // its gate refusing while the book closes
};

// When she counts as reading: the reading loop runs and the reading gate let the call through,
// and then:
enum class ReadingCheck : quint8 {
    BookAtRest, // the book is neither closing, being put down nor turning a page
    AnyBook,    // whatever the book does
    // the book at rest; while it moves the turn does nothing at all (Outcome::BookMoving)
    BookAtRestElseNothing,
};

// The reading gate's flag after the turn. The gate sets it whenever she is free but for her
// book; a caller that closes the book clears it.
enum class ReadingFlag : quint8 {
    Kept,              // as the gate left it, for the next caller
    ClearedIfNotReading, // cleared at once when she is not reading, before the busy check
    // cleared once she has said her turn, reading or not; a refusal keeps it, and so does a turn
    // with nothing to say when she is free (no `granted`)
    ClearedWhenSaid,
};

// The busy check that lets the turn through once her reading is settled.
enum class Gate : quint8 {
    Talk,  // the talk gate (Talk.Dousa), taken for the turn and freed at its end
    Ready, // the chat-bot's ReadyToTalk, asked before the reading gate; no busy flag
    None,  // none: the turn goes on as if she were free
};

// What she says while she reads: one row, picked by its selector (a draw among them, or the
// one row), said through the say door with `logged`; then the book closes and the reading gate
// is free. Without rows the book closes without a word of hers (the user's line may still be
// logged). `instead` says a turn of its own in place of a row and leaves the book to it.
struct WhileReading {
    // Set as soon as she is found reading, before the row is picked.
    Counters counters;
    std::span<const ReplyRow> rows;
    Selector selector{};
    Logged::What logged = Logged::What::Nothing;
    // The user's line of an exchange; none: the one a handler left in UserUtterance.
    std::optional<QString> user;
    Balloon balloon = Balloon::MessageAndShadow;
    qint16 kindAfter = Unchanged; // after the line and the log
    std::function<void()> instead;
    // What the turn does besides, once the book is closing.
    std::function<void()> after;
};

struct TurnPlan {
    Counters counters; // set first, also when she then refuses
    Reading reading = Reading::Ignores;
    ReadingCheck check = ReadingCheck::BookAtRest;
    ReadingFlag flag = ReadingFlag::Kept;
    WhileReading whileReading;
    Gate gate = Gate::Talk;
    // The few turns that clear the busy flag even when she refused.
    bool releaseEvenIfRefused = false;
    // A turn that answers a gate an earlier turn handed over (a typed sentence's answer): the
    // gate is this turn's to free, whoever took it.
    bool takesOver = false;
};

enum class Outcome : quint8 {
    Reading,    // she was reading: what she says while reading was said
    BookMoving, // she was reading and the book moved: nothing happened
    Refused,    // she was busy
    Granted,    // she said the turn
};

// A granted turn's hold on the talk gate: a turn whose answer comes in a later event (a typed
// sentence waiting for its reply) hands it over; it then stays held when the turn ends.
class TurnHold {
public:
    explicit TurnHold(TalkTurn* gate) : gate_(gate) {}
    // Whether this turn took the gate it hands over (false when someone held it already).
    bool handOver() { return gate_ && gate_->handOver(); }

private:
    TalkTurn* gate_;
};

// The turn: `granted` runs when she lets it through.
Outcome perform(platform::App& app, const TurnPlan& plan, const std::function<void(TurnHold&)>& granted);
// The same, saying `row` when granted (its line with the user's name put in, its face, voice,
// popup kind, story and counters), through the say door with `logged` and `balloon`: for a row
// known before the turn, picked without a draw.
Outcome perform(platform::App& app, const TurnPlan& plan, const ReplyRow& row, const Logged& logged = Logged::her(),
                Balloon balloon = Balloon::MessageAndShadow);
// The same with a row of `rows` drawn over n once she lets the turn through.
Outcome perform(platform::App& app, const TurnPlan& plan, std::span<const ReplyRow> rows, int n,
                const Logged& logged = Logged::her(), Balloon balloon = Balloon::MessageAndShadow);

// The plan of the chat-bot's replies (PerformReply): ReadyToTalk first, then the reading gate;
// reading, she closes the book and says one of the six interruption lines (drawn through
// RandomIndex, with the counters 8 and 9, the user's line as left, then the talk menu offered).
TurnPlan chatBotPlan();

// The reading loop runs: she has her book open.
bool isReading(platform::App& app);
// An announcement turns her to the user: the book closes when the reading gate's last call let
// her through while she reads. The gate is not asked again.
void closeBookForAnnouncement(platform::App& app);
// She takes her book up again after a line said between two readings; the reading gate is free.
void backToBook(platform::App& app);

} // namespace stage
