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
class VirtualTimers;

enum class PopupAlign { Left, Center, Right };

// Opens a popup menu and returns only after it has closed; when the user chose an
// item, that item's handler has already run to its end. Her timers tick while the menu is open;
// an item that a tick took away meanwhile (hidden, disabled, or gone with its window) runs nothing.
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
    // `timers`: the clock that runs on while a scripted menu is held open.
    explicit ScriptedPopups(VirtualTimers* timers = nullptr) : timers_(timers) {}

    struct Record {
        QString menu;
        std::optional<QPoint> pos;
        PopupAlign align;
        QString picked; // item name; empty when dismissed
    };

    // The next popup must be `menu`; the user keeps it open `heldMs` (her time going on
    // meanwhile), then picks the item named `item` (searched in the whole menu tree), or
    // dismisses the menu when `item` is empty.
    void expect(const QString& menu, const QString& item = {}, qint64 heldMs = 0) {
        script_.push_back({menu, item, heldMs});
    }
    void expectDismiss(const QString& menu, qint64 heldMs = 0) { expect(menu, {}, heldMs); }

    void popup(Menu& menu, QWidget* owner, std::optional<QPoint> pos, PopupAlign align) override;

    const std::vector<Record>& records() const { return records_; }
    // Popups that came unscripted, or differed from the script; a test fails on them.
    const std::vector<QString>& problems() const { return problems_; }
    int pending() const { return static_cast<int>(script_.size()); }

private:
    struct Step {
        QString menu, item;
        qint64 heldMs = 0;
    };
    VirtualTimers* timers_;
    std::deque<Step> script_;
    std::vector<Record> records_;
    std::vector<QString> problems_;
};

} // namespace platform
