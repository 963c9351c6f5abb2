#include "forms/Talk2Form.h"

#include "forms/TalkMenus.h"

namespace forms {

Talk2Form::Talk2Form(platform::App& app)
    : Form(app), menus(talk2MenuTable()),
      KaiwastatusTenmetu(timer(QStringLiteral("KaiwastatusTenmetu"), 500, true, {})),
      Wadai2(timer(QStringLiteral("Wadai2"), 4000, false, {})),
      SkdlKakuninSuruka(timer(QStringLiteral("SkdlKakuninSuruka"), 5000, false, {})),
      Yosyuu(timer(QStringLiteral("Yosyuu"), 1000, false, {})),
      Gakusyuukaisi(timer(QStringLiteral("Gakusyuukaisi"), 2000, false, {})),
      MusicKidousuru(timer(QStringLiteral("MusicKidousuru"), 3000, false, {})),
      MusicYobidasu(timer(QStringLiteral("MusicYobidasu"), 2000, false, {})),
      ChatIchiChk(timer(QStringLiteral("ChatIchiChk"), 25, true, {})),
      KaiwalogSetFocus(timer(QStringLiteral("KaiwalogSetFocus"), 50, false, {})),
      timAtodekiku(timer(QStringLiteral("timAtodekiku"), 3000, false, {})),
      timAtodeEnd(timer(QStringLiteral("timAtodeEnd"), 100, false, {})),
      Donnasyuuka(timer(QStringLiteral("Donnasyuuka"), 21000, false, {})),
      Norihadouka(timer(QStringLiteral("Norihadouka"), 22000, false, {})),
      Heyahadouka(timer(QStringLiteral("Heyahadouka"), 17000, false, {})),
      Sakebihadouka(timer(QStringLiteral("Sakebihadouka"), 20000, false, {})),
      Yasyokuhadouka(timer(QStringLiteral("Yasyokuhadouka"), 18000, false, {})),
      Byoukihadouka(timer(QStringLiteral("Byoukihadouka"), 15000, false, {})),
      Donnasyuudattaka(timer(QStringLiteral("Donnasyuudattaka"), 14000, false, {})) {}

} // namespace forms
