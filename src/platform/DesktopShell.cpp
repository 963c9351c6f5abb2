#include "platform/DesktopShell.h"

#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

bool startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool isAddress(const QString& target) {
    for (const QLatin1StringView scheme :
         {QLatin1StringView("http:"), QLatin1StringView("https:"), QLatin1StringView("mailto:")})
        if (target.startsWith(scheme, Qt::CaseInsensitive)) return true;
    return false;
}

QString desktopOpener() { return QStringLiteral("xdg-open"); }

// A relative path is the program folder's own: one that climbs out of it ("../../bin/x", from a
// data file or a hand edit) is not taken as anything.
bool leavesFolder(const QString& folder, const QString& target) {
    const QString bare = QString(target).replace(u'\\', u'/');
    if (QFileInfo(bare).isAbsolute()) return false;
    const QString inside = QDir::cleanPath(folder) + u'/';
    return !(resolvePath(folder, target) + u'/').startsWith(inside);
}

} // namespace

DesktopShell::DesktopShell(QString programFolder, Launcher launch)
    : folder_(std::move(programFolder)), launch_(launch ? std::move(launch) : Launcher(startDetached)) {}

ShellResult DesktopShell::open(const QString& target) {
    if (target.isEmpty()) return ShellResult::FileNotFound;
    if (isAddress(target)) return launch_(desktopOpener(), {target}) ? ShellResult::Ok : ShellResult::NoAssociation;
    if (leavesFolder(folder_, target)) return ShellResult::PathNotFound;
    return openLocal(resolvePath(folder_, target));
}

ShellResult DesktopShell::openLocal(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return QFileInfo(file.absolutePath()).isDir() ? ShellResult::FileNotFound : ShellResult::PathNotFound;
    if (file.isFile() && file.isExecutable()) return run(file.absoluteFilePath(), {});
    return launch_(desktopOpener(), {file.absoluteFilePath()}) ? ShellResult::Ok : ShellResult::NoAssociation;
}

ShellResult DesktopShell::run(const QString& program, const QStringList& arguments) {
    QString path = resolvePath(folder_, program);
    if (path.isEmpty()) return ShellResult::FileNotFound;
    if (leavesFolder(folder_, program)) return ShellResult::PathNotFound;
    const QString bare = QString(program).replace(u'\\', u'/');
    if (!bare.contains(u'/') && !QFileInfo(path).isFile()) {
        path = QStandardPaths::findExecutable(bare);
        if (path.isEmpty()) return ShellResult::FileNotFound;
    }
    const QFileInfo file(path);
    if (!file.exists()) return ShellResult::FileNotFound;
    if (!file.isFile() || !file.isExecutable()) return ShellResult::Failed;
    return launch_(file.absoluteFilePath(), arguments) ? ShellResult::Ok : ShellResult::Failed;
}

} // namespace platform
