#include "mascot/Wiring.h"

#include "core/ControlMouse.h"
#include "core/Exits.h"
#include "core/NameEntry.h"
#include "core/SettingsMenus.h"
#include "core/Tray.h"
#include "core/VelmorineForm.h"
#include "dialogue/main/MainDialogue.h"
#include "dialogue/talk/TalkForm.h"
#include "dialogue/talk2/Talk2Form.h"
#include "mascot/Animations.h"
#include "mascot/ChestPoke.h"
#include "mascot/ClickRouting.h"
#include "mascot/IdleLife.h"
#include "mascot/ToolBar.h"
#include "mascot/TurnGate.h"

namespace mascot {
namespace {

// A handler of the program that takes the App, attached to a timer.
void on(platform::Timer& timer, platform::App& app, void (*handler)(platform::App&)) {
    timer.onTick([&app, handler] { handler(app); });
}

// Mouse presses on a control, given to a handler that takes the button.
void onPress(QWidget* control, platform::App& app, void (*handler)(platform::App&, int)) {
    new core::ControlMouse(control, [&app, handler](const core::MouseEvent& e) {
        if (e.kind == core::MouseEvent::Down) handler(app, e.button);
    });
}

} // namespace

void wireVelmorine(core::VelmorineForm& v) {
    platform::App& app = v.app();
    on(v.KaiwanoCount, app, KaiwanoCount_Timer);
    on(v.KaiwaModeOff, app, KaiwaModeOff_Timer);
    on(v.KKaiwawosuru, app, KKaiwawosuru_Timer);
    onPress(v.AnimeFrame, app, AnimeFrame_MouseDown);
    onPress(v.Message, app, Message_MouseDown);
    // A press on the balloon text reaches the front label, which does nothing with it.
    new core::ControlMouse(v.Messageft, [](const core::MouseEvent&) {});
    wireAnimations(v);
    wireIdleLife(v);
    wireChestPoke(v);
    wireToolBar(v);
    core::wireTray(v);
    core::wireExits(v);
    core::wireNameEntry(v);
    core::wireSettingsMenus(v);
    dialogue::wireShortReplies(v);
    dialogue::wireHelpMenu(v);
    dialogue::wireGreetings(v);
    dialogue::wireReplyMenus(v);
    dialogue::wireCommands(v);
}

void wireTalk(dialogue::TalkForm& t) {
    on(t.KigenCount, t.app(), KigenCount_Timer);
    wireTalkAnimations(t);
    core::wireTalkExits(t);
}

void wireTalk2(dialogue::Talk2Form& t) {
    on(t.KaiwastatusTenmetu, t.app(), KaiwastatusTenmetu_Timer);
}

} // namespace mascot
