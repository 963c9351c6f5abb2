#pragma once

#include "forms/Voices.h"
#include "forms/Windows.h"
#include "stage/Faces.h"
#include "stage/PopupKinds.h"
#include "stage/Say.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

namespace platform {
class App;
class Menu;
class MenuSet;
class Timer;
} // namespace platform

namespace stage {

// Every answer to a menu item, on whichever window the menu lives, is one reply turn of the
// same shape:
//   1. set the balloon counters (also when she then refuses: the shown line stays longer),
//   2. pass the turn gate (Talk.Dousa); a refused turn ends here,
//   3. pick one row of the item's table with its selector,
//   4. show the row: face, line, popup kind, story, voice,
//   5. take the item's caption as it reads now as the user's line,
//   6. FinishTurn: log both lines,
//   7. free the gate.
// An item is its table plus, where it differs, a hook. No handler copies these steps.
// The rows are data only: a face by its animation, a voice by its number, a popup kind by
// the menu it opens, the user's name as "{name}" in the line.

using forms::MenuOwner;
using forms::Voice;
using stage::Face;

// A popup kind or story that a row leaves as it is.
inline constexpr qint16 Unchanged = stage::kind::Unchanged;
// The key of the row that answers a story or state value no other row of the table has.
inline constexpr int Otherwise = -32768;
// The line of a row in which she says nothing: the balloon keeps what it shows and only the
// user's choice is logged.
inline constexpr const char16_t* Silent = nullptr;

struct Turn;
// Code that an item runs at a fixed point of its turn.
using TurnHook = void (*)(Turn&);

// One reply of hers.
struct ReplyRow {
    int key = 0;  // the story, the state value or the first draw that picks the row
    int sub = -1; // the second draw among the rows of one key; -1: the key alone picks the row
    Face face = Face::None;
    const char16_t* line = u"";
    Voice voice = Voice::None;
    qint16 kind = Unchanged;  // Popupnosyurui afterwards
    qint16 story = Unchanged; // the window's story afterwards (FollowUpTopic, Talk.MesRes)
    // Rewrites what the row shows (Turn::shown) just before it is shown.
    TurnHook amend = nullptr;
    // How long a row said by itself stays in the balloon and keeps her in conversation mode;
    // none: as the turn left them.
    Counters counters;
};

// Rows that several items share, joined after each item's own: one table holds them once.
template <size_t Own, size_t Shared>
constexpr std::array<ReplyRow, Own + Shared> joinRows(const ReplyRow (&own)[Own], const ReplyRow (&shared)[Shared]) {
    std::array<ReplyRow, Own + Shared> all{};
    for (size_t i = 0; i < Own; ++i)
        all[i] = own[i];
    for (size_t i = 0; i < Shared; ++i)
        all[Own + i] = shared[i];
    return all;
}

// How an item picks its row.
enum class Pick {
    One,      // the one row of the table
    Story,    // the row of the running story; rows with subs are drawn among
    Draw,     // r = Int(Rnd * n): the row with key r
    TwoDraws, // r over n, then s over m, in this order: the row with key r and sub s
    State,    // the row keyed by a value of her state (Selector::state), no draw
};

struct Selector {
    Pick pick = Pick::One;
    int n = 0;
    int m = 0;
    // The first draw through RandomIndex, which remembers it; otherwise drawn inline.
    bool viaRandomIndex = false;
    // For Pick::State: the value that takes the place of the draw.
    qint16 (*state)(platform::App&) = nullptr;
};

// One item's turn.
struct ReplyTurn {
    Counters counters;
    Selector selector;
    std::span<const ReplyRow> rows;
    // Switched on before the row is picked, for every row and also when none matches.
    Face faceFirst = Face::None;
    // Steps an item adds: before the counters and at the very end run also for a refused
    // turn; the others only when the gate let the turn through.
    TurnHook before = nullptr;
    TurnHook afterRow = nullptr;
    TurnHook afterFinish = nullptr;
    TurnHook last = nullptr;
    // False for an item that answers whatever she is doing: no gate, so no refusal, no mood
    // raise and no conversation mode; the turn goes on as if she were free.
    bool gated = true;
    // The few items that clear the busy flag even when she refused the turn.
    bool releaseEvenIfRefused = false;
    // An item that may find her reading: when the reading gate lets it through while she reads
    // undisturbed, this turn is said first (after `before`), then the book closes; the item's
    // own turn follows, its gate refusing while the book closes.
    const ReplyTurn* whileReading = nullptr;
    // Items whose rows set no kind or face of their own: one for all, after FinishTurn.
    qint16 kindAfterFinish = Unchanged;
    Face faceAfterFinish = Face::None;
};

// What a running turn knows; hooks read it and may change `shown`.
struct Turn {
    platform::App& app;
    // The item picked; in a timer's turn a stand-in without a caption, named after the timer.
    const platform::Menu& item;
    MenuOwner form;
    const ReplyTurn& turn;
    bool accepted = false;
    int firstDraw = -1; // the draws made, -1 for none
    int secondDraw = -1;
    const ReplyRow* row = nullptr;
    platform::Timer* timer = nullptr; // the timer whose tick runs the turn; null in an item's turn
    // What the turn shows; the windows apply it (present).
    struct Shown {
        QString line;
        Face face = Face::None;
        Voice voice = Voice::None;
        qint16 kind = Unchanged;
        qint16 story = Unchanged;
        bool silent = false; // she says nothing; the balloon stays as it is
    } shown{};
};

// A menu item, named by its window and its name, and its turn.
struct ReplyItem {
    MenuOwner form;
    const char16_t* item;
    ReplyTurn turn;
};

// Steps 3 and 4, the same in every turn shape: picks the row and shows it.
void showChosenRow(Turn& t);
// The steps that end an accepted turn after its log: the kind and face for all rows, the hook.
void endAcceptedTurn(Turn& t);
void runHook(TurnHook hook, Turn& t);

// Runs the turn as the pick of `item` on window `form` does.
void runReplyTurn(platform::App& app, MenuOwner form, const platform::Menu& item, const ReplyTurn& turn);
// A row said by itself, outside a menu's or a timer's turn (the automatic exit's good-night):
// the line with the user's name put in, its face, voice, popup kind and story, through the
// say door.
void sayRow(platform::App& app, const ReplyRow& row, const Logged& logged = {},
            Balloon balloon = Balloon::MessageAndShadow, MenuOwner form = MenuOwner::Velmorine);
// The row's look (face, voice, popup kind, story, counters) with a line the handler wrote
// itself, as it stands: a line put together from words and figures, or a notice.
void sayRow(platform::App& app, const ReplyRow& row, const QString& line, const Logged& logged = {},
            Balloon balloon = Balloon::MessageAndShadow);
// A line said by itself, with no face or voice: it stays the usual eight seconds and keeps her
// in conversation mode for nine ticks.
inline constexpr ReplyRow SaidAlone{.counters = {8, 9}};
// What sayRow says: for a handler that fills the line's own fields (an alarm's time) before
// it says the row through the say door.
Spoken spokenRow(platform::App& app, const ReplyRow& row, Balloon balloon = Balloon::MessageAndShadow,
                 MenuOwner form = MenuOwner::Velmorine);

// The row of `rows` with this key and sub: a handler that draws by itself says the row its draw
// names. A key the rows lack takes their Otherwise row; a table without either is a fault in
// the data, and throws.
const ReplyRow& rowWithKey(std::span<const ReplyRow> rows, int key, int sub = -1);
// r = Int(Rnd * n), then the row with key r.
const ReplyRow& drawRow(platform::App& app, std::span<const ReplyRow> rows, int n);
// The same, drawn over all the rows.
const ReplyRow& drawRow(platform::App& app, std::span<const ReplyRow> rows);

// What a turn shows, as the say door takes it: face, balloon line, popup kind, story, voice.
Spoken spokenOf(MenuOwner form, const Turn::Shown& shown);

// A table of reply turns; the program holds the catalogue of them all.
struct ReplyTable {
    const char* name;
    std::span<const ReplyItem> items;
    // False where a handler of its own decides first and then runs the item's turn (the
    // greeting items); the others answer their menu item with the turn directly.
    bool attached = true;
};

// Makes each item of the tables that lives on `form` answer with its turn.
void attachReplies(platform::App& app, MenuOwner form, std::span<const ReplyTable> tables);

// The story a window's turns continue: FollowUpTopic on the main window, MesRes on Talk.
qint16* storyOf(platform::App& app, MenuOwner form);

} // namespace stage
