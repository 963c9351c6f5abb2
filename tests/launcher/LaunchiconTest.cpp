/*
 * Tests drive the launcher bar and its registration window end to end. Each test presses an empty
 * bar button, fills the window through the file picker, option buttons and text boxes, presses OK,
 * and then checks the bar's caption, the saved icon bitmap and the entries table. Registrations
 * are checked as a round trip: the entries are cleared and refilled by ReadLauncherData, as at a
 * fresh start. A separate table test calls addressAccepted directly for each kind. The fixture
 * builds the same program folder before every test: three linked icons, docs with a photos
 * subfolder, and a short letter.
 */
#include "Keys.h"
#include "Mascot.h"

#include "core/TextFile.h"
#include "launcher/LauncherData.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherForm.h"
#include "launcher/LaunchiconForm.h"
#include "launcher/LaunchiconHandlers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRadioButton>

namespace {

using launcher::LaunchiconForm;

// Builds a QString from a UTF-16 literal, so the Japanese expectations can be written as u""
// literals.
QString s(const char16_t* t) { return QString::fromUtf16(t); }

class Launchicon : public MascotTest {
protected:
    void SetUp() override {
        // The base set-up runs before anything here uses folder() or file().
        MascotTest::SetUp();
        // Our three icons, delivered with the program.
        for (const char* icon : {"EXPLORER.ICO", "Books02.ICO", "Nethood.ICO"})
            QFile::link(builtProgramFolder() + QString::fromLatin1(icon), file(QString::fromLatin1(icon)));
        // mkpath creates docs and docs/photos in one call; photos is the second folder a later
        // test opens to see the proposed name and the checkbox reset.
        QDir(folder()).mkpath(QStringLiteral("docs/photos"));
        // letter.txt gets four bytes of content; it is the file the tests click, double-click and
        // register as kind 2.
        QFile f(file(QStringLiteral("docs/letter.txt")));
        // If the file cannot be created, SetUp stops here, so no test runs without its letter.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dear");
    }
    launcher::LauncherForm& bar() { return app().form<launcher::LauncherForm>(); }
    LaunchiconForm& window() { return app().form<LaunchiconForm>(); }
    launcher::LauncherEntries& entries() { return launcher::launcherEntries(app()); }
    // The bar shown, and an empty button pressed.
    void pressEmpty(int index) {
        bar().Show();
        calm();
        // The index is zero-based into Command1, while window titles count from one: pressEmpty(4)
        // opens a window titled "no.5".
        bar().Command1[static_cast<size_t>(index)]->click();
        // An ASSERT in a void helper only returns from the helper; the calling test goes on after
        // a failure.
        ASSERT_TRUE(app().loaded<LaunchiconForm>());
    }
};

TEST(LaunchiconAddress, OkTakesAMailAddressThatIsThereAndAWebAddressOfEitherSchemeInAnyCase) {
    struct Case {
        int kind;
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {1, "", true},
        {2, "", true},
        {3, "", false},
        {3, "friend@example.org", true},
        {4, "http://example.org/", true},
        {4, "https://example.org/", true},
        {4, "HTTPS://EXAMPLE.ORG/", true},
        {4, "Http://example.org/", true},
        {4, "ftp://example.org/", false},
        {4, "example.org", false},
        {4, "", false},
    };
    // With no SCOPED_TRACE here, the streamed kind and address name the row that failed.
    for (const Case& c : cases)
        EXPECT_EQ(launcher::addressAccepted(c.kind, QString::fromUtf8(c.address)), c.accepted)
            << c.kind << " " << c.address;
}

TEST_F(Launchicon, AFolderAFileAMailAndAUrlAreRegisteredWithTheirIconsAndReadBack) {
    // A folder: the one the lists show.
    pressEmpty(0);
    EXPECT_EQ(window().Frame1->title(), s(u" Menu 1 no.1 にフォルダを登録する"));
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("docs")));
    EXPECT_EQ(window().Text1->text(), QStringLiteral("docs"));
    // Ticking Check1 makes entry 1 read back with LaunchAtStart 1 below; the other three entries
    // stay at 0.
    window().Check1->setChecked(true);
    window().LaunchOk->click();
    EXPECT_FALSE(app().loaded<LaunchiconForm>());
    EXPECT_EQ(bar().Caption(), s(u"フォルダを登録しました"));
    // Registering writes the slot's icon as a bitmap named after its one-based number: button 0
    // gives Launch1.bmp.
    EXPECT_FALSE(QImage(file(QStringLiteral("Launch1.bmp"))).isNull());
    // The registered button carries no text, only the icon, scaled to 20 by 20.
    EXPECT_TRUE(bar().Command1[0]->text().isEmpty());
    EXPECT_EQ(bar().Command1[0]->iconSize(), QSize(20, 20)); // the whole picture, made smaller

    // A file by a double-click: its name is its title.
    pressEmpty(1);
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("docs")));
    // The true argument makes this a double-click, which registers without OK; that is why the
    // window is already gone on the next line.
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("letter.txt"), true));
    EXPECT_FALSE(app().loaded<LaunchiconForm>());
    EXPECT_EQ(bar().Caption(), s(u"登録しました"));

    // A mail address: refused while empty, then taken.
    pressEmpty(2);
    window().Option2->click();
    // Choosing the mail option fills in a default title before any address is typed.
    EXPECT_EQ(window().Text1->text(), s(u"○○○さんへメール"));
    // Our own drawn icon: something besides the preview's ground.
    const QImage preview = window().Picture1Image;
    // The centre pixel differs from the corner only if an icon was drawn over the preview's
    // background.
    EXPECT_NE(preview.pixelColor(18, 18), preview.pixelColor(0, 0));
    window().LaunchOk->click();
    // OK with an empty address keeps the window open and puts the hint into the message instead.
    EXPECT_EQ(V().Message->text(), s(u"＜メールアドレスを記入してください・・＞"));
    ASSERT_TRUE(app().loaded<LaunchiconForm>());
    window().Text2->setText(QStringLiteral("friend@example.org"));
    window().LaunchOk->click();
    EXPECT_FALSE(app().loaded<LaunchiconForm>());

    // A URL: a secure address in capitals is taken; a bare name is refused and emptied.
    pressEmpty(3);
    window().Option3->click();
    window().Text2->setText(QStringLiteral("example.org"));
    window().LaunchOk->click();
    EXPECT_EQ(V().Message->text(), s(u"＜http://を先頭に記入してください・・＞"));
    // A refused URL is also cleared from the box, so the user starts the address again.
    EXPECT_TRUE(window().Text2->text().isEmpty());
    // The title holds double quotes; it must read back unchanged from the saved data below.
    window().Text1->setText(QStringLiteral("ニュース \"速報\""));
    window().Text2->setText(QStringLiteral("HTTPS://example.org/news"));
    window().LaunchOk->click();
    EXPECT_FALSE(app().loaded<LaunchiconForm>());
    EXPECT_EQ(bar().Caption(), s(u"ＵＲＬを登録しました"));

    // Read back as the next start reads them.
    entries() = {};
    launcher::ReadLauncherData(app());
    const QString docs = file(QStringLiteral("docs"));
    const struct {
        int kind;
        QString target, title;
        qint16 atStart;
    } expected[] = {
        {1, docs, QStringLiteral("docs"), 1},
        {2, docs + QStringLiteral("/letter.txt"), QStringLiteral("letter.txt"), 0},
        {3, QStringLiteral("friend@example.org"), s(u"○○○さんへメール"), 0},
        {4, QStringLiteral("HTTPS://example.org/news"), QStringLiteral("ニュース \"速報\""), 0},
    };
    // Entries are indexed from 1 while expected is zero-based, hence expected[n - 1].
    for (size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(entries().LaunchKind[n], expected[n - 1].kind);
        EXPECT_EQ(entries().LaunchTarget[n], expected[n - 1].target);
        EXPECT_EQ(entries().LaunchTitle[n], expected[n - 1].title);
        EXPECT_EQ(entries().LaunchAtStart[n], expected[n - 1].atStart);
        EXPECT_TRUE(QFile::exists(launcher::launchIconPath(app(), static_cast<int>(n))));
    }
    // The folder the (grey) lists showed: a fresh window starts in the program folder.
    EXPECT_EQ(entries().LaunchFolder[3] + u'/', folder());
}

// A hint stays its usual time, whatever the balloon's count was before it: still there after
// seven seconds, gone by ten.
TEST_F(Launchicon, AHintStaysItsUsualTime) {
    struct Case {
        const char* name;
        int button;
        // A pointer to member, so one loop can click either option button on whichever window
        // pressEmpty opened.
        QRadioButton* LaunchiconForm::*option;
        const char16_t* hint;
    };
    const Case cases[] = {
        {"an empty mail address", 2, &LaunchiconForm::Option2, u"＜メールアドレスを記入してください・・＞"},
        {"an address without http://", 3, &LaunchiconForm::Option3, u"＜http://を先頭に記入してください・・＞"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressEmpty(c.button);
        (window().*c.option)->click();
        // The mail case leaves the address empty; the URL case gives a bare host name without a
        // scheme, so each case reaches its own refusal.
        window().Text2->setText(c.button == 3 ? QStringLiteral("example.org") : QString());
        V().KaiwaCount = 0; // what a line before left of its time
        window().LaunchOk->click();
        // Seven seconds in, the hint is still showing; three seconds later it must be gone.
        advance(7'000);
        EXPECT_EQ(V().Message->text(), s(c.hint));
        advance(3'000);
        EXPECT_TRUE(V().Message->text().isEmpty());
        // Unloaded between cases, so the next pressEmpty has to load a fresh window.
        app().unload<LaunchiconForm>();
    }
}

TEST_F(Launchicon, ClickingAFileProposesItsNameAndClearsTheBoxOnlyForAnotherFile) {
    pressEmpty(0);
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("docs")));
    // A single click proposes the file name and turns the frame's title from folder to file.
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("letter.txt")));
    EXPECT_EQ(window().Text1->text(), QStringLiteral("letter.txt"));
    EXPECT_EQ(window().Frame1->title(), s(u" Menu 1 no.1 にファイルを登録する"));
    // The text file's icon from the desktop's theme (the fallback theme here).
    const QImage preview = window().Picture1Image;
    EXPECT_NE(preview.pixelColor(18, 18), preview.pixelColor(0, 0));
    window().Check1->setChecked(true);
    // Clicking the same file again leaves Check1 ticked; only a different choice resets it.
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("letter.txt")));
    EXPECT_TRUE(window().Check1->isChecked());
    // Opening another folder clears Check1 and proposes that folder's name.
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("photos")));
    EXPECT_FALSE(window().Check1->isChecked());
    EXPECT_EQ(window().Text1->text(), QStringLiteral("photos"));
}

// A file chosen with the keys, an arrow or its first letter typed, is the one the label shows,
// the name proposed and what OK registers, whatever was clicked before.
TEST_F(Launchicon, TheFileTheKeysChooseIsTheOneRegistered) {
    // Two empty files beside letter.txt. In listed order, Down from letter.txt lands on memo.txt
    // and typing p jumps to plan.txt.
    for (const char* name : {"memo.txt", "plan.txt"}) {
        QFile f(file(QStringLiteral("docs/") + QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    pressEmpty(0);
    ASSERT_TRUE(window().Picker->openFolder(QStringLiteral("docs")));
    ASSERT_TRUE(window().Picker->clickFile(QStringLiteral("letter.txt")));
    pressKey(window().Picker->File1, Qt::Key_Down);
    EXPECT_EQ(window().Label2->text(), file(QStringLiteral("docs/memo.txt")));
    EXPECT_EQ(window().Text1->text(), QStringLiteral("memo.txt"));
    pressKey(window().Picker->File1, Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(window().Label2->text(), file(QStringLiteral("docs/plan.txt")));
    EXPECT_EQ(window().Text1->text(), QStringLiteral("plan.txt"));
    // OK registers what the keys chose last, not the earlier click: kind 2, plan.txt, in entry 1.
    window().LaunchOk->click();
    EXPECT_FALSE(app().loaded<LaunchiconForm>());
    EXPECT_EQ(entries().LaunchKind[1], 2);
    EXPECT_EQ(entries().LaunchTarget[1], file(QStringLiteral("docs/plan.txt")));
    EXPECT_EQ(entries().LaunchTitle[1], QStringLiteral("plan.txt"));
}

TEST_F(Launchicon, TheWindowFollowsTheBarsButtonAndPageAndDeleteModeClosesIt) {
    pressEmpty(4);
    EXPECT_EQ(window().Frame1->title(), s(u" Menu 1 no.5 にフォルダを登録する"));
    // The open window follows another button on the bar: Command1[7] retitles it to no.8.
    bar().Command1[7]->click();
    EXPECT_EQ(window().Frame1->title(), s(u" Menu 1 no.8 にフォルダを登録する"));
    // Command2 turns the bar to its second page; the same eighth button is then numbered 18, and
    // OK writes entries index 18.
    bar().Command2->click();
    EXPECT_EQ(window().Frame1->title(), s(u" Menu 2 no.18 にフォルダを登録する"));
    window().LaunchOk->click();
    EXPECT_EQ(entries().LaunchKind[18], 1);

    pressEmpty(0);
    // Command3 puts the bar into delete mode, which unloads the open registration window.
    bar().Command3->click();
    EXPECT_FALSE(app().loaded<LaunchiconForm>());
}

} // namespace

namespace {

TEST_F(Launchicon, AFolderWhoseNameHoldsAQuoteAndAPercentSignReadsBackWhole) {
    // The name holds double quotes and a percent sequence; reading back must restore it as
    // written, with nothing changed in between.
    const QString odd = QStringLiteral("say \"hi\" 100%22");
    ASSERT_TRUE(QDir(folder()).mkdir(odd));
    pressEmpty(0);
    ASSERT_TRUE(window().Picker->openFolder(odd));
    window().LaunchOk->click();
    entries() = {};
    launcher::ReadLauncherData(app());
    EXPECT_EQ(entries().LaunchTarget[1], file(odd));
    // For a folder, both the target and the stored folder are the folder itself.
    EXPECT_EQ(entries().LaunchFolder[1], file(odd));
    EXPECT_EQ(entries().LaunchTitle[1], odd);
}

} // namespace
