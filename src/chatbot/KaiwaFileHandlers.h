#pragma once

namespace chatbot {

class KaiwaFileForm;

// The conversation-file window's handlers, attached when it is made (wireKaiwaFile): the
// ".vld" files of the program folder listed at its load, one merged into "Dic.vlm" at
// "追加", the page of conversation data opened at "入手".
void wireKaiwaFile(KaiwaFileForm& form);
void KaiwaFile_Form_Load(KaiwaFileForm& form);
void File1_Click(KaiwaFileForm& form, int row);
void cmdTuika_Click(KaiwaFileForm& form);
void cmdNyuusyu_Click(KaiwaFileForm& form);
void cmdToziru_Click(KaiwaFileForm& form);

} // namespace chatbot
