#pragma once

#include <QtGlobal>

namespace platform {
class App;
}

namespace dialogue {

// Set to 1 once a greeting item has answered its topic word from the dictionary, so that the
// next topic refresh gives that item a word linked to the entry found; the topic refresh
// clears all three.
struct TopicAnswered {
    qint16 YaaTopicAnswered = 0;
    qint16 AnosaaTopicAnswered = 0;
    qint16 MiruneTopicAnswered = 0;
};
TopicAnswered& topicAnswered(platform::App& app);

// Rewrites the captions of the popup menus that a click on her opens. Mode 1 gives the three
// greeting items of the talk menu topic words; any other mode writes the day's wording into
// the main window's and Talk2's items (mode 0 then switches to topic words for the next
// click). Every call also shows the number of study words on the learning item.
void VaryPopupCaptions(platform::App& app, qint16 mode);

} // namespace dialogue
