/*
 * Handles the five quick-launch slots in her menus and the registration window they lead to. A
 * slot item stores its number in the shared AppreTable's AppreNo, reads "Appre.vlm" again, and
 * then either starts the registered program or, after her line, shows the registration window. The
 * window reads AppreNo when it loads to fill in the default name, and OK or a double-click
 * registers the picked program in that slot. Unregister items also set AppreNo and read the file
 * again, then speak before emptying the slot. Each spoken step waits for a stage::TalkTurn or
 * stage::perform turn, and a refused turn does nothing further.
 */
#include "launcher/Apprecation.h"

#include "forms/Talk2Form.h"
#include "forms/Windows.h"
#include "launcher/AppreData.h"
#include "launcher/ApprecationForm.h"
#include "launcher/QuickLaunchLines.h"
#include "launcher/ShellOpening.h"
#include "platform/App.h"
#include "stage/Perform.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"

namespace launcher {
namespace {

// Passes the span together with its own length, as an int, as the count.
const stage::ReplyRow& drawn(platform::App& app, std::span<const stage::ReplyRow> rows) {
    return stage::drawRow(app, rows, static_cast<int>(rows.size()));
}

// Her line with its face and voice; every line of the slots ends the offer.
stage::Spoken spoken(const QString& line, const stage::ReplyRow& row, stage::Balloon balloon = stage::Balloon::Message) {
    return {.line = line, .balloon = balloon, .face = row.face, .voice = row.voice, .kind = stage::kind::mOhanasi};
}

// The menu item's caption is the user's side of a logged exchange.
QString talk2Caption(platform::App& app, const QString& item) { return forms::Talk2(app).menus[item].caption; }

// For example, slotItem("mAppre", 3) gives "mAppre3".
QString slotItem(const char* menuItem, int k) { return QString::fromLatin1(menuItem) + QString::number(k); }

// ---- the registration window ----

void Form_Load(ApprecationForm& w) {
    // The flag is reset, so OK before a new click asks her to pick first, and the label shows the
    // picker's folder.
    w.AppreFileFlag = 0;
    w.Label2->setText(w.Picker->path());
    const int k = appreTable(w.app()).AppreNo;
    // The default name is filled in only for slots 1 to 5.
    if (k >= 1 && k <= 5) w.Text1->setText(appreDefaultName(k));
    w.Picker->setPattern(QString::fromUtf16(forms::ProgramPattern));
}

void Dir1_Change(ApprecationForm& w) {
    // A folder change undoes any earlier click, because the label now holds a folder rather than a
    // program.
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
    // When she is reading, only the ReadingInterrupted row is spoken, logged as `log` says, and
    // the body does not run.
    const stage::TurnPlan plan{.counters = {7, 8},
                               .reading = stage::Reading::Interrupts,
                               .flag = stage::ReadingFlag::ClearedIfNotReading,
                               .whileReading = {.rows = std::span(&lines::ReadingInterrupted, 1), .logged = log}};
    const stage::Outcome o = stage::perform(app, plan, [&](stage::TurnHold&) {
        const AppreTable& t = appreTable(app);
        const int k = t.AppreNo;
        // An empty name is shown as the default name, which matches what registerAppre stores for
        // an empty name.
        const QString shownName = name.isEmpty() ? appreDefaultName(k) : name;
        const stage::ReplyRow& row = drawn(app, lines::registeredEndings());
        stage::say(app, spoken(shownName + QString::fromUtf16(row.line), row, stage::Balloon::MessageAndShadow),
                   stage::Logged{log, std::nullopt});
        // The picker's folder becomes the working folder and the label's full path becomes the
        // program; registerAppre writes the file at once.
        if (k >= 1 && k <= 5) registerAppre(app, k, name, w.Picker->path(), w.Label2->text());
    });
    // The window closes only when the turn was granted; otherwise it stays open, so the user can
    // press again.
    if (o == stage::Outcome::Granted) app.unload<ApprecationForm>();
}

void LaunchOk_Click(ApprecationForm& w) {
    platform::App& app = w.app();
    // A nonzero flag means the label holds a program rather than a folder.
    if (w.AppreFileFlag != 0) {
        registerPicked(w, true);
        return;
    }
    stage::TalkTurn turn(app, 7, 8);
    if (!turn) return;
    const stage::ReplyRow& row = drawn(app, lines::pickFirstLines());
    stage::say(app, spoken(QString::fromUtf16(row.line), row, stage::Balloon::MessageAndShadow), stage::Logged::her());
}

// A double-click registers just as OK does, but does not log her line.
void File1_DblClick(ApprecationForm& w) { registerPicked(w, false); }

void LaunchClose_Click(ApprecationForm& w) {
    platform::App& app = w.app();
    {
        stage::TalkTurn turn(app, 7, 8);
        if (!turn) return;
        const stage::ReplyRow& row = drawn(app, lines::notRegisteredLines());
        stage::say(app, spoken(QString::fromUtf16(row.line), row, stage::Balloon::MessageAndShadow),
                   stage::Logged::her());
    }
    app.unload<ApprecationForm>();
}

} // namespace

void unloadApprecation(platform::App& app) {
    // Checking first means a window that is not open is left alone.
    if (app.loaded<ApprecationForm>()) app.unload<ApprecationForm>();
}

// The lambdas hold w by reference. Each button is the context object of its connection, so Qt
// drops the connection along with the button.
void wireApprecation(ApprecationForm& w) {
    w.Form_Load = [&w] { Form_Load(w); };
    w.Picker->Dir1_Change = [&w] { Dir1_Change(w); };
    w.Picker->File1_Click = [&w] { File1_Click(w); };
    w.Picker->File1_DblClick = [&w] { File1_DblClick(w); };
    QObject::connect(w.LaunchOk, &QPushButton::clicked, w.LaunchOk, [&w] { LaunchOk_Click(w); });
    QObject::connect(w.LaunchClose, &QPushButton::clicked, w.LaunchClose, [&w] { LaunchClose_Click(w); });
}

// ---- the slots in her menus ----

void mAppre_Click(platform::App& app, int k) {
    AppreTable& t = appreTable(app);
    // AppreNo is set before ReadAppreData, because StartAppre and the window's load both read it
    // from the table.
    t.AppreNo = static_cast<qint16>(k);
    t.AppreFlag[static_cast<size_t>(k)] = static_cast<qint16>(k);
    ReadAppreData(app);
    // A registered slot starts at once, without waiting for her turn.
    if (isAppreRegistered(app, k)) {
        StartAppre(app);
        return;
    }
    {
        stage::TalkTurn turn(app, 12, 15);
        if (!turn) return;
        const stage::ReplyRow& row = drawn(app, lines::registerFirstLines());
        stage::say(app, spoken(QString::fromUtf16(row.line), row),
                   stage::Logged::exchange(talk2Caption(app, slotItem("mAppre", k))));
    }
    // The window shows only after her line; when the turn is refused, it is not shown.
    app.form<ApprecationForm>().Show();
}

// The program starts whether she is free or not, in its own folder; she speaks only when free,
// and only her line is logged.
void StartAppre(platform::App& app) {
    // The file is read again, so a slot emptied or changed since the menu click is the one used.
    ReadAppreData(app);
    const AppreTable& t = appreTable(app);
    const auto k = static_cast<size_t>(t.AppreNo);
    // An AppreNo outside 1 to 5 starts nothing.
    if (k < 1 || k > 5) return;
    const QString failure =
        openThroughShell(app, {platform::ShellVerb::Open, t.AppreFile[k], {}, t.AppreFolder[k]}, ResultForm::Bracketed);
    if (!failure.isEmpty()) {
        // A failure is said outside any turn, so it shows even when she is busy.
        stage::say(app, {.line = failure, .balloon = stage::Balloon::MessageAndShadow}, stage::Logged::her());
        return;
    }
    // The success line comes only when a turn is granted; the program has already started either
    // way.
    const stage::TalkTurn turn(app, 8, 9);
    if (!turn) return;
    const stage::ReplyRow& row = drawn(app, lines::startedEndings());
    stage::say(
        app, spoken(appreCaption(app, t.AppreNo) + QString::fromUtf16(row.line), row, stage::Balloon::MessageAndShadow),
        stage::Logged::her());
}

void mdelAppre_Click(platform::App& app, int k) {
    // The turn comes first, so a refused turn leaves AppreNo and the table untouched.
    const stage::TalkTurn turn(app, 8, 9);
    if (!turn) return;
    appreTable(app).AppreNo = static_cast<qint16>(k);
    ReadAppreData(app);
    const QString user = talk2Caption(app, slotItem("mdelAppre", k));
    if (!isAppreRegistered(app, k)) {
        // An empty slot gets the NotRegistered line and nothing is written.
        stage::say(app, {.line = lines::NotRegistered, .kind = stage::kind::mOhanasi}, stage::Logged::exchange(user));
        return;
    }
    const stage::ReplyRow& row = drawn(app, lines::unregisteredEndings());
    // The caption is spoken before unregistering, because once the slot is emptied it would give
    // the default name instead.
    stage::say(app, spoken(appreCaption(app, k) + QString::fromUtf16(row.line), row), stage::Logged::exchange(user));
    unregisterAppre(app, k);
}

void mKaizyoyameru_Click(platform::App& app) {
    // Only speaks; the slots are unchanged.
    const stage::TalkTurn turn(app, 8, 9);
    if (!turn) return;
    const stage::ReplyRow& row = drawn(app, lines::keepRegisteredLines());
    stage::say(app, spoken(QString::fromUtf16(row.line), row),
               stage::Logged::exchange(talk2Caption(app, QStringLiteral("mKaizyoyameru"))));
}

void wireQuickLaunch(forms::Talk2Form& talk2) {
    platform::App& app = talk2.app();
    for (int k = 1; k <= 5; ++k) {
        // k is captured by value, so each of the ten items keeps its own slot number.
        talk2.menus[slotItem("mAppre", k)].onClick = [&app, k] { mAppre_Click(app, k); };
        talk2.menus[slotItem("mdelAppre", k)].onClick = [&app, k] { mdelAppre_Click(app, k); };
    }
    talk2.menus[QStringLiteral("mKaizyoyameru")].onClick = [&app] { mKaizyoyameru_Click(app); };
}

} // namespace launcher
