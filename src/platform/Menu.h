#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <QHash>
#include <vector>

namespace platform {

// A menu as the program describes it: named items with captions, check marks and
// click handlers. The popup service turns it into a real menu only while it is open,
// so captions can change freely between two pops.
class Menu {
public:
    Menu(QString name, QString caption, std::function<void()> onClick = {});

    Menu& add(QString name, QString caption, std::function<void()> onClick = {});
    Menu& addSeparator();

    const QString& name() const { return name_; }
    QString caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::function<void()> onClick;

    bool isSeparator() const { return caption == QStringLiteral("-"); }
    const std::vector<std::unique_ptr<Menu>>& items() const { return items_; }
    Menu& item(int i) { return *items_.at(static_cast<size_t>(i)); }
    int count() const { return static_cast<int>(items_.size()); }
    // Searches the whole tree below this menu; nullptr when no item has the name.
    Menu* find(const QString& name);
    // Runs the click handler as a pick by the user would.
    void click() const {
        if (onClick) onClick();
    }
    // Lives as long as the menu: her timers tick while a menu is open, and one may take the
    // window that owns the menu away before the user chooses.
    std::weak_ptr<const void> life() const { return life_; }

private:
    QString name_;
    std::vector<std::unique_ptr<Menu>> items_;
    std::shared_ptr<const void> life_ = std::make_shared<const int>(0);
};

// A menu as data: what a window's menus are at design time.
struct MenuDesign {
    QString name;
    QString caption;
    std::vector<MenuDesign> items = {};
};

std::unique_ptr<Menu> buildMenu(const MenuDesign& design);

// A window's menus, built from its table, each menu and item found by its name.
class MenuSet {
public:
    explicit MenuSet(const std::vector<MenuDesign>& table);
    // A top-level menu or an item anywhere below one; the name must exist.
    Menu& operator[](const QString& name) const;
    Menu* find(const QString& name) const;
    const std::vector<std::unique_ptr<Menu>>& menus() const { return menus_; }

private:
    void index(Menu& m);
    std::vector<std::unique_ptr<Menu>> menus_;
    QHash<QString, Menu*> byName_;
};

} // namespace platform
