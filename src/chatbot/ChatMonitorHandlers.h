#pragma once

#include <QPoint>

namespace platform {
class App;
}
namespace forms {
class ChatMonitorForm;
class Talk2Form;
class VelmorineForm;
} // namespace forms

namespace chatbot {

using forms::ChatMonitorForm;

// The chat window's behaviour: opening it from her menu, Enter in the input box, presses on
// the log list and its menu, the pause before her answer, and keeping the window's place.

// Her menu item: the window comes up and she confirms it (when she is free).
void mZinkouMunou_Click(platform::App& app);
// A key in the input box (13 = Enter). True when the key is used up.
bool TextInput_KeyPress(platform::App& app, int key);
void TextInput_Click(platform::App& app);
// A press on the log list: button 1 left, 2 right; x in pixels of the list.
void Henzi_MouseDown(platform::App& app, int button, int x);
// The pause after Enter is over: she answers.
void KaiwaDelay_Timer(platform::App& app);
// The window's size or state changed: the controls follow, the normal geometry is kept.
void ChatMonitor_Form_Resize(platform::App& app);
// Closing leaves an empty line after the conversation, appends the day's conversation log
// and writes the window's saved state.
void ChatMonitor_Form_Unload(platform::App& app);

// Keeps the window's normal-state place; makes the window again, hidden, once it was closed.
void ChatIchiChk_Timer(platform::App& app);
// When it holds, ChatIchiChk's tick would change nothing.
bool chatPlaceKept(platform::App& app);
// The log viewer, a moment after it was loaded.
void KaiwalogSetFocus_Timer(platform::App& app);

// Attach the handlers: the window's own controls, her menu item, the log list's menu.
void wireChatMonitor(ChatMonitorForm& chat);
void wireChatMenuItem(forms::VelmorineForm& v);
void wireChatListMenu(forms::Talk2Form& t);

} // namespace chatbot
