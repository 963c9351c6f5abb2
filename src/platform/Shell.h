#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// What an opening came to. Besides success, the desktop's answers that the program tells the
// user apart; our shell gives each from what the system and the desktop report (see
// DesktopShell).
enum class ShellResult {
    Ok,
    OutOfResources, // the system lacked the memory or the processes to start it
    FileNotFound,
    PathNotFound,
    AccessDenied,
    BadFormat,             // marked executable, yet not a program that can run
    AssociationIncomplete, // the desktop names a handler for the type that is not there
    NoAssociation,         // nothing on this desktop opens it
    Failed,                // any other failure
};

// "open": a document, folder, web page or "mailto:" address in the user's own application, or a
// program started; "explore": a folder shown in the file manager.
enum class ShellVerb { Open, Explore };

struct ShellCall {
    ShellVerb verb = ShellVerb::Open;
    QString target;
    QStringList arguments; // for a program that is started
    QString folder;        // the working folder; empty: the program folder
    bool operator==(const ShellCall&) const = default;
};

// Told when the desktop's opener, already started, reports afterwards that it could not open
// (no application for the type, the action failed). Called at most once, never during execute.
using ShellLateFailure = std::function<void(ShellResult)>;

// Opens files, folders, web addresses and "mailto:" addresses with the desktop's
// programs, or starts a program. Never through a shell command line.
class Shell {
public:
    virtual ~Shell() = default;
    virtual ShellResult execute(const ShellCall& call, ShellLateFailure late = {}) = 0;
    // Starts a program itself, with an argument list.
    virtual ShellResult run(const QString& program, const QStringList& arguments, const QString& folder = {}) = 0;

    ShellResult open(const QString& target) { return execute({ShellVerb::Open, target, {}, {}}); }
};

} // namespace platform

#include <vector>

namespace platform {

// Test double: remembers every call and answers with a chosen result; a failure that the
// desktop reports later is played by the test with reportLate().
class RecordingShell final : public Shell {
public:
    ShellResult execute(const ShellCall& call, ShellLateFailure late = {}) override {
        calls.push_back(call);
        opened.push_back(call.target);
        pendingLate = std::move(late);
        return result;
    }
    ShellResult run(const QString& program, const QStringList& arguments, const QString& folder = {}) override {
        calls.push_back({ShellVerb::Open, program, arguments, folder});
        opened.push_back(program + (arguments.isEmpty() ? QString() : u' ' + arguments.join(u' ')));
        return result;
    }
    // The desktop's opener of the last call fails after it was started.
    void reportLate(ShellResult r) {
        ShellLateFailure late = std::move(pendingLate);
        pendingLate = nullptr;
        if (late) late(r);
    }
    std::vector<ShellCall> calls;
    std::vector<QString> opened; // the targets alone, as the older tests read them
    ShellResult result = ShellResult::Ok;
    ShellLateFailure pendingLate;
};

} // namespace platform
