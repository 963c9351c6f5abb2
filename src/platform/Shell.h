#pragma once

#include <QString>
#include <QStringList>

namespace platform {

enum class ShellResult { Ok, FileNotFound, PathNotFound, NoAssociation, Failed };

// Opens files, folders, web addresses and "mailto:" addresses with the desktop's
// programs, or starts a program. Never through a shell command line.
class Shell {
public:
    virtual ~Shell() = default;
    virtual ShellResult open(const QString& target) = 0;
    virtual ShellResult run(const QString& program, const QStringList& arguments) = 0;
};

} // namespace platform

#include <vector>

namespace platform {

// Test double: remembers what was opened and answers with a chosen result.
class RecordingShell final : public Shell {
public:
    ShellResult open(const QString& target) override {
        opened.push_back(target);
        return result;
    }
    ShellResult run(const QString& program, const QStringList& arguments) override {
        opened.push_back(program + (arguments.isEmpty() ? QString() : u' ' + arguments.join(u' ')));
        return result;
    }
    std::vector<QString> opened;
    ShellResult result = ShellResult::Ok;
};

} // namespace platform
