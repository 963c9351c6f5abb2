#pragma once

#include "stage/Say.h"

#include <QString>

namespace forms {
class Talk2Form;
}
namespace stage {
struct ReplyRow;
}

namespace launcher {

// The five quick-launch slots from her menus: slot k started, or her request to register it
// with the registration window shown; slot k unregistered; "解除をやめる".
void mAppre_Click(platform::App& app, int k);
void StartAppre(platform::App& app);
void mdelAppre_Click(platform::App& app, int k);
void mKaizyoyameru_Click(platform::App& app);
// Attaches the items of Talk40 and Talk41 above.
void wireQuickLaunch(forms::Talk2Form& talk2);

// A line of hers about the slots or their registration window, with the row's face and voice;
// every one of them ends the offer.
stage::Spoken slotLine(const QString& line, const stage::ReplyRow& row,
                       stage::Balloon balloon = stage::Balloon::Message);

} // namespace launcher
