#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace forms {

// A mouse event on a control, as the program's handlers take it: which event, the button
// (1 left, 2 right, 4 middle; 0 on a move without a button) and where, in the control.
struct MouseEvent {
    enum Kind { Down, Move, Up } kind;
    int button;
    QPoint pos;
};

// Sends a control's mouse events to one handler.
class ControlMouse final : public QObject {
public:
    ControlMouse(QWidget* control, std::function<void(const MouseEvent&)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const MouseEvent&)> handler_;
};

} // namespace forms
