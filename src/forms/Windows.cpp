#include "forms/Windows.h"

#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace forms {
namespace {

// The window's outer size: before its first showing the frame is not known, and the frame the
// program's sizes were made for stands in for it.
QSize outerSize(const QWidget& w) {
    const QSize outer = w.frameGeometry().size();
    if (outer != w.size()) return outer;
    return w.size() + QSize(VelmorineForm::FramePixelsX, VelmorineForm::FramePixelsY);
}

// The screen she stands on: the one that holds her middle, else the nearest the desktop knows.
QRect screenOf(const platform::ScreenMetrics& s, const QRect& her) {
    for (const QRect& screen : s.screens)
        if (screen.contains(her.center())) return screen;
    if (!s.screens.empty()) return s.screens.front();
    return {0, 0, s.widthTwips / s.twipsPerPixelX, s.heightTwips / s.twipsPerPixelY};
}

// Puts the window's frame at the point. A window just shown has its native window made but no
// frame yet: a move would take the point for its inside, and its title bar would stand above the
// place asked for (off the screen at its top edge). The native window is told that the point is
// its frame's, and the desktop puts the frame there once it has made it.
void moveFrameTo(QWidget& window, const QPoint& at) {
    if (QWindow* native = window.windowHandle())
        native->setFramePosition(at);
    else
        window.move(at);
}

// Places the window clear of her as it is first shown, then lets go.
class FirstShowPlace final : public QObject {
public:
    FirstShowPlace(platform::App& app, QWidget& window) : QObject(&window), app_(app), window_(window) {
        setObjectName(QStringLiteral("FirstShowPlace"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Told once the window has been shown: before that its native window would still be
        // given the place the widget held, as the place of its inside.
        if (e->type() == QEvent::ShowToParent) {
            window_.removeEventFilter(this);
            setObjectName(QString());
            deleteLater();
            placeClearOfHer(app_, window_);
        }
        return false;
    }

private:
    platform::App& app_;
    QWidget& window_;
};

QObject* firstShowPlace(QWidget& window) {
    return window.findChild<QObject*>(QStringLiteral("FirstShowPlace"), Qt::FindDirectChildrenOnly);
}

} // namespace

int clampInto(int start, int length, int low, int high) { return std::max(low, std::min(start, high + 1 - length)); }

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

void placeClearOfHer(platform::App& app, QWidget& window) {
    const VelmorineForm& v = Velmorine(app);
    if (!v.widget()->isVisible()) return;
    const QRect her = v.widget()->frameGeometry();
    const QRect screen = screenOf(app.screen(), her);
    const QSize size = outerSize(window);
    const bool rightFirst = screen.center().x() > her.center().x();
    const int right = her.right() + 1, left = her.left() - size.width();
    const int level = clampInto(her.top(), size.height(), screen.top(), screen.bottom());
    const int across = clampInto(her.left(), size.width(), screen.left(), screen.right());
    const std::vector<QRect> places = {
        QRect(QPoint(rightFirst ? right : left, level), size),
        QRect(QPoint(rightFirst ? left : right, level), size),
        QRect(QPoint(across, her.bottom() + 1), size),
        QRect(QPoint(across, her.top() - size.height()), size),
    };
    for (const QRect& r : places)
        if (screen.contains(r) && !r.intersects(her)) {
            moveFrameTo(window, r.topLeft());
            return;
        }
    const QRect first = places.front();
    moveFrameTo(window, {clampInto(first.left(), size.width(), screen.left(), screen.right()),
                         clampInto(first.top(), size.height(), screen.top(), screen.bottom())});
}

void placeClearOfHerWhenShown(platform::App& app, QWidget& window) {
    if (!firstShowPlace(window)) new FirstShowPlace(app, window);
}

bool awaitsFirstPlace(QWidget& window) { return firstShowPlace(window) != nullptr; }

void keepPlaceAsGiven(QWidget& window) {
    if (QObject* p = firstShowPlace(window)) {
        window.removeEventFilter(p);
        delete p;
    }
}

} // namespace forms
