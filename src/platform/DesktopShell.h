#pragma once

#include "platform/DesktopAssociations.h"
#include "platform/Shell.h"

#include <QObject>

#include <functional>

namespace platform {

// Opens things the way the desktop does, through xdg-open, and starts programs directly.
// Programs are always started with an argument list and a working folder, never through a shell
// command line, so no name or address can smuggle in a command.
//
// execute(open, target):
//  - "http:", "https:" and "mailto:" addresses go to xdg-open;
//  - a local path ('\' is taken as a separator, as the program's old data files write them; a
//    relative path is taken in the program folder, never in the process's working folder):
//    missing with its folder present gives FileNotFound, with its folder missing PathNotFound;
//    so anything else (another scheme, a stray word) is never opened; one we may not read gives
//    AccessDenied;
//  - a file is started itself only when it is executable and is a program (platform::isProgram:
//    an ELF executable or a "#!" script): on a FAT, exFAT or NTFS stick every file carries the
//    executable bit, and a letter there is still a letter; an executable ELF file that is no
//    program (a shared library) is BadFormat; any other file, and a folder, goes to xdg-open;
//  - an empty target is FileNotFound.
// execute(explore, folder) shows the folder in the file manager (the FileManager1 interface where
// one offers it, else xdg-open); what is not a folder is never run: a missing one gives
// FileNotFound or PathNotFound as above, a file Failed.
// What goes to xdg-open is first looked up in the desktop's associations: when they name
// handlers for its type and every one is gone or names a program that is gone, nothing is started
// and the answer is AssociationIncomplete. When xdg-open cannot be started at all there is
// nothing to open with: NoAssociation (OutOfResources when the system lacked the memory or the
// processes to start it). Whether the desktop has an application for the type is known to
// xdg-open only after we have returned: its failure then reaches the caller's `late` (no
// handler: NoAssociation, a missing file: FileNotFound, anything else: Failed).
//
// run(program, arguments, folder): a relative path is taken in the program folder too; a program
// named without a folder is taken from the program folder when it is there, else looked up on
// PATH. Missing gives FileNotFound; a file we may not execute AccessDenied; an executable file that
// is no program BadFormat; a folder Failed. A start the system refuses is told by its error:
// ENOMEM or EAGAIN OutOfResources, ENOEXEC (or a bad interpreter) BadFormat, EACCES AccessDenied,
// anything else Failed.
class DesktopShell final : public Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString folder; // the working folder
        bool operator==(const Start&) const = default;
    };
    // How a start went: 0 when the program runs, else the system's error number (ENOMEM,
    // ENOEXEC ...), or -1 when the system gave none.
    struct Launched {
        int error = 0;
        explicit operator bool() const { return error == 0; }
    };
    // Starts a program and does not wait for it. `exited`, when given, hears its exit code once
    // it ends.
    using Launcher = std::function<Launched(const Start& start, std::function<void(int exitCode)> exited)>;
    // Asks the desktop's file manager to show a folder; false when none offers to.
    using FolderShower = std::function<bool(const QString& folder)>;

    // Relative paths and calls without a working folder are taken in `programFolder`. By default
    // programs start detached, xdg-open is watched until it ends, folders are shown through the
    // session bus, and the associations are the environment's.
    explicit DesktopShell(QString programFolder, Launcher launch = {}, FolderShower showFolder = {},
                          DesktopPlaces places = DesktopPlaces::fromEnvironment());

    ShellResult execute(const ShellCall& call, ShellLateFailure late = {}) override;
    ShellResult run(const QString& program, const QStringList& arguments, const QString& folder = {}) override;

    // The answer xdg-open's exit code stands for.
    static ShellResult openerExit(int exitCode);
    // The answer a start the system refused stands for, by its error number.
    static ShellResult startFailure(int error);

private:
    ShellResult openLocal(const QString& path, const ShellCall& call, ShellLateFailure late);
    ShellResult explore(const QString& path, const ShellCall& call, ShellLateFailure late);
    ShellResult viaOpener(const QString& what, const QString& folder, ShellLateFailure late);
    QString workingFolder(const QString& given) const;

    QString folder_;
    Launcher launch_;
    FolderShower showFolder_;
    DesktopPlaces places_;
    // Dies with the shell, and with it every late report still to come.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
