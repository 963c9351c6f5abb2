/*
 * Builds menu trees from design tables and finds items by name. buildMenu turns a design into
 * owned Menu nodes recursively. MenuSet keeps the built top-level menus and a name index over
 * every node, filled as each menu is built.
 */
#include "platform/Menu.h"

namespace platform {

Menu::Menu(QString name, QString caption, std::function<void()> onClick)
    : caption(std::move(caption)), onClick(std::move(onClick)), name_(std::move(name)) {}

Menu& Menu::add(QString name, QString caption, std::function<void()> onClick) {
    items_.push_back(std::make_unique<Menu>(std::move(name), std::move(caption), std::move(onClick)));
    return *items_.back();
}

Menu& Menu::addSeparator() { return add(QString(), QStringLiteral("-")); }

// The search is depth first: the node itself, then its items in order, so the first match in that
// order is returned.
Menu* Menu::find(const QString& name) {
    if (name_ == name) return this;
    for (auto& m : items_)
        if (Menu* hit = m->find(name)) return hit;
    return nullptr;
}

namespace {
void addItems(Menu& menu, const MenuDesign& design) {
    // Items built from a design get no click handler; handlers are set on the built items
    // afterwards.
    for (const MenuDesign& item : design.items) addItems(menu.add(item.name, item.caption), item);
}
} // namespace

std::unique_ptr<Menu> buildMenu(const MenuDesign& design) {
    auto menu = std::make_unique<Menu>(design.name, design.caption);
    addItems(*menu, design);
    return menu;
}

MenuSet::MenuSet(const std::vector<MenuDesign>& table) {
    for (const MenuDesign& design : table) {
        menus_.push_back(buildMenu(design));
        index(*menus_.back());
    }
}

void MenuSet::index(Menu& m) {
    // The first of two items with one name wins, as the window's first control would.
    if (!m.name().isEmpty() && !byName_.contains(m.name())) byName_.insert(m.name(), &m);
    for (auto& item : m.items()) index(*item);
}

Menu* MenuSet::find(const QString& name) const {
    return byName_.value(name);
}

Menu& MenuSet::operator[](const QString& name) const {
    Menu* m = find(name);
    if (!m) qFatal("no menu named %s", qPrintable(name));
    return *m;
}

} // namespace platform
