#pragma once

#include "forms/ToolWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace chatbot {

// The web-collection window Http: its controls, laid out from the table in HttpForm.cpp. The
// chat-bot attaches its handlers when it is made (wireHttp). Showing it makes it when it is not
// there yet; closing it unloads it.
class HttpForm : public forms::ToolForm {
public:
    explicit HttpForm(platform::App& app);

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;    // the number of study words
    QComboBox* Combo1 = nullptr; // the page address
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // The designed size on a screen of 15 twips per pixel, otherwise the size computed for it.
    void sizeByScreen();
};

} // namespace chatbot
