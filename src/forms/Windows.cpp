#include "forms/Windows.h"

namespace forms {

platform::MenuSet& menusOf(platform::App& app, MenuOwner owner) {
    switch (owner) {
    case MenuOwner::Talk:
        return Talk(app).menus;
    case MenuOwner::Talk2:
        return Talk2(app).menus;
    case MenuOwner::Velmorine:
        break;
    }
    return Velmorine(app).menus;
}

void placeBesideHer(platform::App& app, QWidget& window, int widthTwips) {
    const VelmorineForm& v = Velmorine(app);
    if (!v.widget()->isVisible()) return;
    const auto& s = app.screen();
    const int left = s.widthTwips / 2 > v.Left() + v.Width() / 2 ? v.Left() + v.Width() : v.Left() - widthTwips;
    window.move(left / s.twipsPerPixelX, v.Top() / s.twipsPerPixelY);
}

} // namespace forms
