#include "timekeeping/CallUpWindow.h"

#include "platform/Desktop.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace timekeeping {

CallUpWindow::CallUpWindow() {
    // A fixed dialog frame with its caption and close box only; as a tool window it stays out
    // of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::captionAndCloseBoxOnly(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xF0));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CallUpWindow::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void CallUpWindow::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawPixmap(0, 0, picture_);
}

void CallUpWindow::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void CallUpWindow::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    // The handler may unload the form and with it this widget: nothing here touches it after.
    if (click && onClick) onClick();
}

void CallUpWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (onClose) onClose();
}

} // namespace timekeeping
