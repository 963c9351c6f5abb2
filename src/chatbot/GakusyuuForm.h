#pragma once

#include "forms/ToolWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>

namespace chatbot {

// The teaching window frmGakusyuu, where the user teaches her a dictionary entry: its controls,
// laid out from the table in GakusyuuForm.cpp. It does nothing by itself: the chat-bot attaches
// its handlers when it is made (wireGakusyuu). Touching it makes and loads it; closing unloads it.
class GakusyuuForm : public forms::ToolForm {
public:
    explicit GakusyuuForm(platform::App& app);

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbNyuuryoku = nullptr; // the word or sentence to teach; its list the study words
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 6> Label7{};      // 1 to 5
    std::array<QLineEdit*, 6> txtHenzi{}; // the replies, 1 to 5
    QLabel* Label3 = nullptr;
    QComboBox* cmbDousa = nullptr; // the action caption
    QLabel* Label4 = nullptr;
    QComboBox* cmbKoe = nullptr; // the voice caption
    QLabel* Label5 = nullptr;
    QLineEdit* txtLink = nullptr; // the topic linked to the input
    QLabel* Label6 = nullptr;     // the number of study words
    QPushButton* cdGakusyuu = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cdToziru = nullptr;

    // 1 once an entry has been taught since the window was loaded.
    qint16 TaughtFlag = 0;

    // The designed size on a screen of 15 twips per pixel, otherwise the size computed for it.
    void sizeByScreen();
};

} // namespace chatbot
