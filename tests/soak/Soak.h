#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The soak run: the whole program on its test doubles and the virtual clock for days, driven by
// a seeded random user, with the program's invariants checked all the way. The same seed
// replays the same run.
namespace soak {

struct Options {
    int days = 1;
    quint32 seed = 1;
    // The user's mean pause between two actions, in virtual milliseconds.
    qint64 actionEveryMs = 25'000;
    // Keeps the program folder after the run (its path is reported).
    bool keepFolder = false;
};

struct Figures {
    int days = 0;
    qint64 actions = 0;
    int restarts = 0;
    qint64 invariantsChecked = 0;
    qint64 filesChecked = 0;
    QMap<QString, qint64> actionsByKind;
    QMap<QString, int> exitsByPath;
    QMap<QString, qint64> checksByInvariant;
    QMap<QString, qint64> messagesAllowed; // Qt's messages let through, by the allow-list's entry
    QStringList failures;                  // each failed invariant once with where it happened; empty: the run passed
    // Flatness: at the end of day 1 and the largest at a later day's end.
    int timersDay1 = 0, timersLater = 0;
    int widgetsDay1 = 0, widgetsLater = 0;
    int fdsDay1 = 0, fdsLater = 0;
    qint64 rssDay1Kb = 0, rssLastKb = 0;
    QList<qint64> rssByDayKb;
    qint64 userDataDay1 = 0, userDataLast = 0; // bytes of what the user added (taught, study, memo)
    QString folder;

    QString report() const;
};

Figures run(const Options& options);

} // namespace soak
