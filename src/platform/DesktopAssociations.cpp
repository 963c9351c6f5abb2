/*
 * Judges whether the desktop names a handler that can run for a path or address. The target
 * becomes its MIME type and that type's ancestors, or an "x-scheme-handler/" type for an address.
 * For each type, Lookup gathers the handler ids named in the mimeapps.list files, defaults.list
 * and mimeinfo.cache, leaving out removed ones. Each id's desktop entry is then checked for
 * Hidden, TryExec and the program its Exec line runs. A web address whose named handlers all fail
 * can still count as usable through $BROWSER or xdg-open's own browser list.
 */
#include "platform/DesktopAssociations.h"

#include "platform/DataFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>

namespace platform {
namespace {

// Association lists and desktop entries are a few kilobytes; the system's cache some hundreds.
constexpr qint64 ListLimit = 4 << 20;

// The browsers xdg-open tries, in its order, for a web address nothing else opens.
const QStringList FallbackBrowsers = {
    QStringLiteral("x-www-browser"), QStringLiteral("firefox"),     QStringLiteral("iceweasel"),
    QStringLiteral("seamonkey"),     QStringLiteral("mozilla"),     QStringLiteral("epiphany"),
    QStringLiteral("konqueror"),     QStringLiteral("chromium"),    QStringLiteral("chromium-browser"),
    QStringLiteral("google-chrome"), QStringLiteral("www-browser"), QStringLiteral("links2"),
    QStringLiteral("elinks"),        QStringLiteral("links"),       QStringLiteral("lynx"),
    QStringLiteral("w3m"),
};

// Parts left empty after trimming are dropped and the rest are trimmed: "a; ;b" split on ';' gives
// "a" and "b".
QStringList splitList(const QString& value, QChar separator) {
    QStringList out;
    for (const QString& part : value.split(separator, Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty()) out << part.trimmed();
    return out;
}

// An unset or empty variable takes the fallback, so an unset PATH, whose fallback is empty, gives
// an empty list.
QStringList envList(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return splitList(value.isEmpty() ? fallback : value, u':');
}

QString envDir(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// The groups of a desktop-entry style file: group name, then key and value.
using Groups = QHash<QString, QHash<QString, QString>>;

// Any outcome but Read (missing, not a regular file, or over ListLimit, 4 << 20 = 4194304 bytes)
// gives no groups at all. Keys before the first header fall under the group named "".
Groups readGroups(const QString& path) {
    QByteArray bytes;
    if (readFile(path, ListLimit, bytes) != ReadStatus::Read) return {};
    Groups groups;
    QString group;
    for (const QString& raw : QString::fromUtf8(bytes).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // -1 means no '=' at all and 0 means an empty key; both lines are skipped.
        if (eq <= 0) continue;
        // The first of a key counts, as the desktop's own readers take it.
        auto& keys = groups[group];
        const QString key = line.left(eq).trimmed();
        if (!keys.contains(key)) keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return groups;
}

// A program named alone is looked for on the path, one with a folder where it says.
bool programThere(const QString& name, const QStringList& path) {
    // An Exec line that is missing or empty gives an empty first word, so such an entry is never
    // usable.
    if (name.isEmpty()) return false;
    const auto runs = [](const QString& file) {
        const QFileInfo info(file);
        return info.isFile() && info.isExecutable();
    };
    // A name with a slash is checked as written, so a relative one is taken from the current
    // folder.
    if (name.contains(u'/')) return runs(name);
    for (const QString& dir : path)
        if (runs(QDir(dir).filePath(name))) return true;
    return false;
}

// The program an Exec line runs: its first word, quoted or not.
QString firstWord(const QString& exec) {
    const QString line = exec.trimmed();
    // A quoted Exec line ""/opt/my app/run" %U" gives "/opt/my app/run", and "firefox %u" gives
    // "firefox"; a quote never closed gives the rest of the line.
    if (line.startsWith(u'"')) return line.mid(1).section(u'"', 0, 0);
    return line.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

// Answers for one associationFor call over one set of places, and keeps every file it parses for
// as long as it lives.
class Lookup {
public:
    explicit Lookup(const DesktopPlaces& places) : places_(places) {}

    // The handlers named for the type, in the order the desktop weighs them.
    QStringList named(const QString& type) const {
        QStringList out;
        // A removal counts only for ids reached after it: its own list's defaults and additions,
        // and every later list. An id already taken from an earlier list stays.
        QSet<QString> removed;
        const auto add = [&](const QString& ids) {
            for (const QString& id : splitList(ids, u';'))
                if (!removed.contains(id) && !out.contains(id)) out << id;
        };
        for (const QString& list : mimeappsLists()) {
            const Groups& g = groups(list);
            for (const QString& id : splitList(g.value(QStringLiteral("Removed Associations")).value(type), u';'))
                removed.insert(id);
            add(g.value(QStringLiteral("Default Applications")).value(type));
            add(g.value(QStringLiteral("Added Associations")).value(type));
        }
        // The system's defaults.list and mimeinfo.cache are weighed after every mimeapps.list, one
        // data folder after another.
        for (const QString& dir : places_.dataDirs) {
            add(groups(dir + QStringLiteral("/applications/defaults.list"))
                    .value(QStringLiteral("Default Applications"))
                    .value(type));
            add(groups(dir + QStringLiteral("/applications/mimeinfo.cache"))
                    .value(QStringLiteral("MIME Cache"))
                    .value(type));
        }
        return out;
    }

    // A desktop entry that is there, not hidden, and whose program is there.
    bool usable(const QString& id) const {
        const QString file = entryFile(id);
        if (file.isEmpty()) return false;
        const auto entry = readGroups(file).value(QStringLiteral("Desktop Entry"));
        if (entry.value(QStringLiteral("Hidden")) == u"true") return false;
        const QString tryExec = entry.value(QStringLiteral("TryExec"));
        if (!tryExec.isEmpty() && !programThere(tryExec, places_.path)) return false;
        return programThere(firstWord(entry.value(QStringLiteral("Exec"))), places_.path);
    }

    // The entries of $BROWSER come before the fallback list, and each is judged by its first word
    // alone.
    bool browserThere() const {
        for (const QString& b : places_.browsers + FallbackBrowsers)
            if (programThere(firstWord(b), places_.path)) return true;
        return false;
    }

private:
    // Each list read once for all the types asked about.
    const Groups& groups(const QString& file) const {
        auto it = read_.constFind(file);
        // QHash::insert hands back the iterator to the new entry, so a file is parsed once. The
        // reference is used before the next file is read, because an insert may move the stored
        // values.
        if (it == read_.constEnd()) it = read_.insert(file, readGroups(file));
        return *it;
    }

    // For configDirs ["~/.config"] and desktops ["gnome"], the order starts with
    // "~/.config/gnome-mimeapps.list" and then "~/.config/mimeapps.list". All config folders come
    // before the data folders' applications/ lists.
    QStringList mimeappsLists() const {
        QStringList out;
        const auto in = [&](const QString& dir) {
            for (const QString& desktop : places_.desktops)
                out << dir + u'/' + desktop + QStringLiteral("-mimeapps.list");
            out << dir + QStringLiteral("/mimeapps.list");
        };
        for (const QString& dir : places_.configDirs)
            in(dir);
        for (const QString& dir : places_.dataDirs)
            in(dir + QStringLiteral("/applications"));
        return out;
    }

    // "vendor-app.desktop" may stand as "vendor/app.desktop".
    QString entryFile(const QString& id) const {
        // Ids with ".." or a leading '/' are refused, so an entry is only ever looked for under an
        // applications/ folder.
        if (id.contains(QStringLiteral("..")) || id.startsWith(u'/')) return {};
        QString nested = id;
        // Only the first dash is replaced: "org-gnome-x.desktop" is also tried as
        // "org/gnome-x.desktop". In each data folder the plain id is tried before the nested one,
        // and the first regular file found wins.
        if (const qsizetype dash = nested.indexOf(u'-'); dash > 0) nested[dash] = u'/';
        for (const QString& dir : places_.dataDirs)
            for (const QString& name : {id, nested}) {
                const QString file = dir + QStringLiteral("/applications/") + name;
                if (QFileInfo(file).isFile()) return file;
            }
        return {};
    }

    const DesktopPlaces& places_;
    mutable QHash<QString, Groups> read_;
};

bool isWebAddress(const QString& target) {
    return target.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive) ||
           target.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive);
}

// The target's type, then the types it is a kind of.
QStringList typesOf(const QString& target) {
    if (!target.startsWith(u'/')) {
        // "mailto:a@b" gives "x-scheme-handler/mailto". Text with no ':' is taken whole as its
        // scheme, and only an empty target or one starting with ':' gives no type.
        const QString scheme = target.section(u':', 0, 0).toLower();
        return scheme.isEmpty() ? QStringList() : QStringList{QStringLiteral("x-scheme-handler/") + scheme};
    }
    const QFileInfo info(target);
    if (info.isDir()) return {QStringLiteral("inode/directory")};
    // QMimeDatabase weighs the name and the contents; allAncestors is why a C source also asks for
    // text/plain's handlers.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // Every file is a stream of bytes as well: a handler for that opens nothing in particular.
    QStringList types{type.name()};
    for (const QString& parent : type.allAncestors())
        if (parent != u"application/octet-stream") types << parent;
    return types;
}

} // namespace

DesktopPlaces DesktopPlaces::fromEnvironment() {
    const QString home = QDir::homePath();
    DesktopPlaces p;
    // The user's own folder always comes first, ahead of the system's, so the user's associations
    // are weighed first.
    p.configDirs = QStringList{envDir("XDG_CONFIG_HOME", home + QStringLiteral("/.config"))} +
                   envList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    p.dataDirs = QStringList{envDir("XDG_DATA_HOME", home + QStringLiteral("/.local/share"))} +
                 envList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    p.path = envList("PATH", QString());
    for (const QString& d : envList("XDG_CURRENT_DESKTOP", QString()))
        p.desktops << d.toLower();
    p.browsers = envList("BROWSER", QString());
    return p;
}

Association associationFor(const QString& target, const DesktopPlaces& places) {
    const Lookup lookup(places);
    bool anyNamed = false;
    // The types are tried from the most exact to the most general, and the first usable id ends
    // the search at once.
    for (const QString& type : typesOf(target)) {
        for (const QString& id : lookup.named(type)) {
            anyNamed = true;
            if (lookup.usable(id)) return Association::Usable;
        }
    }
    // When nothing names a handler the answer is None, even for a web address, and whatever
    // happens next is left to xdg-open.
    if (!anyNamed) return Association::None;
    return isWebAddress(target) && lookup.browserThere() ? Association::Usable : Association::Incomplete;
}

} // namespace platform
