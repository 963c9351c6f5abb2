/*
 * Builds the Talk2 form with its menu table and five named timers, then wires the finished form.
 */
#include "dialogue/talk2/Talk2Form.h"

#include "dialogue/talk/TalkMenus.h"
#include "mascot/Wiring.h"

namespace dialogue {

Talk2Form::Talk2Form(platform::App& app)
    : Form(app), menus(talk2MenuTable()),
      KaiwastatusTenmetu(timer(QStringLiteral("KaiwastatusTenmetu"), 500, true, {})),
      Wadai2(timer(QStringLiteral("Wadai2"), 4000, false, {})),
      SkdlKakuninSuruka(timer(QStringLiteral("SkdlKakuninSuruka"), 5000, false, {})),
      Yosyuu(timer(QStringLiteral("Yosyuu"), 1000, false, {})),
      Gakusyuukaisi(timer(QStringLiteral("Gakusyuukaisi"), 2000, false, {})) {
    // Runs after every member is initialized, so the wiring sees a complete form.
    mascot::wireTalk2(*this);
}

} // namespace dialogue
