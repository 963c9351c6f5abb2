#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

namespace chatbot {

// Every word of the teaching and conversation-file windows and every line of hers around
// teaching, as data.
namespace teach {

// Her lines here are said as the chat-bot's replies are (stage::chatBotPlan): when she is free,
// with their face and voice, eight seconds in the balloon; the popup kind of a row is the one
// the handler leaves once the turn is over.

// A caption of a combo box and the code it stands for.
struct CaptionCode {
    const char16_t* caption;
    const char16_t* code;
};

// ---- the teaching window ----
extern const QString Caption;
extern const QString FrameCaption;
extern const QString InputLabel, RepliesLabel, ActionLabel, VoiceLabel, LinkLabel;
extern const QString StudyDataPrefix; // "予習中データ　" + the number of study words
extern const QString TeachCaption, ExampleCaption, FileCaption, CloseCaption;
extern const QString PlainAction; // "普通にしゃべる"
extern const QString NoVoice;     // "ＷＡＶファイルの設定無し"
std::span<const CaptionCode> actionCaptions();
std::span<const CaptionCode> voiceCaptions();

// The examples of "記入例": input, five replies, action, voice, linked topic.
struct Example {
    const char16_t* input;
    std::array<const char16_t*, 5> replies;
    const char16_t* action;
    const char16_t* voice;
    const char16_t* link;
};
std::span<const Example> examples();

extern const stage::ReplyRow EmptyInputPrompt;
extern const char16_t* const NotListening; // she reads and did not hear
extern const char16_t* const LearnedBusy;  // she learned it while busy with something else
extern const stage::ReplyRow TeachFailed;        // the dictionary files could not take the entry
// Taught: a smile and her "分かったわ" with a line of WordLines (LearnedWordLine).
extern const stage::ReplyRow Learned;
// The close button's replies, by whether something was taught, three each.
std::span<const stage::ReplyRow> closeLines(bool taught);

// ---- the conversation-file window ----
extern const QString FileCaptionWindow; // "Library Collection"
extern const QString FileFrameCaption;
extern const QString AppendCaption, ObtainCaption, FileCloseCaption;
extern const QString ConversationDataPage; // where conversation data is to be had
extern const stage::ReplyRow ChooseFilePrompt;
// The count lines: "%1" the number of records appended.
std::span<const stage::ReplyRow> mergedLines();
// Our notice of the records left out, around their number.
extern const char16_t* const SkippedBefore;
extern const char16_t* const SkippedAfter;
extern const stage::ReplyRow MergeUnreadable;
extern const stage::ReplyRow MergeFailed;
std::span<const stage::ReplyRow> obtainLines();

// ---- her requests to be taught ----
extern const char16_t* const RequestBefore; // "あの～" + word + RequestAfter
extern const char16_t* const RequestAfter;
std::span<const stage::ReplyRow> osieruLines();
std::span<const stage::ReplyRow> dousiyoukanaLines();
std::span<const stage::ReplyRow> eetoLines();
std::span<const stage::ReplyRow> yameruLines();
std::span<const stage::ReplyRow> zyaaOsieteageruLines();
std::span<const stage::ReplyRow> kottimoYokuwakaranaiLines();

// ---- her study words: the announcement while she reads, the question afterwards ----
extern const char16_t* const StudyAnnounceBefore; // "え～と、" + word + StudyAnnounceAfter
extern const char16_t* const StudyAnnounceAfter;
extern const char16_t* const StudyAskBefore; // "そうそう、" + word + RequestAfter

// The lines around teaching, for the lines tool.
stage::LineFamily teachingFamily();

} // namespace teach

} // namespace chatbot
