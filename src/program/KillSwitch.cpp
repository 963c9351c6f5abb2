/*
 * Arms a kill point and a side log for the kill run. The constructor installs a file seam whose
 * hooks run around each save step. before() counts the steps that match the point and calls the
 * kill callback at the chosen one, and log() appends the side log one line per write. The seam
 * lives exactly as long as the switch, so the `this` each hook captures stays valid whenever a
 * hook can run.
 */
#include "program/KillSwitch.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace program {
namespace {

// Read both ways: parseKillPoint matches a step's name to its value, and stepName gives the kill
// line its name back.
constexpr std::pair<const char*, platform::SaveStep> StepNames[] = {
    {"open", platform::SaveStep::Open},     {"write", platform::SaveStep::Write},
    {"flush", platform::SaveStep::Flush},   {"sync", platform::SaveStep::Sync},
    {"rename", platform::SaveStep::Rename}, {"truncate", platform::SaveStep::Truncate},
};

const char* stepName(platform::SaveStep step) {
    for (const auto& [name, s] : StepNames)
        if (s == step) return name;
    return "?";
}

} // namespace

std::optional<KillPoint> parseKillPoint(const QString& text) {
    // The file's name may hold a colon of its own: the step and count are the last two parts.
    const qsizetype second = text.lastIndexOf(u':');
    // For "a:b.vlm:write:2" the last colon yields count 2, the one before it step "write", and the
    // file stays "a:b.vlm"; with fewer than two colons, or an empty file name, first ends at -1 or
    // 0 and the text is refused.
    const qsizetype first = second > 0 ? text.lastIndexOf(u':', second - 1) : -1;
    if (first <= 0) return std::nullopt;
    KillPoint k;
    k.file = text.left(first);
    const QString step = text.mid(first + 1, second - first - 1);
    bool named = false;
    for (const auto& [name, s] : StepNames)
        if (step == QLatin1String(name)) {
            k.step = s;
            named = true;
        }
    bool number = false;
    k.count = text.mid(second + 1).toInt(&number);
    if (!named || !number || k.count < 1) return std::nullopt;
    return k;
}

KillSwitch::KillSwitch(std::optional<KillPoint> at, const QString& logPath, std::function<void()> kill)
    : at_(std::move(at)), kill_(std::move(kill)) {
    if (!logPath.isEmpty())
        fd_ = ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    platform::FileSeam seam;
    seam.before = [this](platform::SaveStep step, const QString& path) { before(step, path); };
    if (fd_ >= 0) {
        seam.saving = [this](const platform::SaveAnnounce& s) {
            const QByteArray path = QFile::encodeName(s.path);
            log(s.append ? "append " + s.sha256.toHex() + ' ' + QByteArray::number(s.size) + ' ' +
                               QByteArray::number(s.offset) + ' ' + path
                         : "save " + s.sha256.toHex() + ' ' + QByteArray::number(s.size) + ' ' + path);
        };
        seam.saved = [this](const QString& path, bool ok) {
            log((ok ? "done " : "failed ") + QFile::encodeName(path));
        };
    }
    seam_ = std::make_unique<platform::ScopedFileSeam>(std::move(seam));
}

KillSwitch::~KillSwitch() {
    // The seam goes first because its hooks write to fd_, which is closed only once they can no
    // longer run.
    seam_.reset();
    if (fd_ >= 0) ::close(fd_);
}

void KillSwitch::log(const QByteArray& line) {
    const QByteArray whole = line + '\n';
    // One write a line: a kill right after it still finds the line there.
    if (fd_ >= 0 && ::write(fd_, whole.constData(), static_cast<size_t>(whole.size())) < 0) return;
}

void KillSwitch::before(platform::SaveStep step, const QString& path) {
    if (!at_ || step != at_->step || QFileInfo(path).fileName() != at_->file) return;
    // reached_ counts only matching steps; once past the count it never equals it again, so the
    // kill fires at most once and its log line is written before it.
    if (++reached_ != at_->count) return;
    log(QByteArray("kill ") + stepName(step) + ' ' + QFile::encodeName(path));
    kill_();
}

std::unique_ptr<KillSwitch> killSwitchFromEnvironment() {
    const QString at = qEnvironmentVariable("VELMORINE_KILL_AT");
    const QString log = qEnvironmentVariable("VELMORINE_SAVE_LOG");
    if (at.isEmpty() && log.isEmpty()) return nullptr;
    // Either variable alone makes a switch: a log with no valid point never kills, and a point
    // with no log kills without logging.
    return std::make_unique<KillSwitch>(parseKillPoint(at), log, [] { ::raise(SIGKILL); });
}

} // namespace program
