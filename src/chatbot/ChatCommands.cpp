#include "chatbot/ChatCommands.h"

#include "chatbot/ChatCommandLines.h"
#include "forms/Windows.h"
#include "launcher/LauncherForm.h"
#include "launcher/ShellOpening.h"
#include "stage/Actions.h"
#include "mascot/ToolBar.h"
#include "stage/TurnGate.h"
#include "platform/App.h"
#include "schedule/HandOver.h"
#include "stage/Perform.h"
#include "stage/Say.h"

namespace chatbot {
namespace {

// Her line goes into the balloon before its voice plays; the caller copies and logs it.
void sayOneOf(platform::App& app, CommandLines lines) {
    stage::sayRow(app, stage::drawRow(app, lines, 6), {}, stage::Balloon::Message);
}

// The memo pad and the schedule book: she takes the book out, and its watcher opens the window
// once the animation has ended. Refused, she changes nothing but the counters.
void handOverBook(platform::App& app, CommandLines lines, void (*startWatcher)(platform::App&)) {
    // The command frees the gate whoever took it.
    stage::perform(app, {.counters = {8, 9}, .releaseEvenIfRefused = true}, [&](stage::TurnHold&) {
        sayOneOf(app, lines);
        stage::StartHonwodasu(app);
        startWatcher(app);
    });
}

// The manual and the mail: the shell opens the target first. A failure is told at once, even
// while she animates, without voice or gesture; after a success she speaks only when free.
void openAndTell(platform::App& app, const QString& target, CommandLines lines) {
    stage::setCounters(app, {8, 9});
    const QString failure = launcher::openThroughShell(app, target, launcher::ResultForm::Bracketed);
    if (!failure.isEmpty()) {
        stage::say(app, {.line = failure});
        return;
    }
    stage::perform(app, {.releaseEvenIfRefused = true}, [&](stage::TurnHold&) {
        sayOneOf(app, lines);
        stage::RandomReaction(app);
        stage::offer(app, stage::kind::mOhanasi);
    });
}

} // namespace

void ChatOpenMemo(platform::App& app) { handOverBook(app, memoLines(), schedule::startMemoHandOver); }

void ChatOpenSchedule(platform::App& app) { handOverBook(app, scheduleLines(), schedule::startSkdlHandOver); }

void ChatStartLauncher(platform::App& app) {
    const stage::Outcome o =
        stage::perform(app, {.counters = {8, 9}, .releaseEvenIfRefused = true}, [&](stage::TurnHold&) {
            auto& v = forms::Velmorine(app);
            // The button learns whether the launcher was open, as a press would, then shows it open.
            mascot::readToggleState(v.Bar5, v.Bar5234Frag);
            v.Bar5.showOnly(v.Bar5.active());
            sayOneOf(app, launcherLines());
            stage::StartNikottosuru2(app);
        });
    // Shown again when it is open already: there is only ever one.
    if (o == stage::Outcome::Granted) app.form<launcher::LauncherForm>().Show();
}

void ChatOpenManual(platform::App& app) { openAndTell(app, QString::fromUtf16(launcher::ManualPage), manualLines()); }

void ChatMailAuthor(platform::App& app) { openAndTell(app, QString::fromUtf16(launcher::MakerMailLink), mailLines()); }

} // namespace chatbot
