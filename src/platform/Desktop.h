#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QWidget;
class QSystemTrayIcon;

namespace platform {

// What the user did on the notification-area icon: a press of a button, or the second press
// of a double click (its first press comes as an ordinary press before it).
enum class TrayPress { Left, Right, Middle, DoubleClick };

// The notification-area icon. Without a tray host it simply is not shown.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    virtual void show(const QIcon& icon, const QString& tip) = 0;
    virtual void remove() = 0;
    virtual bool shown() const = 0;
    virtual QString tip() const = 0;
    // Whether the desktop has a tray host at all right now; without one an icon is never seen.
    virtual bool available() const = 0;
    // Called on every press on the icon.
    virtual void onPress(std::function<void(TrayPress)> handler) = 0;
};

// Keeps a window above all others, or lets it go. Applied on every paint, so a call that
// changes nothing must do nothing: no repaint, no re-show of a hidden window.
class TopMost {
public:
    virtual ~TopMost() = default;
    virtual void apply(QWidget* window, bool onTop) = 0;
};

struct ScreenMetrics {
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int widthTwips = 1024 * 15;
    int heightTwips = 768 * 15;
    // The usable area of every screen, in pixels of the desktop.
    std::vector<QRect> screens{QRect(0, 0, 1024, 768)};
};

// Whether another copy of the program already runs: decided once, at process start.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    virtual bool anotherInstanceRunning() const = 0;
};

// Thrown by the test double of ProgramEnd: the handler that ends the program stops there.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

// Ends the program at once, from inside any handler; nothing runs after it.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    [[noreturn]] virtual void end() = 0;
};

// ---- the running program's devices ----

class SystemTray final : public TrayIcon {
public:
    SystemTray();
    ~SystemTray() override;
    void show(const QIcon& icon, const QString& tip) override;
    void remove() override;
    bool shown() const override;
    QString tip() const override;
    bool available() const override;
    void onPress(std::function<void(TrayPress)> handler) override;

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
    std::function<void(TrayPress)> handler_;
};

class WindowTopMost final : public TopMost {
public:
    void apply(QWidget* window, bool onTop) override;
};

ScreenMetrics primaryScreenMetrics();

// Before the application object is made, while no other thread reads the environment. Her
// windows change a few small pieces at a time (a blink, a page, the clock's second hand). Over
// shared memory, X makes each repaint that touches the last one wait for the server first: a
// round trip and three thread wake-ups, more than sending the few changed pixels down the
// display's socket. Unless the user chose otherwise, her pixels take the socket.
void sendPixelsThroughTheSocket();

// Gives a window, before it is first shown, a caption and a close box and no minimise or
// maximise box. Its flags already ask for that and most window managers do as asked; Openbox
// leaves the two boxes out only for a window of the toolbar kind, so the window names that kind
// ahead of the kind its flags give it.
void captionAndCloseBoxOnly(QWidget* window);

// A lock file under the user's runtime folder, held with flock for the life of the process,
// so a crashed copy never blocks the next start.
class FileInstanceLock final : public InstanceLock {
public:
    explicit FileInstanceLock(const QString& programFolder);
    ~FileInstanceLock() override;
    bool anotherInstanceRunning() const override { return another_; }

private:
    int fd_ = -1;
    bool another_ = false;
};

class ProcessEnd final : public ProgramEnd {
public:
    [[noreturn]] void end() override;
};

// ---- test doubles ----

class RecordingTray final : public TrayIcon {
public:
    void show(const QIcon&, const QString& tip) override {
        shown_ = true;
        tip_ = tip;
        ++shows;
    }
    void remove() override {
        shown_ = false;
        ++removes;
    }
    bool shown() const override { return shown_; }
    QString tip() const override { return tip_; }
    bool available() const override { return hasTray; }
    void onPress(std::function<void(TrayPress)> handler) override { handler_ = std::move(handler); }
    void press(TrayPress p) {
        if (handler_) handler_(p);
    }
    int shows = 0;
    int removes = 0;
    bool hasTray = true; // a desktop with a tray host

private:
    bool shown_ = false;
    QString tip_;
    std::function<void(TrayPress)> handler_;
};

class RecordingTopMost final : public TopMost {
public:
    void apply(QWidget* window, bool onTop) override {
        if (!calls.empty() && calls.back() == onTop) return;
        calls.push_back(onTop);
    }
    // Only the changes are recorded, as only they reach the window manager.
    std::vector<bool> calls;
};

class FixedInstanceLock final : public InstanceLock {
public:
    explicit FixedInstanceLock(bool another = false) : another(another) {}
    bool anotherInstanceRunning() const override { return another; }
    bool another;
};

class ThrowingEnd final : public ProgramEnd {
public:
    [[noreturn]] void end() override {
        ++ends;
        throw ProgramEnded();
    }
    int ends = 0;
};

} // namespace platform
