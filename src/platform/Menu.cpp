#include "platform/Menu.h"

namespace platform {

Menu::Menu(QString name, QString caption, std::function<void()> onClick)
    : caption(std::move(caption)), onClick(std::move(onClick)), name_(std::move(name)) {}

Menu& Menu::add(QString name, QString caption, std::function<void()> onClick) {
    items_.push_back(std::make_unique<Menu>(std::move(name), std::move(caption), std::move(onClick)));
    return *items_.back();
}

Menu& Menu::addSeparator() { return add(QString(), QStringLiteral("-")); }

Menu* Menu::find(const QString& name) {
    if (name_ == name) return this;
    for (auto& m : items_)
        if (Menu* hit = m->find(name)) return hit;
    return nullptr;
}

namespace {
void addItems(Menu& menu, const MenuSpec& spec) {
    for (const MenuSpec& item : spec.items) addItems(menu.add(item.name, item.caption), item);
}
} // namespace

std::unique_ptr<Menu> buildMenu(const MenuSpec& spec) {
    auto menu = std::make_unique<Menu>(spec.name, spec.caption);
    addItems(*menu, spec);
    return menu;
}

} // namespace platform
