#pragma once

#include "forms/Voices.h"
#include "stage/Faces.h"

#include <QString>
#include <QStringList>

#include <span>

namespace chatbot {

// What a phrase group's reply does.
enum class PhraseReply : quint8 {
    Line,    // her line; "{name}" in it takes the user's name and honorific
    Clock,   // the line is a pattern of the date and time ("h", "n", "m", "d", "aaaa")
    Random,  // one of the group's lines, drawn with RandomIndex
    Command, // one of the chat commands, which sets its own line
    Tray,    // she goes to the task tray; no line, the turn is not closed
    Goodbye, // her farewell comes from the exit timers; no line, the turn is not closed
};

// The chat commands a group may run.
enum class ChatCommand : quint8 { None, Memo, Launcher, Schedule, Manual, MailAuthor };

// One group of the table: the whole sentences it answers and what a hit does, in this order:
// the lead action, the reply, the voice, the caption of the main window's item mYaa, the mood
// step down, and a face after the line. Rows are data only.
struct PhraseGroup {
    // The group's phrases in their order, each one whole sentence, separated by PhraseSeparator;
    // an empty phrase (the empty sentence) is written as an empty field.
    const char16_t* phrases;
    stage::Face lead = stage::Face::None; // RandomReaction or one action starter
    PhraseReply reply = PhraseReply::Line;
    const char16_t* line = u"";                  // the fixed line, the name line or the clock pattern
    std::span<const char16_t* const> lines = {}; // the random set
    ChatCommand command = ChatCommand::None;
    forms::Voice voice = forms::Voice::None;
    const char16_t* yaaCaption = nullptr;
    bool lowerMood = false;
    stage::Face faceAfter = stage::Face::None;
};

inline constexpr char16_t PhraseSeparator = u'|';

// The table in the order in which groups are tried.
std::span<const PhraseGroup> phraseGroups();

// The first group in table order that holds the sentence as one of its phrases, compared as
// a whole, code unit by code unit; nullptr when none does. The cost does not grow with the
// table.
const PhraseGroup* findPhraseGroup(const QString& sentence);

// A group's phrases, split.
QStringList phrasesOf(const PhraseGroup& group);

} // namespace chatbot
