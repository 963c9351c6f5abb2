#pragma once

#include <QString>

namespace platform {
class App;
class Menu;
}

namespace mascot {

enum class MenuOwner { Velmorine, Talk, Talk2 };

struct PopupKind {
    int kind;
    MenuOwner owner;
    const char16_t* menu;
};

// The menu a popup kind opens; nullptr for a kind without a row.
const PopupKind* popupKind(int kind);
// The menu of a row, in its window (touching the window makes it).
platform::Menu& popupMenu(platform::App& app, const PopupKind& row);

} // namespace mascot
