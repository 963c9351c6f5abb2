#include "platform/Popups.h"

#include "platform/Menu.h"
#include "platform/Timer.h"

#include <QCursor>
#include <QMenu>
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

} // namespace

void QtPopups::popup(Menu& menu, QWidget* owner, std::optional<QPoint> pos, PopupAlign align) {
    Menu* chosen = nullptr;
    {
        QMenu qmenu(owner);
        fill(qmenu, menu);
        QPoint at = pos && owner ? owner->mapToGlobal(*pos) : QCursor::pos();
        const int width = qmenu.sizeHint().width();
        if (align == PopupAlign::Center) at.rx() -= width / 2;
        if (align == PopupAlign::Right) at.rx() -= width;
        TimerService::Hold hold(timers_);
        if (QAction* a = qmenu.exec(at)) chosen = reinterpret_cast<Menu*>(a->data().value<quintptr>());
    }
    // The handler runs after the menu is gone, as the user sees it.
    if (chosen) chosen->click();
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
    Menu* item = step.item.isEmpty() ? nullptr : menu.find(step.item);
    if (!step.item.isEmpty() && (!item || !item->visible || !item->enabled)) {
        problems_.push_back(QStringLiteral("item %1 cannot be picked in %2").arg(step.item, menu.name()));
        item = nullptr;
    }
    rec.picked = item ? item->name() : QString();
    records_.push_back(rec);
    if (item) item->click();
}

} // namespace platform
