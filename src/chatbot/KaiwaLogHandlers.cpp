#include "chatbot/KaiwaLogHandlers.h"

#include "chatbot/ChatSaves.h"
#include "chatbot/KaiwaLogForm.h"
#include "chatbot/KaiwaLogTexts.h"
#include "stage/Perform.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"

namespace chatbot {
namespace {

void Drive1_Change(KaiwaLogForm& w) { w.LogFileChosen = 0; }

void Dir1_Change(KaiwaLogForm& w) {
    w.LogFileChosen = 0;
    w.Label2->setText(w.Picker->path());
}

// The picker has put the log's full path in the label.
void File1_Click(KaiwaLogForm& w) { w.LogFileChosen = 1; }

} // namespace

void KaiwaLog_Form_Load(KaiwaLogForm& w) {
    w.LogFileChosen = 0;
    w.Label2->setText(w.Picker->path());
    w.Picker->setPattern(QString::fromUtf16(kaiwalog::Pattern));
}

void KaiwaLog_LaunchOk_Click(KaiwaLogForm& w) {
    platform::App& app = w.app();
    const bool chosen = w.LogFileChosen != 0;
    // She was reading: she closes the book and asks what it is; the log stays chosen.
    const stage::TurnPlan plan{
        .counters = {7, 8},
        .reading = stage::Reading::Interrupts,
        .flag = stage::ReadingFlag::ClearedIfNotReading,
        .whileReading = {.rows = kaiwalog::saidRows().subspan(
                             chosen ? kaiwalog::ReadingFileChosenRow : kaiwalog::ReadingNoFileRow, 1),
                         .logged = stage::Logged::What::Her,
                         .kindAfter = stage::kind::mOhanasi}};
    const std::span rows = chosen ? kaiwalog::loadedRows() : kaiwalog::noFileRows();
    SavedLog log;
    const stage::Outcome o = stage::perform(app, plan, [&](stage::TurnHold&) {
        // The log as it stands before her line is said into today's log.
        if (chosen) log = ReadSavedLog(w.Label2->text());
        stage::sayRow(app, stage::drawRow(app, rows), stage::Logged::her());
    });
    if (o != stage::Outcome::Granted || !chosen) return;
    // Her line first, then the log's lines after it, as the file stood before her line.
    LoadLogIntoChat(app, log);
    app.unload<KaiwaLogForm>();
}

// Busy, she still lets the window go, with a notice in place of her line. A turn that holds the
// gate meanwhile (a typed sentence waiting for her answer) keeps it.
void KaiwaLog_LaunchClose_Click(KaiwaLogForm& w) {
    platform::App& app = w.app();
    const std::span rows = kaiwalog::closeRows();
    if (stage::perform(app, {.counters = {7, 8}}, rows, static_cast<int>(rows.size())) == stage::Outcome::Refused)
        stage::say(app,
                   {.line = QString::fromUtf16(kaiwalog::ClosingBusy),
                    .balloon = stage::Balloon::MessageAndShadow,
                    .kind = stage::kind::mOhanasi},
                   stage::Logged::her());
    app.unload<KaiwaLogForm>();
}

void wireKaiwaLog(KaiwaLogForm& w) {
    w.Form_Load = [&w] { KaiwaLog_Form_Load(w); };
    w.Picker->Drive1_Change = [&w] { Drive1_Change(w); };
    w.Picker->Dir1_Change = [&w] { Dir1_Change(w); };
    w.Picker->File1_Click = [&w] { File1_Click(w); };
    QObject::connect(w.LaunchOk, &QPushButton::clicked, w.LaunchOk, [&w] { KaiwaLog_LaunchOk_Click(w); });
    QObject::connect(w.LaunchClose, &QPushButton::clicked, w.LaunchClose, [&w] { KaiwaLog_LaunchClose_Click(w); });
}

} // namespace chatbot
