#pragma once

namespace schedule {

class SkdlForm;

// The schedule book's handlers, attached to its window when it is made: wireSkdl connects the
// controls and gives each timer of the book its tick from the table beside the handlers.
void wireSkdl(SkdlForm& book);

void Skdl_Form_Load(SkdlForm& book);
void Skdl_Form_Unload(SkdlForm& book);
void Command17_Click(SkdlForm& book, int day);
void List1_Click(SkdlForm& book, int index);
void Command12_MouseDown(SkdlForm& book, int button);
void Command13_MouseDown(SkdlForm& book, int button);
void Command12_MouseUp(SkdlForm& book);
void Command13_MouseUp(SkdlForm& book);
void Command14_MouseDown(SkdlForm& book, int button);
void Command18_Click(SkdlForm& book);
void Command16_Click(SkdlForm& book);
void Command15_Click(SkdlForm& book);
void Check1_Click(SkdlForm& book);

// The timers' ticks.
void RefreshScdlList_Timer(SkdlForm& book);
void TimeUp_Timer(SkdlForm& book);
void TimeDown_Timer(SkdlForm& book);
void YoubiNoOnOff_Timer(SkdlForm& book);

} // namespace schedule
