/*
 * Checks the name-entry form and the honorific questions that follow it. The fixture gets the
 * InputUserDataForm, clicks menu items by name and reads the settings back from disk, so memory
 * and the saved file can both be compared. The tests cover where the form opens beside her, that
 * it holds a twenty-character name at a large font, and what OK brings for each running timer.
 * They also cover storing each honorific, the Yes and No answers, an empty name, a save that fails
 * and closing without OK.
 */
#include "Mascot.h"

#include "core/Settings.h"
#include "dialogue/main/InputUserDataForm.h"
#include "mascot/ClickRouting.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

using dialogue::InputUserDataForm;

class NameEntry : public MascotTest {
protected:
    // Calling it is enough to bring the form up: the side test calls it bare for that.
    InputUserDataForm& entry() { return app().form<InputUserDataForm>(); }
    void pick(const char* item) { V().menu(QString::fromLatin1(item)).click(); }
    void typeAndOk(const QString& name) {
        entry().Text1->setText(name);
        entry().Ok->click();
    }
    // The horizontal centre of the cursor rectangle, in the box's pixels, from the input-method
    // query. A shift of the start position would mean the text scrolled.
    static int cursorX(QLineEdit* box) { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); }
    // Reads the settings from the folder into a fresh UserData, so what was written to disk is
    // checked, not the live copy.
    core::UserData savedSettings() const {
        core::UserData d;
        core::readUserData(folder(), d);
        return d;
    }
};

TEST_F(NameEntry, TheSettingsItemAsksForTheNameAndOpensTheEntryBesideHer) {
    V().widget()->show();
    V().Move(0, 1500);
    pick("mUser");
    EXPECT_EQ(V().Message->text(), QStringLiteral("あなたのお名前を教えて下さいね"));
    EXPECT_TRUE(chatLines().last().endsWith(QStringLiteral("あなたのお名前を教えて下さいね")));
    EXPECT_TRUE(V().Nikottosuru.enabled());
    ASSERT_TRUE(app().loaded<InputUserDataForm>());
    EXPECT_TRUE(entry().widget()->isVisible());
    EXPECT_EQ(entry().widget()->windowTitle(), QStringLiteral("あなたのお名前"));
    EXPECT_TRUE(entry().Text1->text().isEmpty());
    // She stands in the left half: the entry opens at her right, level with her top (to
    // the pixel).
    EXPECT_EQ(entry().Left(), (V().Left() + V().Width()) / 15 * 15);
    EXPECT_EQ(entry().Top(), V().Top());
}

TEST_F(NameEntry, TheEntryOpensOnTheSideFacingTheMiddleOfTheScreen) {
    V().widget()->show();
    V().Move(12000, 1500); // her centre lies right of the middle of a 15360-twip screen
    entry();
    // Facing the middle from the right, the form sits left of her, its width taken off her left
    // edge.
    EXPECT_EQ(entry().Left(), (V().Left() - entry().Width()) / 15 * 15);
    // Never smaller than designed; wider for the name it must hold.
    EXPECT_GE(entry().Width(), 2220);
    EXPECT_GE(entry().Height(), 690);
}

// Whatever the desktop's font, a name of 20 full-width characters shows whole in the box (it
// does not scroll out at either end) and the title fits the window's width.
TEST_F(NameEntry, TheEntryHoldsATwentyCharacterNameAndItsTitleAtALargeFont) {
    struct LargeFont {
        // Restoring the font in the destructor undoes it even when an ASSERT leaves the test
        // early.
        LargeFont() { QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 24)); }
        ~LargeFont() { QApplication::setFont(before); }
        const QFont before = QApplication::font();
    } largeFont;
    const QString names[] = {QString(20, QChar(u'Ｗ')), QString(20, QChar(u'漢')),
                             QStringLiteral("やまだ＠たろう・ヤマダタロウ１２３４５６")};
    entry().Show();
    QLineEdit* box = entry().Text1;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(name.size(), 20);
        box->setText(name);
        box->setCursorPosition(0);
        const int start = cursorX(box);
        box->setCursorPosition(20);
        // Scrolled, the first character would move left when the cursor goes to the end.
        EXPECT_GE(cursorX(box) - start, box->fontMetrics().horizontalAdvance(name));
        box->setCursorPosition(0);
        EXPECT_EQ(cursorX(box), start);
        EXPECT_LE(box->geometry().right(), entry().widget()->width());
    }
    const QFontMetrics title(entry().widget()->font());
    EXPECT_GT(entry().widget()->width(), title.horizontalAdvance(QStringLiteral("あなたのお名前")));
    EXPECT_GE(entry().widget()->height(), box->sizeHint().height());
    // The form's twip width is its pixel width plus the frame, times 15 twips per pixel.
    EXPECT_EQ(entry().Width(), (entry().widget()->width() + forms::VelmorineForm::FramePixelsX) * 15);
}

TEST_F(NameEntry, BusySheOpensNoEntry) {
    V().Coffireru.setEnabled(true);
    pick("mUser");
    EXPECT_FALSE(app().loaded<InputUserDataForm>());
}

// What OK brings, by what she is doing at that moment.
TEST_F(NameEntry, OkKeepsTheNameAndAsksForTheHonorificWhenSheCan) {
    const QString setA = QStringLiteral("分かりました・・・じゃあ名前の後は何とお呼びすればいいですか？");
    const QString setC = QStringLiteral("あ、記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString line; // empty: she does not ask
        bool talks, closesBook;
    };
    const Case cases[] = {
        {"idle", [this] { V().Kmabatakisuru.setEnabled(true); }, setA, true, false},
        {"blinking outside idle", [this] { V().Mabatakisuru.setEnabled(true); }, setA, false, false},
        {"reading", [this] { V().Khonwoyomu.setEnabled(true); }, setC, false, true},
        {"bringing coffee", [this] { V().Coffireru.setEnabled(true); }, QString(), false, false},
        {"blinking while idle",
         [this] {
             V().Kmabatakisuru.setEnabled(true);
             V().Mabatakisuru.setEnabled(true);
         },
         QString(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh app, since OK closes the form and later rows open it again.
        TearDown();
        SetUp();
        pick("mUser");
        calm();
        V().Message->clear();
        c.arrange();
        const bool asks = !c.line.isEmpty();
        const int logged = chatLines().size();
        // Only rows where she asks use a draw. Draw 1 gives set A when she is idle or blinking
        // outside idle, and set C when she reads.
        if (asks) app().random().script({1});
        typeAndOk(QStringLiteral("たろう"));
        EXPECT_EQ(core::userData(app()).UserName.toString(), QStringLiteral("たろう"));
        EXPECT_EQ(savedSettings().UserName.toString(), QStringLiteral("たろう"));
        EXPECT_FALSE(app().loaded<InputUserDataForm>());
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Popupnosyurui, asks ? 58 : 0);
        EXPECT_EQ(V().Syaberi1.enabled(), c.talks);
        EXPECT_EQ(V().Honwotoziru.enabled(), c.closesBook);
        // When she asks, two lines are logged: the user's name line, ending in ＞たろう, then her
        // question.
        EXPECT_EQ(chatLines().size(), logged + (asks ? 2 : 0));
        if (asks) {
            EXPECT_TRUE(chatLines()[logged].endsWith(QStringLiteral("＞たろう")));
        }
    }
}

TEST_F(NameEntry, EachHonorificIsStoredAndConfirmed) {
    const std::pair<const char*, QString> cases[] = {{"mAfterName", QStringLiteral("さん")},
                                                     {"mAfterNameKun", QStringLiteral("君")},
                                                     {"mAfterNameSenpai", QStringLiteral("先輩")},
                                                     {"mAfterNameSama", QStringLiteral("様")},
                                                     {"mAfterNameDono", QStringLiteral("殿")}};
    setUserName(QStringLiteral("たろう"));
    // Each honorific is checked in memory and on disk, in her confirming line, in kind 59 and in
    // Syaberi1 running.
    for (const auto& [item, value] : cases) {
        SCOPED_TRACE(item);
        calm();
        pick(item);
        EXPECT_EQ(core::userData(app()).UserAfterName, value);
        EXPECT_EQ(savedSettings().UserAfterName, value);
        EXPECT_EQ(V().Message->text(),
                  QStringLiteral("それでは、たろう") + value + QStringLiteral(" とお呼びすればいいんですね？"));
        EXPECT_EQ(V().Popupnosyurui, 59);
        EXPECT_TRUE(V().Syaberi1.enabled());
    }
}

TEST_F(NameEntry, WithoutHonorificSheAsksWhetherShePlainlyMayUseTheName) {
    setUserName(QStringLiteral("たろう"), QStringLiteral("様"));
    pick("mAfterNameNasi");
    EXPECT_EQ(core::userData(app()).UserAfterName, QString());
    EXPECT_EQ(V().Message->text(), QStringLiteral("それでは、たろう と呼び捨てにしちゃってもいいんですね？"));
    const QStringList log = chatLines();
    // The second-to-last log line is the user's choice, logged as name plus ＞なし.
    EXPECT_TRUE(log[log.size() - 2].endsWith(QStringLiteral("＜たろう＞なし")));
}

TEST_F(NameEntry, AnEmptyNameIsKeptAndTheWholeFlowUsesIt) {
    pick("mUser");
    calm();
    V().Kmabatakisuru.setEnabled(true);
    app().random().script({0});
    typeAndOk(QString());
    // An empty name stays text rather than null, so later lines splice in an empty string, as in
    // "それでは、君".
    EXPECT_TRUE(core::userData(app()).UserName.isText());
    EXPECT_EQ(core::userData(app()).UserName.toString(), QString());
    EXPECT_EQ(V().Message->text(), QStringLiteral("ＯＫ！・・・じゃあ名前の後は何とお呼びすればいいですか？"));

    // While her question is shown, a click on her offers the honorifics.
    calm();
    popups->expect(QStringLiteral("mUserAfterName"), QStringLiteral("mAfterNameKun"));
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    EXPECT_EQ(V().Message->text(), QStringLiteral("それでは、君 とお呼びすればいいんですね？"));
    EXPECT_EQ(V().Popupnosyurui, 59);

    // "Ｙｅｓ": she takes it, with the name as it now reads.
    calm();
    sound->clear();
    app().random().script({0});
    T().menus[QStringLiteral("omYes")].click();
    EXPECT_EQ(V().Message->text(), QStringLiteral("ＯＫ！・・・じゃあ君とお呼びします　これからもよろしくね"));
    // Three sound events are recorded, and the last plays voice 10.
    ASSERT_EQ(sound->events.size(), 3u);
    EXPECT_EQ(sound->events.back().player, QStringLiteral("MMControl2(10)"));
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_TRUE(chatLines()[chatLines().size() - 2].endsWith(QStringLiteral("Ｙｅｓ")));
}

TEST_F(NameEntry, NoAsksForTheNameAgainWithAnEmptyEntry) {
    core::userData(app()).UserAfterName = QStringLiteral("殿");
    // No clears nothing: the honorific stays 殿 and the form opens again, empty.
    T().menus[QStringLiteral("omNo")].click();
    EXPECT_FALSE(V().Message->text().isEmpty());
    EXPECT_TRUE(V().Nikottosuru.enabled());
    ASSERT_TRUE(app().loaded<InputUserDataForm>());
    EXPECT_TRUE(entry().widget()->isVisible());
    EXPECT_TRUE(entry().Text1->text().isEmpty());
    EXPECT_EQ(core::userData(app()).UserAfterName, QStringLiteral("殿"));
}

TEST_F(NameEntry, ANameThatCannotBeSavedIsKeptAndSheGoesOn) {
    QFile::remove(file(QStringLiteral("User07.vlm")));
    // A folder under the settings file's name makes the save fail. The name is still kept in
    // memory and she still asks with kind 58.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("User07.vlm")));
    pick("mUser");
    calm();
    V().Kmabatakisuru.setEnabled(true);
    typeAndOk(QStringLiteral("はなこ"));
    EXPECT_EQ(core::userData(app()).UserName.toString(), QStringLiteral("はなこ"));
    EXPECT_EQ(V().Popupnosyurui, 58);
}

TEST_F(NameEntry, ClosingTheEntryStoresNothing) {
    setUserName(QStringLiteral("たろう"));
    pick("mUser");
    entry().Text1->setText(QStringLiteral("じろう"));
    // Closing the window instead of OK unloads the form and leaves the old name.
    entry().widget()->close();
    EXPECT_FALSE(app().loaded<InputUserDataForm>());
    EXPECT_EQ(core::userData(app()).UserName.toString(), QStringLiteral("たろう"));
}

} // namespace
