/*
 * Checks how a click on her (AnimeFrame_MouseDown) or on the balloon edge (Message_MouseDown) is
 * routed by Popupnosyurui to a popup menu, and what each click resets. click writes the kind into
 * Popupnosyurui and then calls the handler directly, bypassing Qt events. The popups double is
 * told which menu to expect through expect or expectDismiss, and records() keeps each opened popup
 * with its position and alignment. Random draws are scripted on app().random(), and SizukaFrag
 * stays 1 unless a test clears it to let idle-topic draws happen.
 */
#include "Mascot.h"

#include "core/Globals.h"
#include "mascot/ClickRouting.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

using mascot::AnimeFrame_MouseDown;
using mascot::LeftButton;
using mascot::MiddleButton;
using mascot::RightButton;

class Routing : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        core::globals(app()).SizukaFrag = 1; // no idle-topic draws unless a test wants them
        // At 900 the mood stays well clear of the gate that sends kind 105 to Talk20 below 80.
        mood() = 900;
    }
    void click(int kind, int button = LeftButton) {
        V().Popupnosyurui = static_cast<qint16>(kind);
        AnimeFrame_MouseDown(app(), button);
    }
};

// Kinds can share a menu: 147 and 148 both open Talk47. Each pair expects exactly one popup.
TEST_F(Routing, EachKindOpensItsMenu) {
    const std::pair<int, const char*> cases[] = {
        {0, "mOhanasi"},        {2, "mSyuuryou"},      {3, "mTanomu"},   {7, "mHelpAll"},    {10, "mTimer"},
        {11, "mmCall"},         {12, "mKomakaizikan"}, {51, "mHomeru"},  {53, "mHenzi1"},    {57, "mSettei"},
        {58, "mUserAfterName"}, {59, "omHenzi"},       {60, "mFun"},     {73, "mSonnakoto"}, {101, "Talk1"},
        {119, "Talk19"},        {121, "Talk21"},       {132, "Talk32"},  {143, "Talk45"},    {144, "Talk46"},
        {147, "Talk47"},        {148, "Talk47"},       {149, "mmCall2"}, {150, "Talk50"},    {156, "Talk56"}};
    for (auto [kind, menu] : cases) {
        popups->expectDismiss(QString::fromLatin1(menu));
        click(kind);
        EXPECT_EQ(lastPopup(), QString::fromLatin1(menu)) << kind;
    }
}

TEST_F(Routing, AKindWithoutARowOpensNothingButTheClickStillCounts) {
    // Kinds with no row, including out-of-range 200 and -1, open no popup. The click still clears
    // ChatInputActive and leaves KaiwaCount 7 and KaiwaOffCount 9, the same values a routed click
    // leaves.
    for (int kind : {1, 8, 120, 145, 200, -1}) {
        core::globals(app()).ChatInputActive = 1;
        V().KaiwaCount = 0;
        click(kind);
        EXPECT_TRUE(popups->records().empty()) << kind;
        EXPECT_EQ(core::globals(app()).ChatInputActive, 0);
        EXPECT_EQ(V().KaiwaCount, 7);
        EXPECT_EQ(V().KaiwaOffCount, 9);
    }
}

// At mood 79, kind 105 opens Talk20 and resets WadaiCount from 9 to 0. At exactly 80 it opens
// Talk5, so 80 is the first mood past the gate.
TEST_F(Routing, LowMoodAlwaysOpensTheApologyMenu) {
    core::globals(app()).WadaiCount = 9;
    mood() = 79;
    popups->expectDismiss(QStringLiteral("Talk20"));
    click(105);
    EXPECT_EQ(core::globals(app()).WadaiCount, 0);
    mood() = 80;
    popups->expectDismiss(QStringLiteral("Talk5"));
    click(105);
}

TEST_F(Routing, MenusOpenBesideHerTowardsTheMiddleOfTheScreen) {
    // Her centre against half the screen's width, in twips; exactly at the middle counts as
    // the right half. The window is 2900 twips wide.
    struct Case {
        int left;
        int screenWidth;
        int kind;
        QPoint pos;
        platform::PopupAlign align;
    };
    // In the 2900-twip screen case with left 0, her centre is 1450, exactly half the width, so it
    // counts as the right half and gives x 0 with Right alignment. At 2902 the half is 1451, so
    // she is left of it and the menu goes to x 190 with Left alignment. Kinds 11 and 149 also
    // raise the menu by 22.
    const Case cases[] = {{0, 15360, 0, {190, 0}, platform::PopupAlign::Left},
                          {0, 15360, 11, {190, -22}, platform::PopupAlign::Left},
                          {700, 15360, 149, {0, -22}, platform::PopupAlign::Right},
                          {0, 2900, 0, {0, 0}, platform::PopupAlign::Right},
                          {0, 2902, 0, {190, 0}, platform::PopupAlign::Left}};
    for (const Case& c : cases) {
        V().widget()->move(c.left, 0);
        app().screen().widthTwips = c.screenWidth;
        popups->expect(c.kind == 0    ? QStringLiteral("mOhanasi")
                       : c.kind == 11 ? QStringLiteral("mmCall")
                                      : QStringLiteral("mmCall2"));
        click(c.kind);
        EXPECT_EQ(popups->records().back().pos, c.pos) << c.left;
        EXPECT_EQ(popups->records().back().align, c.align) << c.left;
    }
}

// The right button opens Talk47 even at mood 0 and drops any pending story: FollowUpTopic goes
// back to 10, MesRes to 0, and Wadai2 stops.
TEST_F(Routing, RightButtonOpensTheSystemMenuAndDropsStories) {
    mood() = 0;
    V().FollowUpTopic = 3;
    T().MesRes = 25;
    T2().Wadai2.setEnabled(true);
    popups->expectDismiss(QStringLiteral("Talk47"));
    click(105, RightButton);
    EXPECT_EQ(V().FollowUpTopic, 10);
    EXPECT_EQ(T().MesRes, 0);
    EXPECT_FALSE(T2().Wadai2.enabled());
}

TEST_F(Routing, MiddleButtonOpensNothing) {
    // The middle button opens nothing but still counts as a click, leaving KaiwaCount at 7.
    click(0, MiddleButton);
    EXPECT_TRUE(popups->records().empty());
    EXPECT_EQ(V().KaiwaCount, 7);
}

TEST_F(Routing, AFollowUpChosenWhileSheReadsIsDropped) {
    V().Khonwoyomu.setEnabled(true);
    // Choosing mYaa from mOhanasi asks for follow-up 105. Because Khonwoyomu is running, the
    // router clears Popupnosyurui to 0 instead.
    V().menu(QStringLiteral("mYaa")).onClick = [this] { V().Popupnosyurui = 105; };
    popups->expect(QStringLiteral("mOhanasi"), QStringLiteral("mYaa"));
    click(0);
    EXPECT_EQ(V().Popupnosyurui, 0);
}

TEST_F(Routing, ClicksWakeTheIdleTopicPickerNowAndThen) {
    core::globals(app()).SizukaFrag = 0;
    // Each click finds her last line timed out, so the captions get the day's wording, which
    // draws nothing (topic words would draw first).
    auto& captionMode = core::globals(app()).PopupCaptionMode;
    // 14: nothing more drawn; 16: a draw of 4 switches the picker on, and the urge is spent.
    app().random().script({14, 2, 4});
    popups->expectDismiss(QStringLiteral("mOhanasi"));
    captionMode = 0;
    click(0);
    // The first click draws 14 and stores it in WadaiCount, below the level that would draw again.
    EXPECT_EQ(core::globals(app()).WadaiCount, 14);
    EXPECT_FALSE(T2().Wadai2.enabled());
    popups->expectDismiss(QStringLiteral("mOhanasi"));
    captionMode = 0;
    // The second click draws 2, taking the count to 16. That triggers the further draw of 4, which
    // starts Wadai2 and resets WadaiCount to 0.
    click(0);
    EXPECT_EQ(core::globals(app()).WadaiCount, 0);
    EXPECT_TRUE(T2().Wadai2.enabled());
    // While the picker runs, clicks leave the urge alone.
    popups->expectDismiss(QStringLiteral("mOhanasi"));
    captionMode = 0;
    click(0);
    EXPECT_EQ(core::globals(app()).WadaiCount, 0);
    // The third click consumed no draw, so all three scripted numbers were used by the first two
    // clicks.
    EXPECT_EQ(app().random().scriptedLeft(), 0);
}

// On the balloon edge, only kind 53 opens its menu, and it does so at mood 0 with no gate. Kinds
// 59, 101 and 148 open nothing. These presses leave KaiwaCount 8 and KaiwaOffCount 10, not the 7
// and 9 that a click on her leaves.
TEST_F(Routing, TheBalloonEdgeOffersOnlyTheMainWindowsMenusWithoutTheMoodGate) {
    mood() = 0;
    V().Popupnosyurui = 53;
    popups->expectDismiss(QStringLiteral("mHenzi1"));
    mascot::Message_MouseDown(app(), LeftButton);
    EXPECT_FALSE(popups->records().back().pos.has_value()); // at the mouse pointer
    for (int kind : {59, 101, 148}) {
        V().Popupnosyurui = static_cast<qint16>(kind);
        mascot::Message_MouseDown(app(), LeftButton);
    }
    EXPECT_EQ(popups->records().size(), 1u);
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().KaiwaOffCount, 10);
}

// The balloon's labels lie over her body: a press on them while they are empty is a press on
// her; on her shown line the front label keeps it.
TEST_F(Routing, AnEmptyBalloonLetsThePressThroughToHer) {
    // The press is sent through Qt so the label's own event handling decides whether to pass it
    // on.
    const auto press = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    V().Popupnosyurui = 0;
    popups->expectDismiss(QStringLiteral("mOhanasi"));
    press(V().Messageft);
    EXPECT_EQ(popups->records().size(), 1u);
    EXPECT_EQ(V().KaiwaCount, 7); // as a press on her sets it
    V().Message->setText(QStringLiteral("こんにちは"));
    V().Messageft->setText(QStringLiteral("こんにちは"));
    press(V().Messageft);
    // Still one record: the second press opened no menu.
    EXPECT_EQ(popups->records().size(), 1u);
}

// KaiwastatusTenmetu_Timer is called directly. While Popupnosyurui is 133, each call alternates
// the title suffix between (^0^ and (^o^, KaiwaCount 1 adds a semicolon, and Popupnosyurui 0
// restores the plain title.
TEST_F(Routing, CaptionBlinksWhileAFollowUpWaits) {
    QWidget* w = V().widget();
    V().Popupnosyurui = 133;
    V().KaiwaCount = 100; // frozen: the balloon countdown would otherwise move it
    // Half a second of running time with KaiwaCount frozen at 100 leaves the title plain.
    advance(500);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velmorine"));
    V().KaiwaCount = 3;
    V().Messageft->setText(QStringLiteral("x"));
    const QString a = w->windowTitle();
    mascot::KaiwastatusTenmetu_Timer(app());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velmorine(^0^"));
    mascot::KaiwastatusTenmetu_Timer(app());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velmorine(^o^"));
    V().KaiwaCount = 1;
    mascot::KaiwastatusTenmetu_Timer(app());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velmorine(^0^;"));
    V().Popupnosyurui = 0;
    mascot::KaiwastatusTenmetu_Timer(app());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velmorine"));
}

} // namespace
