#include "chatbot/HttpForm.h"

namespace chatbot {

HttpForm::HttpForm(platform::App& app) : ToolForm(app, QStringLiteral("Internet document Collection")) {
    closeUnloads<HttpForm>();
}

} // namespace chatbot
