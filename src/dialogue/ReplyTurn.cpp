/*
 * Runs one reply turn in a fixed order: the before hook, the counters, the gate, then a row picked
 * by the item's selector and shown on the main window, the log, and finally the gate freed.
 * chooseKey and chooseRow turn the selector into a row and record each draw in Turn, so later
 * hooks can read them. showRow copies the row into Turn::shown first, so the row's amend hook can
 * rewrite it before anything appears.
 */
#include "dialogue/ReplyTurn.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/SpeechLog.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "mascot/Actions.h"
#include "platform/Menu.h"

namespace dialogue {
namespace {

// The viaRandomIndex path goes through mascot::RandomIndex, while the plain path draws straight
// from the app's generator.
int drawOver(platform::App& app, int n, bool viaRandomIndex) {
    return viaRandomIndex ? mascot::RandomIndex(app, static_cast<qint16>(n)) : app.random().index(n);
}

// The key that the selector names; draws the first draw where the selector has one.
int chooseKey(Turn& t) {
    const Selector& s = t.turn.selector;
    switch (s.pick) {
    case Pick::One:
        // An empty table yields key 0, which then matches no row, so nothing is shown.
        return t.turn.rows.empty() ? 0 : t.turn.rows.front().key;
    case Pick::Story:
        // Story picks whatever topic an earlier row left in FollowUpTopic.
        return t.app.form<forms::VelmorineForm>().FollowUpTopic;
    case Pick::Draw:
    case Pick::TwoDraws:
        // The first draw is stored before returning so hooks can read it. For TwoDraws, the second
        // draw comes later in chooseRow.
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

// Step 3. Rows of one key that carry subs are drawn among: over m for two draws, over their
// own number for a story that goes on at random.
const ReplyRow* chooseRow(Turn& t) {
    const int key = chooseKey(t);
    const ReplyRow* first = nullptr;
    int count = 0;
    for (const ReplyRow& r : t.turn.rows) {
        if (r.key != key) continue;
        if (!first) first = &r;
        ++count;
    }
    // When no row has the key, null is returned. When the first such row has a negative sub, the
    // key alone decides, so it is returned without a second draw.
    if (!first || first->sub < 0) return first;
    // Example with Tanomub: the first draw over 6 gives 4, then the second draw over m=3 gives 2,
    // which selects key 4 sub 2. For Story, the draw is over the count of that key's rows, so
    // their subs must run from 0 to count-1 to all be reachable.
    const int over = t.turn.selector.pick == Pick::TwoDraws ? t.turn.selector.m : count;
    t.secondDraw = t.app.random().index(over);
    return findRow(t.turn.rows, key, t.secondDraw);
}

// Step 4.
void showRow(Turn& t, const ReplyRow& row) {
    t.row = &row;
    // shown is filled before amend runs, so the hook sees the row's own values and may replace any
    // of them.
    t.shown = {rowLine(t.app, row), row.face, row.voice, row.kind, row.topic};
    if (row.amend) row.amend(t);
    auto& v = t.app.form<forms::VelmorineForm>();
    // On screen the face comes first, then the line, then kind and topic, and the voice last.
    if (t.shown.face) t.shown.face(t.app);
    v.Message->setText(t.shown.line);
    // Unchanged (-1) leaves Popupnosyurui and FollowUpTopic as they were.
    if (t.shown.kind != Unchanged) v.Popupnosyurui = t.shown.kind;
    if (t.shown.topic != Unchanged) v.FollowUpTopic = t.shown.topic;
    if (t.shown.voice) (v.*t.shown.voice)();
}

void run(TurnHook hook, Turn& t) {
    if (hook) hook(t);
}

} // namespace

QString rowLine(platform::App& app, const ReplyRow& row) {
    QString line = QString::fromUtf16(row.line);
    // Without afterName, the line is returned as written. With it, line "Hi ", name "N", honorific
    // "-san" and afterName "!" give "Hi N-san!".
    if (!row.afterName) return line;
    const core::UserData& u = core::userData(app);
    return line + u.UserName.toString() + u.UserAfterName + QString::fromUtf16(row.afterName);
}

void runReplyTurn(platform::App& app, const platform::Menu& item, const ReplyTurn& turn) {
    Turn t{.app = app, .item = item, .turn = turn};
    run(turn.before, t);
    auto& v = app.form<forms::VelmorineForm>();
    // The counters are set before the gate, so a refused turn still keeps them.
    if (turn.counters.count >= 0) v.KaiwaCount = turn.counters.count;
    if (turn.counters.off >= 0) v.KaiwaOffCount = turn.counters.off;
    auto& talk = app.form<forms::TalkForm>();
    // Dousa sets DousaFrag, and only a value of 1 counts as accepted. Ungated turns skip Dousa and
    // are always accepted.
    if (turn.gated) talk.Dousa();
    t.accepted = !turn.gated || talk.DousaFrag == 1;
    if (t.accepted) {
        if (turn.faceFirst) turn.faceFirst(app);
        if (const ReplyRow* row = chooseRow(t)) showRow(t, *row);
        run(turn.afterRow, t);
        // The caption is read only now, after the row and the afterRow hook, so the logged user
        // line is the caption as it stands at this point.
        core::globals(app).UserUtterance = item.caption;
        dialogue::FinishTurn(app);
        run(turn.afterFinish, t);
        // DousaFrag is reset only on accepted turns, which include ungated ones that never called
        // Dousa.
        talk.DousaFrag = 0;
    }
    // last runs for refused turns as well.
    run(turn.last, t);
}

void attachReplies(forms::VelmorineForm& v, std::span<const ReplyItem> items) {
    platform::App& app = v.app();
    for (const ReplyItem& entry : items) {
        platform::Menu& item = v.menu(QString::fromUtf16(entry.item));
        const ReplyTurn& turn = entry.turn;
        // Unlike the table-wide attach, this binds every item given, with no check of which window
        // it belongs to.
        item.onClick = [&app, &item, &turn] { runReplyTurn(app, item, turn); };
    }
}

} // namespace dialogue
