/*
 * Tests drive the quick-launch slots through named popup menu items. app().random() is scripted so
 * each spoken line is fixed, and results are checked in the message text, in Appre.vlm and in the
 * table ReadAppreData fills. Appre.vlm holds one CRLF-ended line per slot in the form
 * number,"name","folder","file". Registering opens ApprecationForm, whose picker lists only
 * programs. OK writes the slot; Close and unloadApprecation unload it without writing. Starting a
 * registered slot goes through the shell object, whose recorded calls and settable result the
 * tests check.
 */
#include "Dialogue.h"
#include "Keys.h"

#include "core/TextFile.h"
#include "launcher/AppreData.h"
#include "launcher/ApprecationForm.h"
#include "launcher/QuickLaunch.h"

#include <QDir>
#include <QFile>

namespace {

using launcher::ApprecationForm;
using platform::ShellCall;
using platform::ShellVerb;

class QuickLaunch : public DialogueTest {
protected:
    void pick(const QString& item) {
        calm();
        T2().menus[item].click();
    }
    QStringList appreLines() {
        // A missing file yields an empty list rather than a failure, so tests can check for
        // nothing written.
        const std::optional<QString> text = core::readTextFile(file(QStringLiteral("Appre.vlm")), 1 << 20);
        // SkipEmptyParts drops the empty piece after the final CRLF; five slots give exactly five
        // entries.
        return text ? text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts) : QStringList{};
    }
    // A folder of programs in the program folder: a "#!" script, and a text that only has the
    // executable bit.
    void makePrograms() {
        QDir(folder()).mkdir(QStringLiteral("bin"));
        for (const auto& [name, bytes] :
             {std::pair{"tool", QByteArray("#!/bin/sh\n")}, {"note.txt", QByteArray("x")}}) {
            QFile f(file(QStringLiteral("bin/") + QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            // Both files get the owner execute bit, so the picker later listing only "tool" shows
            // that the bit alone does not make a program.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    ApprecationForm& window() { return app().form<ApprecationForm>(); }
    // The form counts as open only when it is both loaded and visible.
    bool windowOpen() { return app().loaded<ApprecationForm>() && window().widget()->isVisible(); }
    QString said() { return V().Message->text(); }
};

TEST_F(QuickLaunch, ASlotIsRegisteredStartedInItsFolderUnregisteredAndReadBack) {
    makePrograms();
    const QString bin = file(QStringLiteral("bin"));

    // An empty slot: she asks for a registration and the window opens on the slot's name.
    app().random().script({1});
    pick(QStringLiteral("mAppre2"));
    EXPECT_EQ(said(), QStringLiteral("そうそう、まずはアプリケーションを登録して下さい☆☆"));
    ASSERT_TRUE(windowOpen());
    // The name box starts with the slot's default name, numbered like the menu item.
    EXPECT_EQ(window().Text1->text(), QStringLiteral("アプリケーション２"));
    // The picker starts in the program folder; Label2 shows it without the trailing slash folder()
    // has.
    EXPECT_EQ(window().Label2->text() + u'/', folder());

    // Programs only; a click then a change of folder forgets the pick: OK asks for one.
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("bin")));
    // note.txt is executable yet not listed; only the "#!" script counts as a program.
    EXPECT_EQ(window().Picker->files(), QStringList{QStringLiteral("tool")});
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("tool")));
    EXPECT_EQ(window().Label2->text(), bin + QStringLiteral("/tool"));
    // Going up a folder forgets the clicked program: Label2 returns to the folder path and OK then
    // asks for a choice.
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("..")));
    EXPECT_EQ(window().Label2->text() + u'/', folder());
    app().random().script({3});
    calm();
    window().LaunchOk->click();
    EXPECT_EQ(said(), QStringLiteral("アプリケーションを選択してからＯＫを押してください"));
    EXPECT_TRUE(windowOpen());
    // A refused OK writes nothing; the file still does not exist.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Appre.vlm"))));

    // A name with a quote, a comma and a percent sign reads back whole.
    const QString name = QStringLiteral("道具, \"改\" 100%");
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("bin")));
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("tool")));
    window().Text1->setText(name);
    app().random().script({0});
    calm();
    window().LaunchOk->click();
    EXPECT_EQ(said(), name + QStringLiteral("を登録完了しました！"));
    EXPECT_FALSE(app().loaded<ApprecationForm>());
    const QStringList written = appreLines();
    // The first save writes all five slot lines at once.
    ASSERT_EQ(written.size(), 5);
    // A slot never used writes 0 in place of its number, while an unregistered slot keeps its own
    // number (see the expected line for slot 2 below).
    EXPECT_EQ(written[0], QStringLiteral("0,\"\",\"\",\"\""));
    EXPECT_TRUE(written[1].startsWith(QStringLiteral("2,"))) << written[1].toStdString();
    // Cleared so the name and file checked next come only from reading the file.
    launcher::appreTable(app()) = {};
    launcher::ReadAppreData(app());
    EXPECT_EQ(launcher::appreTable(app()).AppreName[2], name);
    EXPECT_EQ(launcher::appreTable(app()).AppreFile[2], bin + QStringLiteral("/tool"));

    // Started in its own folder, whether she is free or not; free, she says so.
    app().random().script({1});
    pick(QStringLiteral("mAppre2"));
    ASSERT_FALSE(shell->calls.empty());
    // The call opens the program with no arguments and with its own folder as working folder.
    EXPECT_EQ(shell->calls.back(), (ShellCall{ShellVerb::Open, bin + QStringLiteral("/tool"), {}, bin}));
    EXPECT_EQ(said(), name + QStringLiteral("を起動します☆"));
    // A registered slot starts its program; it does not open the registration window.
    EXPECT_FALSE(windowOpen());

    // Unregistered: that line alone is emptied, and the slot asks for a registration again.
    app().random().script({2});
    pick(QStringLiteral("mdelAppre2"));
    EXPECT_EQ(said(), name + QStringLiteral("を登録から解除しました"));
    EXPECT_EQ(appreLines(),
              (QStringList{written[0], QStringLiteral("2,\"\",\"\",\"\""), written[2], written[3], written[4]}));
    launcher::ReadAppreData(app());
    EXPECT_TRUE(launcher::appreTable(app()).AppreFile[2].isEmpty());
}

// The program the keys choose, after another was clicked, is the one the slot gets.
TEST_F(QuickLaunch, TheProgramTheKeysChooseIsTheOneRegistered) {
    makePrograms();
    QFile second(file(QStringLiteral("bin/viewer")));
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    second.write("#!/bin/sh\n");
    second.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    second.close();
    const QString bin = file(QStringLiteral("bin"));
    app().random().script({1});
    pick(QStringLiteral("mAppre3"));
    ASSERT_TRUE(windowOpen());
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("bin")));
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("tool")));
    // Down from tool lands on viewer, the next program listed.
    pressKey(window().Picker->File1, Qt::Key_Down);
    EXPECT_EQ(window().Label2->text(), bin + QStringLiteral("/viewer"));
    // Up goes back to tool, and typing v jumps to viewer again.
    pressKey(window().Picker->File1, Qt::Key_Up);
    pressKey(window().Picker->File1, Qt::Key_V, QStringLiteral("v"));
    EXPECT_EQ(window().Label2->text(), bin + QStringLiteral("/viewer"));
    app().random().script({0});
    calm();
    window().LaunchOk->click();
    EXPECT_FALSE(app().loaded<ApprecationForm>());
    // Registers what the keys chose last, not the program clicked first.
    EXPECT_EQ(launcher::appreTable(app()).AppreFile[3], bin + QStringLiteral("/viewer"));
}

TEST_F(QuickLaunch, ASlotWithAProgramCanAlwaysBeUnregisteredAndAnEmptyOneSaysSo) {
    struct Case {
        const char* what;
        QString record;
        QString line;
        bool emptied;
    };
    const Case cases[] = {
        {"a program without a name", QStringLiteral("1,\"\",\"/usr/bin\",\"/usr/bin/xmessage\""),
         QStringLiteral("アプリケーション１を登録から解除しました"), true},
        {"a name without a program", QStringLiteral("1,\"電卓\",\"\",\"\""), QStringLiteral("＜登録されていません＞"),
         false},
        {"no file", {}, QStringLiteral("＜登録されていません＞"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no file, then writes its single record if it has one.
        QFile::remove(file(QStringLiteral("Appre.vlm")));
        if (!c.record.isEmpty()) {
            ASSERT_TRUE(
                core::writeTextFileAtomically(file(QStringLiteral("Appre.vlm")), c.record + QStringLiteral("\r\n")));
        }
        // Only the emptying case speaks a drawn line; the refusals say a fixed line.
        if (c.emptied) app().random().script({0});
        pick(QStringLiteral("mdelAppre1"));
        EXPECT_EQ(said(), c.line);
        EXPECT_EQ(V().Popupnosyurui, 0);
        // Unregistering a slot never creates the file: with no record written, it stays absent.
        EXPECT_EQ(QFile::exists(file(QStringLiteral("Appre.vlm"))), c.emptied || !c.record.isEmpty());
        if (c.emptied) {
            // The emptied line keeps slot number 1 and blanks the name, folder and file.
            EXPECT_EQ(appreLines().value(0), QStringLiteral("1,\"\",\"\",\"\""));
        }
    }
}

TEST_F(QuickLaunch, AFailedStartIsToldWithoutATurnAndTheSlotStays) {
    ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("Appre.vlm")),
                                              QStringLiteral("3,\"消えた\",\"/nowhere\",\"/nowhere/gone\"\r\n")));
    // The shell's next open reports FileNotFound.
    shell->result = platform::ShellResult::FileNotFound;
    V().Popupnosyurui = 140;
    pick(QStringLiteral("mAppre1"));
    EXPECT_EQ(said(), QStringLiteral("＜ファイルが見つかりません＞"));
    // The popup state set before the pick is left as it was.
    EXPECT_EQ(V().Popupnosyurui, 140);
    // Only the error line is said; no other line follows it.
    EXPECT_EQ(lastSaid(1), QStringList{QStringLiteral("＜ファイルが見つかりません＞")});
    launcher::ReadAppreData(app());
    // A failed start leaves the slot registered in the file.
    EXPECT_FALSE(launcher::appreTable(app()).AppreFile[1].isEmpty());
}

TEST_F(QuickLaunch, APressOnHerClosesTheWindowUnsavedAndCloseSaysSo) {
    app().random().script({0});
    pick(QStringLiteral("mAppre4"));
    ASSERT_TRUE(windowOpen());
    // Closes the window the way a press on her does: unloaded, nothing written.
    launcher::unloadApprecation(app());
    EXPECT_FALSE(app().loaded<ApprecationForm>());

    // Two draws: the first for opening the window, the second for the Close line.
    app().random().script({0, 1});
    pick(QStringLiteral("mAppre4"));
    calm();
    window().LaunchClose->click();
    EXPECT_EQ(said(), QStringLiteral("あ・・・、登録しないんですか？"));
    EXPECT_FALSE(app().loaded<ApprecationForm>());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Appre.vlm"))));
}

TEST_F(QuickLaunch, TheUnregisterPromptNamesTheSlotsAndTheCancelAnswers) {
    ASSERT_TRUE(core::writeTextFileAtomically(
        file(QStringLiteral("Appre.vlm")),
        QStringLiteral("0,\"\",\"\",\"\"\r\n2,\"エディタ\",\"/usr/bin\",\"/usr/bin/ed\"\r\n")));
    app().random().script({1});
    pick(QStringLiteral("mTourokukaizyo"));
    EXPECT_EQ(said(), QStringLiteral("えっと、どれを解除しましょうか？"));
    // The prompt sets Popupnosyurui to 141; the cancel item below resets it to 0.
    EXPECT_EQ(V().Popupnosyurui, 141);
    QStringList captions;
    for (int k = 1; k <= 5; ++k)
        captions << T2().menus[QStringLiteral("mdelAppre%1").arg(k)].caption;
    // A registered slot's menu item shows its name; the others show their default names.
    EXPECT_EQ(captions, (QStringList{"アプリケーション１", "エディタ", "アプリケーション３", "アプリケーション４",
                                     "アプリケーション５"}));

    struct Case {
        int draw;
        const char* line;
    };
    for (const Case& c :
         {Case{0, "あらー、解除しないんですか？"}, Case{4, "それではまた気が変わったら言ってください"}}) {
        app().random().script({c.draw});
        pick(QStringLiteral("mKaizyoyameru"));
        EXPECT_EQ(said(), QString::fromUtf8(c.line));
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(lastSaid(2), (QStringList{QStringLiteral("解除をやめる"), QString::fromUtf8(c.line)}));
    }
}

TEST_F(QuickLaunch, TheCoffeeThanksAnswerEachItemAndEndTheOffer) {
    struct Case {
        const char* item;
        int draw;
        const char* line;
    };
    const Case cases[] = {
        {"mArigatou", 0, "どういたしまして（＾＾"},
        {"mOisii", 1, "くすくす、そういわれちゃー　また入れないといけないですね！"},
        {"mUu", 0, "わひゃん！　失敗かにゃ～？"},
        {"mUu", 5, "ごめんなさーい、許してくださいね（＾＾；"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Set to 139 before each case; each answer resets it to 0.
        V().Popupnosyurui = 139;
        app().random().script({c.draw});
        pick(QString::fromUtf8(c.item));
        EXPECT_EQ(said(), QString::fromUtf8(c.line));
        EXPECT_EQ(V().Popupnosyurui, 0);
        // The item's caption is said first, then the answer.
        EXPECT_EQ(lastSaid(2).value(0), T2().menus[QString::fromUtf8(c.item)].caption);
    }
    // Busy with her coffee, she lets the thanks wait.
    V().Coffireru.setEnabled(true);
    V().Message->setText(QStringLiteral("コーヒーです"));
    V().Popupnosyurui = 139;
    T2().menus[QStringLiteral("mArigatou")].click();
    EXPECT_EQ(said(), QStringLiteral("コーヒーです"));
    EXPECT_EQ(V().Popupnosyurui, 139);
}

// Reading, she closes her book first and registers nothing; the next OK registers, and an
// empty name is kept as the slot's default name.
TEST_F(QuickLaunch, ReadingSheClosesHerBookFirstAndAnEmptyNameIsKeptAsTheDefault) {
    makePrograms();
    app().random().script({0});
    pick(QStringLiteral("mAppre5"));
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("bin")));
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("tool")));
    // An empty name box; the later successful OK saves the slot's default name instead.
    window().Text1->clear();
    calm();
    // With Khonwoyomu enabled, OK answers with a line, enables Honwotoziru and leaves both the
    // window and the file untouched.
    V().Khonwoyomu.setEnabled(true);
    window().LaunchOk->click();
    EXPECT_EQ(said(), QStringLiteral("何か御用ですか？"));
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_TRUE(windowOpen());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Appre.vlm"))));

    // Once Khonwoyomu is off, the same OK registers.
    V().Khonwoyomu.setEnabled(false);
    calm();
    app().random().script({3});
    window().LaunchOk->click();
    EXPECT_EQ(said(), QStringLiteral("アプリケーション５を登録完了です☆"));
    EXPECT_EQ(appreLines().value(4).section(u',', 0, 1), QStringLiteral("5,\"アプリケーション５\""));
}

} // namespace
