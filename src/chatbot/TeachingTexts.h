#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

namespace chatbot {

// Every word of the teaching and conversation-file windows and every line of hers around
// teaching, as data.
namespace teach {

// A reply of hers in the chat-bot's codes: an action code, the line, a voice code (empty: none),
// and the popup kind afterwards (-1: left as it is).
struct CodedLine {
    const char16_t* anime;
    const char16_t* line;
    const char16_t* voice;
    qint16 kind = -1;
};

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

extern const CodedLine EmptyInputPrompt;
extern const char16_t* const NotListening; // she reads and did not hear
extern const char16_t* const LearnedBusy;  // she learned it while busy with something else
extern const CodedLine TeachFailed;        // the dictionary files could not take the entry
// The close button's replies, by whether something was taught, three each.
std::span<const CodedLine> closeLines(bool taught);

// ---- the conversation-file window ----
extern const QString FileCaptionWindow; // "Library Collection"
extern const QString FileFrameCaption;
extern const QString AppendCaption, ObtainCaption, FileCloseCaption;
extern const QString ConversationDataPage; // where conversation data is to be had
extern const CodedLine ChooseFilePrompt;
// The count lines: the line's text around the number of records appended.
struct CountLine {
    const char16_t* anime;
    const char16_t* before;
    const char16_t* after;
    const char16_t* voice;
};
std::span<const CountLine> mergedLines();
// Our notice of the records left out, around their number.
extern const char16_t* const SkippedBefore;
extern const char16_t* const SkippedAfter;
extern const CodedLine MergeUnreadable;
extern const CodedLine MergeFailed;
std::span<const CodedLine> obtainLines();

// ---- her requests to be taught ----
extern const char16_t* const RequestBefore; // "あの～" + word + RequestAfter
extern const char16_t* const RequestAfter;
std::span<const CodedLine> osieruLines();
std::span<const CodedLine> dousiyoukanaLines();
std::span<const CodedLine> eetoLines();
std::span<const CodedLine> yameruLines();
std::span<const CodedLine> zyaaOsieteageruLines();
std::span<const CodedLine> kottimoYokuwakaranaiLines();

// ---- her study words: the announcement while she reads, the question afterwards ----
extern const char16_t* const StudyAnnounceBefore; // "え～と、" + word + StudyAnnounceAfter
extern const char16_t* const StudyAnnounceAfter;
extern const char16_t* const StudyAskBefore; // "そうそう、" + word + RequestAfter

} // namespace teach
} // namespace chatbot
