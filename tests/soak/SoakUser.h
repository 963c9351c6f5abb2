#pragma once

#include "platform/Dialogs.h"
#include "platform/Popups.h"

#include <QString>
#include <QStringList>

#include <random>

class QWidget;

namespace soak {

// The user's one random sequence: every choice the soak's user makes comes from it, so a seed
// replays the whole run.
class UserRandom {
public:
    explicit UserRandom(quint32 seed) : engine_(seed) {}
    // 0..n-1; 0 when n < 1.
    int index(int n) {
        if (n < 1) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    // An exponential wait around `mean`.
    qint64 wait(qint64 mean) {
        return 1 + static_cast<qint64>(std::exponential_distribution<double>(1.0 / double(mean))(engine_));
    }
    template <class T> const T& pick(const QList<T>& from) { return from.at(index(int(from.size()))); }

private:
    std::mt19937 engine_;
};

// What the user types: every phrase of her phrase table (the riddles' hints among them), then
// hostile strings: empty, huge, control characters, quotes, the characters whose CP932 mapping
// differs between tables and the NEC and IBM duplicate codes.
QStringList typedCorpus();
// Only the hostile strings.
QStringList hostileStrings();

// Popups: the user picks among the items the menu offers (visible, enabled, not a separator,
// submenus opened), or dismisses it now and then. A pick asked for beforehand (an exit path)
// is taken when its menu opens.
class RandomPopups final : public platform::Popups {
public:
    explicit RandomPopups(UserRandom& random) : random_(random) {}
    void popup(platform::Menu& menu, QWidget* owner, std::optional<QPoint> pos, platform::PopupAlign align) override;

    // The next popup of `menu` picks `item`.
    void force(const QString& menu, const QString& item) {
        forcedMenu_ = menu;
        forcedItem_ = item;
    }
    int opened = 0;
    int picked = 0;

private:
    UserRandom& random_;
    QString forcedMenu_, forcedItem_;
};

// Every modal dialog answered at random: messages with one of their buttons, inputs with a
// corpus string or a cancel, fonts now and then, file dialogs with one of the good or damaged
// files laid out for the run.
class RandomDialogs final : public platform::Dialogs {
public:
    RandomDialogs(UserRandom& random, const QStringList& corpus, const QStringList& files)
        : random_(random), corpus_(corpus), files_(files) {}
    platform::MsgResult message(QWidget*, const QString& text, platform::MsgButtons buttons, platform::MsgIcon,
                                const QString&) override;
    std::optional<QString> input(QWidget*, const QString& prompt, const QString&, const QString&) override;
    std::optional<platform::FontChoice> font(QWidget*, const platform::FontChoice& current) override;
    std::optional<QString> openFile(QWidget*, const QString& title, const QString&, const QString&) override;
    std::optional<QString> saveFile(QWidget*, const QString& title, const QString&, const QString&) override;
    int answered = 0;

private:
    UserRandom& random_;
    const QStringList& corpus_;
    const QStringList& files_;
};

// Lays out the files the pickers and file dialogs choose among in `folder`: good pictures and
// sounds, and damaged ones (cut short, empty, wrong inside, a folder by a file's name).
// Returns every path made.
QStringList makePickableFiles(const QString& folder);

} // namespace soak
