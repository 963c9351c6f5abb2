#pragma once

#include "forms/ToolWindow.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace chatbot {

// The conversation-file window frmKaiwaFile: the ".vld" files of the program folder, to be
// merged into the dictionary. Its handlers are attached when it is made (wireKaiwaFile).
class KaiwaFileForm : public forms::ToolForm {
public:
    explicit KaiwaFileForm(platform::App& app);

    QFrame* Frame1 = nullptr;
    QListWidget* File1 = nullptr; // the "*.vld" files
    QLabel* Label1 = nullptr;     // the full path of the file chosen
    QPushButton* cmdTuika = nullptr;
    QPushButton* cmdNyuusyu = nullptr;
    QPushButton* cmdToziru = nullptr;

    void sizeByScreen();
};

// Its handlers.
void wireKaiwaFile(KaiwaFileForm& form);
void KaiwaFile_Form_Load(KaiwaFileForm& form);
void File1_Click(KaiwaFileForm& form, int row);
void cmdTuika_Click(KaiwaFileForm& form);
void cmdNyuusyu_Click(KaiwaFileForm& form);
void cmdToziru_Click(KaiwaFileForm& form);

} // namespace chatbot
