// The one checked way to read and write a file, against what a full disk, a kill and odd things
// in the program folder do. Failures come through the seam, never from permissions: the tests
// run as root in CI.
#include "platform/DataFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::ReadStatus;
using platform::SaveStep;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The folder's entries, to see that a failed save left no copy behind.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A seam that fails one step with a full disk.
platform::FileSeam diskFullAt(SaveStep failing) {
    return {[failing](SaveStep step, const QString&) { return step == failing ? ENOSPC : 0; }, {}};
}

// More than the writer's buffer: the bytes cross both a write and the final flush.
const QByteArray Large = QByteArray(100000, 'x') + "\r\n";

class FullDisk : public ::testing::TestWithParam<SaveStep> {};

TEST_P(FullDisk, KeepsTheOldFileWholeAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("User07.vlm"));
    put(path, "old\r\n");
    const platform::ScopedFileSeam seam(diskFullAt(GetParam()));
    EXPECT_FALSE(platform::writeFile(path, Large));
    EXPECT_EQ(bytesOf(path), "old\r\n");
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("User07.vlm")});
}

TEST_P(FullDisk, AnAppendIsCutBackToWhatTheFileHeld) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DicTemp.vlm"));
    put(path, "old\r\n");
    const platform::ScopedFileSeam seam(diskFullAt(GetParam()));
    const bool appended = platform::appendFile(path, Large);
    // An append has no rename: it stands once synced.
    if (GetParam() == SaveStep::Rename) {
        EXPECT_TRUE(appended);
        return;
    }
    EXPECT_FALSE(appended);
    EXPECT_EQ(bytesOf(path), "old\r\n");
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("DicTemp.vlm")});
}

INSTANTIATE_TEST_SUITE_P(Steps, FullDisk,
                         ::testing::Values(SaveStep::Open, SaveStep::Write, SaveStep::Flush, SaveStep::Sync,
                                           SaveStep::Rename));

TEST(DataFile, AFailedAppendToANewFileLeavesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const platform::ScopedFileSeam seam(diskFullAt(SaveStep::Flush));
    EXPECT_FALSE(platform::appendFile(path, "line\r\n"));
    EXPECT_TRUE(entries(dir).isEmpty());
}

TEST(DataFile, AFailedAppendToAnEmptyFileOfBeforeKeepsIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    put(path, "");
    const platform::ScopedFileSeam seam(diskFullAt(SaveStep::Flush));
    EXPECT_FALSE(platform::appendFile(path, "line\r\n"));
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("log.txt")});
}

TEST(DataFile, WrittenWholeAndAppended) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vlm"));
    ASSERT_TRUE(platform::writeFile(path, Large));
    EXPECT_EQ(bytesOf(path), Large);
    ASSERT_TRUE(platform::appendFile(path, "more\r\n"));
    EXPECT_EQ(bytesOf(path), Large + "more\r\n");
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("a.vlm")});
}

// ---- what is not a file ----

enum class Odd { Fifo, DevZero, Folder, Socket };

// Puts the odd thing at the path; false when this machine cannot make it.
bool makeOdd(Odd odd, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    switch (odd) {
    case Odd::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Odd::DevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Odd::Folder:
        return QDir().mkdir(path);
    case Odd::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (native.size() >= qsizetype(sizeof addr.sun_path)) return false;
        std::copy(native.begin(), native.end(), addr.sun_path);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return bound;
    }
    }
    return false;
}

class NotAFile : public ::testing::TestWithParam<Odd> {};

// Read at once, never waited on nor read for ever; never replaced, whether whole or appended.
TEST_P(NotAFile, IsUnreadableAndNeverReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s"));
    ASSERT_TRUE(makeOdd(GetParam(), path));
    QByteArray bytes;
    EXPECT_EQ(platform::readFile(path, 1 << 20, bytes), ReadStatus::NotAFile);
    EXPECT_TRUE(platform::notAFile(path));
    EXPECT_FALSE(platform::writeFile(path, "x"));
    EXPECT_FALSE(platform::appendFile(path, "x"));
    EXPECT_TRUE(platform::notAFile(path));
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("s")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile, ::testing::Values(Odd::Fifo, Odd::DevZero, Odd::Folder, Odd::Socket));

// A link that loops or whose file is gone is there all the same: unreadable, and never replaced
// by a file of ours.
TEST(DataFile, ALinkThatLeadsNowhereIsUnreadableAndStays) {
    for (const char* to : {"s", "gone"}) {
        SCOPED_TRACE(to);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s"));
        ASSERT_EQ(::symlink(to, QFile::encodeName(path).constData()), 0);
        QByteArray bytes;
        EXPECT_EQ(platform::readFile(path, 1 << 20, bytes), ReadStatus::Failed);
        EXPECT_TRUE(platform::linkLeadsNowhere(path));
        EXPECT_FALSE(platform::writeFile(path, "x"));
        EXPECT_FALSE(platform::appendFile(path, "x"));
        EXPECT_FALSE(platform::saveFileSet({{path, "x"}}));
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), dir.filePath(QString::fromLatin1(to)));
        EXPECT_EQ(entries(dir), QStringList{QStringLiteral("s")});
    }
}

// A link to a file is saved through, whole, appended or as one of a set: the link stays and
// the file it leads to takes the bytes, its copies made beside it.
TEST(DataFile, ALinkToAFileIsSavedThrough) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    const QString a = dir.filePath(QStringLiteral("a.vlm")), b = dir.filePath(QStringLiteral("b.vlm"));
    const QString keptA = dir.filePath(QStringLiteral("kept/a.vlm")), keptB = dir.filePath(QStringLiteral("kept/b.vlm"));
    put(keptA, "old a");
    put(keptB, "old b");
    ASSERT_TRUE(QFile::link(keptA, a));
    ASSERT_TRUE(QFile::link(keptB, b));
    EXPECT_TRUE(platform::writeFile(a, "whole a"));
    EXPECT_TRUE(platform::appendFile(a, " more"));
    EXPECT_EQ(bytesOf(keptA), "whole a more");
    EXPECT_TRUE(platform::saveFileSet({{a, "set a"}, {b, "set b"}}));
    EXPECT_EQ(bytesOf(keptA), "set a");
    EXPECT_EQ(bytesOf(keptB), "set b");
    EXPECT_TRUE(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
    EXPECT_EQ(entries(dir), (QStringList{"a.vlm", "b.vlm", "kept"}));
    // A kill after the first rename of a set leaves the second copy beside its file: the next
    // start renames it there, not over the link.
    put(platform::fileSetCopyPath(keptB), "killed b");
    EXPECT_EQ(platform::finishFileSet({a, b}), platform::SetRepair::RolledForward);
    EXPECT_EQ(bytesOf(keptB), "killed b");
    EXPECT_TRUE(QFileInfo(b).isSymLink());
}

// The bytes kept under a new name stay as they were whatever happens to the file after, and a
// name already taken is never written over.
TEST(DataFile, KeptBytesStayApartAndNeverReplaceAName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DicTemp.vlm")), kept = path + QStringLiteral(".bad");
    put(path, "as it was\r\n");
    ASSERT_TRUE(platform::keepBytesAs(path, kept));
    EXPECT_TRUE(platform::appendFile(path, "appended\r\n"));
    EXPECT_EQ(bytesOf(kept), "as it was\r\n");
    EXPECT_FALSE(platform::keepBytesAs(path, kept));
    EXPECT_EQ(bytesOf(kept), "as it was\r\n");
    EXPECT_EQ(entries(dir), (QStringList{"DicTemp.vlm", "DicTemp.vlm.bad"}));
}

TEST(DataFile, AFileOneByteOverItsLimitIsUnreadable) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    put(path, QByteArray(1000, 'a'));
    QByteArray bytes;
    EXPECT_EQ(platform::readFile(path, 1000, bytes), ReadStatus::Read);
    EXPECT_EQ(bytes.size(), 1000);
    EXPECT_EQ(platform::readFile(path, 999, bytes), ReadStatus::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(platform::readFile(dir.filePath(QStringLiteral("none")), 1000, bytes), ReadStatus::Missing);
}

// ---- a save across files, killed at every step ----

// Runs the save in a child that the seam stops before its n-th step, as a kill would; true when
// the save ran to its end without being stopped.
bool saveKilledAt(int n, const std::vector<platform::FileInSet>& files) {
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        const platform::ScopedFileSeam seam({{}, [&](SaveStep, const QString&) {
                                                 if (++steps == n) ::_exit(3);
                                             }});
        ::_exit(platform::saveFileSet(files) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1) << "the save failed at step " << n;
    return WEXITSTATUS(status) == 0;
}

TEST(FileSet, AKillAtAnyStepLeavesTheOldSetOrTheNew) {
    QTemporaryDir dir;
    const QStringList paths{dir.filePath(QStringLiteral("a.vlm")), dir.filePath(QStringLiteral("b.vlm")),
                            dir.filePath(QStringLiteral("c.vlm"))};
    const std::vector<platform::FileInSet> next{{paths[0], Large + "new a"}, {paths[1], "new b"}, {paths[2], "new c"}};
    bool sawOld = false, sawNew = false;
    for (int n = 1;; ++n) {
        for (int k = 0; k < 3; ++k)
            put(paths[k], "old " + QByteArray(1, char('a' + k)));
        const bool finished = saveKilledAt(n, next);
        platform::finishFileSet(paths);
        const QList<QByteArray> after{bytesOf(paths[0]), bytesOf(paths[1]), bytesOf(paths[2])};
        const bool old = after == QList<QByteArray>{"old a", "old b", "old c"};
        const bool whole = after == QList<QByteArray>{Large + "new a", "new b", "new c"};
        EXPECT_TRUE(old || whole) << "killed before step " << n << ": " << after[1].constData() << "|"
                                  << after[2].constData();
        EXPECT_EQ(entries(dir), (QStringList{"a.vlm", "b.vlm", "c.vlm"})) << n;
        sawOld |= old;
        sawNew |= whole;
        if (finished) break;
        ASSERT_LT(n, 100);
    }
    EXPECT_TRUE(sawOld && sawNew);
}

TEST(FileSet, AFailedCopyLeavesTheOldSet) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.vlm")), b = dir.filePath(QStringLiteral("b.vlm"));
    put(a, "old a");
    put(b, "old b");
    const platform::ScopedFileSeam seam(
        {[&](SaveStep step, const QString& path) { return step == SaveStep::Sync && path == b ? EIO : 0; }, {}});
    EXPECT_FALSE(platform::saveFileSet({{a, "new a"}, {b, "new b"}}));
    EXPECT_EQ(bytesOf(a), "old a");
    EXPECT_EQ(bytesOf(b), "old b");
    EXPECT_EQ(entries(dir), (QStringList{"a.vlm", "b.vlm"}));
}

} // namespace
