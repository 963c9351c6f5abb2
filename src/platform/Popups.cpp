#include "platform/Popups.h"

#include "platform/Menu.h"
#include "platform/Timer.h"
#include "platform/VirtualTimers.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

bool shown(const Menu& m) {
    return m.visible;
}

// A caption is plain text, whatever it holds: a word from the dictionary, the web or the
// user may carry an "&", which a menu would take for an accelerator mark, or a control
// character, which it cannot show. The caption itself stays as it is for everyone else.
QString menuCaption(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (const QChar c : caption) {
        if (c.category() == QChar::Other_Control) continue;
        if (c == u'&') out += u'&';
        out += c;
    }
    return out;
}

// Builds the real menu; each action remembers its item so the pick can be found after exec.
void fill(QMenu& qmenu, Menu& menu) {
    for (auto& item : menu.items()) {
        if (!shown(*item)) continue;
        if (item->isSeparator()) {
            qmenu.addSeparator();
            continue;
        }
        if (item->count() > 0) {
            QMenu* sub = qmenu.addMenu(menuCaption(item->caption));
            sub->setEnabled(item->enabled);
            fill(*sub, *item);
            continue;
        }
        QAction* a = qmenu.addAction(menuCaption(item->caption));
        a->setEnabled(item->enabled);
        a->setCheckable(item->checked);
        a->setChecked(item->checked);
        a->setData(QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(item.get())));
    }
}

// The item chosen, as it stands once the menu has closed: her timers ticked while it was open,
// and one may have hidden or disabled the item, or taken the menu away with its window.
bool stillChoosable(const std::weak_ptr<const void>& menuLife, const Menu* item) {
    return item && !menuLife.expired() && item->visible && item->enabled;
}

} // namespace

void QtPopups::popup(Menu& menu, QWidget* owner, std::optional<QPoint> pos, PopupAlign align) {
    const std::weak_ptr<const void> life = menu.life();
    Menu* chosen = nullptr;
    {
        // Made on the heap: a tick may unload the owner while the menu is open, and the menu goes
        // with it (its exec then chooses nothing).
        const QPointer<QMenu> qmenu = new QMenu(owner);
        fill(*qmenu, menu);
        QPoint at = pos && owner ? owner->mapToGlobal(*pos) : QCursor::pos();
        const int width = qmenu->sizeHint().width();
        if (align == PopupAlign::Center) at.rx() -= width / 2;
        if (align == PopupAlign::Right) at.rx() -= width;
        const TimerService::ModalOpen open(timers_);
        if (QAction* a = qmenu->exec(at)) chosen = reinterpret_cast<Menu*>(a->data().value<quintptr>());
        delete qmenu.data();
    }
    // The handler runs after the menu is gone, as the user sees it, and to its end before any
    // timer ticks again.
    if (stillChoosable(life, chosen)) chosen->click();
}

void ScriptedPopups::popup(Menu& menu, QWidget*, std::optional<QPoint> pos, PopupAlign align) {
    Record rec{menu.name(), pos, align, {}};
    if (script_.empty()) {
        problems_.push_back(QStringLiteral("unscripted popup %1").arg(menu.name()));
        records_.push_back(rec);
        return;
    }
    const Step step = script_.front();
    script_.pop_front();
    if (step.menu != menu.name()) {
        problems_.push_back(QStringLiteral("expected popup %1, got %2").arg(step.menu, menu.name()));
        records_.push_back(rec);
        return;
    }
    const std::weak_ptr<const void> life = menu.life();
    if (step.heldMs > 0 && !timers_) problems_.push_back(QStringLiteral("no clock to hold %1 open").arg(menu.name()));
    if (step.heldMs > 0 && timers_) timers_->advanceWithModalOpen(step.heldMs);
    Menu* item = step.item.isEmpty() || life.expired() ? nullptr : menu.find(step.item);
    if (!step.item.isEmpty() && !stillChoosable(life, item)) {
        problems_.push_back(QStringLiteral("item %1 cannot be picked in %2").arg(step.item, menu.name()));
        item = nullptr;
    }
    rec.picked = item ? item->name() : QString();
    records_.push_back(rec);
    if (item) item->click();
}

} // namespace platform
