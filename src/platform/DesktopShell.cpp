#include "platform/DesktopShell.h"

#include "platform/ProgramFiles.h"
#include "platform/ProgramPaths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace platform {
namespace {

// Why a detached start failed, as the grandchild tells it through the pipe.
struct StartReport {
    int error;
};

void report(int fd, int error) {
    const StartReport r{error};
    [[maybe_unused]] const ssize_t n = ::write(fd, &r, sizeof r);
}

// Starts the program as a grandchild that init adopts (it outlives us and is no child of ours
// to reap) and tells why it did not start: QProcess::startDetached says only that it failed,
// and the user is owed the difference between too little memory and a file that is no program.
// Between the fork and the exec only calls that are safe there are made; everything they need is
// made before.
int startDetached(const DesktopShell::Start& start) {
    const QByteArray program = QFile::encodeName(start.program);
    const QByteArray folder = QFile::encodeName(start.folder);
    std::vector<QByteArray> args{program};
    for (const QString& a : start.arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        const int e = errno;
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return e;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        const pid_t grandchild = ::fork();
        if (grandchild < 0) report(pipeFds[1], errno);
        if (grandchild != 0) ::_exit(0);
        ::setsid();
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        if (!folder.isEmpty() && ::chdir(folder.constData()) != 0) {
            report(pipeFds[1], errno);
            ::_exit(127);
        }
        ::execve(program.constData(), argv.data(), environ);
        report(pipeFds[1], errno);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    StartReport r{0};
    ssize_t n;
    do
        n = ::read(pipeFds[0], &r, sizeof r);
    while (n < 0 && errno == EINTR);
    ::close(pipeFds[0]);
    // Nothing came: the pipe closed with the exec, and the program runs.
    return n == ssize_t(sizeof r) ? (r.error != 0 ? r.error : -1) : 0;
}

// A program of the user's runs on after we end: started detached, it is no child of ours.
// xdg-open is watched, for its exit code tells whether anything opened; its process object is
// let go, not destroyed, should we end first, since destroying it would kill the opener.
DesktopShell::Launched startProcess(const DesktopShell::Start& start, std::function<void(int)> exited) {
    if (!exited) return {startDetached(start)};
    auto* p = new QProcess;
    p->setProgram(start.program);
    p->setArguments(start.arguments);
    p->setWorkingDirectory(start.folder);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start();
    if (!p->waitForStarted(5000)) {
        delete p;
        return {-1};
    }
    p->closeWriteChannel();
    QObject::connect(p, &QProcess::finished, p, [p, exited = std::move(exited)](int code, QProcess::ExitStatus status) {
        exited(status == QProcess::NormalExit ? code : -1);
        p->deleteLater();
    });
    return {};
}

const QString FileManagerService = QStringLiteral("org.freedesktop.FileManager1");

// Only a session bus that is already there is asked: with none, the bus library would start
// one of its own for the display, a daemon that outlives us for nothing.
bool sessionBusRuns() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

bool showOnSessionBus(const QString& folder) {
    if (!sessionBusRuns()) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusConnectionInterface* names = bus.interface();
    if (!names) return false;
    const bool offered = names->isServiceRegistered(FileManagerService).value() ||
                         names->activatableServiceNames().value().contains(FileManagerService);
    if (!offered) return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(FileManagerService, QStringLiteral("/org/freedesktop/FileManager1"),
                                       FileManagerService, QStringLiteral("ShowFolders"));
    call << QStringList{QUrl::fromLocalFile(folder).toString()} << QString();
    // Not waited for: the file manager may take its time to come up.
    return bus.send(call);
}

bool isAddress(const QString& target) {
    for (const QLatin1StringView scheme :
         {QLatin1StringView("http:"), QLatin1StringView("https:"), QLatin1StringView("mailto:")})
        if (target.startsWith(scheme, Qt::CaseInsensitive)) return true;
    return false;
}

QString desktopOpener() { return QStringLiteral("xdg-open"); }

// A relative path is the program folder's own: one that climbs out of it ("../../bin/x", from a
// data file or a hand edit) is not taken as anything, nor one that a link inside the folder
// leads out of it. Where it leads is judged, not its text: the folder's own links resolved too.
bool leavesFolder(const QString& folder, const QString& target) {
    const QString bare = QString(target).replace(u'\\', u'/');
    if (QFileInfo(bare).isAbsolute()) return false;
    const QString resolved = resolvePath(folder, target);
    if (!(resolved + u'/').startsWith(QDir::cleanPath(folder) + u'/')) return true;
    const QString real = QFileInfo(resolved).canonicalFilePath();
    // Nothing there: nothing can be opened either, and the caller says so.
    if (real.isEmpty()) return false;
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    return !(real + u'/').startsWith((realFolder.isEmpty() ? QDir::cleanPath(folder) : realFolder) + u'/');
}

ShellResult missing(const QFileInfo& file) {
    return QFileInfo(file.absolutePath()).isDir() ? ShellResult::FileNotFound : ShellResult::PathNotFound;
}

} // namespace

DesktopShell::DesktopShell(QString programFolder, Launcher launch, FolderShower showFolder, DesktopPlaces places)
    : folder_(std::move(programFolder)), launch_(launch ? std::move(launch) : Launcher(startProcess)),
      showFolder_(showFolder ? std::move(showFolder) : FolderShower(showOnSessionBus)), places_(std::move(places)) {}

ShellResult DesktopShell::openerExit(int exitCode) {
    switch (exitCode) {
    case 0:
        return ShellResult::Ok;
    case 2:
        return ShellResult::FileNotFound;
    case 3:
        return ShellResult::NoAssociation;
    default:
        return ShellResult::Failed;
    }
}

ShellResult DesktopShell::startFailure(int error) {
    switch (error) {
    case ENOMEM:
    case EAGAIN:
        return ShellResult::OutOfResources;
    case ENOEXEC:
    case ELIBBAD: // an ELF interpreter that is itself no program
        return ShellResult::BadFormat;
    case EACCES:
    case EPERM:
        return ShellResult::AccessDenied;
    default:
        return ShellResult::Failed;
    }
}

QString DesktopShell::workingFolder(const QString& given) const {
    if (given.isEmpty()) return folder_;
    const QString path = resolvePath(folder_, given);
    return QFileInfo(path).isDir() ? path : folder_;
}

ShellResult DesktopShell::execute(const ShellCall& call, ShellLateFailure late) {
    if (call.target.isEmpty()) return ShellResult::FileNotFound;
    if (!isAddress(call.target) && leavesFolder(folder_, call.target)) return ShellResult::PathNotFound;
    if (call.verb == ShellVerb::Explore) return explore(resolvePath(folder_, call.target), call, std::move(late));
    if (isAddress(call.target)) return viaOpener(call.target, workingFolder(call.folder), std::move(late));
    return openLocal(resolvePath(folder_, call.target), call, std::move(late));
}

ShellResult DesktopShell::viaOpener(const QString& what, const QString& folder, ShellLateFailure late) {
    if (associationFor(what, places_) == Association::Incomplete) return ShellResult::AssociationIncomplete;
    std::function<void(int)> exited = [alive = std::weak_ptr<bool>(alive_), late = std::move(late)](int code) {
        const ShellResult r = openerExit(code);
        if (r != ShellResult::Ok && late && !alive.expired()) late(r);
    };
    const Launched started = launch_({desktopOpener(), {what}, folder}, std::move(exited));
    if (started) return ShellResult::Ok;
    return startFailure(started.error) == ShellResult::OutOfResources ? ShellResult::OutOfResources
                                                                      : ShellResult::NoAssociation;
}

ShellResult DesktopShell::explore(const QString& path, const ShellCall& call, ShellLateFailure late) {
    const QFileInfo dir(path);
    if (!dir.exists()) return missing(dir);
    if (!dir.isDir()) return ShellResult::Failed;
    if (!dir.isReadable()) return ShellResult::AccessDenied;
    if (showFolder_(dir.absoluteFilePath())) return ShellResult::Ok;
    return viaOpener(dir.absoluteFilePath(), workingFolder(call.folder), std::move(late));
}

ShellResult DesktopShell::openLocal(const QString& path, const ShellCall& call, ShellLateFailure late) {
    const QFileInfo file(path);
    if (!file.exists()) return missing(file);
    if (!file.isReadable()) return ShellResult::AccessDenied;
    if (file.isFile() && file.isExecutable()) {
        switch (fileKind(file.absoluteFilePath())) {
        case FileKind::Program:
            return run(file.absoluteFilePath(), call.arguments,
                       call.folder.isEmpty() ? file.absolutePath() : call.folder);
        case FileKind::Binary:
            return ShellResult::BadFormat;
        case FileKind::Document:
            break;
        }
    }
    return viaOpener(file.absoluteFilePath(), workingFolder(call.folder), std::move(late));
}

ShellResult DesktopShell::run(const QString& program, const QStringList& arguments, const QString& folder) {
    QString path = resolvePath(folder_, program);
    if (path.isEmpty()) return ShellResult::FileNotFound;
    if (leavesFolder(folder_, program)) return ShellResult::PathNotFound;
    const QString bare = QString(program).replace(u'\\', u'/');
    if (!bare.contains(u'/') && !QFileInfo(path).isFile()) {
        path = QStandardPaths::findExecutable(bare);
        if (path.isEmpty()) return ShellResult::FileNotFound;
    }
    const QFileInfo file(path);
    if (!file.exists()) return missing(file);
    if (!file.isFile()) return ShellResult::Failed;
    if (!file.isExecutable() || !file.isReadable()) return ShellResult::AccessDenied;
    if (!isProgram(file.absoluteFilePath())) return ShellResult::BadFormat;
    const Launched started = launch_({file.absoluteFilePath(), arguments, workingFolder(folder)}, {});
    return started ? ShellResult::Ok : startFailure(started.error);
}

} // namespace platform
