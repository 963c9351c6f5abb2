#pragma once

namespace forms {
class VelmorineForm;
}

namespace dialogue {

// The main window's dialogue items, each group attached when the window is made.
void wireShortReplies(forms::VelmorineForm& v); // the short replies, stories and points game
void wireHelpMenu(forms::VelmorineForm& v);     // the help items
void wireGreetings(forms::VelmorineForm& v);    // the greeting items and dictionary topics
void wireReplyMenus(forms::VelmorineForm& v);   // praise, weather, condition, events, television
void wireCommands(forms::VelmorineForm& v);     // talk-menu commands and the request menu

} // namespace dialogue
