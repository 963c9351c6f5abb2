#pragma once

#include "platform/DataFile.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace program {

// The switch of the kill run (bench/kill-run.sh): the program stopped dead at one step of one
// file's save, and a side log of every save it began and finished, so that what a kill leaves
// on the disk can be checked against what was being saved. Read once at start from
// VELMORINE_KILL_AT ("<file name>:<step>:<count>": at the count-th time that step of that
// file is reached; steps open, write, flush, sync, rename, truncate) and VELMORINE_SAVE_LOG (the
// side log's path). Without either nothing is installed and nothing costs.

struct KillPoint {
    QString file; // the file's name, without its folder
    platform::SaveStep step = platform::SaveStep::Open;
    int count = 1;
};
std::optional<KillPoint> parseKillPoint(const QString& text);

// The side log, one line a write, so a kill loses no line once it is written:
//   save <sha256> <size> <path>            a file written whole, just before its rename
//   append <sha256> <size> <offset> <path> an append, before its first write
//   done <path> / failed <path>            the save stands, or not
//   kill <step> <path>                     the switch stops the program here
class KillSwitch {
public:
    // `kill` stops the program; the real run raises SIGKILL.
    KillSwitch(std::optional<KillPoint> at, const QString& logPath, std::function<void()> kill);
    ~KillSwitch();
    KillSwitch(const KillSwitch&) = delete;
    KillSwitch& operator=(const KillSwitch&) = delete;

private:
    void log(const QByteArray& line);
    void before(platform::SaveStep step, const QString& path);

    std::optional<KillPoint> at_;
    int reached_ = 0;
    int fd_ = -1;
    std::function<void()> kill_;
    std::unique_ptr<platform::ScopedFileSeam> seam_;
};

// The switch as the environment sets it; null when it is not set.
std::unique_ptr<KillSwitch> killSwitchFromEnvironment();

} // namespace program
