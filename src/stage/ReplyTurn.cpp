/*
 * Runs a menu item's reply turn and provides helpers that say a single row outside one.
 * runReplyTurn builds a Turn, runs the before hook, may answer her reading first, sets the
 * counters and then takes the talk gate. Only an accepted turn picks a row (chooseKey, then
 * chooseRow), shows it, logs the caption and applies the after-finish kind and face. The Turn
 * records the draws and the chosen row so hooks can read them. attachReplies wires each table item
 * of a window to this path.
 */
#include "stage/ReplyTurn.h"

#include "core/Globals.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "stage/Actions.h"
#include "stage/Perform.h"
#include "stage/ReadingInterruption.h"
#include "stage/TurnGate.h"
#include "platform/Menu.h"

#include <optional>
#include <stdexcept>

namespace stage {
namespace {

int drawOver(platform::App& app, int n, bool viaRandomIndex) {
    return viaRandomIndex ? stage::RandomIndex(app, n) : app.random().index(n);
}

// The key that the selector names; draws the first draw where the selector has one.
int chooseKey(Turn& t) {
    const Selector& s = t.turn.selector;
    switch (s.pick) {
    case Pick::One:
        // An empty table keys to 0. That key then finds no row, so chooseRow returns nullptr and
        // nothing is shown.
        return t.turn.rows.empty() ? 0 : t.turn.rows.front().key;
    case Pick::Story: {
        const qint16* story = storyOf(t.app, t.form);
        // A window without a story (Talk2) keys to 0.
        return story ? *story : 0;
    }
    case Pick::State:
        return s.state ? s.state(t.app) : 0;
    case Pick::Draw:
    case Pick::TwoDraws:
        // Both draw picks draw r over n here and keep it in firstDraw. TwoDraws makes its second
        // draw later in chooseRow, so r is always drawn before s.
        t.firstDraw = drawOver(t.app, s.n, s.viaRandomIndex);
        return t.firstDraw;
    }
    return 0;
}

const ReplyRow* findRow(std::span<const ReplyRow> rows, int key, int sub) {
    for (const ReplyRow& r : rows)
        if (r.key == key && r.sub == sub) return &r;
    return nullptr;
}

bool hasKey(std::span<const ReplyRow> rows, int key) {
    for (const ReplyRow& r : rows)
        if (r.key == key) return true;
    return false;
}

// Step 3. Rows of one key that carry subs are drawn among: over m for two draws, over their
// own number for a story that goes on at random. A key without rows of its own takes the
// table's Otherwise row, if it has one.
const ReplyRow* chooseRow(Turn& t) {
    int key = chooseKey(t);
    // A missing key falls back to Otherwise. For example, story 5 with rows keyed 1-3 takes the
    // Otherwise row. Without an Otherwise row nothing is found and the turn shows no row.
    if (!hasKey(t.turn.rows, key)) key = Otherwise;
    const ReplyRow* first = nullptr;
    int count = 0;
    for (const ReplyRow& r : t.turn.rows) {
        if (r.key != key) continue;
        if (!first) first = &r;
        ++count;
    }
    // The first row of the key decides. A sub of -1 means that row alone answers, and later rows
    // of the same key are never reached.
    if (!first || first->sub < 0) return first;
    // For example, a Story key with three sub rows draws over 3. TwoDraws draws over m even when
    // fewer subs exist; a sub with no row returns nullptr and shows nothing.
    const int over = t.turn.selector.pick == Pick::TwoDraws ? t.turn.selector.m : count;
    t.secondDraw = t.app.random().index(over);
    return findRow(t.turn.rows, key, t.secondDraw);
}

// Step 4: the engine decides what the row shows, the windows show it.
void showRow(Turn& t, const ReplyRow& row) {
    t.row = &row;
    // A silent row takes no name substitution and passes silent on, so spokenOf keeps the balloon.
    const bool silent = row.line == Silent;
    t.shown = {silent ? QString() : withName(t.app, row.line), row.face, row.voice, row.kind, row.story, silent};
    // amend runs after shown is filled and before say, so it can rewrite any field the row set.
    if (row.amend) row.amend(t);
    say(t.app, spokenOf(t.form, t.shown));
}

} // namespace

void runHook(TurnHook hook, Turn& t) {
    if (hook) hook(t);
}

void showChosenRow(Turn& t) {
    // The face goes up before the row is chosen, so it shows even when no row matches.
    stage::showFace(t.app, t.turn.faceFirst);
    if (const ReplyRow* row = chooseRow(t)) showRow(t, *row);
    // afterRow also runs when no row was found, with t.row still null.
    runHook(t.turn.afterRow, t);
}

void endAcceptedTurn(Turn& t) {
    // This is called after the exchange is logged, so this kind and face come after the row's own.
    offer(t.app, t.turn.kindAfterFinish);
    stage::showFace(t.app, t.turn.faceAfterFinish);
    runHook(t.turn.afterFinish, t);
}

qint16* storyOf(platform::App& app, MenuOwner form) {
    switch (form) {
    case MenuOwner::Velmorine:
        return &forms::Velmorine(app).FollowUpTopic;
    case MenuOwner::Talk:
        return &forms::Talk(app).MesRes;
    case MenuOwner::Talk2:
        // Talk2 falls out of the switch to nullptr.
        break;
    }
    return nullptr;
}

Spoken spokenRow(platform::App& app, const ReplyRow& row, Balloon balloon, MenuOwner form) {
    Spoken spoken = spokenOf(form, {.line = row.line == Silent ? QString() : withName(app, row.line),
                                    .face = row.face,
                                    .voice = row.voice,
                                    .kind = row.kind,
                                    .story = row.story});
    // A silent row keeps the balloon whatever balloon the caller asks for.
    spoken.balloon = row.line == Silent ? Balloon::Keep : balloon;
    // Unlike spokenOf, this takes the row's own counters.
    spoken.counters = row.counters;
    return spoken;
}

void sayRow(platform::App& app, const ReplyRow& row, const Logged& logged, Balloon balloon, MenuOwner form) {
    say(app, spokenRow(app, row, balloon, form), logged);
}

void sayRow(platform::App& app, const ReplyRow& row, const QString& line, const Logged& logged, Balloon balloon) {
    Spoken spoken = spokenRow(app, row, balloon);
    // The handler's line goes in as given, with no name substitution. For a Silent row the balloon
    // stays Keep.
    spoken.line = line;
    say(app, spoken, logged);
}

const ReplyRow& rowWithKey(std::span<const ReplyRow> rows, int key, int sub) {
    if (const ReplyRow* row = findRow(rows, key, sub)) return *row;
    // The fallback looks up the same sub, so a subbed key falls back only to an Otherwise row with
    // that sub.
    if (const ReplyRow* row = findRow(rows, Otherwise, sub)) return *row;
    throw std::out_of_range("no row for the key drawn");
}

const ReplyRow& drawRow(platform::App& app, std::span<const ReplyRow> rows, int n) {
    // Draws over [0, n) with sub -1, so rows that carry subs are never drawn here.
    return rowWithKey(rows, app.random().index(n));
}

const ReplyRow& drawRow(platform::App& app, std::span<const ReplyRow> rows) {
    // This assumes the keys run 0 to size-1: four rows keyed 0-3 are each drawn one time in four,
    // and other keys rely on Otherwise.
    return drawRow(app, rows, static_cast<int>(rows.size()));
}

Spoken spokenOf(MenuOwner form, const Turn::Shown& shown) {
    // A non-silent line uses Message, not the MessageAndShadow default of sayRow. No counters are
    // set here.
    return {.line = shown.line,
            .balloon = shown.silent ? Balloon::Keep : Balloon::Message,
            .face = shown.face,
            .voice = shown.voice,
            .kind = shown.kind,
            .story = shown.story,
            .storyOf = form};
}

void attachReplies(platform::App& app, MenuOwner form, std::span<const ReplyTable> tables) {
    platform::MenuSet& menus = forms::menusOf(app, form);
    for (const ReplyTable& table : tables) {
        // Tables marked not attached are skipped, so their own handlers must call runReplyTurn.
        if (!table.attached) continue;
        for (const ReplyItem& entry : table.items) {
            // One table may hold items of several windows, and only this window's items are wired.
            if (entry.form != form) continue;
            platform::Menu& item = menus[QString::fromUtf16(entry.item)];
            // The handler keeps references to app, the menu item and the table entry, so all three
            // must outlive the menu.
            item.onClick = [&app, &item, &entry] { runReplyTurn(app, entry.form, item, entry.turn); };
        }
    }
}

void runReplyTurn(platform::App& app, MenuOwner form, const platform::Menu& item, const ReplyTurn& turn) {
    Turn t{.app = app, .item = item, .form = form, .turn = turn};
    runHook(turn.before, t);
    // Only an item with whileReading meets her reading here. Its nested turn is said and then
    // closeBook runs; afterwards this item still passes its own gate below.
    if (turn.whileReading) {
        // Only her reading is met here: the item's own gate follows.
        const TurnPlan readingFirst{
            .reading = Reading::PutsBookAway,
            .whileReading = {.instead = [&] {
                runReplyTurn(app, form, item, *turn.whileReading);
                closeBook(app);
            }},
            .gate = Gate::None};
        perform(app, readingFirst, nullptr);
    }
    setCounters(app, turn.counters);
    {
        // The braces end the gate's lifetime before the last hook, so last runs after the gate is
        // gone.
        std::optional<stage::TalkTurn> gate;
        if (turn.gated) gate.emplace(app);
        if (gate && turn.releaseEvenIfRefused) gate->releaseEvenIfRefused();
        // An ungated item leaves gate empty and counts as accepted.
        t.accepted = !gate || gate->granted();
        if (t.accepted) {
            showChosenRow(t);
            // A silent row logs the user's choice alone; the gate frees the busy flag.
            say(app, Spoken::nothing(),
                t.shown.silent ? Logged::userLine(item.caption) : Logged::exchange(item.caption));
            endAcceptedTurn(t);
        }
    }
    // last also runs for a refused turn, with accepted false and row null.
    runHook(turn.last, t);
}

} // namespace stage
