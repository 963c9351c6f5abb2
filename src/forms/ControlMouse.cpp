/*
 * Turns a widget's Qt mouse events into MouseEvent calls to one handler, through an event filter
 * that this object installs on the widget it is parented to.
 */
#include "forms/ControlMouse.h"

#include <QMouseEvent>
#include <QWidget>

namespace forms {
namespace {

// Folds the buttons into bits 1, 2 and 4, so left and right held together during a move give 3.
int buttonNumber(Qt::MouseButtons b) {
    int n = 0;
    if (b & Qt::LeftButton) n |= 1;
    if (b & Qt::RightButton) n |= 2;
    if (b & Qt::MiddleButton) n |= 4;
    return n;
}

} // namespace

ControlMouse::ControlMouse(QWidget* control, std::function<void(const MouseEvent&)> handler, Takes takes)
    : QObject(control), handler_(std::move(handler)), takes_(takes) {
    // With tracking on, moves arrive even with no button held, and they are reported as button 0.
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool ControlMouse::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(event);
        // A double click is reported as a second Down.
        handler_({MouseEvent::Down, buttonNumber(m->button()), m->position().toPoint()});
        return takes_ == Takes::Presses;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        handler_({MouseEvent::Move, buttonNumber(m->buttons()), m->position().toPoint()});
        // Moves always pass on to the control.
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        handler_({MouseEvent::Up, buttonNumber(m->button()), m->position().toPoint()});
        return takes_ == Takes::Presses;
    }
    default:
        return false;
    }
}

} // namespace forms
