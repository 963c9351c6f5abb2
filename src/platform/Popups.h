#pragma once

#include <QPoint>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

class Menu;
class TimerService;

enum class PopupAlign { Left, Center, Right };

// Opens a popup menu and returns only after it has closed; when the user chose an
// item, that item's handler has already run to its end.
class Popups {
public:
    virtual ~Popups() = default;
    // pos is in the owner's coordinates; without it the menu opens at the mouse pointer.
    virtual void popup(Menu& menu, QWidget* owner, std::optional<QPoint> pos = std::nullopt,
                       PopupAlign align = PopupAlign::Left) = 0;
};

class QtPopups final : public Popups {
public:
    explicit QtPopups(TimerService& timers) : timers_(timers) {}
    void popup(Menu& menu, QWidget* owner, std::optional<QPoint> pos, PopupAlign align) override;

private:
    TimerService& timers_;
};

// Tests say beforehand which menu will open and what the user does with it.
class ScriptedPopups final : public Popups {
public:
    struct Record {
        QString menu;
        std::optional<QPoint> pos;
        PopupAlign align;
        QString picked; // item name; empty when dismissed
    };

    // The next popup must be `menu`; the user picks the item named `item` (searched in
    // the whole menu tree), or dismisses the menu when `item` is empty.
    void expect(const QString& menu, const QString& item = {}) { script_.push_back({menu, item}); }
    void expectDismiss(const QString& menu) { expect(menu); }

    void popup(Menu& menu, QWidget* owner, std::optional<QPoint> pos, PopupAlign align) override;

    const std::vector<Record>& records() const { return records_; }
    // Popups that came unscripted, or differed from the script; a test fails on them.
    const std::vector<QString>& problems() const { return problems_; }
    int pending() const { return static_cast<int>(script_.size()); }

private:
    struct Step {
        QString menu, item;
    };
    std::deque<Step> script_;
    std::vector<Record> records_;
    std::vector<QString> problems_;
};

} // namespace platform
