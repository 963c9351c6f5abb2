/*
 * Handles the five quick-launch slots in her Talk2 menus, numbered 1 to 5, whose data lives in the
 * AppreTable. mAppre_Click records the slot in AppreNo before reading the data. StartAppre depends
 * on that order, because it opens whatever AppreNo names. A registered slot starts at once. An
 * empty slot gets her request to register, and the registration window opens only when her turn is
 * granted. Unregistering and the "keep it" choice happen inside her turn, and each logs the menu
 * item's caption as the user's line.
 */
#include "launcher/QuickLaunch.h"

#include "forms/Talk2Form.h"
#include "forms/Windows.h"
#include "launcher/AppreData.h"
#include "launcher/ApprecationForm.h"
#include "launcher/QuickLaunchTexts.h"
#include "launcher/ShellOpening.h"
#include "platform/App.h"
#include "stage/Perform.h"
#include "stage/Say.h"

namespace launcher {
namespace {

// The menu item's caption is logged as the user's side of the exchange.
QString talk2Caption(platform::App& app, const QString& item) { return forms::Talk2(app).menus[item].caption; }

// Builds the slot's menu item name; for example, ("mAppre", 3) gives "mAppre3".
QString slotItem(const char* menuItem, int k) { return QString::fromLatin1(menuItem) + QString::number(k); }

} // namespace

stage::Spoken slotLine(const QString& line, const stage::ReplyRow& row, stage::Balloon balloon) {
    return {.line = line, .balloon = balloon, .face = row.face, .voice = row.voice, .kind = stage::kind::mOhanasi};
}

// ---- the slots in her menus ----

void mAppre_Click(platform::App& app, int k) {
    AppreTable& t = appreTable(app);
    t.AppreNo = static_cast<qint16>(k);
    t.AppreFlag[static_cast<size_t>(k)] = static_cast<qint16>(k);
    ReadAppreData(app);
    // A registered slot starts without asking for a turn; StartAppre speaks on its own.
    if (isAppreRegistered(app, k)) {
        StartAppre(app);
        return;
    }
    const stage::Outcome o = stage::perform(app, {.counters = {12, 15}}, [&](stage::TurnHold&) {
        const stage::ReplyRow& row = stage::drawRow(app, lines::registerFirstLines());
        stage::say(app, slotLine(QString::fromUtf16(row.line), row),
                   stage::Logged::exchange(talk2Caption(app, slotItem("mAppre", k))));
    });
    // The registration window opens only if she took the turn.
    if (o == stage::Outcome::Granted) app.form<ApprecationForm>().Show();
}

// The program starts whether she is free or not, in its own folder; she speaks only when free,
// and only her line is logged.
void StartAppre(platform::App& app) {
    ReadAppreData(app);
    const AppreTable& t = appreTable(app);
    const auto k = static_cast<size_t>(t.AppreNo);
    // Only slots 1 to 5 can start. A negative AppreNo becomes a huge value after the cast and is
    // rejected as well.
    if (k < 1 || k > 5) return;
    const QString failure =
        openThroughShell(app, {platform::ShellVerb::Open, t.AppreFile[k], {}, t.AppreFolder[k]}, ResultForm::Bracketed);
    if (!failure.isEmpty()) {
        stage::say(app, {.line = failure, .balloon = stage::Balloon::MessageAndShadow}, stage::Logged::her());
        return;
    }
    stage::perform(app, {.counters = {8, 9}}, [&](stage::TurnHold&) {
        const stage::ReplyRow& row = stage::drawRow(app, lines::startedEndings());
        // The line is the program's caption followed by a drawn ending, giving for example the
        // caption + "を起動しました".
        stage::say(app,
                   slotLine(appreCaption(app, t.AppreNo) + QString::fromUtf16(row.line), row,
                            stage::Balloon::MessageAndShadow),
                   stage::Logged::her());
    });
}

void mdelAppre_Click(platform::App& app, int k) {
    stage::perform(app, {.counters = {8, 9}}, [&](stage::TurnHold&) {
        // Everything, including the unregistering, happens inside the turn.
        appreTable(app).AppreNo = static_cast<qint16>(k);
        ReadAppreData(app);
        const QString user = talk2Caption(app, slotItem("mdelAppre", k));
        if (!isAppreRegistered(app, k)) {
            stage::say(app, {.line = lines::NotRegistered, .kind = stage::kind::mOhanasi},
                       stage::Logged::exchange(user));
            return;
        }
        const stage::ReplyRow& row = stage::drawRow(app, lines::unregisteredEndings());
        // The caption is spoken before unregisterAppre, so it comes from the slot as it was
        // registered.
        stage::say(app, slotLine(appreCaption(app, k) + QString::fromUtf16(row.line), row),
                   stage::Logged::exchange(user));
        unregisterAppre(app, k);
    });
}

void mKaizyoyameru_Click(platform::App& app) {
    stage::perform(app, {.counters = {8, 9}}, [&](stage::TurnHold&) {
        const stage::ReplyRow& row = stage::drawRow(app, lines::keepRegisteredLines());
        stage::say(app, slotLine(QString::fromUtf16(row.line), row),
                   stage::Logged::exchange(talk2Caption(app, QStringLiteral("mKaizyoyameru"))));
    });
}

void wireQuickLaunch(forms::Talk2Form& talk2) {
    platform::App& app = talk2.app();
    // k is copied into each lambda, so every slot's items keep their own number.
    for (int k = 1; k <= 5; ++k) {
        talk2.menus[slotItem("mAppre", k)].onClick = [&app, k] { mAppre_Click(app, k); };
        talk2.menus[slotItem("mdelAppre", k)].onClick = [&app, k] { mdelAppre_Click(app, k); };
    }
    talk2.menus[QStringLiteral("mKaizyoyameru")].onClick = [&app] { mKaizyoyameru_Click(app); };
}

} // namespace launcher
