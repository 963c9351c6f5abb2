/*
 * Attaches each help item's reply turn to the main form's menu.
 */
#include "dialogue/main/HelpTable.h"
#include "dialogue/main/MainDialogue.h"

namespace dialogue {

void wireHelpMenu(forms::VelmorineForm& v) { attachReplies(v, helpItems()); }

} // namespace dialogue
