#pragma once

#include "forms/ToolWindow.h"

class QComboBox;

namespace chatbot {

// The teaching window frmGakusyuu, where the user teaches her a dictionary entry. Showing it
// makes it when it is not there yet; closing it unloads it.
class GakusyuuForm : public forms::ToolForm {
public:
    explicit GakusyuuForm(platform::App& app);

    // The word or sentence to teach.
    QComboBox* cmbNyuuryoku = nullptr;
};

} // namespace chatbot
