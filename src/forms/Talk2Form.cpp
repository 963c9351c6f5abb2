/*
 * Builds the hidden Talk2 form: its menus from talk2MenuTable and its timers, each made through
 * the form's timer call. Each timer gets its own name as a string, an interval, a flag and an
 * empty handler in place of one. Only KaiwastatusTenmetu and ChatIchiChk get true as the flag;
 * every other timer gets false. The form does no work of its own here: its members are the menus
 * and the timer references that other code reaches by name.
 */
#include "forms/Talk2Form.h"

#include "forms/TalkMenus.h"

namespace forms {

// Members are initialised in their declaration order, not in the order written here. This list
// follows the header, with menus first and then the timers as declared, so each reference is bound
// in the order it reads. A new timer should be added in the same place in both lists. Among the
// intervals given, ChatIchiChk has the shortest at 25 and tmrAcsessUp 20000. The seven weekday
// questions range from 14000 (Donnasyuudattaka) to 22000 (Norihadouka).
Talk2Form::Talk2Form(platform::App& app)
    : Form(app), menus(talk2MenuTable()),
      KaiwastatusTenmetu(timer(QStringLiteral("KaiwastatusTenmetu"), 500, true, {})),
      Wadai2(timer(QStringLiteral("Wadai2"), 4000, false, {})),
      SkdlKakuninSuruka(timer(QStringLiteral("SkdlKakuninSuruka"), 5000, false, {})),
      SkdlKakuningoOff(timer(QStringLiteral("SkdlKakuningoOff"), 1000, false, {})),
      Yosyuu(timer(QStringLiteral("Yosyuu"), 1000, false, {})),
      Gakusyuukaisi(timer(QStringLiteral("Gakusyuukaisi"), 2000, false, {})),
      Zisyoka(timer(QStringLiteral("Zisyoka"), 5000, false, {})),
      Zisyokasuru(timer(QStringLiteral("Zisyokasuru"), 1000, false, {})),
      tmrAcsessUp(timer(QStringLiteral("tmrAcsessUp"), 20000, false, {})),
      MusicKidousuru(timer(QStringLiteral("MusicKidousuru"), 3000, false, {})),
      MusicYobidasu(timer(QStringLiteral("MusicYobidasu"), 2000, false, {})),
      ChatIchiChk(timer(QStringLiteral("ChatIchiChk"), 25, true, {})),
      KaiwalogSetFocus(timer(QStringLiteral("KaiwalogSetFocus"), 50, false, {})),
      timAtodekiku(timer(QStringLiteral("timAtodekiku"), 3000, false, {})),
      timAtodeEnd(timer(QStringLiteral("timAtodeEnd"), 100, false, {})),
      timAtodekiiteOff(timer(QStringLiteral("timAtodekiiteOff"), 1000, false, {})),
      timAtodeEndOff(timer(QStringLiteral("timAtodeEndOff"), 1000, false, {})),
      Gakusyuu(timer(QStringLiteral("Gakusyuu"), 1000, false, {})),
      YosyuuData(timer(QStringLiteral("YosyuuData"), 3000, false, {})),
      wadaiTenki(timer(QStringLiteral("wadaiTenki"), 1000, false, {})),
      wadaiTyousi(timer(QStringLiteral("wadaiTyousi"), 1000, false, {})),
      wadaiTerebi(timer(QStringLiteral("wadaiTerebi"), 1000, false, {})),
      wadaiDonna(timer(QStringLiteral("wadaiDonna"), 1000, false, {})),
      wadaiSigoto(timer(QStringLiteral("wadaiSigoto"), 1000, false, {})),
      wadaiByouki(timer(QStringLiteral("wadaiByouki"), 1000, false, {})),
      wadaiDonnakoto(timer(QStringLiteral("wadaiDonnakoto"), 1000, false, {})),
      wadaiTabetamono(timer(QStringLiteral("wadaiTabetamono"), 1000, false, {})),
      wadaiDonnasyuu(timer(QStringLiteral("wadaiDonnasyuu"), 1000, false, {})),
      wadaiYasyoku(timer(QStringLiteral("wadaiYasyoku"), 1000, false, {})),
      wadaiSutoresu(timer(QStringLiteral("wadaiSutoresu"), 1000, false, {})),
      timNayaminituite(timer(QStringLiteral("timNayaminituite"), 1000, false, {})),
      timDoryokunituite(timer(QStringLiteral("timDoryokunituite"), 1000, false, {})),
      timSippainituite(timer(QStringLiteral("timSippainituite"), 1000, false, {})),
      timKodokunituite(timer(QStringLiteral("timKodokunituite"), 1000, false, {})),
      timZikokenonituite(timer(QStringLiteral("timZikokenonituite"), 1000, false, {})),
      timAtodeKikinaosu(timer(QStringLiteral("timAtodeKikinaosu"), 1000, false, {})),
      timAtodekikinaosuOff(timer(QStringLiteral("timAtodekikinaosuOff"), 2000, false, {})),
      Donnasyuuka(timer(QStringLiteral("Donnasyuuka"), 21000, false, {})),
      Norihadouka(timer(QStringLiteral("Norihadouka"), 22000, false, {})),
      Heyahadouka(timer(QStringLiteral("Heyahadouka"), 17000, false, {})),
      Sakebihadouka(timer(QStringLiteral("Sakebihadouka"), 20000, false, {})),
      Yasyokuhadouka(timer(QStringLiteral("Yasyokuhadouka"), 18000, false, {})),
      Byoukihadouka(timer(QStringLiteral("Byoukihadouka"), 15000, false, {})),
      Donnasyuudattaka(timer(QStringLiteral("Donnasyuudattaka"), 14000, false, {})) {}

} // namespace forms
