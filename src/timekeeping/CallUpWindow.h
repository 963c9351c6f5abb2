#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace timekeeping {

// The call-up window's own widget: a title bar with a close box, no controls, and the call-up
// picture drawn at its own size from the top left corner. A click on it (press and release on
// the window, left button) goes to onClick; its close box goes to onClose and the widget never
// closes behind its form's back.
class CallUpWindow final : public QWidget {
public:
    CallUpWindow();

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    std::function<void()> onClick;
    std::function<void()> onClose;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QPixmap picture_;
    bool pressed_ = false;
};

} // namespace timekeeping
