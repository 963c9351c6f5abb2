/*
 * A tool window that refuses every close and hands it to onClose instead.
 */
#include "core/ToolWindow.h"

#include <QCloseEvent>

namespace core {

ToolWindow::ToolWindow(const QString& title) {
    setWindowTitle(title);
    resize(320, 240);
}

void ToolWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (onClose) onClose();
}

} // namespace core
