#include "platform/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using platform::ShellResult;

namespace {

struct Launch {
    QString program;
    QStringList arguments;
    bool operator==(const Launch&) const = default;
};

// Nothing is really started: the launcher only writes down what would have been.
class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + u'/';
        QDir(root).mkdir(QStringLiteral("folder"));
        make(QStringLiteral("note.txt"), QFile::ReadOwner | QFile::WriteOwner);
        make(QStringLiteral("tool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void make(const QString& name, QFile::Permissions permissions) {
        QFile f(root + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(permissions);
    }

    QTemporaryDir dir;
    QString root;
    bool starts = true;
    std::vector<Launch> launched;
    platform::DesktopShell shell{dir.path() + u'/', [this](const QString& program, const QStringList& arguments) {
        launched.push_back({program, arguments});
        return starts;
    }};
};

TEST_F(Shell, OpenClassifiesTargets) {
    const QString opener = QStringLiteral("xdg-open");
    const QString winRoot = QString(root).replace(u'/', u'\\');
    const struct {
        QString target;
        bool starts;
        ShellResult result;
        std::vector<Launch> launched;
    } table[] = {
        {QStringLiteral("http://example.org/a?b=1&c=2"),
         true,
         ShellResult::Ok,
         {{opener, {QStringLiteral("http://example.org/a?b=1&c=2")}}}},
        {QStringLiteral("HTTPS://example.org/"),
         true,
         ShellResult::Ok,
         {{opener, {QStringLiteral("HTTPS://example.org/")}}}},
        {QStringLiteral("mailto:someone@example.org"),
         true,
         ShellResult::Ok,
         {{opener, {QStringLiteral("mailto:someone@example.org")}}}},
        {QStringLiteral("https://example.org/"),
         false,
         ShellResult::NoAssociation,
         {{opener, {QStringLiteral("https://example.org/")}}}},
        {root + QStringLiteral("note.txt"), true, ShellResult::Ok, {{opener, {root + QStringLiteral("note.txt")}}}},
        {winRoot + QStringLiteral("note.txt"), true, ShellResult::Ok, {{opener, {root + QStringLiteral("note.txt")}}}},
        {root + QStringLiteral("folder"), true, ShellResult::Ok, {{opener, {root + QStringLiteral("folder")}}}},
        {root + QStringLiteral("note.txt"),
         false,
         ShellResult::NoAssociation,
         {{opener, {root + QStringLiteral("note.txt")}}}},
        {root + QStringLiteral("tool"), true, ShellResult::Ok, {{root + QStringLiteral("tool"), {}}}},
        {root + QStringLiteral("missing.txt"), true, ShellResult::FileNotFound, {}},
        {winRoot + QStringLiteral("folder\\missing.txt"), true, ShellResult::FileNotFound, {}},
        {root + QStringLiteral("nowhere/missing.txt"), true, ShellResult::PathNotFound, {}},
        {QString(), true, ShellResult::FileNotFound, {}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.target.toStdString());
        launched.clear();
        starts = c.starts;
        EXPECT_EQ(shell.open(c.target), c.result);
        EXPECT_EQ(launched, c.launched);
    }
}

TEST_F(Shell, RunStartsOnlyExecutablePrograms) {
    const QStringList args{QStringLiteral("--flag"), QStringLiteral("two words"), QStringLiteral("; rm -rf ~")};
    const struct {
        QString program;
        bool starts;
        ShellResult result;
        bool launches;
    } table[] = {
        {root + QStringLiteral("tool"), true, ShellResult::Ok, true},
        {QString(root).replace(u'/', u'\\') + QStringLiteral("tool"), true, ShellResult::Ok, true},
        {root + QStringLiteral("tool"), false, ShellResult::Failed, true},
        {root + QStringLiteral("note.txt"), true, ShellResult::Failed, false},
        {root + QStringLiteral("folder"), true, ShellResult::Failed, false},
        {root + QStringLiteral("missing"), true, ShellResult::FileNotFound, false},
        {QStringLiteral("no-such-program-anywhere"), true, ShellResult::FileNotFound, false},
        {QString(), true, ShellResult::FileNotFound, false},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.program.toStdString());
        launched.clear();
        starts = c.starts;
        EXPECT_EQ(shell.run(c.program, args), c.result);
        const std::vector<Launch> none;
        const std::vector<Launch> tool{{root + QStringLiteral("tool"), args}};
        EXPECT_EQ(launched, c.launches ? tool : none);
    }
}

// A relative path is the program folder's, whatever folder the process runs in; what is neither
// an address nor a file or folder there is never handed on.
TEST_F(Shell, RelativePathsAreTheProgramFoldersAndStraysAreRefused) {
    QTemporaryDir elsewhere;
    QFile stray(elsewhere.filePath(QStringLiteral("stray.txt")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    QFile strayTool(elsewhere.filePath(QStringLiteral("tool")));
    ASSERT_TRUE(strayTool.open(QIODevice::WriteOnly));
    strayTool.write("#!/bin/sh\n");
    strayTool.close();
    strayTool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The way out of the program folder to the other one, as a data file could spell it.
    const QString out = QStringLiteral("../") + QFileInfo(elsewhere.path()).fileName() + u'/';
    const QString back = QStringLiteral("../") + QFileInfo(dir.path()).fileName() + u'/';
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString opener = QStringLiteral("xdg-open");
    const struct {
        QString target;
        ShellResult result;
        std::vector<Launch> launched;
    } table[] = {
        {QStringLiteral("note.txt"), ShellResult::Ok, {{opener, {root + QStringLiteral("note.txt")}}}},
        {QStringLiteral(".\\folder"), ShellResult::Ok, {{opener, {root + QStringLiteral("folder")}}}},
        {QStringLiteral("folder/../tool"), ShellResult::Ok, {{root + QStringLiteral("tool"), {}}}},
        {QStringLiteral("stray.txt"), ShellResult::FileNotFound, {}},
        {out + QStringLiteral("stray.txt"), ShellResult::PathNotFound, {}},
        {out + QStringLiteral("tool"), ShellResult::PathNotFound, {}},
        {QString(out).replace(u'/', u'\\') + QStringLiteral("tool"), ShellResult::PathNotFound, {}},
        {back + QStringLiteral("note.txt"), ShellResult::Ok, {{opener, {root + QStringLiteral("note.txt")}}}},
        {QStringLiteral("ftp://example.org/file"), ShellResult::PathNotFound, {}},
        {QStringLiteral("javascript:alert(1)"), ShellResult::FileNotFound, {}},
        {QStringLiteral("file:///etc/passwd"), ShellResult::PathNotFound, {}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.target.toStdString());
        launched.clear();
        EXPECT_EQ(shell.open(c.target), c.result);
        EXPECT_EQ(launched, c.launched);
    }
    launched.clear();
    EXPECT_EQ(shell.run(QStringLiteral("tool"), {}), ShellResult::Ok);
    EXPECT_EQ(shell.run(QStringLiteral("./stray.txt"), {}), ShellResult::FileNotFound);
    EXPECT_EQ(shell.run(out + QStringLiteral("tool"), {}), ShellResult::PathNotFound);
    EXPECT_EQ(launched, (std::vector<Launch>{{root + QStringLiteral("tool"), {}}}));
    QDir::setCurrent(before);
}

TEST_F(Shell, RunFindsAProgramNamedWithoutAFolderOnThePath) {
    ASSERT_EQ(shell.run(QStringLiteral("sh"), {QStringLiteral("-c")}), ShellResult::Ok);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_TRUE(QFileInfo(launched[0].program).isAbsolute());
    EXPECT_TRUE(launched[0].program.endsWith(QStringLiteral("/sh")));
    EXPECT_EQ(launched[0].arguments, QStringList{QStringLiteral("-c")});
}

} // namespace
