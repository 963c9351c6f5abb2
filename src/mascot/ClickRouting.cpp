/*
 * Routes mouse presses on her picture and on her balloon line to popup menus, and blinks her
 * window caption while a follow-up is on offer. A left press on her opens either the low-mood menu
 * or the menu of the current popup kind, depending on her mood. That menu is placed beside her,
 * towards the middle of the screen. A right press opens the system menu and clears pending topic
 * state. The caption timer and captionAtRest both read the popup kind, where 0 means nothing is on
 * offer.
 */
#include "mascot/ClickRouting.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/main/PopupCaptions.h"
#include "forms/Windows.h"
#include "launcher/ApprecationForm.h"
#include "stage/Perform.h"
#include "stage/PopupKinds.h"
#include "stage/Say.h"

namespace mascot {
namespace {

// Her window's caption while nothing is on offer; the blinking captions add a face to it.
constexpr QStringView RestingCaption = u" Velmorine";

struct Placement {
    QPoint pos;
    platform::PopupAlign align;
};

// Beside her, towards the middle of the screen: at her right when she stands in the left
// half, at her left otherwise. The two alarm-hour menus open a little higher.
Placement placement(platform::App& app, int kind) {
    const auto& v = forms::Velmorine(app);
    const int y = (kind == 11 || kind == 149) ? -22 : 0;
    // Example: a screen 19200 wide has its middle at 9600; a window at 3000 with width 2000
    // centres at 4000, so the menu opens 190 to the right, left-aligned.
    if (app.screen().widthTwips / 2 > v.Left() + v.Width() / 2) return {QPoint(190, y), platform::PopupAlign::Left};
    return {QPoint(0, y), platform::PopupAlign::Right};
}

void popup(platform::App& app, platform::Menu& menu, const Placement& at) {
    app.popups().popup(menu, forms::Velmorine(app).widget(), at.pos, at.align);
}

// Clicks on her now and then wake the idle topic picker.
void idleTopicStep(platform::App& app) {
    core::Globals& g = core::globals(app);
    auto& t2 = forms::Talk2(app);
    if (g.SizukaFrag == 1 || t2.Wadai2.enabled()) return;
    // Adds a random step to the topic counter. Past 15 the counter resets, and a draw above 3 of
    // 10 also enables the topic picker. Example: 12 plus 7 is 19, so the counter resets to 0.
    g.WadaiCount = static_cast<qint16>(g.WadaiCount + app.random().index(15));
    if (g.WadaiCount <= 15) return;
    if (app.random().index(10) > 3) t2.Wadai2.setEnabled(true);
    g.WadaiCount = 0;
}

void leftPress(platform::App& app) {
    auto& v = forms::Velmorine(app);
    const Placement at = placement(app, v.Popupnosyurui);
    // Uses the same 80 threshold as the chest poke. Below it, the topic counter is cleared and the
    // low-mood menu is shown whatever the kind; above it, an unknown kind shows nothing.
    if (core::userData(app).MirunenoKigen <= 79) {
        core::globals(app).WadaiCount = 0;
        popup(app, forms::Talk(app).menus[QStringLiteral("Talk20")], at);
        return;
    }
    if (const stage::PopupKind* row = stage::popupKind(v.Popupnosyurui)) popup(app, stage::popupMenu(app, *row), at);
}

void rightPress(platform::App& app) {
    auto& v = forms::Velmorine(app);
    popup(app, v.menu(QStringLiteral("Talk47")), placement(app, 0));
    v.FollowUpTopic = 10;
    forms::Talk(app).MesRes = 0;
    forms::Talk2(app).Wadai2.setEnabled(false);
}

// The balloon offers only the main window's own menus.
bool offeredFromBalloon(int kind) {
    return kind == 0 || kind == 2 || kind == 3 || kind == 7 || kind == 10 || kind == 11 || kind == 12 ||
           (kind >= 51 && kind <= 57) || (kind >= 60 && kind <= 73);
}

} // namespace

void AnimeFrame_MouseDown(platform::App& app, int button) {
    core::Globals& g = core::globals(app);
    // This preamble runs for every button, a middle press included, before the buttons are told
    // apart.
    g.ChatInputActive = 0;
    launcher::unloadApprecation(app);
    dialogue::VaryPopupCaptions(app, g.PopupCaptionMode);
    idleTopicStep(app);
    stage::setCounters(app, {7, 9});
    if (button == LeftButton) leftPress(app);
    if (button == RightButton) rightPress(app);
    // A follow-up chosen while she reads is dropped.
    if (stage::isReading(app)) {
        dialogue::VaryPopupCaptions(app, 0);
        stage::offer(app, stage::kind::mOhanasi);
    }
}

void Message_MouseDown(platform::App& app, int button) {
    auto& v = forms::Velmorine(app);
    stage::setCounters(app, {8, 10});
    if (button == LeftButton && offeredFromBalloon(v.Popupnosyurui)) {
        if (const stage::PopupKind* row = stage::popupKind(v.Popupnosyurui))
            app.popups().popup(stage::popupMenu(app, *row), v.widget(), std::nullopt, platform::PopupAlign::Left);
    }
    if (stage::isReading(app)) stage::offer(app, stage::kind::mOhanasi);
}

bool captionAtRest(platform::App& app) {
    if (!app.loaded<forms::VelmorineForm>()) return false;
    const auto& v = forms::Velmorine(app);
    return v.Popupnosyurui == 0 && v.widget()->windowTitle() == RestingCaption;
}

void KaiwastatusTenmetu_Timer(platform::App& app) {
    auto& v = forms::Velmorine(app);
    QWidget* w = v.widget();
    const QString rest = RestingCaption.toString();
    const QString blinkA = QStringLiteral(" Velmorine(^0^");
    const QString blinkB = QStringLiteral(" Velmorine(^o^");
    if (v.Popupnosyurui == 0) {
        if (w->windowTitle() != rest) w->setWindowTitle(rest);
        return;
    }
    // Counts 2 to 4 alternate between the two faces, and any other caption switches to the first
    // face. Counts 0 and 1 hold a third caption, and other counts leave the caption as it is.
    if (v.KaiwaCount >= 2 && v.KaiwaCount <= 4)
        w->setWindowTitle(w->windowTitle() == blinkA ? blinkB : blinkA);
    else if (v.KaiwaCount == 0 || v.KaiwaCount == 1)
        w->setWindowTitle(QStringLiteral(" Velmorine(^0^;"));
}

} // namespace mascot
