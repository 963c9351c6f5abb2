#pragma once

#include "schedule/SkdlTexts.h"

class QListWidget;

namespace schedule {

class SkdlForm;

// The schedule book's procedures, shared by its handlers: what the window shows of the week and
// how the entry in its controls goes back into the week. The entry lives in the controls until
// the user leaves it (another slot or day, "CL", "設定保存", "閉じる", the close box); only
// then is it stored into the week tables and both files.

void ReadAllSkdlData(SkdlForm& book);
// The eleven slot lines of a clock weekday (1 = Sunday ... 7 = Saturday).
void FillSkdlList(SkdlForm& book, int youbi, QListWidget* list);
void SetSkdlTabStops(SkdlForm& book);
void ShowYoubiMark(SkdlForm& book, int day);
void ShowSkdlYoubi(SkdlForm& book, int day, int slot);
void ShowSkdlText(SkdlForm& book, int day, int slot);
void MakeSkdlLine(SkdlForm& book, int index);

// Stores the entry shown into the tables and writes both files; false, with a notice in the
// balloon, when the files could not be written.
bool SaveSkdlEntry(SkdlForm& book);
// The store without a word, for the program's way out.
bool storeEntry(SkdlForm& book);
// Stores the entry and shows the day again from the tables ("設定保存" and the hand-back).
bool storeAndRefresh(SkdlForm& book);
// The tool bar's schedule button back in its closed look.
void showClosedLook(SkdlForm& book);

// Her notice about the book, through the say door; logged unless `log` is false.
void sayNotice(SkdlForm& book, const stage::ReplyRow& notice, bool log = true);

} // namespace schedule
