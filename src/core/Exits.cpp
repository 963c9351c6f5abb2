/*
 * Handles the program's ways out: the quit menu's immediate quit, the main window's unload, the
 * goodbye and stay menu items, and the two timers of the automatic exit. Saving steps go through
 * runStep, which logs a step that fails or throws and moves on to the next one. ProgramEnded is
 * rethrown, so an end already under way is never swallowed. The automatic exit counts timer ticks:
 * the first tick plays the ending music, ticks 3, 5 and 7 say good night, and tick 9 hands over to
 * the immediate-exit timer. The goodbye and stay items speak only when Talk's Dousa leaves
 * DousaFrag at 1.
 */
#include "core/Exits.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatMonitorForm.h"
#include "chatbot/ChatSaves.h"
#include "core/ExitLines.h"
#include "core/Globals.h"
#include "core/NameEntry.h"
#include "core/Settings.h"
#include "core/SpeechLog.h"
#include "core/VelmorineForm.h"
#include "dialogue/talk/TalkForm.h"
#include "launcher/LauncherSave.h"
#include "media/KoeForm.h"
#include "media/KoeSentakuForm.h"
#include "media/ThemeMusic.h"

#include <QDebug>

#include <exception>
#include <type_traits>

namespace core {
namespace {

VelmorineForm& V(platform::App& app) { return app.form<VelmorineForm>(); }
dialogue::TalkForm& T(platform::App& app) { return app.form<dialogue::TalkForm>(); }

// One step of a way out. A step that fails is noted and passed over: whatever the disk or a
// window does, the next step runs and the program still ends.
template <class Step> void runStep(const char* what, Step&& step) {
    try {
        // A step that returns bool reports failure by returning false. Any other step counts as
        // done unless it throws.
        if constexpr (std::is_same_v<decltype(step()), bool>) {
            if (!step()) qWarning("exit: %s failed", what);
        } else {
            step();
        }
    } catch (const platform::ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("exit: %s failed: %s", what, e.what());
    }
}

// Position is taken only from a window that is neither minimized nor maximized, so those states'
// coordinates are never stored as its place.
bool normalState(const VelmorineForm& v) {
    return !(v.widget()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

void keepWindowPosition(platform::App& app) {
    UserData& u = userData(app);
    u.GamenLeft = V(app).Left();
    u.GamenHeight = V(app).Top();
}

// The start count is counted at the end of each run. Its settings field is 16 bits wide: the
// count stops at the largest value it can hold rather than turning negative.
void countStart(platform::App& app) {
    qint16& count = userData(app).KidouCount;
    if (count < 32767) ++count;
}

bool writeSettings(platform::App& app) { return writeUserData(app.programFolder(), userData(app)); }

void closeAllPlayers(platform::App& app) {
    const QString close = QStringLiteral("close");
    // Every player gets the same close command: the main window's, KoeSentakuForm's three, and
    // KoeForm's 24 (indices 1 to 24).
    V(app).MMControl1->command(close);
    auto& hub = app.form<media::KoeSentakuForm>();
    for (auto* player : {hub.MMControl1.get(), hub.MMControl2.get(), hub.MMControl3.get()})
        player->command(close);
    auto& koe = app.form<media::KoeForm>();
    for (size_t k = 1; k <= 24; ++k)
        koe.MMControl2[k]->command(close);
}

void removeTrayIcon(platform::App& app) { app.tray().remove(); }

// The chat window remembers whether it was open, and its unload appends the day's log.
void closeChatWindow(platform::App& app) {
    // Visibility is read and stored as 1 or 0 before the unload.
    globals(app).ChatWindowOpen = app.form<chatbot::ChatMonitorForm>().widget()->isVisible() ? 1 : 0;
    app.unload<chatbot::ChatMonitorForm>();
}

// The quit menu's immediate quit. It saves the window position without checking the window's
// state, then the start count and settings, removes the tray icon and closes the chat window.
// Unlike the unload, it saves no launcher data and no notebook and closes no players before
// app.end().
void mSyuuryousuru_Click(platform::App& app) {
    runStep("window position", [&] { keepWindowPosition(app); });
    runStep("start count", [&] { countStart(app); });
    runStep("settings", [&] { return writeSettings(app); });
    runStep("tray icon", [&] { removeTrayIcon(app); });
    runStep("chat window", [&] { closeChatWindow(app); });
    app.end();
}

// Sets the talk counters, then lets Talk's Dousa decide. Only when DousaFrag is 1 is a goodbye
// chosen: one of 6 groups, then one of 2 lines in that group.
void mSayounara_Click(platform::App& app) {
    VelmorineForm& v = V(app);
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    T(app).Dousa();
    if (T(app).DousaFrag != 1) return;
    const int i = app.random().index(6);
    const int s = app.random().index(2);
    // Example: i = 3, s = 1 takes the second line of the fourth group. The same s then chooses the
    // reaction below: 0 enables Nikottosuru, 1 enables Uruurusuru.
    const VoicedLine& line = GoodbyeLines[static_cast<size_t>(i)].set[s];
    v.Message->setText(withName(app, line.text));
    playVoice(app, line.voice);
    v.Messageft->setText(v.Message->text());
    (s == 0 ? v.Nikottosuru : v.Uruurusuru).setEnabled(true);
    v.Popupnosyurui = 2;
    T(app).DousaFrag = 0;
    // The menu item's caption stands as what the user said, ahead of FinishTurn.
    globals(app).UserUtterance = v.menu(QStringLiteral("mSayounara")).caption;
    FinishTurn(app);
}

void stopAutomaticExit(platform::App& app) {
    // Resetting the count makes a later automatic exit start over, with the music on its first
    // tick.
    T(app).ZidouSyuuryouCount = 0;
    T(app).ZidouSyuuryou.setEnabled(false);
}

void mYappari_Click(platform::App& app) {
    VelmorineForm& v = V(app);
    v.KaiwaCount = 8;
    v.KaiwaOffCount = 9;
    T(app).Dousa();
    if (T(app).DousaFrag == 1) {
        const int i = app.random().index(6);
        const int s = app.random().index(2);
        const VoicedLine& line = StayLines[static_cast<size_t>(i)].set[s];
        v.Message->setText(withName(app, line.text));
        playVoice(app, line.voice);
        v.Messageft->setText(v.Message->text());
        (s == 0 ? v.Nikottosuru : v.Syaberi1).setEnabled(true);
        v.FollowUpTopic = 10;
        v.Popupnosyurui = 0;
        T(app).DousaFrag = 0;
        globals(app).UserUtterance = v.menu(QStringLiteral("mYappari")).caption;
        FinishTurn(app);
    }
    // Changing one's mind stops a running automatic exit even when she was too busy to answer.
    stopAutomaticExit(app);
}

void ZidouSyuuryou_Timer(platform::App& app) {
    dialogue::TalkForm& t = T(app);
    // Worked through: the ticks raise the count from 1 to 9. Music plays on the tick that finds 0,
    // good-nights come at 3, 5 and 7, and at 9 this timer stops and SokuSyuuryou starts.
    if (t.ZidouSyuuryouCount == 0) media::PlaySyuuryouMusic(app);
    ++t.ZidouSyuuryouCount;
    const qint16 n = t.ZidouSyuuryouCount;
    if (n == 3 || n == 5 || n == 7) SayounaraTalk(app);
    if (n == 9) {
        stopAutomaticExit(app);
        t.SokuSyuuryou.setEnabled(true);
    }
}

void SokuSyuuryou_Timer(platform::App& app) {
    dialogue::TalkForm& t = T(app);
    ++t.SokuSyuuryouCount;
    // Acts only on the second tick, then resets the count, so there is one tick's pause after the
    // hand-over.
    if (t.SokuSyuuryouCount != 2) return;
    t.SokuSyuuryouCount = 0;
    t.ZidouSyuuryou.setEnabled(false);
    runStep("tray icon", [&] { removeTrayIcon(app); });
    t.SokuSyuuryou.setEnabled(false);
    app.unload<VelmorineForm>();
    // The main window's unload ends the program; should it already be gone, end here.
    app.end();
}

// While she reads, the good-night closes her book; nothing is played or logged.
void closeBookForBedtime(platform::App& app) {
    VelmorineForm& v = V(app);
    const int i = app.random().index(6);
    v.Message->setText(withName(app, BedtimeReadingLines[static_cast<size_t>(i)]));
    v.Messageft->setText(v.Message->text());
    v.Honwotoziru.setEnabled(true);
    v.Popupnosyurui = 121;
    T(app).HonyomuDousaFrag = 0;
}

// True when Khonwoyomu is running, Talk's reading flag is 1, and none of Honwotoziru, Modosu and
// Mekuru is enabled.
bool readingUndisturbed(platform::App& app) {
    const VelmorineForm& v = V(app);
    return v.Khonwoyomu.enabled() && T(app).HonyomuDousaFrag == 1 && !v.Honwotoziru.enabled() && !v.Modosu.enabled() &&
           !v.Mekuru.enabled();
}

} // namespace

// Saves the launcher first, then the window position (only from a normal-state window), the start
// count, the settings and the learning notebook. The players, tray icon and chat window are closed
// last, just before app.end().
void VelmorineUnload(VelmorineForm& v) {
    platform::App& app = v.app();
    runStep("launcher position", [&] { launcher::KeepLauncherPosition(app); });
    runStep("launcher file", [&] { return launcher::WriteLauncherData(app); });
    runStep("window position", [&] {
        if (normalState(v)) keepWindowPosition(app);
    });
    runStep("start count", [&] { countStart(app); });
    runStep("settings", [&] { return writeSettings(app); });
    runStep("learning notebook", [&] { chatbot::SaveNotebook(app, chatbot::chatBotState(app).GakusyuText); });
    runStep("sound players", [&] { closeAllPlayers(app); });
    runStep("tray icon", [&] { removeTrayIcon(app); });
    runStep("chat window", [&] { closeChatWindow(app); });
    app.end();
}

void SayounaraTalk(platform::App& app) {
    VelmorineForm& v = V(app);
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    // Reading is handled before Dousa runs, so the book is closed first and the good-night answer
    // is decided afterwards.
    T(app).HonyomuDousa();
    if (readingUndisturbed(app)) closeBookForBedtime(app);
    T(app).Dousa();
    if (T(app).DousaFrag != 1) return;
    const int i = app.random().index(6);
    const int s = app.random().index(2);
    const VoicedLine& line = BedtimeLines[static_cast<size_t>(i)].set[s];
    v.Message->setText(withName(app, line.text));
    playVoice(app, line.voice);
    v.Messageft->setText(v.Message->text());
    // With s = 0, the main window's Nikottosuru is enabled. Otherwise the line is also logged
    // through LogMascotLine, and Talk's Nikottosuru2 is enabled instead.
    if (s == 0) {
        v.Nikottosuru.setEnabled(true);
    } else {
        LogMascotLine(app);
        T(app).Nikottosuru2.setEnabled(true);
    }
    v.Popupnosyurui = 121;
    T(app).DousaFrag = 0;
}

void wireExits(VelmorineForm& v) {
    platform::App& app = v.app();
    // The handlers capture app by reference, so app must outlive the menus they are attached to.
    v.menu(QStringLiteral("mSyuuryousuru")).onClick = [&app] { mSyuuryousuru_Click(app); };
    v.menu(QStringLiteral("mSayounara")).onClick = [&app] { mSayounara_Click(app); };
    v.menu(QStringLiteral("mYappari")).onClick = [&app] { mYappari_Click(app); };
}

void wireTalkExits(dialogue::TalkForm& t) {
    platform::App& app = t.app();
    // Both timers capture app by reference and only advance their counts; they are enabled from
    // elsewhere in the program.
    t.ZidouSyuuryou.onTick([&app] { ZidouSyuuryou_Timer(app); });
    t.SokuSyuuryou.onTick([&app] { SokuSyuuryou_Timer(app); });
    // Talk's naming confirmation belongs to the name entry; it is attached when Talk is made.
    wireNameConfirmation(t);
}

} // namespace core
