#pragma once

#include <QString>

namespace platform {
class App;
}
namespace stage {
struct ReplyRow;
}

namespace chatbot {

class GakusyuuForm;

// The teaching window's handlers, attached when it is made.
void wireGakusyuu(GakusyuuForm& form);

void Gakusyuu_Form_Load(GakusyuuForm& form);
void ClearTeachForm(GakusyuuForm& form);
void SetupTeachForm(GakusyuuForm& form);
void RegisterTaughtEntry(GakusyuuForm& form); // the teach button
void Command1_Click(GakusyuuForm& form);      // an example
void Command2_Click(GakusyuuForm& form);      // the conversation-file window
void cdToziru_Click(GakusyuuForm& form);      // close

// The codes the captions of the action and voice boxes stand for; any other text none.
QString ActionCaptionToCode(const QString& caption);
QString VoiceCaptionToCode(const QString& caption);

// One of her lines about teaching, said as the chat-bot's replies are, then its popup kind;
// not logged.
void performCoded(platform::App& app, const stage::ReplyRow& row);

} // namespace chatbot
