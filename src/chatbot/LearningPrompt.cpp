#include "chatbot/LearningPrompt.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/GakusyuuHandlers.h"
#include "chatbot/TeachingTexts.h"
#include "core/Globals.h"
#include "forms/Talk2Form.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "stage/Actions.h"
#include "stage/Perform.h"
#include "stage/ReplyPerforming.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"

#include <span>

namespace chatbot {
namespace {

bool ready(platform::App& app) { return stage::ReadyToTalk(app) == QStringLiteral("Yes"); }

// Her reply to an answer, logged as the end of the turn with the item's caption; the row's
// popup kind comes with the line, and the item sets it again at its place in the turn (after
// a window it opens).
void reply(platform::App& app, const stage::ReplyRow& row, const QString& caption) {
    stage::perform(app, stage::chatBotPlan(), row, stage::Logged::nothing());
    stage::say(app, {.balloon = stage::Balloon::Keep}, stage::Logged::exchange(caption));
}

const stage::ReplyRow& draw(platform::App& app, std::span<const stage::ReplyRow> rows) {
    return rows[static_cast<size_t>(stage::RandomIndex(app, static_cast<qint16>(rows.size())))];
}

void putWordIn(platform::App& app) {
    app.form<GakusyuuForm>().cmbNyuuryoku->setCurrentText(chatBotState(app).WordToLearn);
}

void mOsieru(platform::App& app, const QString& caption) {
    const stage::ReplyRow& row = teach::osieruLines()[0];
    if (!ready(app)) return;
    reply(app, row, caption);
    putWordIn(app);
    app.form<GakusyuuForm>().Show();
    stage::offer(app, row.kind);
}

// "どうしようかな" and "えーーと・・・": the question stays open or drops, the word stays.
void keepAsking(platform::App& app, const QString& caption, std::span<const stage::ReplyRow> rows) {
    const stage::ReplyRow& row = draw(app, rows);
    if (!ready(app)) return;
    stage::offer(app, row.kind);
    reply(app, row, caption);
}

void mYameru(platform::App& app, const QString& caption) {
    const stage::ReplyRow& row = draw(app, teach::yameruLines());
    if (ready(app)) {
        reply(app, row, caption);
        stage::offer(app, row.kind);
    }
    // Given up, whether she was free or not: the word goes, and so does what was typed for it.
    chatBotState(app).WordToLearn.clear();
    auto& f = app.form<GakusyuuForm>();
    f.cmbNyuuryoku->setCurrentText(QString());
    for (int k = 1; k <= 5; ++k)
        f.txtHenzi[static_cast<size_t>(k)]->clear();
    f.txtLink->clear();
    f.cmbDousa->setCurrentText(teach::PlainAction);
    f.cmbKoe->setCurrentText(teach::NoVoice);
}

void mZyaaOsieteageru(platform::App& app, const QString& caption) {
    const stage::ReplyRow& row = draw(app, teach::zyaaOsieteageruLines());
    if (!ready(app)) return;
    stage::offer(app, row.kind);
    app.form<GakusyuuForm>().Show();
    reply(app, row, caption);
    putWordIn(app);
}

void mKottimoYokuwakaranai(platform::App& app, const QString& caption) {
    const stage::ReplyRow& row = draw(app, teach::kottimoYokuwakaranaiLines());
    if (!ready(app)) return;
    stage::offer(app, row.kind);
    reply(app, row, caption);
    chatBotState(app).WordToLearn.clear();
}

} // namespace

void Gakusyuukaisi_Timer(platform::App& app) { forms::Talk2(app).Gakusyuu.setEnabled(true); }

void Gakusyuu_Timer(platform::App& app) {
    auto& t2 = forms::Talk2(app);
    const qint16 r = stage::RandomIndex(app, 4);
    if (core::globals(app).SizukaFrag == 1) {
        // Quiet mode: the request waits, asked again each second until quiet mode ends.
        t2.Gakusyuukaisi.setEnabled(false);
        return;
    }
    if (r >= 2) {
        // Her last line stands; a click on her while it shows offers the two answers.
        stage::offer(app, stage::kind::Talk56);
        t2.Gakusyuukaisi.setEnabled(false);
        t2.Gakusyuu.setEnabled(false);
        return;
    }
    stage::ReadyToTalk(app);
    if (!ready(app)) return;
    stage::RandomReaction(app);
    const QString word = chatBotState(app).WordToLearn;
    stage::sayRow(app, stage::SaidAlone,
                  QString::fromUtf16(teach::RequestBefore) + word + QString::fromUtf16(teach::RequestAfter));
    putWordIn(app);
    stage::say(app, stage::Spoken::nothing(), stage::Logged::her());
    t2.Gakusyuu.setEnabled(false);
    t2.Gakusyuukaisi.setEnabled(false);
    stage::offer(app, stage::kind::Talk55);
}

void wireLearningMenus(forms::Talk2Form& t) {
    platform::App& app = t.app();
    const auto on = [&](const char16_t* name, void (*answer)(platform::App&, const QString&)) {
        platform::Menu& item = t.menus[QString::fromUtf16(name)];
        item.onClick = [&app, &item, answer] { answer(app, item.caption); };
    };
    on(u"mOsieru", mOsieru);
    on(u"mDousiyoukana", [](platform::App& a, const QString& c) { keepAsking(a, c, teach::dousiyoukanaLines()); });
    on(u"mEeto", [](platform::App& a, const QString& c) { keepAsking(a, c, teach::eetoLines()); });
    on(u"mYameru", mYameru);
    on(u"mZyaaOsieteageru", mZyaaOsieteageru);
    on(u"mKottimoYokuwakaranai", mKottimoYokuwakaranai);
}

} // namespace chatbot
