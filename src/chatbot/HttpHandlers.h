#pragma once

#include <QString>

namespace chatbot {

class HttpForm;

// The collection window's handlers, attached when it is made.
void wireHttp(HttpForm& form);
void Http_Form_Load(HttpForm& form);
void Http_Command1_Click(HttpForm& form); // "アクセスする☆"

} // namespace chatbot
