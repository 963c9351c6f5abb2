// Writes the full program folder of bench/FullFolder.h into the folder given, for the shell
// benchmarks:  full-folder <folder> [minutes-ahead]
// The week keeps clear of the hours from now (plus minutes-ahead) on. Prints the registered
// media files, one a line.
#include "FullFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [minutes-ahead]\n", argv[0]);
        return 2;
    }
    const int ahead = argc > 2 ? std::atoi(argv[2]) : 0;
    const bench::FullFolder made =
        bench::writeFullFolder(QString::fromLocal8Bit(argv[1]), QDateTime::currentDateTime().addSecs(60 * ahead));
    for (const QString& f : made.media)
        std::printf("%s\n", qPrintable(f));
    return 0;
}
