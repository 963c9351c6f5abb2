#pragma once

#include <QWidget>

#include <functional>

namespace core {

// A secretary tool's own window (memo pad, schedule book, launcher). Closing it is its form's
// business: the close is handed to onClose and the widget never closes behind the form's back.
class ToolWindow final : public QWidget {
public:
    explicit ToolWindow(const QString& title);

    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace core
