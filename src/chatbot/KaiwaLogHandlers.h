#pragma once

namespace chatbot {

class KaiwaLogForm;

// The log viewer's handlers: the picker's changes, OK (her answer, then the log into the chat
// list) and the close button (her line, then the window goes). Only her line is logged.
void wireKaiwaLog(KaiwaLogForm& w);

void KaiwaLog_Form_Load(KaiwaLogForm& w);
void KaiwaLog_LaunchOk_Click(KaiwaLogForm& w);
void KaiwaLog_LaunchClose_Click(KaiwaLogForm& w);

} // namespace chatbot
