#include "ElfFiles.h"
#include "Keys.h"

#include "forms/FilePicker.h"
#include "forms/LayoutTable.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using forms::FilePicker;
using forms::MountedVolume;

void writeFile(const QString& path, const QByteArray& bytes, bool executable) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) p |= QFile::ExeOwner;
    f.setPermissions(p);
}

// A small tree: documents in mixed case, a sub-folder, a hidden file, and programs beside files
// that only look like programs.
class PickerTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        QDir(root).mkpath(QStringLiteral("sub/inner"));
        writeFile(root + "/a.txt", "text", false);
        writeFile(root + "/B.WAV", "RIFF", false);
        writeFile(root + "/c.wav", "RIFF", false);
        writeFile(root + "/.hidden", "x", false);
        writeFile(root + "/tool", elfFile(ElfKind::DynamicProgram), true);
        writeFile(root + "/run.sh", "#!/bin/sh\necho\n", true);
        writeFile(root + "/stick.txt", "every file on a FAT stick is executable", true);
        writeFile(root + "/lib.so", elfFile(ElfKind::SharedLibrary), true);
        writeFile(root + "/sub/d.jpg", "jpg", false);
    }
    QTemporaryDir tmp;
    QString root;
};

TEST_F(PickerTree, StartsInTheFolderGivenListingItsFoldersAndVisibleFiles) {
    FilePicker p(nullptr, {}, root, {QStringLiteral("/")});
    EXPECT_EQ(p.path(), root);
    EXPECT_EQ(p.folders(), (QStringList{"..", "sub"}));
    EXPECT_EQ(p.files(), (QStringList{"a.txt", "B.WAV", "c.wav", "lib.so", "run.sh", "stick.txt", "tool"}));
}

TEST_F(PickerTree, PatternsMatchWithoutRegardToCaseAndExeMeansPrograms) {
    struct Case {
        const char* pattern;
        QStringList files;
    };
    const Case cases[] = {
        {"*.wav", {"B.WAV", "c.wav"}},
        {"*.WAV", {"B.WAV", "c.wav"}},
        {"*.txt;*.wav", {"a.txt", "B.WAV", "c.wav", "stick.txt"}},
        {"*.exe", {"run.sh", "tool"}}, // not the library, not the text with the executable bit
        {"*.EXE", {"run.sh", "tool"}},
        {"*.jpg", {}},
    };
    FilePicker p(nullptr, {}, root, {QStringLiteral("/")});
    for (const Case& c : cases) {
        p.setPattern(QString::fromUtf8(c.pattern));
        EXPECT_EQ(p.files(), c.files) << c.pattern;
    }
}

TEST_F(PickerTree, AClickShowsTheFullPathAndTheFolderListMovesTheFileList) {
    FilePicker p(nullptr, {}, root, {QStringLiteral("/")});
    int clicks = 0, doubles = 0, folderChanges = 0;
    p.File1_Click = [&] { ++clicks; };
    p.File1_DblClick = [&] { ++doubles; };
    p.Dir1_Change = [&] { ++folderChanges; };

    ASSERT_TRUE(p.clickFile(QStringLiteral("tool")));
    EXPECT_EQ(p.PathLabel->text(), root + "/tool");
    EXPECT_EQ(p.filePath(), root + "/tool");
    ASSERT_TRUE(p.clickFile(QStringLiteral("run.sh"), true));
    EXPECT_EQ(p.PathLabel->text(), root + "/run.sh");
    EXPECT_EQ(clicks, 2); // a double-click is a click first
    EXPECT_EQ(doubles, 1);

    // Changing the folder leaves the label as it was.
    ASSERT_TRUE(p.openFolder(QStringLiteral("sub")));
    EXPECT_EQ(p.path(), root + "/sub");
    EXPECT_EQ(p.files(), QStringList{"d.jpg"});
    EXPECT_EQ(p.PathLabel->text(), root + "/run.sh");
    ASSERT_TRUE(p.openFolder(QStringLiteral("..")));
    EXPECT_EQ(p.path(), root);
    EXPECT_EQ(folderChanges, 2);
}

// The program picker offers what the shell would start, by the file's bytes: an executable of
// either width and byte order, a statically linked one, a static-pie, a program naming its
// interpreter and a script; never a shared library, an object file, an ELF file cut short, nor
// an executable without the executable bit.
TEST(ProgramPicker, OffersProgramsNotLibraries) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const struct {
        const char* name;
        QByteArray bytes;
        bool executable, offered;
    } files[] = {
        {"static", elfFile(ElfKind::Executable), true, true},
        {"static32be", elfFile(ElfKind::Executable, false, true), true, true},
        {"dynamic", elfFile(ElfKind::DynamicProgram), true, true},
        {"dynamic32", elfFile(ElfKind::DynamicProgram, false), true, true},
        {"staticpie", elfFile(ElfKind::StaticPie), true, true},
        {"script", "#!/bin/sh\nexit 0\n", true, true},
        {"libm.so.6", elfFile(ElfKind::SharedLibrary), true, false},
        {"lib32be.so", elfFile(ElfKind::SharedLibrary, false, true), true, false},
        {"thing.o", elfFile(ElfKind::Object), true, false},
        {"cut", elfFile(ElfKind::DynamicProgram).left(20), true, false},
        {"notes.txt", "a text file", true, false},
        {"unmarked", elfFile(ElfKind::DynamicProgram), false, false},
    };
    QStringList expected;
    for (const auto& f : files) {
        writeFile(tmp.path() + u'/' + QString::fromLatin1(f.name), f.bytes, f.executable);
        if (f.offered) expected << QString::fromLatin1(f.name);
    }
    expected.sort(Qt::CaseInsensitive);
    FilePicker p(nullptr, {}, tmp.path(), {QStringLiteral("/")});
    p.setPattern(QString::fromUtf16(forms::ProgramPattern));
    EXPECT_EQ(p.files(), expected);
}

// The file the keys make current is the file chosen: an arrow, a jump to the end, the first
// letter of its name typed; each is told as one click, and a click on the file already chosen
// as one more.
TEST_F(PickerTree, TheKeysChooseAFileAsAClickDoes) {
    FilePicker p(nullptr, {}, root, {QStringLiteral("/")});
    p.show();
    int clicks = 0;
    p.File1_Click = [&] { ++clicks; };
    ASSERT_TRUE(p.clickFile(QStringLiteral("a.txt")));
    const struct {
        int key;
        const char* text;
        const char* chosen;
    } keys[] = {
        {Qt::Key_Down, "", "B.WAV"},
        {Qt::Key_Down, "", "c.wav"},
        {Qt::Key_End, "", "tool"},
        {Qt::Key_Up, "", "stick.txt"},
        {Qt::Key_L, "l", "lib.so"},
    };
    int expectedClicks = 1;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.chosen);
        pressKey(p.File1, k.key, QString::fromLatin1(k.text));
        EXPECT_EQ(p.fileName(), QString::fromLatin1(k.chosen));
        EXPECT_EQ(p.PathLabel->text(), root + u'/' + QString::fromLatin1(k.chosen));
        EXPECT_EQ(clicks, ++expectedClicks);
    }
    ASSERT_TRUE(p.clickFile(QStringLiteral("lib.so")));
    EXPECT_EQ(clicks, ++expectedClicks);
    ASSERT_TRUE(p.clickFile(QStringLiteral("run.sh")));
    EXPECT_EQ(p.PathLabel->text(), root + "/run.sh");
    EXPECT_EQ(clicks, ++expectedClicks);
}

TEST_F(PickerTree, AWindowKeptBetweenUsesListsTheFolderAsItIsWhenShownAgain) {
    FilePicker p(nullptr, {}, root, {QStringLiteral("/")});
    p.setPattern(QStringLiteral("*.wav"));
    p.show();
    p.hide();
    writeFile(root + "/mine.wav", "RIFF", false);
    p.show();
    EXPECT_EQ(p.files(), (QStringList{"B.WAV", "c.wav", "mine.wav"}));
}

TEST(PickerPaths, TheRootGetsNoSecondSlash) {
    EXPECT_EQ(forms::joinPath(QStringLiteral("/"), QStringLiteral("vmlinuz")), QStringLiteral("/vmlinuz"));
    EXPECT_EQ(forms::joinPath(QStringLiteral("/usr/bin"), QStringLiteral("xmessage")),
              QStringLiteral("/usr/bin/xmessage"));
    FilePicker p(nullptr, {}, QStringLiteral("/"), {QStringLiteral("/")});
    EXPECT_EQ(p.path(), QStringLiteral("/"));
    EXPECT_FALSE(p.folders().contains(QStringLiteral("..")));
}

TEST_F(PickerTree, AFolderThatCannotBeReadIsRefusedAndTheListsStay) {
    FilePicker p(nullptr, {}, root, {QStringLiteral("/")});
    int folderChanges = 0;
    p.Dir1_Change = [&] { ++folderChanges; };
    // Gone since it was listed.
    ASSERT_TRUE(QDir(root + "/sub/inner").removeRecursively());
    ASSERT_TRUE(p.openFolder(QStringLiteral("sub")));
    ASSERT_TRUE(QDir(root + "/sub").removeRecursively());
    EXPECT_FALSE(p.openFolder(QStringLiteral("..")) && p.openFolder(QStringLiteral("sub")));
    EXPECT_EQ(p.path(), root);
    EXPECT_FALSE(p.folders().contains(QStringLiteral("sub")));

    // Without permission: only an ordinary user is refused; the super-user reads everything.
    QDir(root).mkdir(QStringLiteral("locked"));
    QFile::setPermissions(root + "/locked", QFile::Permissions{});
    p.setPath(root);
    if (geteuid() != 0) {
        EXPECT_FALSE(p.openFolder(QStringLiteral("locked")));
        EXPECT_EQ(p.path(), root);
    }
    QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PickerTree, ADriveThatCannotBeReadGoesBackToTheFoldersDrive) {
    const QString gone = root + "/no-such-stick";
    FilePicker p(nullptr, {}, root + "/sub", {QStringLiteral("/"), root, gone});
    EXPECT_EQ(p.Drive1->currentText(), root); // the folder's own drive, the longest that holds it
    int driveChanges = 0;
    p.Drive1_Change = [&] { ++driveChanges; };

    p.chooseDrive(2);
    EXPECT_EQ(p.path(), root + "/sub");
    EXPECT_EQ(p.Drive1->currentText(), root);
    EXPECT_EQ(driveChanges, 1);

    p.chooseDrive(0);
    EXPECT_EQ(p.path(), QStringLiteral("/"));
    EXPECT_EQ(p.Drive1->currentText(), QStringLiteral("/"));
}

TEST(PickerDrives, HomeRootAndRealMountsOnlyEachOnce) {
    const std::vector<MountedVolume> volumes = {
        {"/", "ext4", true},
        {"/proc", "proc", true},
        {"/sys", "sysfs", true},
        {"/run", "tmpfs", true},
        {"/dev/shm", "tmpfs", true},
        {"/snap/core22/1380", "squashfs", true},
        {"/snap/firefox/1", "ext4", true},
        {"/sys/fs/cgroup", "cgroup2", true},
        {"/media/u/STICK", "vfat", true},
        {"/mnt/nas", "nfs4", true},
        {"/media/u/CD", "iso9660", false},
        {"/home", "ext4", true},
        {"/home/u", "btrfs", true},
    };
    EXPECT_EQ(forms::driveList(QStringLiteral("/home/u/"), volumes),
              (QStringList{"/home/u", "/", "/media/u/STICK", "/mnt/nas", "/home"}));
}

// A picking window lays its picker out as a row of its table: the rows after it name its label
// and buttons and caption the buttons, and its lists start in the row's folder.
TEST_F(PickerTree, APickerIsARowOfItsWindowsTable) {
    using K = forms::ControlKind;
    const forms::ControlRow table[] = {
        {QStringLiteral("Picker"), K::FilePicker, {60, 60, 4800, 3300}, root},
        {QStringLiteral("Label1"), K::PickerLabel, {}, {}},
        {QStringLiteral("KoeOk"), K::PickerOk, {}, QStringLiteral("OK")},
        {QStringLiteral("KoeCancel"), K::PickerClose, {}, QStringLiteral("閉じる")},
    };
    QWidget window;
    platform::ScreenMetrics screen;
    screen.twipsPerPixelX = screen.twipsPerPixelY = 12;
    forms::layOutControls(window, screen, table);
    auto* picker = forms::control<FilePicker>(window, QStringLiteral("Picker"));
    EXPECT_EQ(picker->geometry(), QRect(5, 5, 400, 275));
    EXPECT_EQ(picker->path(), root);
    EXPECT_EQ(picker->PathLabel->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(picker->Ok->objectName(), QStringLiteral("KoeOk"));
    EXPECT_EQ(picker->Ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(picker->Close->objectName(), QStringLiteral("KoeCancel"));
    EXPECT_EQ(picker->Close->text(), QStringLiteral("閉じる"));

    // A row with no picker before it is a fault of the table.
    QWidget other;
    EXPECT_THROW(forms::layOutControls(other, screen, std::span(table).subspan(1)), std::invalid_argument);
}

} // namespace
