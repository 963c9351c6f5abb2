#pragma once

#include "forms/Voices.h"
#include "forms/Windows.h"
#include "stage/Faces.h"
#include "stage/PopupKinds.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {
class App;
}

namespace stage {

// Every line of hers reaches the balloon, her face, her voice and the chat log through say():
// nothing else writes the balloon's labels, the popup kind or the balloon counters.

// Which of the balloon's two labels a line writes: the balloon `Message` alone (its shadow
// `Messageft` follows when the turn is logged as an exchange), both, or neither; or both
// emptied.
enum class Balloon : quint8 {
    Keep,              // the balloon shows what it showed
    Message,           // Message alone
    MessageAndShadow,  // Message, then Messageft copied from it
    Shadow,            // Messageft copied from what Message shows
    Cleared,           // both emptied
};

// KaiwaCount (seconds the line stays) and KaiwaOffCount (two-second ticks of conversation
// mode); negative: left alone.
struct Counters {
    qint16 count = -1;
    qint16 off = -1;
};

// What a line shows: the text and which labels it writes, her face, her voice, the menu her
// next click opens, the story her window goes on with, and the counters.
struct Spoken {
    QString line;
    Balloon balloon = Balloon::Message;
    Face face = Face::None;
    forms::Voice voice = forms::Voice::None;
    qint16 kind = kind::Unchanged;  // Popupnosyurui afterwards
    qint16 story = kind::Unchanged; // the story of `storyOf` afterwards (FollowUpTopic, Talk.MesRes)
    forms::MenuOwner storyOf = forms::MenuOwner::Velmorine;
    Counters counters;

    // Shows nothing new: for a log or a counter alone.
    static Spoken nothing() { return {.balloon = Balloon::Keep}; }
};

// What a line leaves in the chat log.
struct Logged {
    enum class What : quint8 {
        Nothing,  // not logged
        Her,      // her balloon line alone (LogMascotLine)
        User,     // the user's line alone (a turn in which she says nothing)
        Exchange, // ends the turn: the gate freed, the user's line, the balloon's shadow, her line (FinishTurn)
    };
    What what = What::Nothing;
    // The user's line; none: the one a handler left in UserUtterance.
    std::optional<QString> user;

    static Logged nothing() { return {}; }
    static Logged her() { return {What::Her, std::nullopt}; }
    static Logged userLine(QString line) { return {What::User, std::move(line)}; }
    static Logged exchange(QString user) { return {What::Exchange, std::move(user)}; }
    static Logged exchangeAsLeft() { return {What::Exchange, std::nullopt}; }
};

// The one door: counters, face, balloon, popup kind, story, voice, in this order, then the log.
void say(platform::App& app, const Spoken& spoken, const Logged& logged = {});

// The popup kind alone: what her next click opens, with no line (a menu closed, a choice
// taken back).
void offer(platform::App& app, qint16 kind);
// The balloon counters alone, before a turn's gate or a line that waits.
void setCounters(platform::App& app, Counters counters);

} // namespace stage
