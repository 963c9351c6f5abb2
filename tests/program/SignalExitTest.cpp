/*
 * Runs the built program as a child process in a temporary copy of its program folder, waits until
 * it has written its settings, then sends it SIGTERM, SIGHUP or SIGINT. It then checks that the
 * program exits normally with code 0 and has saved what its own exit saves. SetUp copies every
 * built file except .vlm and .txt data, so each run starts with no settings and no logs.
 * startAndWaitForHerSettings must come first, since the signal needs a live process id.
 */
#include "core/Settings.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The real program in a program folder of its own, ended by the desktop: it must leave what its
// own exit leaves.
class SignalExit : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QDir built(QStringLiteral(VELMORINE_PROGRAM_DIR));
        for (const QFileInfo& f : built.entryInfoList(QDir::Files)) {
            // Data files are skipped so the start count begins at 0 and the day's log is the only
            // .txt.
            if (f.suffix() == QStringLiteral("vlm") || f.suffix() == QStringLiteral("txt")) continue;
            ASSERT_TRUE(QFile::copy(f.filePath(), path(f.fileName())));
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run")));
        // Owner-only permissions for the folder later passed as XDG_RUNTIME_DIR.
        QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        // Kills a program that a failed test left running so the next case starts clean.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // Started, greeted, her settings written: her exit has a day to keep.
    bool startAndWaitForHerSettings() {
        QFileSystemWatcher watcher({dir.path()});
        QEventLoop loop;
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, &QEventLoop::quit);
        QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(path(QStringLiteral("velmorine")), {});
        if (!program.waitForStarted()) return false;
        // The watcher wakes the loop on each folder change or when the process ends. A program
        // that exits before writing User07.vlm returns false instead of leaving the loop waiting
        // forever.
        while (!QFile::exists(path(QStringLiteral("User07.vlm")))) {
            if (program.state() == QProcess::NotRunning) return false;
            loop.exec();
        }
        return true;
    }
    QString dailyLog() const {
        const QStringList logs = QDir(dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files);
        // Empty unless exactly one .txt exists, so a stray second log fails the checks.
        if (logs.size() != 1) return QString();
        QFile f(path(logs.front()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;
    QProcess program;
};

TEST_P(SignalExit, SavesWhatHerOwnExitSavesAndEnds) {
    ASSERT_TRUE(startAndWaitForHerSettings());
    core::UserData before;
    core::readUserData(dir.path() + QLatin1Char('/'), before);
    ASSERT_EQ(before.KidouCount, 0);
    // The start-up report's head is in the day's log already: no line waits for the exit.
    ASSERT_TRUE(dailyLog().contains(QStringLiteral("パラメーターを初期化中です・・・")));
    ASSERT_FALSE(QFile::exists(path(QStringLiteral("temporary.vlm"))));

    // GetParam is the signal under test, one of the three instantiated below.
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam()), 0);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    core::UserData after;
    core::readUserData(dir.path() + QLatin1Char('/'), after);
    EXPECT_EQ(after.KidouCount, 1); // the start is counted at the end of the run
    EXPECT_TRUE(dailyLog().contains(QStringLiteral("べるもりね・みるねちゃんは正常に起動しました・・・☆")));
    EXPECT_TRUE(dailyLog().endsWith(QStringLiteral("\r\n\r\n"))) << "the chat window's closing line";
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("temporary.vlm")))); // the learning notebook
}

INSTANTIATE_TEST_SUITE_P(TermHupInt, SignalExit, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

} // namespace
