#include "platform/Desktop.h"

#include "platform/DataFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

void sendPixelsThroughTheSocket() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

SystemTray::SystemTray() = default;
SystemTray::~SystemTray() = default;

void SystemTray::show(const QIcon& icon, const QString& tip) {
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason r) {
            if (!handler_) return;
            switch (r) {
            case QSystemTrayIcon::Trigger: handler_(TrayPress::Left); break;
            case QSystemTrayIcon::Context: handler_(TrayPress::Right); break;
            case QSystemTrayIcon::MiddleClick: handler_(TrayPress::Middle); break;
            case QSystemTrayIcon::DoubleClick: handler_(TrayPress::DoubleClick); break;
            default: break;
            }
        });
    }
    icon_->setIcon(icon);
    icon_->setToolTip(tip);
    // With no tray host this shows nothing and says so in a warning; the program goes on.
    icon_->show();
}

void SystemTray::remove() {
    if (icon_) icon_->hide();
}

bool SystemTray::shown() const { return icon_ && icon_->isVisible(); }

QString SystemTray::tip() const { return icon_ ? icon_->toolTip() : QString(); }

bool SystemTray::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void SystemTray::onPress(std::function<void(TrayPress)> handler) { handler_ = std::move(handler); }

void WindowTopMost::apply(QWidget* window, bool onTop) {
    if (!window) return;
    const bool now = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (now == onTop) return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow* native = window->windowHandle()) {
        // Told to the living native window: QWidget::setWindowFlags would re-create it, which
        // makes it flash and needs a show that must not bring back a window hidden in the tray.
        window->overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    // No native window yet: the flag is simply taken when it is made.
    window->setWindowFlags(flags);
}

ScreenMetrics primaryScreenMetrics() {
    ScreenMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return m;
    const auto twips = [](qreal dpi) { return dpi > 0 ? qRound(1440.0 / dpi) : 15; };
    m.twipsPerPixelX = twips(screen->logicalDotsPerInchX());
    m.twipsPerPixelY = twips(screen->logicalDotsPerInchY());
    m.widthTwips = screen->geometry().width() * m.twipsPerPixelX;
    m.heightTwips = screen->geometry().height() * m.twipsPerPixelY;
    m.screens.clear();
    for (const QScreen* s : QGuiApplication::screens()) m.screens.push_back(s->availableGeometry());
    return m;
}

FileInstanceLock::FileInstanceLock(const QString& programFolder) {
    // The user's runtime folder when the session has one; else the temporary folder, with
    // the user id in the name so that two users never block each other.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::tempPath();
    // One lock per program folder: two copies in different folders are different programs.
    const QByteArray key =
        QCryptographicHash::hash(QDir(programFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QByteArray path = QDir(dir).filePath(QStringLiteral("velmorine-%1-").arg(::getuid()) + QString::fromLatin1(key) +
                                               QStringLiteral(".lock")).toLocal8Bit();
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return; // no lock possible: better to start than to refuse
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) another_ = true;
}

FileInstanceLock::~FileInstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

void captionAndCloseBoxOnly(QWidget* window) {
    // The window kinds Qt's X11 window reads from this property when its flags change: the
    // toolbar kind, listed before the kind the flags give.
    constexpr int ToolbarKind = 0x8;
    window->winId();
    QWindow* native = window->windowHandle();
    native->setProperty("_q_xcb_wm_window_type", ToolbarKind);
    const Qt::WindowFlags flags = native->flags();
    // Flags set to what they are change nothing: a passing difference has them told again. The
    // window is not shown yet, so nothing of it reaches the screen.
    native->setFlags(flags ^ Qt::WindowDoesNotAcceptFocus);
    native->setFlags(flags);
}

void ProcessEnd::end() {
    std::fflush(nullptr);
    // The renames of the last saves reach the disk before the process goes.
    waitForFolderSyncs();
    // Like the program's own End: nothing else runs, no window's unload handler, no
    // destructor. Every file that matters was written or committed before this call.
    std::_Exit(0);
}

} // namespace platform
