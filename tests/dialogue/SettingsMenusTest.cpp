/*
 * Tests that picking items from her settings, help and system menus changes her flags, the saved
 * settings file, her balloon line, voice and chat log. The fixture names the user so her lines end
 * in "たろうさん". `pick` clicks a menu item by name. `busy` turns on the Coffireru timer, which the
 * tests treat as her being busy. The tests compare in-memory settings with what `readUserData`
 * reads back from the folder. Where nothing should be saved, they delete User07.vlm first and then
 * check that it is still absent.
 */
#include "Mascot.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/BalloonLabel.h"
#include "forms/StartForm.h"
#include "mascot/ClickRouting.h"

#include <QFile>
#include <QFontDatabase>

namespace {

class SettingsMenus : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(QStringLiteral("たろう"), QStringLiteral("さん"));
    }
    void pick(const char* item) { V().menu(QString::fromLatin1(item)).click(); }
    void busy() { V().Coffireru.setEnabled(true); }
    core::UserData savedSettings() const {
        core::UserData d;
        // The read's result is ignored, so a missing or unreadable file gives a
        // default-constructed UserData and the field checks fail instead.
        core::readUserData(folder(), d);
        return d;
    }
    QString voicePlayed() const {
        // Returns the first "play" event since the sound log was last cleared, or an empty string
        // when nothing was played.
        for (const auto& e : sound->events)
            if (e.command == QStringLiteral("play")) return e.player;
        return {};
    }
    // Her last line and the user's line before it, as the chat log holds them.
    void expectLogged(const QString& userLine, const QString& herLine) {
        const QStringList log = chatLines();
        // Guards the two indexings below, which would be out of range on a log with fewer than two
        // lines.
        ASSERT_GE(log.size(), 2);
        // The user's line is logged after a full-width "＞", so only the end of the entry is
        // compared.
        EXPECT_TRUE(log[log.size() - 2].endsWith(QStringLiteral("＞") + userLine)) << log[log.size() - 2].toStdString();
        EXPECT_TRUE(log.last().endsWith(herLine)) << log.last().toStdString();
    }
};

TEST_F(SettingsMenus, TheTimeSignalSwitchesWhenSheIsFree) {
    struct Case {
        const char* item;
        const char* other;
        bool on;
        QString line;
        const char* voice;
    };
    // Turning the signal off, then back on, covers both directions. Each case also checks that the
    // other item is unchecked, so the two items act as a pair.
    const Case cases[] = {
        {"mNarasanaia", "mNarasu", false, QStringLiteral("それじゃあ、時刻のお知らせをしないように設定します"),
         "MMControl2(11)"},
        {"mNarasu", "mNarasanaia", true, QStringLiteral("それじゃあ、時刻のお知らせをするように設定します　たろうさん"),
         "MMControl2(10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Animations and the sound log are reset per case, so one case's face and voice cannot
        // satisfy the next.
        stopAnimations();
        sound->clear();
        pick(c.item);
        EXPECT_EQ(V().Osirase.enabled(), c.on);
        // ChimeFrag is stored as 1 or 0, both in memory and in the file read back on the next
        // line.
        EXPECT_EQ(core::userData(app()).ChimeFrag, c.on ? 1 : 0);
        EXPECT_EQ(savedSettings().ChimeFrag, c.on ? 1 : 0);
        EXPECT_TRUE(V().menu(QString::fromLatin1(c.item)).checked);
        EXPECT_FALSE(V().menu(QString::fromLatin1(c.other)).checked);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(voicePlayed(), QString::fromLatin1(c.voice));
        // The user's half of the exchange is the picked item's caption.
        expectLogged(V().menu(QString::fromLatin1(c.item)).caption, c.line);
    }
}

TEST_F(SettingsMenus, TheTimeSignalStaysAsItWasWhileSheIsBusy) {
    // The signal is set on in every place the pick could change: flag, timer and both menu checks.
    core::userData(app()).ChimeFrag = 1;
    V().Osirase.setEnabled(true);
    V().menu(QStringLiteral("mNarasu")).checked = true;
    V().menu(QStringLiteral("mNarasanaia")).checked = false;
    // With the file removed, any save during the pick would recreate it, which the check further
    // down would catch.
    QFile::remove(file(QStringLiteral("User07.vlm")));
    busy();
    // The log length is taken before the pick to show that the refused pick adds no lines.
    const int logged = chatLines().size();
    pick("mNarasanaia");
    EXPECT_TRUE(V().Osirase.enabled());
    EXPECT_EQ(core::userData(app()).ChimeFrag, 1);
    EXPECT_TRUE(V().menu(QStringLiteral("mNarasu")).checked);
    EXPECT_FALSE(V().menu(QStringLiteral("mNarasanaia")).checked);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("User07.vlm"))));
    EXPECT_EQ(chatLines().size(), logged);
}

TEST_F(SettingsMenus, ACancelledFontDialogChangesNothingButSheStillAsks) {
    const core::UserData before = core::userData(app());
    const QFont font = V().Messageft->font();
    const QString colour = V().Messageft->styleSheet();
    QFile::remove(file(QStringLiteral("User07.vlm")));
    // A `nullopt` answer stands for the user cancelling the font dialog.
    dialogs->answerFont(std::nullopt);
    pick("mMoziFont");
    EXPECT_EQ(V().Messageft->font(), font);
    EXPECT_EQ(V().Messageft->styleSheet(), colour);
    EXPECT_EQ(core::userData(app()).FName, before.FName);
    EXPECT_EQ(core::userData(app()).FColor, before.FColor);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("User07.vlm"))));
    const QString question = QStringLiteral("文字フォントの設定はこんな感じですけど、どうですか　たろうさん？");
    EXPECT_EQ(V().Message->text(), question);
    // She still asks her question with the talking face even though nothing changed.
    EXPECT_TRUE(V().Syaberi1.enabled());
    expectLogged(QStringLiteral("文字フォントを登録する"), question);
}

TEST_F(SettingsMenus, AChosenFontGoesToBothLinesAndItsColourOnlyToTheFrontOne) {
    busy(); // applied and saved whether or not she is free
    // The colour 255 + 256 * 128 = 33023 has red 255 in the low byte and green 128 above it, so it
    // shows as #ff8000 and is saved as the decimal text "33023".
    dialogs->answerFont(platform::FontChoice{QStringLiteral("IPAGothic"), 14.4, true, false, 255 + 256 * 128});
    pick("mMoziFont");
    EXPECT_EQ(V().Messageft->font().family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(V().Message->font().family(), QStringLiteral("IPAGothic"));
    EXPECT_TRUE(V().Message->font().bold());
    EXPECT_TRUE(V().Messageft->styleSheet().contains(QStringLiteral("#ff8000")));
    // Only Messageft takes the chosen colour; Message keeps black.
    EXPECT_TRUE(V().Message->styleSheet().contains(QStringLiteral("black")));
    const core::UserData saved = savedSettings();
    EXPECT_EQ(saved.FName, QStringLiteral("IPAGothic"));
    // The 14.4-point choice is saved as the integer size 14.
    EXPECT_EQ(saved.FSize, 14);
    EXPECT_EQ(saved.FColor, QStringLiteral("33023"));
    EXPECT_EQ(saved.FStyleBold, QStringLiteral("True"));
    EXPECT_EQ(saved.FStyleItalic, QStringLiteral("False"));
    EXPECT_TRUE(V().Message->text().isEmpty()); // busy: she says nothing
}

// At the largest size the font dialog offers her lines still stand whole inside the balloon:
// the size chosen is the one kept, and a line too long for it is drawn smaller.
TEST_F(SettingsMenus, AtTheLargestFontSizeHerLineStaysInsideTheBalloon) {
    // `standardSizes()` is in ascending order, so its last entry is the largest size offered.
    const int largest = QFontDatabase::standardSizes().last();
    dialogs->answerFont(platform::FontChoice{QStringLiteral("IPAPGothic"), double(largest), true, false, 65535});
    pick("mMoziFont");
    EXPECT_EQ(savedSettings().FSize, largest);
    for (QLabel* line : {V().Message, V().Messageft}) {
        SCOPED_TRACE(line == V().Message ? "Message" : "Messageft");
        EXPECT_EQ(line->text(), QStringLiteral("文字フォントの設定はこんな感じですけど、どうですか　たろうさん？"));
        EXPECT_EQ(line->font().pointSize(), largest);
        // Both labels keep a fixed 140×105 balloon size whatever the font.
        EXPECT_EQ(line->size(), QSize(140, 105));
        auto* balloon = dynamic_cast<forms::BalloonLabel*>(line);
        ASSERT_NE(balloon, nullptr);
        // Measures the word-wrapped text inside the label's contents area for a given font.
        const auto needed = [line](const QFont& f) {
            return QFontMetrics(f).boundingRect(line->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                line->text());
        };
        // The font actually drawn, which may be smaller than `font()`, since `font()` keeps the
        // chosen size.
        const QFont shown = balloon->shownFont();
        EXPECT_LE(needed(shown).height(), line->height());
        EXPECT_LE(needed(shown).width(), line->width());
        // As large as still fits, not merely small.
        QFont larger = shown;
        // One point more must overflow the height, so the shrinking stops at the largest size that
        // fits, to within a point.
        larger.setPointSizeF(shown.pointSizeF() + 1);
        EXPECT_GT(needed(larger).height(), line->height());
    }
}

TEST_F(SettingsMenus, QuietModeWhileBusyIsSetWithANotice) {
    busy();
    // The scripted value is consumed by whatever random choice the quiet item makes while she is
    // busy.
    app().random().script({1});
    pick("mSizuka");
    EXPECT_EQ(core::globals(app()).SizukaFrag, 1);
    const QString notice = QStringLiteral("＜みるねちゃんを、おとなしくするよう設定しました・・・＞");
    EXPECT_EQ(V().Message->text(), notice);
    EXPECT_EQ(V().Messageft->text(), notice);
    // Setting quiet mode also sets the talk counters, here 8 and 9.
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    expectLogged(QStringLiteral("普段は静かにしてくれる？"), notice);

    app().random().script({0});
    pick("mTokidokihanasu");
    EXPECT_EQ(core::globals(app()).SizukaFrag, 0);
    EXPECT_EQ(V().Message->text(), QStringLiteral("＜みるねちゃんを、時々話すように設定しました・・・＞"));
}

TEST_F(SettingsMenus, QuietModeWhenFreeIsSetWithHerReply) {
    app().random().script({0, 2}); // her reply, then the gesture it comes with
    pick("mSizuka");
    const QString line = QStringLiteral("了解しました　静かにしていますね・・・☆");
    EXPECT_EQ(core::globals(app()).SizukaFrag, 1);
    EXPECT_EQ(V().Message->text(), line);
    EXPECT_EQ(voicePlayed(), QStringLiteral("MMControl2(10)"));
    // Popupnosyurui 0 means no follow-up menu waits for the next click.
    EXPECT_EQ(V().Popupnosyurui, 0);
    expectLogged(QStringLiteral("普段は静かにしてくれる？"), line);
}

TEST_F(SettingsMenus, HelpItemsExplainAndOfferTheHelpMenuAgain) {
    const std::pair<const char*, QString> cases[] = {
        {"mHisyokinou", QStringLiteral("ﾒﾓ､ｽｹｼﾞｭｰﾙを起動時に開いたり、時刻のお知らせをします")},
        {"mHidari", QStringLiteral("左クリックは私と会話する時や、ﾂｰﾙﾎﾞﾀﾝを押す時に使います")},
        {"mDaburukurikku", QStringLiteral("ﾒﾓの画面内でﾀﾞﾌﾞﾙｸﾘｯｸするとﾒﾆｭｰが開きます")},
    };
    // Draws alternate 0, 1, 0. Draw 0 shows the Nikottosuru face and draw 1 the Syaberi1 face.
    int face = 0;
    for (const auto& [item, line] : cases) {
        SCOPED_TRACE(item);
        stopAnimations();
        app().random().script({face});
        pick(item);
        EXPECT_EQ(V().Message->text(), line);
        EXPECT_EQ(V().Messageft->text(), line);
        EXPECT_EQ(V().Nikottosuru.enabled(), face == 0);
        EXPECT_EQ(V().Syaberi1.enabled(), face == 1);
        // Kind 7 makes the next click on her open the help menu, which the final click checks.
        EXPECT_EQ(V().Popupnosyurui, 7);
        expectLogged(V().menu(QString::fromLatin1(item)).caption, line);
        face = 1 - face;
    }
    // A click while her line is shown opens the help menu.
    popups->expectDismiss(QStringLiteral("mHelpAll"));
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
}

TEST_F(SettingsMenus, TheMenuItemsLeadOnToTheirMenus) {
    struct Case {
        const char* item;
        // The random draws the item makes, in order; empty means the item draws nothing.
        std::initializer_list<int> draws;
        QString line;
        int next;
    };
    const Case cases[] = {
        {"mSetteia",
         {},
         QStringLiteral("べるもりね・みるねちゃんの各設定を変更します　どんな項目を設定しましょうか？"),
         57},
        {"mSetteisinai", {}, QStringLiteral("それでは、特に設定は変更しなくてもいいんですね　たろうさん？"), 0},
        {"mSystem",
         {4, 2},
         QStringLiteral("ＯＫ、ＯＫ、もう一度クリックするとシステムメニューがポップアップします～"),
         148},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        stopAnimations();
        sound->clear();
        app().random().script(c.draws);
        pick(c.item);
        EXPECT_EQ(V().Message->text(), c.line);
        // The kind decides the next menu: 57 for settings, 0 for none, 148 for the system menu.
        EXPECT_EQ(V().Popupnosyurui, c.next);
        // DousaFrag 0 means no gesture is left running after the reply.
        EXPECT_EQ(T().DousaFrag, 0);
        expectLogged(V().menu(QString::fromLatin1(c.item)).caption, c.line);
    }
    EXPECT_TRUE(V().Syaberi1.enabled()); // the system item's reaction: draw 2, talking
}

TEST_F(SettingsMenus, TheVersionOpensTheSplashEvenWhenSheIsBusy) {
    for (bool isBusy : {true, false}) {
        SCOPED_TRACE(isBusy);
        // Unloads any splash from the previous iteration, so the check below sees a load made by
        // this pick.
        if (app().loaded<forms::StartForm>()) app().unload<forms::StartForm>();
        stopAnimations();
        // Cleared so that an empty line in the busy case proves she said nothing.
        V().Message->clear();
        if (isBusy)
            busy();
        else
            app().random().script({1});
        pick("mVersion");
        ASSERT_TRUE(app().loaded<forms::StartForm>());
        EXPECT_TRUE(app().form<forms::StartForm>().widget()->isVisible());
        // The splash opens with its StartCrose timer off.
        EXPECT_FALSE(app().form<forms::StartForm>().StartCrose.enabled());
        EXPECT_EQ(V().Message->text(),
                  isBusy ? QString()
                         : QStringLiteral("本ソフトはべるもりね・みるねちゃんＶｅｒ1.1です　よろしくね  たろうさん！"));
    }
}

TEST_F(SettingsMenus, ClosingItemsSayNothing) {
    // The state left as if the system menu were offered with caption mode 1; the two closing items
    // reset these.
    V().Popupnosyurui = 148;
    core::globals(app()).PopupCaptionMode = 1;
    const int logged = chatLines().size();
    pick("mMenutoziru");
    EXPECT_EQ(V().Popupnosyurui, 0);
    pick("mToziru");
    EXPECT_EQ(core::globals(app()).PopupCaptionMode, 0);
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_EQ(chatLines().size(), logged);
}

} // namespace
