#pragma once

#include <QObject>
#include <QPoint>
#include <QtGlobal>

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

// Sends a control's mouse events to one handler. By default its presses and releases are the
// handler's alone; a watcher (`Takes::Nothing`) leaves them to the control as well, so that a
// button it watches still clicks.
class ControlMouse final : public QObject {
public:
    enum class Takes : quint8 { Presses, Nothing };
    ControlMouse(QWidget* control, std::function<void(const MouseEvent&)> handler, Takes takes = Takes::Presses);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const MouseEvent&)> handler_;
    Takes takes_;
};

} // namespace forms
