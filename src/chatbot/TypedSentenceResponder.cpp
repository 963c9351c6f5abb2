#include "chatbot/TypedSentenceResponder.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatCommands.h"
#include "chatbot/ChatMonitorTexts.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/PhraseTable.h"
#include "chatbot/WordLines.h"
#include "core/ClockPattern.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/main/GreetingItemTable.h"
#include "forms/ChatMonitorForm.h"
#include "forms/Windows.h"
#include "mascot/Tray.h"
#include "stage/Actions.h"
#include "stage/Perform.h"
#include "stage/ReplyPerforming.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/TurnGate.h"
#include "stage/VoicedLine.h"

#include <QComboBox>

namespace chatbot {
namespace {

void runCommand(platform::App& app, ChatCommand command) {
    switch (command) {
    case ChatCommand::Memo:
        return ChatOpenMemo(app);
    case ChatCommand::Launcher:
        return ChatStartLauncher(app);
    case ChatCommand::Schedule:
        return ChatOpenSchedule(app);
    case ChatCommand::Manual:
        return ChatOpenManual(app);
    case ChatCommand::MailAuthor:
        return ChatMailAuthor(app);
    case ChatCommand::None:
        return;
    }
}

QString replyLine(platform::App& app, const PhraseGroup& g) {
    switch (g.reply) {
    case PhraseReply::Clock:
        return core::formatClockPattern(QStringView(g.line), app.now());
    case PhraseReply::Random: {
        const int k = stage::RandomIndex(app, static_cast<int>(g.lines.size()));
        return stage::withName(app, g.lines[static_cast<size_t>(k)]);
    }
    default:
        return stage::withName(app, g.line);
    }
}

// A hit: the lead action, the reply, its voice, the caption of mYaa, the mood, a face after.
// Returns false for the groups after which the turn is not closed.
bool performPhrase(platform::App& app, const PhraseGroup& g) {
    stage::showFace(app, g.lead);
    switch (g.reply) {
    case PhraseReply::Tray:
        mascot::startHideToTray(app);
        return false;
    case PhraseReply::Goodbye:
        forms::Talk2(app).timAtodeEnd.setEnabled(true);
        return false;
    case PhraseReply::Command:
        runCommand(app, g.command); // each command says its own line
        break;
    default:
        stage::say(app, {.line = replyLine(app, g), .voice = g.voice});
    }
    if (g.yaaCaption) forms::Velmorine(app).menu(QStringLiteral("mYaa")).caption = QString::fromUtf16(g.yaaCaption);
    if (g.lowerMood) stage::LowerMood(app);
    stage::showFace(app, g.faceAfter);
    return true;
}

// Nothing in the phrase table: the dictionary answers, or she asks to be taught.
void askDictionary(platform::App& app, const QString& sentence) {
    ChatBotState& s = chatBotState(app);
    const int n = LoadAndSearchDic(app, sentence);
    if (n == 0) {
        stage::say(app, {.line = QString::fromUtf16(ChatUnknownSentence), .face = stage::Face::Uruurusuru});
        s.WordToLearn = sentence;
        auto& teaching = app.form<GakusyuuForm>();
        teaching.cmbNyuuryoku->setCurrentText(s.WordToLearn);
        if (stage::RandomIndex(app, 10) > 5) teaching.Show();
        return;
    }
    const int slot = PickOutputSlot(app, n);
    if (slot == 0) {
        sayTearfully(app, QString::fromUtf16(dialogue::KnownWordWithoutReply));
        startLearning(app, sentence);
        return;
    }
    const DicEntry& e = s.dic.entry(n);
    stage::PerformReply(app, e.anime, e.output[static_cast<size_t>(slot - 1)], e.voice);
}

// Every answered turn ends like a menu turn: the gate free, the balloon's copy, her line in
// the log, the main talk menu for her next click.
void close(platform::App& app) {
    forms::Talk(app).freeGate();
    stage::say(app, {.balloon = stage::Balloon::Shadow, .kind = stage::kind::mOhanasi}, stage::Logged::her());
}

// The sentence in the box, answered: refused in a low mood, a phrase of the table, or the
// dictionary's reply.
void answer(platform::App& app, stage::TurnHold& turn) {
    auto& chat = app.form<forms::ChatMonitorForm>();
    ChatBotState& s = chatBotState(app);
    s.TypedSentence = chat.TextInput->text();
    chat.TextInput->clear();
    if (core::userData(app).MirunenoKigen < 80) {
        core::globals(app).WadaiCount = 0;
        stage::say(app, {.line = stage::withName(app, ChatRefusal), .face = stage::Face::Punpunsuru});
    } else if (const PhraseGroup* g = findPhraseGroup(s.TypedSentence)) {
        if (!performPhrase(app, *g)) {
            // Her farewell or the way into the tray comes from their own timers, which take
            // the gate over.
            turn.handOver();
            return;
        }
    } else {
        askDictionary(app, s.TypedSentence);
    }
    close(app);
}

} // namespace

// Refused, the sentence stays in the box, to be sent again.
void RespondToTypedSentence(platform::App& app) {
    stage::perform(app, {.counters = {8, 9}, .takesOver = true}, [&app](stage::TurnHold& turn) { answer(app, turn); });
}

} // namespace chatbot
