// The kill run's switch: the program stopped dead at the named step of a file's named save, and
// the side log that says which save was under way. A kill is real here: the saves run in a
// child that the switch kills with SIGKILL.
#include "program/KillSwitch.h"
#include "core/SaveLeftovers.h"
#include "core/TextFile.h"
#include "platform/DataFile.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::SaveStep;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray sha(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

TEST(KillPoint, ReadsFileStepAndCountAndRefusesTheRest) {
    const auto k = program::parseKillPoint(QStringLiteral("sch.vlm:rename:2"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->file, QStringLiteral("sch.vlm"));
    EXPECT_EQ(k->step, SaveStep::Rename);
    EXPECT_EQ(k->count, 2);
    // A name with a colon of its own keeps it.
    EXPECT_EQ(program::parseKillPoint(QStringLiteral("a:b.txt:flush:1"))->file, QStringLiteral("a:b.txt"));
    for (const char* bad :
         {"", "sch.vlm", "sch.vlm:rename", "sch.vlm:rename:0", "sch.vlm:move:1", ":open:1", "sch.vlm:open:x"})
        EXPECT_FALSE(program::parseKillPoint(QString::fromLatin1(bad))) << bad;
}

// Two saves of the file in a child killed at `step` of the second; what it left, and its log.
struct Killed {
    int signal = 0;
    QByteArray file;
    QStringList log;
};

class KillSwitchTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    Killed killSecondSave(const QString& name, const char* step, bool append, const QByteArray& first,
                          const QByteArray& second) {
        const QString log = path(QStringLiteral("saves.log"));
        QFile::remove(log);
        const pid_t child = ::fork();
        if (child == 0) {
            program::KillSwitch kill(program::parseKillPoint(name + u':' + QLatin1String(step) + QStringLiteral(":2")),
                                     log, [] { ::raise(SIGKILL); });
            for (const QByteArray& b : {first, second})
                if (append)
                    platform::appendFile(path(name), b);
                else
                    core::writeFileAtomically(path(name), b);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        Killed k;
        k.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        k.file = bytesOf(path(name));
        k.log = QString::fromUtf8(bytesOf(log)).split(u'\n', Qt::SkipEmptyParts);
        return k;
    }
    QTemporaryDir dir;
};

TEST_F(KillSwitchTest, AKillAtEachStepOfARewriteLeavesTheLastSaveAndTheNextStartNoCopy) {
    const QByteArray first = "1,2\r\n", second = "3,4\r\n";
    const QString file = path(QStringLiteral("Appre.vlm"));
    for (const char* step : {"open", "flush", "sync", "rename"}) {
        SCOPED_TRACE(step);
        QFile::remove(file);
        const Killed k = killSecondSave(QStringLiteral("Appre.vlm"), step, false, first, second);
        EXPECT_EQ(k.signal, SIGKILL);
        EXPECT_EQ(k.file, first);
        ASSERT_GE(k.log.size(), 3);
        EXPECT_EQ(k.log[0], QStringLiteral("save %1 5 %2").arg(QLatin1String(sha(first)), file));
        EXPECT_EQ(k.log[1], QStringLiteral("done ") + file);
        // The save in flight is told before its rename, never before its copy is whole.
        if (std::string_view(step) == "rename") {
            EXPECT_EQ(k.log[2], QStringLiteral("save %1 5 %2").arg(QLatin1String(sha(second)), file));
        }
        EXPECT_EQ(k.log.back(), QStringLiteral("kill %1 %2").arg(QLatin1String(step), file));
        core::tidySaveLeftovers(dir.path());
        EXPECT_EQ(bytesOf(file), first);
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("Appre.vlm.*")}, QDir::Files), QStringList());
    }
}

TEST_F(KillSwitchTest, AKillInsideAnAppendKeepsTheAppendsBeforeIt) {
    const QByteArray first = "one\r\n", second = "two\r\n";
    const QString file = path(QStringLiteral("DicTemp.vlm"));
    for (const char* step : {"open", "flush", "sync"}) {
        SCOPED_TRACE(step);
        QFile::remove(file);
        const Killed k = killSecondSave(QStringLiteral("DicTemp.vlm"), step, true, first, second);
        EXPECT_EQ(k.signal, SIGKILL);
        EXPECT_TRUE(k.file.startsWith(first));
        ASSERT_GE(k.log.size(), 3);
        EXPECT_EQ(k.log[0], QStringLiteral("append %1 5 0 %2").arg(QLatin1String(sha(first)), file));
        EXPECT_EQ(k.log[1], QStringLiteral("done ") + file);
        if (std::string_view(step) != "open") {
            EXPECT_EQ(k.log[2], QStringLiteral("append %1 5 5 %2").arg(QLatin1String(sha(second)), file));
        }
    }
}

TEST_F(KillSwitchTest, WithoutAKillPointOnlyTheLogIsKept) {
    const QString log = path(QStringLiteral("saves.log"));
    {
        program::KillSwitch kill(std::nullopt, log, [] { FAIL() << "killed"; });
        ASSERT_TRUE(core::writeFileAtomically(path(QStringLiteral("Appre.vlm")), "x\r\n"));
        ASSERT_TRUE(platform::saveFileSet(
            {{path(QStringLiteral("sch.vlm")), "a\r\n"}, {path(QStringLiteral("schtime.vlm")), "b\r\n"}}));
    }
    // The set's saves are both told before either rename, and both stand after.
    const QStringList lines = QString::fromUtf8(bytesOf(log)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("save ")) && lines[2].endsWith(QStringLiteral("/sch.vlm")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("save ")) && lines[3].endsWith(QStringLiteral("/schtime.vlm")));
    EXPECT_EQ(lines[4], QStringLiteral("done ") + path(QStringLiteral("sch.vlm")));
    EXPECT_EQ(lines[5], QStringLiteral("done ") + path(QStringLiteral("schtime.vlm")));
    // Gone with the switch: a later save is told to no one.
    ASSERT_TRUE(core::writeFileAtomically(path(QStringLiteral("Appre.vlm")), "y\r\n"));
    EXPECT_EQ(QString::fromUtf8(bytesOf(log)).count(u'\n'), 6);
}

} // namespace
