#include "Soak.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

// soak --days N --seed S [--report path] [--keep]: the whole program for N virtual days, driven
// by the random user of seed S. Exits 1 when any invariant failed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Hashes seeded alike in every run: the same seed replays the same run.
    qputenv("QT_HASH_SEED", "0");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication qapp(argc, argv);
    soak::Options o;
    QString reportPath;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QStringLiteral("--days")) {
            o.days = next.toInt();
            ++i;
        } else if (a == QStringLiteral("--seed")) {
            o.seed = next.toUInt();
            ++i;
        } else if (a == QStringLiteral("--report")) {
            reportPath = next;
            ++i;
        } else if (a == QStringLiteral("--keep")) {
            o.keepFolder = true;
        } else {
            std::fprintf(stderr, "usage: soak --days N --seed S [--report path] [--keep]\n");
            return 2;
        }
    }
    if (o.days < 1) {
        std::fprintf(stderr, "soak: --days must be 1 or more\n");
        return 2;
    }
    QElapsedTimer wall;
    wall.start();
    const soak::Figures f = soak::run(o);
    const QString report = QStringLiteral("soak seed %1\n").arg(o.seed) + f.report() +
                           QStringLiteral("wall time %1 s\n").arg(double(wall.elapsed()) / 1000.0, 0, 'f', 1) +
                           (o.keepFolder ? QStringLiteral("folder %1\n").arg(f.folder) : QString());
    std::fputs(report.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    if (!reportPath.isEmpty()) {
        QFile out(reportPath);
        if (out.open(QIODevice::WriteOnly)) out.write(report.toUtf8());
    }
    return f.failures.isEmpty() ? 0 : 1;
}
