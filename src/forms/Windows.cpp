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

} // namespace forms
