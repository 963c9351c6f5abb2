#include "forms/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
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

// Where the window's frame stands: its native window knows of a move asked for (a window just
// placed clear of her) before the widget hears of it from the desktop.
QRect frameOf(const QWidget& w) {
    if (const QWindow* native = w.windowHandle()) return native->frameGeometry();
    return w.frameGeometry();
}

// Her other windows that stand open on the desktop (not her main window, not `window` itself, not
// a menu, a tip or the splash).
std::vector<QRect> otherOpenWindows(const QWidget& her, const QWidget& window) {
    std::vector<QRect> out;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        const bool desktopWindow = type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
        if (w != &her && w != &window && desktopWindow && w->isVisible() && !w->isMinimized())
            out.push_back(frameOf(*w));
    }
    return out;
}

// Starts of a span of `length` near `start`: `start` itself, then the starts just past each of
// the `others` (after its end, before its beginning), nearest first.
std::vector<int> startsPast(int start, int length, const std::vector<std::pair<int, int>>& others) {
    std::vector<int> out{start};
    for (const auto& [low, high] : others) {
        out.push_back(high + 1);
        out.push_back(low - length);
    }
    std::stable_sort(out.begin() + 1, out.end(),
                     [start](int a, int b) { return std::abs(a - start) < std::abs(b - start); });
    return out;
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
    const std::vector<QRect> others = otherOpenWindows(*v.widget(), window);
    std::vector<std::pair<int, int>> rows, columns;
    for (const QRect& o : others) {
        rows.emplace_back(o.top(), o.bottom());
        columns.emplace_back(o.left(), o.right());
    }
    // Each side of hers in turn: at her right or left, level with her top, then moved down or up
    // just past each of her other windows; below or above her, then moved along likewise.
    const bool rightFirst = screen.center().x() > her.center().x();
    const int right = her.right() + 1, left = her.left() - size.width();
    const int level = clampInto(her.top(), size.height(), screen.top(), screen.bottom());
    const int across = clampInto(her.left(), size.width(), screen.left(), screen.right());
    std::vector<QRect> places;
    for (const int x : {rightFirst ? right : left, rightFirst ? left : right})
        for (const int y : startsPast(level, size.height(), rows))
            places.emplace_back(QPoint(x, y), size);
    for (const int y : {her.bottom() + 1, her.top() - size.height()})
        for (const int x : startsPast(across, size.width(), columns))
            places.emplace_back(QPoint(x, y), size);
    const auto clear = [&](const QRect& r, bool ofOthers) {
        if (!screen.contains(r) || r.intersects(her)) return false;
        return !ofOthers || std::none_of(others.begin(), others.end(), [&](const QRect& o) { return r.intersects(o); });
    };
    // Clear of her other windows where the screen has room; else clear of her alone.
    for (const bool ofOthers : {true, false})
        for (const QRect& r : places)
            if (clear(r, ofOthers)) {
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
