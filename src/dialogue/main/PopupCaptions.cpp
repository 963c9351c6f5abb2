#include "dialogue/main/PopupCaptions.h"

namespace dialogue {

// The day's wording sets come with the main window's dialogue.
void VaryPopupCaptions(platform::App&, qint16) {}

} // namespace dialogue
