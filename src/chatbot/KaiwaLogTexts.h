#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <span>

namespace chatbot::kaiwalog {

// Every word of the log viewer and every line of hers about it. Data only.

inline constexpr const char16_t* Caption = u"　会話ログを開く";
inline constexpr const char16_t* FrameCaption = u"ファイル形式　*.txt";
inline constexpr const char16_t* WhereCaption = u"所在";
inline constexpr const char16_t* OkCaption = u"OK";
inline constexpr const char16_t* CloseCaption = u"閉じる";
inline constexpr const char16_t* Pattern = u"*.txt";

// OK while she reads: she closes the book instead, and nothing is loaded.
inline constexpr const char16_t* ReadingNoFile = u"あ、、ちょっとお待ち下さい・・・";
inline constexpr const char16_t* ReadingFileChosen = u"何か御用ですか？";
// Closed while she is busy.
inline constexpr const char16_t* ClosingBusy = u"＜ウインドウを閉じます＞";

// OK with no log chosen, OK with one loaded, the close button: four each, drawn.
std::span<const stage::ReplyRow> noFileRows();
std::span<const stage::ReplyRow> loadedRows();
std::span<const stage::ReplyRow> closeRows();
// The lines said as they stand: 0 and 1 OK while she reads (no log, a log chosen), 2 closed
// while she is busy.
enum SaidRow { ReadingNoFileRow, ReadingFileChosenRow, ClosingBusyRow };
std::span<const stage::ReplyRow> saidRows();

// The log viewer's lines, for the lines tool.
stage::LineFamily logViewerFamily();

} // namespace chatbot::kaiwalog
