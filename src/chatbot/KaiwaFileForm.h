#pragma once

#include "forms/ToolWindow.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace chatbot {

// The conversation-file window frmKaiwaFile: the ".vld" files of the program folder, to be
// merged into the dictionary. Its controls and layout only; the chat-bot attaches its handlers
// when it is made (wireKaiwaFile, in KaiwaFileHandlers).
class KaiwaFileForm : public forms::ToolForm {
public:
    explicit KaiwaFileForm(platform::App& app);

    QFrame* Frame1 = nullptr;
    QListWidget* File1 = nullptr; // the "*.vld" files
    QLabel* Label1 = nullptr;     // the full path of the file chosen
    QPushButton* cmdTuika = nullptr;
    QPushButton* cmdNyuusyu = nullptr;
    QPushButton* cmdToziru = nullptr;

    // The designed size on a screen of 15 twips per pixel, otherwise the size computed for it.
    void sizeByScreen();
};

} // namespace chatbot
