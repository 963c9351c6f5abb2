/*
 * Gives secretary tools a window that turns its close box into an onClose call, and a form that
 * owns such a window and shows or hides it.
 */
#include "forms/ToolWindow.h"

#include <QCloseEvent>

namespace forms {

ToolWindow::ToolWindow(const QString& title) {
    setWindowTitle(title);
    resize(320, 240);
}

void ToolWindow::closeEvent(QCloseEvent* e) {
    // The close is always refused.
    e->ignore();
    if (onClose) onClose();
}

ToolForm::ToolForm(platform::App& app, const QString& title)
    : WindowForm(app), window_(std::make_unique<ToolWindow>(title)) {}

ToolForm::~ToolForm() = default;

QWidget* ToolForm::widget() const { return window_.get(); }

void ToolForm::Show() { window_->show(); }

void ToolForm::Hide() { window_->hide(); }

} // namespace forms
