/*
 * Tests DesktopShell's open, run and execute without starting anything: the fixture gives it a
 * launcher that records each requested start and answers as the test sets it, and a folder-showing
 * hook that accepts only when the test says so. SetUp builds a temporary program folder holding a
 * subfolder, a plain note and an executable tool, and most tests compare a table of targets
 * against the ShellResult and recorded starts they expect. The recording vectors are shared by
 * every row, so each loop clears the one it checks first. One test builds a real shell to see the
 * system's own answer, and one builds shells over hand-written association files.
 */
#include "ElfFiles.h"

#include "platform/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

#include <functional>
#include <vector>

using platform::ShellResult;

namespace {

// One recorded start, program and argument list; the defaulted equality lets whole vectors of them
// be compared in a single EXPECT_EQ.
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
        // root keeps a trailing slash, as the program folder handed to the shell does, so root +
        // name spells exactly the paths the shell reports.
        root = dir.path() + u'/';
        QDir(root).mkdir(QStringLiteral("folder"));
        make(QStringLiteral("note.txt"), QFile::ReadOwner | QFile::WriteOwner);
        make(QStringLiteral("tool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Writes a shebang line so that, given the execute bit, the file is a script; permissions are
    // set after closing, so the write itself is not refused.
    void make(const QString& name, QFile::Permissions permissions) {
        QFile f(root + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(permissions);
    }

    QTemporaryDir dir;
    QString root;
    // Whether the fake launcher reports success (0) or startError for every start until changed.
    bool starts = true;
    int startError = -1; // what a start that fails is refused with
    std::vector<Launch> launched;
    // Whole Start records, working folder included, for the tests that check more than program and
    // arguments.
    std::vector<platform::DesktopShell::Start> starts_;
    std::vector<std::function<void(int)>> watched; // xdg-open's exit, still to come
    // Filled only while fileManager is true, since the hook records a folder only when it takes
    // it.
    std::vector<QString> shownFolders;
    // Whether the folder-showing hook accepts; false makes it refuse, so the shell has to fall
    // back.
    bool fileManager = false;
    // Declared after every field its lambdas touch, so those fields already exist when it is
    // built.
    platform::DesktopShell shell{dir.path() + u'/',
                                 [this](const platform::DesktopShell::Start& s, std::function<void(int)> exited) {
                                     launched.push_back({s.program, s.arguments});
                                     starts_.push_back(s);
                                     // An exit callback is kept only when the shell passes one,
                                     // for a test to fire later with xdg-open's exit code.
                                     if (exited) watched.push_back(std::move(exited));
                                     return platform::DesktopShell::Launched{starts ? 0 : startError};
                                 },
                                 [this](const QString& folder) {
                                     if (fileManager) shownFolders.push_back(folder);
                                     return fileManager;
                                 },
                                 // No association of this machine's decides what the table expects.
                                 platform::DesktopPlaces{}};
};

TEST_F(Shell, OpenClassifiesTargets) {
    const QString opener = QStringLiteral("xdg-open");
    // The same program folder with backslashes; the rows show such paths reach xdg-open rewritten
    // to the forward-slash form.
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
    // Rows share the fixture, so the record is cleared and the launcher's answer set anew for
    // each. The table's rows: addresses go to xdg-open unchanged whatever the scheme's case, a
    // refused start still leaves its record but gives NoAssociation, the executable tool starts
    // itself with no arguments, and a missing file gives FileNotFound in a folder that exists and
    // PathNotFound in one that does not.
    for (const auto& c : table) {
        SCOPED_TRACE(c.target.toStdString());
        launched.clear();
        starts = c.starts;
        EXPECT_EQ(shell.open(c.target), c.result);
        EXPECT_EQ(launched, c.launched);
    }
}

TEST_F(Shell, RunStartsOnlyExecutablePrograms) {
    // Arguments with a space and shell characters: the expected record holds them as the same
    // list, untouched.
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
        {root + QStringLiteral("note.txt"), true, ShellResult::AccessDenied, false},
        {root + QStringLiteral("folder"), true, ShellResult::Failed, false},
        {root + QStringLiteral("missing"), true, ShellResult::FileNotFound, false},
        {QStringLiteral("no-such-program-anywhere"), true, ShellResult::FileNotFound, false},
        {QString(), true, ShellResult::FileNotFound, false},
    };
    // A refused start of the tool is Failed yet recorded; a non-executable file is AccessDenied
    // and a folder Failed, neither recorded; a bare name that no folder on the path holds is
    // FileNotFound.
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
    // A second folder, outside the program folder, holding files that must never be reached.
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
    // Leaves the program folder and comes straight back into it, so targets under it stay inside.
    const QString back = QStringLiteral("../") + QFileInfo(dir.path()).fileName() + u'/';
    // Links inside the folder: where they lead is what counts, not their names.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("tool")), root + QStringLiteral("outlink")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), root + QStringLiteral("outfolder")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("tool"), root + QStringLiteral("inlink")));
    const QString before = QDir::currentPath();
    // The process now runs in the other folder, so a target resolved against the process's folder
    // would find stray.txt there; its row expects FileNotFound instead.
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
        {QStringLiteral("outlink"), ShellResult::PathNotFound, {}},
        {QStringLiteral("outfolder/stray.txt"), ShellResult::PathNotFound, {}},
        {QStringLiteral("inlink"), ShellResult::Ok, {{root + QStringLiteral("inlink"), {}}}},
    };
    // ftp and file addresses count as paths not found, a javascript one as a file not found;
    // inlink is started under its own name in the program folder, not its target's.
    for (const auto& c : table) {
        SCOPED_TRACE(c.target.toStdString());
        launched.clear();
        EXPECT_EQ(shell.open(c.target), c.result);
        EXPECT_EQ(launched, c.launched);
    }
    // Only the first run starts anything, so a single record is expected after all five.
    launched.clear();
    EXPECT_EQ(shell.run(QStringLiteral("tool"), {}), ShellResult::Ok);
    EXPECT_EQ(shell.run(QStringLiteral("./stray.txt"), {}), ShellResult::FileNotFound);
    EXPECT_EQ(shell.run(out + QStringLiteral("tool"), {}), ShellResult::PathNotFound);
    EXPECT_EQ(shell.run(QStringLiteral("outlink"), {}), ShellResult::PathNotFound);
    EXPECT_EQ(shell.run(QStringLiteral("outfolder/tool"), {}), ShellResult::PathNotFound);
    EXPECT_EQ(launched, (std::vector<Launch>{{root + QStringLiteral("tool"), {}}}));
    QDir::setCurrent(before);
}

TEST_F(Shell, RunFindsAProgramNamedWithoutAFolderOnThePath) {
    // A name without a folder is looked up on the path: the record holds an absolute program
    // ending in "/sh" with the arguments unchanged.
    ASSERT_EQ(shell.run(QStringLiteral("sh"), {QStringLiteral("-c")}), ShellResult::Ok);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_TRUE(QFileInfo(launched[0].program).isAbsolute());
    EXPECT_TRUE(launched[0].program.endsWith(QStringLiteral("/sh")));
    EXPECT_EQ(launched[0].arguments, QStringList{QStringLiteral("-c")});
}

// The program-or-document decision: only an executable that is a program runs itself; every other
// file, the executable bit or not (a stick's files all have it), opens in the user's application.
TEST_F(Shell, OnlyAnExecutableProgramIsStartedEverythingElseIsOpened) {
    // make creates the file with the execute bit; reopening it write-only truncates it, so the ELF
    // bytes replace the shebang while the permissions stay.
    const auto elf = [&](const char* name, ElfKind kind) {
        make(QString::fromLatin1(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(root + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(elfFile(kind));
    };
    elf("elf", ElfKind::DynamicProgram);
    elf("static", ElfKind::Executable);
    elf("libthing.so", ElfKind::SharedLibrary);
    make(QStringLiteral("script.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Executable like a script, but rewritten to hold only text.
    make(QStringLiteral("letter.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QFile f(root + QStringLiteral("letter.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Dear friend,\n");
    }
    // No permissions at all, not even for the owner to read.
    make(QStringLiteral("secret.txt"), {});
    const QString opener = QStringLiteral("xdg-open");
    // Passed as the working folder; each expected Start carries it, the opener's included.
    const QString work = root + QStringLiteral("folder");
    const QStringList args{QStringLiteral("a b"), QStringLiteral("$(x)")};
    const struct {
        const char* name;
        QString target;
        ShellResult result;
        std::vector<platform::DesktopShell::Start> started;
        bool rootReads; // root reads every file: the no-permission row holds for a user only
    } table[] = {
        {"ELF binary", root + QStringLiteral("elf"), ShellResult::Ok, {{root + QStringLiteral("elf"), args, work}}},
        {"static program", root + QStringLiteral("static"), ShellResult::Ok, {{root + QStringLiteral("static"), args, work}}},
        {"shared library", root + QStringLiteral("libthing.so"), ShellResult::BadFormat, {}},
        {"script", root + QStringLiteral("script.sh"), ShellResult::Ok, {{root + QStringLiteral("script.sh"), args, work}}},
        {"executable text", root + QStringLiteral("letter.txt"), ShellResult::Ok, {{opener, {root + QStringLiteral("letter.txt")}, work}}},
        {"plain file", root + QStringLiteral("note.txt"), ShellResult::Ok, {{opener, {root + QStringLiteral("note.txt")}, work}}},
        {"folder", root + QStringLiteral("folder"), ShellResult::Ok, {{opener, {root + QStringLiteral("folder")}, work}}},
        {"missing file", root + QStringLiteral("gone.txt"), ShellResult::FileNotFound, {}},
        {"no permission", root + QStringLiteral("secret.txt"), ShellResult::AccessDenied, {}, false},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // The no-permission row is skipped for an effective user id of 0.
        if (!c.rootReads && ::geteuid() == 0) continue;
        starts_.clear();
        // Programs receive args; opened files and folders are handed to xdg-open with the target
        // as its only argument, so args are dropped. A shared library is BadFormat and starts
        // nothing.
        EXPECT_EQ(shell.execute({platform::ShellVerb::Open, c.target, args, work}), c.result);
        EXPECT_EQ(starts_, c.started);
    }
    // run() starts programs only: an executable that is none cannot run.
    EXPECT_EQ(shell.run(root + QStringLiteral("letter.txt"), {}), ShellResult::BadFormat);
    EXPECT_EQ(shell.run(root + QStringLiteral("libthing.so"), {}), ShellResult::BadFormat);
}

// Without a working folder of its own an opening works in the program folder.
TEST_F(Shell, TheWorkingFolderIsTheCallersElseTheProgramFolder) {
    // No working folder given: the start's folder is the program folder, root with its trailing
    // slash.
    EXPECT_EQ(shell.execute({platform::ShellVerb::Open, QStringLiteral("https://example.org/"), {}, {}}), ShellResult::Ok);
    // A relative working folder is resolved against the program folder, as the relative target is.
    EXPECT_EQ(shell.execute({platform::ShellVerb::Open, QStringLiteral("note.txt"), {}, QStringLiteral("folder")}),
              ShellResult::Ok);
    ASSERT_EQ(starts_.size(), 2u);
    EXPECT_EQ(starts_[0].folder, root);
    EXPECT_EQ(starts_[1].folder, root + QStringLiteral("folder"));
}

// "explore" shows a folder, in the file manager where one offers it, else through xdg-open, and
// never runs what is not a folder.
TEST_F(Shell, ExploreShowsFoldersOnly) {
    const QString folder = root + QStringLiteral("folder");
    const auto explore = [&](const QString& target) { return shell.execute({platform::ShellVerb::Explore, target, {}, {}}); };
    // With the file manager accepting, the folder is shown through the hook and nothing is
    // launched.
    fileManager = true;
    EXPECT_EQ(explore(folder), ShellResult::Ok);
    EXPECT_EQ(shownFolders, std::vector<QString>{folder});
    EXPECT_TRUE(launched.empty());
    // The hook refusing, the same folder goes to xdg-open instead.
    fileManager = false;
    EXPECT_EQ(explore(folder), ShellResult::Ok);
    EXPECT_EQ(launched, (std::vector<Launch>{{QStringLiteral("xdg-open"), {folder}}}));
    launched.clear();
    // An executable file is not a folder: Failed, and it is not started.
    EXPECT_EQ(explore(root + QStringLiteral("tool")), ShellResult::Failed);
    EXPECT_EQ(explore(root + QStringLiteral("gone")), ShellResult::FileNotFound);
    EXPECT_EQ(explore(root + QStringLiteral("nowhere/gone")), ShellResult::PathNotFound);
    EXPECT_TRUE(launched.empty());
}

// xdg-open answers after we returned: its failure reaches the caller then, once, and its success
// says nothing.
TEST_F(Shell, TheOpenersLaterFailureReachesTheCaller) {
    // Exit code to what the caller is told later: 0 tells nothing, 2 FileNotFound, 3
    // NoAssociation, 4 Failed.
    const struct {
        int exitCode;
        std::vector<ShellResult> told;
    } table[] = {
        {0, {}},
        {2, {ShellResult::FileNotFound}},
        {3, {ShellResult::NoAssociation}},
        {4, {ShellResult::Failed}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.exitCode);
        watched.clear();
        std::vector<ShellResult> told;
        // The call returns Ok at once and nothing is told until the recorded exit callback is
        // fired.
        ASSERT_EQ(shell.execute({platform::ShellVerb::Open, QStringLiteral("note.txt"), {}, {}},
                                [&](ShellResult r) { told.push_back(r); }),
                  ShellResult::Ok);
        EXPECT_TRUE(told.empty());
        // Exactly one exit callback reached the launcher, so one exit yields at most one report.
        ASSERT_EQ(watched.size(), 1u);
        watched[0](c.exitCode);
        EXPECT_EQ(told, c.told);
    }
}

// A start the system refuses is told by its error: too little memory or too many processes,
// a file the system does not take for a program, a permission; anything else is a failure. The
// opener alike, save that what keeps it from starting is else that nothing opens.
TEST_F(Shell, AStartTheSystemRefusesIsToldByItsError) {
    // Each errno maps to a result for a program and one for the opener; only the resource errors
    // agree, the rest fall to NoAssociation for the opener.
    const struct {
        int error;
        ShellResult program, opener;
    } table[] = {
        {ENOMEM, ShellResult::OutOfResources, ShellResult::OutOfResources},
        {EAGAIN, ShellResult::OutOfResources, ShellResult::OutOfResources},
        {ENOEXEC, ShellResult::BadFormat, ShellResult::NoAssociation},
        {EACCES, ShellResult::AccessDenied, ShellResult::NoAssociation},
        {EIO, ShellResult::Failed, ShellResult::NoAssociation},
        {-1, ShellResult::Failed, ShellResult::NoAssociation},
    };
    // Every start in this test is refused, with the row's startError.
    starts = false;
    for (const auto& c : table) {
        SCOPED_TRACE(c.error);
        startError = c.error;
        EXPECT_EQ(shell.run(root + QStringLiteral("tool"), {}), c.program);
        // An executable tool opened is started as a program, so it maps like run and not like the
        // opener.
        EXPECT_EQ(shell.open(root + QStringLiteral("tool")), c.program);
        EXPECT_EQ(shell.open(root + QStringLiteral("note.txt")), c.opener);
        EXPECT_EQ(shell.open(QStringLiteral("https://example.org/")), c.opener);
    }
}

// The real start: the system's own refusal of an ELF executable with nothing to load reaches the
// user as a file that is no valid program; a program of the system runs.
TEST_F(Shell, TheSystemsRefusalOfAProgramIsTold) {
    // No launcher or folder hook given: the test relies on this shell starting processes for real.
    platform::DesktopShell real(root, {}, {}, platform::DesktopPlaces{});
    {
        QFile f(root + QStringLiteral("empty-program"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An ELF executable header with nothing to load, which the system refuses to run.
        f.write(elfFile(ElfKind::Executable));
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(real.run(root + QStringLiteral("empty-program"), {}), ShellResult::BadFormat);
    // A program of the system found on the path.
    EXPECT_EQ(real.run(QStringLiteral("true"), {}), ShellResult::Ok);
}

// The desktop's associations, in a folder of the test's own: a type whose named handlers are all
// gone (the entry missing, hidden, or its program missing) is an association left incomplete,
// and nothing is started; one handler there is enough, and a type nothing names goes to
// xdg-open, which has its own last resorts (a web address its browsers).
TEST_F(Shell, AnAssociationThatNamesAMissingHandlerIsIncomplete) {
    QTemporaryDir desk;
    // A folder of the test's own each for configuration, desktop data and programs; desktop
    // entries live under data's applications folder.
    const QString config = desk.filePath(QStringLiteral("config")), data = desk.filePath(QStringLiteral("data"));
    const QString bin = desk.filePath(QStringLiteral("bin")), apps = data + QStringLiteral("/applications/");
    for (const QString& d : {config, apps, bin})
        ASSERT_TRUE(QDir().mkpath(d));
    const auto write = [](const QString& path, const QByteArray& text, bool executable = false) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        if (executable) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // The one handler program that exists; viewer.desktop names it through the programs folder.
    write(bin + QStringLiteral("/viewer"), "#!/bin/sh\n", true);
    write(apps + QStringLiteral("viewer.desktop"), "[Desktop Entry]\nType=Application\nExec=viewer %f\n");
    // Three entries that do not count: one whose Exec program does not exist, one marked hidden,
    // one whose TryExec names a program that is not there.
    write(apps + QStringLiteral("broken.desktop"), "[Desktop Entry]\nType=Application\nExec=/nowhere/viewer %f\n");
    write(apps + QStringLiteral("hidden.desktop"), "[Desktop Entry]\nExec=viewer %f\nHidden=true\n");
    write(apps + QStringLiteral("tried.desktop"), "[Desktop Entry]\nExec=viewer %f\nTryExec=gone-viewer\n");
    const QString opener = QStringLiteral("xdg-open");
    const struct {
        const char* name;
        QByteArray mimeapps, cache;
        QString target;
        QStringList browsers;
        ShellResult result;
    } table[] = {
        {"entry missing", "[Default Applications]\ntext/plain=gone.desktop;\n", {}, root + QStringLiteral("note.txt"), {},
         ShellResult::AssociationIncomplete},
        {"program missing", "[Default Applications]\ntext/plain=broken.desktop\n", {}, root + QStringLiteral("note.txt"),
         {}, ShellResult::AssociationIncomplete},
        {"hidden and tried", "[Added Associations]\ntext/plain=hidden.desktop;tried.desktop;\n", {},
         root + QStringLiteral("note.txt"), {}, ShellResult::AssociationIncomplete},
        {"one there", "[Default Applications]\ntext/plain=broken.desktop\n",
         "[MIME Cache]\ntext/plain=viewer.desktop;\n", root + QStringLiteral("note.txt"), {}, ShellResult::Ok},
        {"nothing named", {}, {}, root + QStringLiteral("note.txt"), {}, ShellResult::Ok},
        {"folder", "[Default Applications]\ninode/directory=gone.desktop\n", {}, root + QStringLiteral("folder"), {},
         ShellResult::AssociationIncomplete},
        {"mail", "[Default Applications]\nx-scheme-handler/mailto=gone.desktop\n", {},
         QStringLiteral("mailto:someone@example.org"), {}, ShellResult::AssociationIncomplete},
        {"web, no browser", {}, "[MIME Cache]\nx-scheme-handler/https=gone.desktop;\n",
         QStringLiteral("https://example.org/"), {}, ShellResult::AssociationIncomplete},
        {"web, a browser", {}, "[MIME Cache]\nx-scheme-handler/https=gone.desktop;\n",
         QStringLiteral("https://example.org/"), {QStringLiteral("viewer")}, ShellResult::Ok},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        // Both association files are rewritten for each row, an empty one where the row has none,
        // so no row inherits another's.
        write(config + QStringLiteral("/mimeapps.list"), c.mimeapps);
        write(apps + QStringLiteral("mimeinfo.cache"), c.cache);
        // Places built only from the test's folders and the row's browsers, so nothing of this
        // machine's decides. A type whose every named handler is gone is AssociationIncomplete;
        // "one there" is Ok because the cache still names viewer, and a web address is Ok once a
        // browser that exists is given.
        platform::DesktopShell desktop(
            root,
            [this](const platform::DesktopShell::Start& s, std::function<void(int)>) {
                launched.push_back({s.program, s.arguments});
                return platform::DesktopShell::Launched{};
            },
            [](const QString&) { return false; }, platform::DesktopPlaces{{config}, {data}, {bin}, {}, c.browsers});
        launched.clear();
        EXPECT_EQ(desktop.open(c.target), c.result);
        const std::vector<Launch> none, opened{{opener, {c.target}}};
        // Only an Ok row records a start, and that start is xdg-open with the target; an
        // incomplete association starts nothing.
        EXPECT_EQ(launched, c.result == ShellResult::Ok ? opened : none);
    }
}

} // namespace
