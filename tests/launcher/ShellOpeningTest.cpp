/*
 * Tests how targets reach the shell and how shell results become lines. The table test pins the
 * bracketed and the plain line for each result listed, with Ok giving an empty line. The fixture
 * tests pass targets through openThroughShell on the app's shell, and through a
 * platform::DesktopShell built on the program folder. That shell's start function only records
 * what it would launch and reports it as launched.
 */
#include "TestApp.h"

#include "launcher/ShellOpening.h"
#include "platform/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using launcher::ResultForm;
using platform::ShellResult;

// Every result our shell gives has its line, in both forms; success has none.
TEST(ShellResultLines, EveryResultInBothForms) {
    struct Case {
        ShellResult result;
        const char16_t* bracketed;
        const char16_t* plain;
    };
    const Case cases[] = {
        {ShellResult::Ok, u"", u""},
        {ShellResult::FileNotFound, u"＜ファイルが見つかりません＞", u"ファイルが見つかりません。"},
        {ShellResult::PathNotFound, u"＜パスが見つかりません＞", u"パスが見つかりません。"},
        {ShellResult::OutOfResources, u"＜メモリまたはリソースが足りません＞", u"メモリまたはリソースが足りません。"},
        {ShellResult::AccessDenied, u"＜アクセスは拒否されました＞", u"アクセスは拒否されました。"},
        {ShellResult::BadFormat, u"＜不正な形式の実行ファイルです＞", u"不正な形式の実行ファイルです。"},
        {ShellResult::AssociationIncomplete, u"＜関連付けが不完全です＞", u"関連付けが不完全です。"},
        {ShellResult::NoAssociation, u"＜関連付けが指定されていません＞", u"関連付けが指定されていません。"},
        {ShellResult::Failed, u"＜ファイルを開けません＞", u"ファイルを開けません。"},
    };
    for (const Case& c : cases) {
        // Traced as its integer so a failing row shows which result it was.
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_EQ(launcher::shellResultLine(c.result, ResultForm::Bracketed), QString::fromUtf16(c.bracketed));
        EXPECT_EQ(launcher::shellResultLine(c.result, ResultForm::Plain), QString::fromUtf16(c.plain));
    }
}

class ShellOpening : public TestApp {};

// The target goes to the shell as it is given; the desktop's shell opens a bare file name from
// the program folder and paths and links as they are.
TEST_F(ShellOpening, ABareNameIsOpenedFromTheProgramFolder) {
    // A folder outside the program folder, giving a truly absolute path.
    QTemporaryDir elsewhere;
    const QString absolute = elsewhere.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("docs")));
    for (const QString& f : {file(QStringLiteral("docs/a.txt")), absolute}) {
        QFile made(f);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // Each pair is a target and what the desktop shell starts for it: bare and relative names are
    // joined to folder(), which ends in a slash; absolute paths, mailto and https links pass
    // unchanged.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ReadMe110.htm"), folder() + QStringLiteral("ReadMe110.htm")},
        {QStringLiteral("docs/a.txt"), folder() + QStringLiteral("docs/a.txt")},
        {absolute, absolute},
        {QStringLiteral("mailto:torute@example.org"), QStringLiteral("mailto:torute@example.org")},
        {QStringLiteral("https://example.org/"), QStringLiteral("https://example.org/")},
    };
    std::vector<QString> started;
    // The second constructor argument replaces launching; the other two are left empty.
    platform::DesktopShell desktop(
        folder(),
        [&](const platform::DesktopShell::Start& s, std::function<void(int)>) {
            // Keeps only the first argument, the path or link that would be opened.
            started.push_back(s.arguments.value(0));
            return platform::DesktopShell::Launched{};
        },
        {}, platform::DesktopPlaces{});
    for (const auto& [target, opened] : cases) {
        SCOPED_TRACE(target.toStdString());
        // Cleared per case, so each check sees just this target's call.
        shell->opened.clear();
        // An empty returned line means the open succeeded.
        EXPECT_TRUE(launcher::openThroughShell(app(), target, ResultForm::Bracketed).isEmpty());
        EXPECT_EQ(shell->opened, std::vector<QString>{target});
        started.clear();
        EXPECT_EQ(desktop.open(target), ShellResult::Ok);
        EXPECT_EQ(started, std::vector<QString>{opened});
    }
    // A failing result comes back as its line in the form asked for, here the plain one.
    shell->result = ShellResult::NoAssociation;
    EXPECT_EQ(launcher::openThroughShell(app(), QStringLiteral("mailto:x@example.org"), ResultForm::Plain),
              QStringLiteral("関連付けが指定されていません。"));
}

// The desktop's own shell on the program folder: the manual opens while it is there and is
// reported missing once it is gone, without anything being started.
TEST_F(ShellOpening, AMissingManualIsAFileNotFound) {
    std::vector<QStringList> started;
    platform::DesktopShell desktop(
        folder(),
        [&](const platform::DesktopShell::Start& s, std::function<void(int)>) {
            // Records the program together with its arguments, so the count shows whether anything
            // was started.
            started.push_back(QStringList{s.program} + s.arguments);
            return platform::DesktopShell::Launched{};
        },
        {}, platform::DesktopPlaces{});
    const QString manual = folder() + QString::fromUtf16(launcher::ManualPage);
    ASSERT_TRUE(QFile::exists(manual));
    EXPECT_EQ(launcher::shellResultLine(desktop.open(manual), ResultForm::Bracketed), QString());
    // The manual is there: one start.
    EXPECT_EQ(started.size(), 1u);
    ASSERT_TRUE(QFile::remove(manual));
    EXPECT_EQ(launcher::shellResultLine(desktop.open(manual), ResultForm::Bracketed),
              QStringLiteral("＜ファイルが見つかりません＞"));
    // Once the file is gone, FileNotFound is reported and the count stays at one.
    EXPECT_EQ(started.size(), 1u);
}

} // namespace
