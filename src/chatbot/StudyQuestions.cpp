#include "chatbot/StudyQuestions.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/TeachingTexts.h"
#include "core/Globals.h"
#include "forms/Talk2Form.h"
#include "forms/VelmorineForm.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "stage/Actions.h"
#include "stage/ReplyPerforming.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/Perform.h"
#include "stage/TurnGate.h"

#include <algorithm>
#include <optional>

namespace chatbot {
namespace {

// A word of the list, never its last one unless it is the only one. None when the list is
// empty: then there is nothing to ask, and the caller stops its timer.
std::optional<QString> drawStudyWord(platform::App& app) {
    const ChatBotState& s = chatBotState(app);
    const int count = static_cast<int>(s.studyWords.size());
    if (count == 0 || s.StudyWordsLast < 0) return std::nullopt;
    if (count == 1 || s.StudyWordsLast == 0) return s.studyWords.first();
    // StudyWordsLast and the list can only part if the file was cut short under us: keep
    // inside both.
    const int below = std::min<int>(s.StudyWordsLast, count - 1);
    return s.studyWords.at(stage::RandomIndex(app, static_cast<qint16>(below)));
}

bool ready(platform::App& app) { return stage::ReadyToTalk(app) == QStringLiteral("Yes"); }

} // namespace

void Yosyuu_Timer(platform::App& app) {
    auto& t2 = forms::Talk2(app);
    const qint16 a = stage::RandomIndex(app, 5);
    const std::optional<QString> word = drawStudyWord(app);
    if (!word) {
        t2.Yosyuu.setEnabled(false);
        return;
    }
    if (a != 2 || core::globals(app).SizukaFrag == 1) return;
    if (!ready(app) || !app.form<forms::VelmorineForm>().Message->text().isEmpty()) return;
    const QString line =
        QString::fromUtf16(teach::StudyAnnounceBefore) + *word + QString::fromUtf16(teach::StudyAnnounceAfter);
    stage::say(app, {.line = line, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
               stage::Logged::her());
    chatBotState(app).WordToLearn = *word;
    // Back to her book; the question waits until she has read again.
    stage::backToBook(app);
    t2.Yosyuu.setEnabled(false);
    t2.YosyuuData.setEnabled(true);
}

void YosyuuData_Timer(platform::App& app) {
    auto& t2 = forms::Talk2(app);
    const std::optional<QString> word = drawStudyWord(app);
    if (!word) {
        t2.YosyuuData.setEnabled(false);
        return;
    }
    stage::ReadyToTalk(app);
    if (!ready(app)) return;
    const QString line = QString::fromUtf16(teach::StudyAskBefore) + *word + QString::fromUtf16(teach::RequestAfter);
    stage::say(app, {.line = line,
                     .balloon = stage::Balloon::MessageAndShadow,
                     .face = stage::Face::Nikottosuru2,
                     .voice = forms::Voice::Nee,
                     .counters = {8, 9}});
    app.form<GakusyuuForm>().cmbNyuuryoku->setCurrentText(*word);
    stage::say(app, stage::Spoken::nothing(), stage::Logged::her());
    t2.YosyuuData.setEnabled(false);
    stage::offer(app, stage::kind::Talk55);
    chatBotState(app).WordToLearn = *word;
}

} // namespace chatbot
