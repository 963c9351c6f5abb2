/*
 * A sound system for tests that sounds nothing: each player appends every command to the owner's
 * events, with the player's name and current file.
 */
#include "platform/Sound.h"

namespace platform {
namespace {

class RecordingPlayer final : public SoundPlayer {
public:
    RecordingPlayer(RecordingSound& owner, QString name) : owner_(owner), name_(std::move(name)) {}
    void setFileName(const QString& path) override { file_ = path; }
    QString fileName() const override { return file_; }
    // The file is recorded as it stands now, so a later setFileName leaves earlier events as they
    // were.
    void command(const QString& cmd) override { owner_.events.push_back({name_, file_, cmd}); }

private:
    RecordingSound& owner_;
    QString name_;
    QString file_;
};

} // namespace

std::unique_ptr<SoundPlayer> RecordingSound::createPlayer(const QString& name) {
    return std::make_unique<RecordingPlayer>(*this, name);
}

// Files of every "play" command in order, matched case-insensitively; a command with surrounding
// spaces does not count.
QStringList RecordingSound::played() const {
    QStringList out;
    for (const Event& e : events)
        if (e.command.compare(QStringLiteral("play"), Qt::CaseInsensitive) == 0) out << e.fileName;
    return out;
}

} // namespace platform
