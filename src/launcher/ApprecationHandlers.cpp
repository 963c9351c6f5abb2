/*
 * Handlers for the registration window. Load and a folder change clear the pick flag and show the
 * folder, and a click on a file sets the flag. OK with the flag set, or a double-click, registers
 * the program in the slot named by AppreNo, which the menu sets before showing the window, and
 * then closes the window. Every spoken step runs through stage::perform with counters 7 and 8, and
 * the window closes only on a Granted outcome.
 */
#include "launcher/ApprecationHandlers.h"

#include "launcher/AppreData.h"
#include "launcher/ApprecationForm.h"
#include "launcher/QuickLaunch.h"
#include "launcher/QuickLaunchTexts.h"
#include "platform/App.h"
#include "stage/Perform.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"

namespace launcher {
namespace {

void Form_Load(ApprecationForm& w) {
    // Resetting the flag makes OK ask for a pick until a file is clicked.
    w.AppreFileFlag = 0;
    w.Label2->setText(w.Picker->path());
    const int k = appreTable(w.app()).AppreNo;
    if (k >= 1 && k <= 5) w.Text1->setText(appreDefaultName(k));
    w.Picker->setPattern(QString::fromUtf16(forms::ProgramPattern));
}

void Dir1_Change(ApprecationForm& w) {
    // The label now holds a folder, so an earlier click no longer counts.
    w.AppreFileFlag = 0;
    w.Label2->setText(w.Picker->path());
}

// The picker has put the program's full path in the label.
void File1_Click(ApprecationForm& w) { w.AppreFileFlag = 1; }

// The program into its slot, unless she is reading (she closes her book first: the user presses
// again) or busy. Only OK logs her line.
void registerPicked(ApprecationForm& w, bool logged) {
    platform::App& app = w.app();
    const QString name = w.Text1->text();
    const stage::Logged::What log = logged ? stage::Logged::What::Her : stage::Logged::What::Nothing;
    // While she is reading, the body does not run: she says the interrupted line and the window
    // stays open for another press.
    const stage::TurnPlan plan{.counters = {7, 8},
                               .reading = stage::Reading::Interrupts,
                               .flag = stage::ReadingFlag::ClearedIfNotReading,
                               .whileReading = {.rows = std::span(&lines::ReadingInterrupted, 1), .logged = log}};
    const stage::Outcome o = stage::perform(app, plan, [&](stage::TurnHold&) {
        const AppreTable& t = appreTable(app);
        const int k = t.AppreNo;
        // For example, with an empty name in slot 2, appreDefaultName(2) is shown.
        const QString shownName = name.isEmpty() ? appreDefaultName(k) : name;
        const stage::ReplyRow& row = stage::drawRow(app, lines::registeredEndings());
        stage::say(app, slotLine(shownName + QString::fromUtf16(row.line), row, stage::Balloon::MessageAndShadow),
                   stage::Logged{log, std::nullopt});
        // After a click the label holds the program's full path, while the picker's path is its
        // folder.
        if (k >= 1 && k <= 5) registerAppre(app, k, name, w.Picker->path(), w.Label2->text());
    });
    // A refused or interrupted turn leaves the window open with its choice intact.
    if (o == stage::Outcome::Granted) app.unload<ApprecationForm>();
}

void LaunchOk_Click(ApprecationForm& w) {
    platform::App& app = w.app();
    if (w.AppreFileFlag != 0) {
        registerPicked(w, true);
        return;
    }
    // Her pick-first line; the outcome is ignored because the window stays open either way.
    stage::perform(app, {.counters = {7, 8}}, [&](stage::TurnHold&) {
        const stage::ReplyRow& row = stage::drawRow(app, lines::pickFirstLines());
        stage::say(app, slotLine(QString::fromUtf16(row.line), row, stage::Balloon::MessageAndShadow),
                   stage::Logged::her());
    });
}

void File1_DblClick(ApprecationForm& w) { registerPicked(w, false); }

void LaunchClose_Click(ApprecationForm& w) {
    platform::App& app = w.app();
    const stage::Outcome o = stage::perform(app, {.counters = {7, 8}}, [&](stage::TurnHold&) {
        const stage::ReplyRow& row = stage::drawRow(app, lines::notRegisteredLines());
        stage::say(app, slotLine(QString::fromUtf16(row.line), row, stage::Balloon::MessageAndShadow),
                   stage::Logged::her());
    });
    // Closing waits for her line; if the turn is refused, the window stays open.
    if (o == stage::Outcome::Granted) app.unload<ApprecationForm>();
}

} // namespace

// Each button is its connection's context object, so the connection goes away with the button.
void wireApprecation(ApprecationForm& w) {
    w.Form_Load = [&w] { Form_Load(w); };
    w.Picker->Dir1_Change = [&w] { Dir1_Change(w); };
    w.Picker->File1_Click = [&w] { File1_Click(w); };
    w.Picker->File1_DblClick = [&w] { File1_DblClick(w); };
    QObject::connect(w.LaunchOk, &QPushButton::clicked, w.LaunchOk, [&w] { LaunchOk_Click(w); });
    QObject::connect(w.LaunchClose, &QPushButton::clicked, w.LaunchClose, [&w] { LaunchClose_Click(w); });
}

} // namespace launcher
