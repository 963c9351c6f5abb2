#pragma once

namespace platform {
class App;
}
namespace forms {
class TalkForm;
}

namespace schedule {

class MiruneMemoForm;
class MemoCaptionForm;

// The memo pad's handlers, attached when its windows are made (wireMemo, wireMemoCaption) and
// to the memo menu of Talk (wireMemoMenu).
void wireMemo(MiruneMemoForm& memo);
void wireMemoCaption(MemoCaptionForm& form);
void wireMemoMenu(forms::TalkForm& talk);

void MiruneMemo_Form_Load(MiruneMemoForm& memo);
void MiruneMemo_Form_Unload(MiruneMemoForm& memo);
void MiruneMemo_Text1_DblClick(MiruneMemoForm& memo);
void MemoCaption_Form_Load(MemoCaptionForm& form);
void MemoCaption_Ok_Click(MemoCaptionForm& form);

// Writes the open page (its text and the heading as typed); a page that could not be written
// is told through her say door and stays in the window. True when written, or when no page is
// open (a page number out of range).
bool SaveMemoPage(MiruneMemoForm& memo);

// The memo menu's items; page is 0 to 6.
void memHiraku_Click(platform::App& app, int page);
void memUwagaki_Click(platform::App& app);
void memMidasiHenkou_Click(platform::App& app);
void memOsirasesuru_Click(platform::App& app);
void memOsirasesimasen_Click(platform::App& app);
void memKaesu_Click(platform::App& app);
void memMemosyuuryou_Click(platform::App& app);

// The start-up reminder's tick (Talk.MemoOsirase): she hands the pad over once she is free.
void MemoOsirase_Timer(platform::App& app);

} // namespace schedule
