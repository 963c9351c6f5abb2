#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where the desktop keeps its associations and finds its programs, as the freedesktop
// standards (and xdg-open after them) look for them; the real ones from the environment, a
// test's own in a temporary folder.
struct DesktopPlaces {
    QStringList configDirs; // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS: the users' and the system's mimeapps.list
    QStringList dataDirs;   // $XDG_DATA_HOME, then $XDG_DATA_DIRS: applications/ with the desktop entries
    QStringList path;       // $PATH
    QStringList desktops;   // $XDG_CURRENT_DESKTOP, for "<desktop>-mimeapps.list"
    QStringList browsers;   // $BROWSER, which xdg-open tries for a web address before its own list

    static DesktopPlaces fromEnvironment();
};

enum class Association {
    None,       // nothing names a handler: whether anything opens it is xdg-open's to say
    Usable,     // a handler named is there, its program too
    Incomplete, // handlers are named, and every one of them is missing or names a missing program
};

// How the desktop would open a local file or folder (an absolute path) or an address
// ("https:", "mailto:"), judged by its type and the types it is a kind of (a C source is text
// too). Only what the desktop names is judged: with no association at all, xdg-open still has
// its own last resorts, and a web address its browsers.
Association associationFor(const QString& target, const DesktopPlaces& places);

} // namespace platform
