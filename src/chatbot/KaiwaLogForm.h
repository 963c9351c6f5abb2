#pragma once

#include "forms/ToolWindow.h"

namespace chatbot {

// The log viewer KaiwaLog, where the user picks a day's conversation log to read back into
// the chat window. Made hidden on first touch; its close box unloads it.
class KaiwaLogForm : public forms::ToolForm {
public:
    explicit KaiwaLogForm(platform::App& app);
};

} // namespace chatbot
