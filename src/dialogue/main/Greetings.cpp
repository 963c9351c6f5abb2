#include "chatbot/ChatBotServices.h"
#include "chatbot/WordLines.h"
#include "stage/ReplyPerforming.h"
#include "dialogue/Stage.h"
#include "stage/ReadingInterruption.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "dialogue/main/GreetingItemTable.h"
#include "dialogue/main/MainDialogue.h"
#include "forms/Windows.h"
#include "stage/Actions.h"
#include "stage/PopupKinds.h"
#include "platform/Menu.h"

namespace dialogue {
namespace {

// The hour is read once, when the item is chosen: the hour rows use that reading, so a
// greeting given on the stroke of an hour keeps to one band.
struct ChoiceHour {
    int hour = 0;
};

void logChoice(platform::App& app, const platform::Menu& item) {
    say(app, Spoken::nothing(), Logged::exchange(item.caption));
}

// The row of the band the hour of the choice falls into: the last whose first hour has come.
const ReplyRow& rowOfHour(platform::App& app, std::span<const ReplyRow> rows) {
    const int hour = app.state<ChoiceHour>().hour;
    const ReplyRow* found = &rows.front();
    for (const ReplyRow& r : rows)
        if (r.key <= hour) found = &r;
    return *found;
}

void showHourRow(Turn& t, std::span<const ReplyRow> rows) {
    const ReplyRow& row = rowOfHour(t.app, rows);
    t.shown.line = withName(t.app, row.line);
    t.shown.kind = row.kind;
}

// Her reply to the topic word from the dictionary. No busy check of its own: the teary line
// and the reply speak only when she is free, the rest happens all the same.
void answerTopic(platform::App& app, const GreetingItem& g, const platform::Menu& item, const QString& word) {
    const int found = chatbot::LoadAndSearchDic(app, word);
    if (found == 0) {
        chatbot::sayTearfully(app, chatbot::UnknownWordLine(app));
        chatbot::startLearning(app, word);
        offer(app, kind::Talk55);
    } else {
        const chatbot::DicEntry& e = chatbot::chatBotState(app).dic.entry(found);
        const int slot = chatbot::PickOutputSlot(app, found);
        if (slot >= 1 && slot <= static_cast<int>(e.output.size())) {
            stage::PerformReply(app, e.anime, e.output[static_cast<size_t>(slot - 1)], e.voice);
            topicAnswered(app).*g.answered = 1;
        } else {
            chatbot::sayTearfully(app, QString::fromUtf16(KnownWordWithoutReply));
            chatbot::startLearning(app, word);
        }
    }
    logChoice(app, item);
}

void choose(platform::App& app, const GreetingItem& g) {
    core::globals(app).PlanDodgeCount = 0;
    app.state<ChoiceHour>().hour = app.now().time().hour();
    auto& v = forms::Velmorine(app);
    const platform::Menu& item = v.menu(QString::fromUtf16(g.reply.item));
    const QString word = item.caption;
    // Reading, she closes the book and answers the call instead: no face, no greeting, no
    // look-up. Otherwise the greeting's own turn, or the topic's, has its own busy check.
    const TurnPlan plan{.counters = {8, 9},
                        .reading = Reading::Interrupts,
                        .check = ReadingCheck::AnyBook,
                        .whileReading = {.rows = g.reading,
                                         .selector = {.pick = Pick::Draw, .n = static_cast<int>(g.reading.size())},
                                         .logged = Logged::What::Exchange,
                                         .user = item.caption,
                                         .balloon = Balloon::Message,
                                         .kindAfter = kind::mOhanasi},
                        .gate = Gate::None};
    perform(app, plan, [&](TurnHold&) {
        if (item.caption == core::globals(app).*g.kept)
            runReplyTurn(app, g.reply.form, item, g.reply.turn);
        else
            answerTopic(app, g, item, word);
    });
}

} // namespace

void mealRow(Turn& t) { showHourRow(t, mealRows()); }
void dayRow(Turn& t) { showHourRow(t, dayRows()); }

// A greeting she was too busy to give still logs the user's choice beside the balloon's line.
void logRefusedGreeting(Turn& t) {
    if (!t.accepted) logChoice(t.app, t.item);
}

void wireGreetings(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    for (const GreetingItem& g : greetingItems())
        v.menu(QString::fromUtf16(g.reply.item)).onClick = [&app, &g] { choose(app, g); };
}

} // namespace dialogue
