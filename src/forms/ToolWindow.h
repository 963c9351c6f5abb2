#pragma once

#include "forms/WindowForm.h"
#include "platform/App.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace forms {

// A secretary tool's own window (memo pad, schedule book, launcher). Closing it is its form's
// business: the close is handed to onClose and the widget never closes behind the form's back.
class ToolWindow final : public QWidget {
public:
    explicit ToolWindow(const QString& title);

    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The form of such a window: shown on demand, hidden, and unloaded by its own close box.
class ToolForm : public WindowForm {
public:
    ToolForm(platform::App& app, const QString& title);
    ~ToolForm() override;
    QWidget* widget() const override;

    void Show();
    void Hide();

protected:
    // The close box unloads the window's own form class.
    template <class T> void closeUnloads() {
        window_->onClose = [this] { this->app().template unload<T>(); };
    }

private:
    std::unique_ptr<ToolWindow> window_;
};

} // namespace forms
