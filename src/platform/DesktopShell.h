#pragma once

#include "platform/Shell.h"

#include <functional>

namespace platform {

// Opens things the way the desktop does, through xdg-open, and starts programs directly.
// Programs are always started with an argument list, never through a shell command line, so
// no name or address can smuggle in a command.
//
// open(target):
//  - "http:", "https:" and "mailto:" addresses go to xdg-open;
//  - a local path ('\' is taken as a separator, as the program's old data files write them; a
//    relative path is taken in the program folder, never in the process's working folder):
//    missing with its folder present gives FileNotFound, with its folder missing PathNotFound;
//    so anything else (another scheme, a stray word) is never opened;
//    an executable file is started itself; any other file or a folder goes to xdg-open;
//  - an empty target is FileNotFound.
// When xdg-open cannot be started at all there is nothing to open with: NoAssociation. Whether
// the desktop has an application for the file's type is left to xdg-open, which answers only
// after we have returned, so such a file still gives Ok.
//
// run(program, arguments): a relative path is taken in the program folder too; a program named
// without a folder is taken from the program folder when it is there, else looked up on PATH. Missing gives
// FileNotFound; a folder, a file without execute permission or a start that fails gives Failed.
class DesktopShell final : public Shell {
public:
    // Starts `program` with `arguments` and does not wait for it; false when it did not start.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    // Relative paths are taken in `programFolder`. By default the launcher is
    // QProcess::startDetached.
    explicit DesktopShell(QString programFolder, Launcher launch = {});

    ShellResult open(const QString& target) override;
    ShellResult run(const QString& program, const QStringList& arguments) override;

private:
    ShellResult openLocal(const QString& path);

    QString folder_;
    Launcher launch_;
};

} // namespace platform
