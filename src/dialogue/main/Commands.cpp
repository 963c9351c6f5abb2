#include "chatbot/GakusyuuForm.h"
#include "chatbot/HttpForm.h"
#include "core/Settings.h"
#include "dialogue/Stage.h"
#include "stage/SpeechLog.h"
#include "dialogue/main/CommandTable.h"
#include "forms/Windows.h"
#include "launcher/AppreData.h"
#include "stage/Actions.h"
#include "media/KoeSentakuForm.h"
#include "platform/Menu.h"
#include "schedule/HandOver.h"

namespace dialogue {

// The slots are read again each time, so a slot registered or renamed meanwhile shows at
// once; a slot without a name shows its default caption, whether or not it has a program.
void showQuickLaunchMenu(Turn& t) {
    launcher::ReadAppreData(t.app);
    auto& talk2 = forms::Talk2(t.app);
    for (int k = 1; k <= 5; ++k)
        talk2.menus[QStringLiteral("mAppre%1").arg(k)].caption = launcher::appreCaption(t.app, k);
}

// The window opens whether or not she could answer; busy, she only says what it does, and
// only her line is logged.
void showWebCollection(Turn& t) {
    if (!t.accepted) {
        stage::sayRow(t.app, stage::SaidAlone, QString::fromUtf16(WebCollectionBusyLine), stage::Logged::her());
    }
    t.app.form<chatbot::HttpForm>().Show();
}

void showTeaching(Turn& t) { t.app.form<chatbot::GakusyuuForm>().Show(); }

void showDataRegistration(Turn& t) { t.app.form<media::KoeSentakuForm>().Show(); }

// Asking to borrow counts for her experience even when she cannot hand it over just now.
void earnLendingExperience(Turn& t) { core::userData(t.app).TotalExperience += 2; }

void lendMemo(Turn& t) {
    say(t.app, {.balloon = Balloon::Shadow});
    stage::StartHonwodasu(t.app);
    offer(t.app, kind::mOhanasi);
    schedule::startMemoHandOver(t.app);
}

void lendSkdl(Turn& t) {
    stage::StartHonwodasu(t.app);
    schedule::startSkdlHandOver(t.app);
}

// Whatever she answered, or whether she answered at all, the next click opens the talk menu.
void askNothing(Turn& t) { offer(t.app, kind::mOhanasi); }

} // namespace dialogue
