#pragma once

#include <QWidget>

#include <functional>

namespace forms {

// The main window's real widget. Its events go to the form's handlers, which later parts
// of the program fill in; closing it is the program's orderly exit.
class VelmorineWindow final : public QWidget {
public:
    VelmorineWindow() = default;

    std::function<void()> onClose;
    std::function<void()> onPaint;
    std::function<void()> onResize;

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace forms
