#include "program/Exits.h"

#include "chatbot/ChatBotServices.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/SaveNotices.h"
#include "core/Settings.h"
#include "dialogue/main/Farewells.h"
#include "dialogue/main/NameEntryHandlers.h"
#include "forms/ChatMonitorForm.h"
#include "forms/KoeForm.h"
#include "forms/Windows.h"
#include "launcher/LauncherSave.h"
#include "media/ThemeMusic.h"
#include "program/ExitNote.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"
#include "stage/SpeechLog.h"

#include <QDebug>

#include <exception>
#include <type_traits>

namespace program {
namespace {

// One step of a way out; false when it failed. A step that fails is noted and passed over:
// whatever the disk or a window does, the next step runs and the program still ends.
template <class Step> bool runStep(const char* what, Step&& step) {
    try {
        if constexpr (std::is_same_v<decltype(step()), bool>) {
            if (step()) return true;
            qWarning("exit: %s failed", what);
            return false;
        } else {
            step();
            return true;
        }
    } catch (const platform::ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("exit: %s failed: %s", what, e.what());
        return false;
    }
}

// The steps that save, each remembered when it failed, for the next start to tell. A step the
// data files' rule refused did not fail: its file was named in the run already.
struct ExitSaves {
    platform::App& app;
    QList<ExitSave> failed;
    template <class Step> void run(ExitSave save, const char* what, Step&& step) {
        const auto outcome = core::saveOutcome(core::dataFiles(app), [&] { return runStep(what, step); });
        if (outcome == core::SaveOutcome::Failed) failed << save;
    }
    ~ExitSaves() { noteExitFailures(app, failed); }
};

bool normalState(const forms::VelmorineForm& v) {
    return !(v.widget()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

void keepWindowPosition(platform::App& app) {
    core::UserData& u = core::userData(app);
    u.GamenLeft = forms::Velmorine(app).Left();
    u.GamenHeight = forms::Velmorine(app).Top();
}

// The start count is counted at the end of each run. Its settings field is 16 bits wide: the
// count stops at the largest value it can hold rather than turning negative.
void countStart(platform::App& app) {
    qint16& count = core::userData(app).KidouCount;
    if (count < 32767) ++count;
}

void closeAllPlayers(platform::App& app) {
    const QString close = QStringLiteral("close");
    forms::Velmorine(app).MMControl1->command(close);
    media::closeThemes(app);
    auto& koe = app.form<forms::KoeForm>();
    for (size_t k = 1; k <= 24; ++k)
        koe.MMControl2[k]->command(close);
}

void removeTrayIcon(platform::App& app) { app.tray().remove(); }

// The chat window remembers whether it was open, and its unload saves its state and appends
// the day's log: true when both were written.
bool closeChatWindow(platform::App& app) {
    core::globals(app).ChatWindowOpen = app.form<forms::ChatMonitorForm>().widget()->isVisible() ? 1 : 0;
    app.unload<forms::ChatMonitorForm>();
    return chatbot::chatBotState(app).savedAtClose && !core::saveNotices(app).failing.contains(core::SavedData::DayLog);
}

void mSyuuryousuru_Click(platform::App& app) {
    {
        ExitSaves saves{app};
        saves.run(ExitSave::Schedule, "schedule book", [&] { return schedule::saveSkdlAtExit(app); });
        saves.run(ExitSave::Memo, "memo pad", [&] { return schedule::saveMemoAtExit(app); });
        runStep("window position", [&] { keepWindowPosition(app); });
        runStep("start count", [&] { countStart(app); });
        saves.run(ExitSave::Settings, "settings", [&] { return core::saveSettings(app); });
        runStep("tray icon", [&] { removeTrayIcon(app); });
        saves.run(ExitSave::ChatWindow, "chat window", [&] { return closeChatWindow(app); });
    }
    app.end();
}

} // namespace

void ZidouSyuuryou_Timer(platform::App& app) {
    forms::TalkForm& t = forms::Talk(app);
    if (t.ZidouSyuuryouCount == 0) media::PlaySyuuryouMusic(app);
    ++t.ZidouSyuuryouCount;
    const qint16 n = t.ZidouSyuuryouCount;
    if (n == 3 || n == 5 || n == 7) dialogue::SayounaraTalk(app);
    if (n == 9) {
        dialogue::stopAutomaticExit(app);
        t.SokuSyuuryou.setEnabled(true);
    }
}

void SokuSyuuryou_Timer(platform::App& app) {
    forms::TalkForm& t = forms::Talk(app);
    ++t.SokuSyuuryouCount;
    if (t.SokuSyuuryouCount != 2) return;
    t.SokuSyuuryouCount = 0;
    t.ZidouSyuuryou.setEnabled(false);
    runStep("tray icon", [&] { removeTrayIcon(app); });
    t.SokuSyuuryou.setEnabled(false);
    app.unload<forms::VelmorineForm>();
    // The main window's unload ends the program; should it already be gone, end here.
    app.end();
}

void velmorineUnload(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    {
        ExitSaves saves{app};
        runStep("launcher position", [&] { launcher::keepLauncherPosition(app); });
        saves.run(ExitSave::Launcher, "launcher file", [&] { return launcher::WriteLauncherData(app); });
        saves.run(ExitSave::Schedule, "schedule book", [&] { return schedule::saveSkdlAtExit(app); });
        saves.run(ExitSave::Memo, "memo pad", [&] { return schedule::saveMemoAtExit(app); });
        runStep("window position", [&] {
            if (normalState(v)) keepWindowPosition(app);
        });
        runStep("start count", [&] { countStart(app); });
        saves.run(ExitSave::Settings, "settings", [&] { return core::saveSettings(app); });
        saves.run(ExitSave::Notebook, "learning notebook",
                  [&] { return chatbot::SaveNotebook(app, chatbot::chatBotState(app).GakusyuText); });
        runStep("sound players", [&] { closeAllPlayers(app); });
        runStep("tray icon", [&] { removeTrayIcon(app); });
        saves.run(ExitSave::ChatWindow, "chat window", [&] { return closeChatWindow(app); });
    }
    app.end();
}

void endOnRequest(platform::App& app) {
    // Before her main window is made nothing was read that could be saved, and touching it
    // would make it.
    if (app.loaded<forms::VelmorineForm>()) app.unload<forms::VelmorineForm>();
    app.end();
}

void wireExits(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    v.menu(QStringLiteral("mSyuuryousuru")).onClick = [&app] { mSyuuryousuru_Click(app); };
}

} // namespace program
