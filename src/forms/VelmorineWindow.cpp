#include "forms/VelmorineWindow.h"

#include <QCloseEvent>

namespace forms {

void VelmorineWindow::closeEvent(QCloseEvent* e) {
    // The unload decides what happens; the widget never closes itself behind its back.
    e->ignore();
    if (onClose) onClose();
}

void VelmorineWindow::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (onPaint) onPaint();
}

void VelmorineWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (onResize) onResize();
}

} // namespace forms
