/*
 * Connects the web-collection window's load and buttons to their handlers. At load the window is
 * sized, placed beside her, the notebook is loaded, the study-word count is shown and the address
 * list is filled. Command1 checks the typed address, then opens it or reverts the box; Command2
 * only unloads the window.
 */
#include "chatbot/HttpHandlers.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/HttpForm.h"
#include "chatbot/WebCollectionTexts.h"
#include "forms/Windows.h"
#include "launcher/Openers.h"
#include "platform/App.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"

namespace chatbot {

// The lambdas hold the form by reference, and the widget is their context object, so Qt drops the
// connections when the widget is destroyed.
void wireHttp(HttpForm& form) {
    QWidget* w = form.widget();
    form.Form_Load = [&form] { Http_Form_Load(form); };
    QObject::connect(form.Command1, &QPushButton::clicked, w, [&form] { Http_Command1_Click(form); });
    QObject::connect(form.Command2, &QPushButton::clicked, w, [&form] { form.app().unload<HttpForm>(); });
}

void Http_Form_Load(HttpForm& form) {
    platform::App& app = form.app();
    form.sizeByScreen();
    forms::placeBesideHer(app, *form.widget(), form.Width());
    LoadNotebook(app);
    form.Label3->setText(web::CountPrefix + QString::number(studyWordCount(chatBotState(app))));
    // Each address goes in as an item. The edit line is then set back to the first address,
    // whatever the first addItem left there.
    for (const char16_t* address : web::Addresses)
        form.Combo1->addItem(QString::fromUtf16(address));
    form.Combo1->setCurrentText(QString::fromUtf16(web::Addresses[0]));
}

void Http_Command1_Click(HttpForm& form) {
    platform::App& app = form.app();
    const QString address = form.Combo1->currentText();
    // A text that does not start as a web address gets her hint said alone. The box goes back to
    // the first address and the window stays open.
    if (!launcher::startsAsWebAddress(address)) {
        stage::sayRow(app, stage::SaidAlone, QString::fromUtf16(web::AddressHint), stage::Logged::her());
        form.Combo1->setCurrentText(QString::fromUtf16(web::Addresses[0]));
        return;
    }
    // The page is opened first. The window is then unloaded, so the next show builds it afresh.
    launcher::OpenWebPage(app, address);
    app.unload<HttpForm>();
}

} // namespace chatbot
