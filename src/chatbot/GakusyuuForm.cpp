#include "chatbot/GakusyuuForm.h"

#include <QComboBox>

namespace chatbot {

GakusyuuForm::GakusyuuForm(platform::App& app) : forms::ToolForm(app, QStringLiteral("Let's study.")) {
    cmbNyuuryoku = new QComboBox(widget());
    cmbNyuuryoku->setEditable(true);
    cmbNyuuryoku->setGeometry(8, 8, 300, 24);
    closeUnloads<GakusyuuForm>();
}

} // namespace chatbot
