#pragma once

#include "forms/FilePicker.h"
#include "forms/ToolWindow.h"

#include <QFrame>
#include <QLineEdit>

#include <functional>

namespace launcher {

// The quick-launch registration window `Apprecation`: a program picked for the slot chosen in
// her menu, under a name. Its controls and layout only; the launcher attaches its handlers
// (wireApprecation). It is modeless, and any press on her or on the chat list closes it unsaved.
class ApprecationForm : public forms::ToolForm {
public:
    explicit ApprecationForm(platform::App& app);

    // ---- controls ----
    QFrame* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;          // the display name
    forms::FilePicker* Picker = nullptr; // Drive1, Dir1, File1 ("*.exe": programs), Label2, LaunchOk, LaunchClose
    QLabel* Label2 = nullptr;            // the folder, or the program clicked
    QPushButton* LaunchOk = nullptr;
    QPushButton* LaunchClose = nullptr;

    // ---- state ----
    qint16 AppreFileFlag = 0; // 1 once a file is clicked since the load or the last change of folder
};

// Closes the window without saving, when it is open.
void unloadApprecation(platform::App& app);

} // namespace launcher
