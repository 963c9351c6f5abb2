#pragma once

namespace core {
class VelmorineForm;
}

namespace dialogue {

// The main window's dialogue items, each group attached when the window is made.
void wireShortReplies(core::VelmorineForm& v);  // the short replies, stories and points game
void wireHelpMenu(core::VelmorineForm& v);      // the help items
void wireGreetings(core::VelmorineForm& v);     // the greeting items and dictionary topics
void wireReplyMenus(core::VelmorineForm& v);    // praise, weather, condition, events, television
void wireCommands(core::VelmorineForm& v);      // talk-menu commands and the request menu

} // namespace dialogue
