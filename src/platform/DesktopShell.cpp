#include "platform/DesktopShell.h"

#include "platform/ProgramPaths.h"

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

} // namespace

DesktopShell::DesktopShell(QString programFolder, Launcher launch)
    : folder_(std::move(programFolder)), launch_(launch ? std::move(launch) : Launcher(startDetached)) {}

ShellResult DesktopShell::open(const QString& target) {
    if (target.isEmpty()) return ShellResult::FileNotFound;
    if (isAddress(target)) return launch_(desktopOpener(), {target}) ? ShellResult::Ok : ShellResult::NoAssociation;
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
