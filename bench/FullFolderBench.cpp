// Her windows and answers over the full program folder of a user of a year (FullFolder.h):
// a typed sentence answered from the full dictionary, a turn of the launcher bar's page, and
// the memo pad, the schedule book and the log viewer opened. Targets in bench/README.md.
#include "BenchApp.h"
#include "FullFolder.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatSaves.h"
#include "chatbot/KaiwaLogForm.h"
#include "chatbot/TypedSentenceResponder.h"
#include "forms/ChatMonitorForm.h"
#include "launcher/LauncherForm.h"
#include "platform/SdlSound.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One folder for every case of a run: writing it takes a few seconds.
const bench::FullFolder& madeFolder() {
    static QTemporaryDir dir;
    static const bench::FullFolder made = bench::writeFullFolder(dir.path(), QDateTime::currentDateTime());
    return made;
}
const QString& fullFolder() {
    static const QString path = QFileInfo(madeFolder().dayLog).absolutePath();
    return path;
}

// A fresh copy of the folder's files for an App to start on, so that what one case saves
// never reaches the next.
struct StartedApp {
    QTemporaryDir dir;
    std::unique_ptr<bench::BenchApp> b;
    StartedApp() {
        const QDir from(fullFolder());
        for (const QFileInfo& fi : from.entryInfoList(QDir::Files))
            QFile::copy(fi.absoluteFilePath(), dir.filePath(fi.fileName()));
        b = std::make_unique<bench::BenchApp>(dir.path());
        b->start();
    }
    platform::App& app() { return *b->app; }
};

// A typed sentence answered from the dictionary: the search and the say door with her voice,
// as the chat window's delay ends (the delay itself, 1.4 s by design, not counted). Between
// answers the clock moves on until her face is still again (2,000 answers: some 50 minutes of
// her day, clear of the week's slots). Counters: `answered` (share of
// sentences answered from the dictionary) and `voiced` (share that played a voice).
void TypedSentenceFromFullDictionary(benchmark::State& state) {
    StartedApp s;
    platform::App& app = s.app();
    auto& chat = app.form<forms::ChatMonitorForm>();
    chatbot::ChatBotState& bot = chatbot::chatBotState(app);
    int n = 0, answered = 0, voiced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.b->advance(1500);
        if (chat.ListCount() > 900) chat.Henzi->clear();
        s.b->sound->clear();
        bot.DicFoundIndex = 0;
        // Keys from all over the dictionary, the taught records at its end among them.
        const int key = (n * 7919) % 50000;
        chat.TextInput->setText(QStringLiteral("ねえ、話題%1のことを聞いてもいいかな").arg(key));
        ++n;
        state.ResumeTiming();
        chatbot::RespondToTypedSentence(app);
        state.PauseTiming();
        answered += bot.DicFoundIndex > 0;
        voiced += !s.b->sound->played().isEmpty();
        state.ResumeTiming();
    }
    state.counters["answered"] = n ? double(answered) / n : 0;
    state.counters["voiced"] = n ? double(voiced) / n : 0;
}
BENCHMARK(TypedSentenceFromFullDictionary)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The first load of a voice file, apart: a fresh player opens and plays one of the user's
// registered voices through the real sound (SDL's dummy driver when no device is asked for).
void FirstLoadOfVoiceFile(benchmark::State& state) {
    qputenv("SDL_AUDIODRIVER", qgetenv("SDL_AUDIODRIVER").isEmpty() ? "dummy" : qgetenv("SDL_AUDIODRIVER"));
    platform::SdlSound sound;
    const QString file = fullFolder() + QStringLiteral("/media/voice01.wav");
    for (auto _ : state) {
        auto player = sound.createPlayer(QStringLiteral("Koe"));
        player->setFileName(file);
        player->command(QStringLiteral("open"));
        player->command(QStringLiteral("play"));
        state.PauseTiming();
        player->command(QStringLiteral("close"));
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstLoadOfVoiceFile)->Unit(benchmark::kMillisecond);

// One turn of the launcher bar's page: ten buttons take their entries' icons, painted.
void LauncherPageTurn(benchmark::State& state) {
    StartedApp s;
    platform::App& app = s.app();
    auto& bar = app.form<launcher::LauncherForm>();
    bar.Show();
    QApplication::processEvents();
    for (auto _ : state) {
        bar.Command2->click();
        bar.widget()->repaint();
    }
}
BENCHMARK(LauncherPageTurn)->Unit(benchmark::kMillisecond);

// A window opened as her tool bar opens it, until it has been painted; closed again between
// the measurements.
template <typename Window> void openWindow(benchmark::State& state) {
    StartedApp s;
    platform::App& app = s.app();
    for (auto _ : state) {
        auto& w = app.form<Window>();
        w.Show();
        w.widget()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        app.unload<Window>();
        s.b->advance(100);
        state.ResumeTiming();
    }
}

void OpenMemoPadOnLongPage(benchmark::State& state) { openWindow<schedule::MiruneMemoForm>(state); }
BENCHMARK(OpenMemoPadOnLongPage)->Unit(benchmark::kMillisecond);

void OpenScheduleBookOnFullWeek(benchmark::State& state) { openWindow<schedule::SkdlForm>(state); }
BENCHMARK(OpenScheduleBookOnFullWeek)->Unit(benchmark::kMillisecond);

void OpenLogViewerBesideLongLog(benchmark::State& state) { openWindow<chatbot::KaiwaLogForm>(state); }
BENCHMARK(OpenLogViewerBesideLongLog)->Unit(benchmark::kMillisecond);

// The log viewer's OK on the 5,000-line log of the day: its lines into the chat list, painted
// (today's own log, so nothing is appended to it again). The list is emptied between loads.
void LoadLongLogIntoChat(benchmark::State& state) {
    StartedApp s;
    platform::App& app = s.app();
    auto& chat = app.form<forms::ChatMonitorForm>();
    chat.Show();
    const QString log = QDir(app.programFolder()).filePath(QFileInfo(madeFolder().dayLog).fileName());
    int lines = 0;
    for (auto _ : state) {
        lines = chatbot::LoadLogIntoChat(app, chatbot::ReadSavedLog(log));
        chat.widget()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        chat.Henzi->clear();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}
BENCHMARK(LoadLongLogIntoChat)->Unit(benchmark::kMillisecond);

} // namespace
