#pragma once

#include "forms/FilePicker.h"
#include "forms/ToolWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace chatbot {

// The log viewer KaiwaLog, where the user picks a saved conversation log ("*.txt") to read back
// into the chat window. Its controls and layout only; the chat-bot attaches its handlers
// (wireKaiwaLog). Made hidden on first touch; its close box unloads it without a word.
class KaiwaLogForm : public forms::ToolForm {
public:
    explicit KaiwaLogForm(platform::App& app);

    // ---- controls ----
    QFrame* Frame1 = nullptr;
    forms::FilePicker* Picker = nullptr; // Drive1, Dir1, File1 ("*.txt"), Label2, LaunchOk, LaunchClose
    QLabel* Label2 = nullptr;            // the folder shown, then the log chosen, with its path
    QPushButton* LaunchOk = nullptr;
    QPushButton* LaunchClose = nullptr;

    // ---- state ----
    qint16 LogFileChosen = 0; // 1 once a log is clicked since the load or the last change of drive or folder
};

} // namespace chatbot
