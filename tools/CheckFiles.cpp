// Checks every data file in a program folder against its shape, and looks for temporary copies
// a save left behind. Exit status 0 when all is well, 1 on any failure or leftover, 2 on misuse.
#include "filecheck/FileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (args.size() != 2 || !QDir(args[1]).exists()) {
        QTextStream(stderr) << "usage: check-files <program folder>\n";
        return 2;
    }
    const filecheck::FolderResult r = filecheck::checkFolder(args[1]);
    for (const filecheck::FileResult& f : r.files)
        out << (f.problem.isEmpty() ? QStringLiteral("ok       ") + f.file
                                    : QStringLiteral("FAIL     ") + f.file + QStringLiteral(": ") + f.problem)
            << '\n';
    for (const QString& l : r.leftovers)
        out << "LEFTOVER " << l << '\n';
    out << "checked " << r.files.size() << " files, " << r.failures() << " failures, " << r.leftovers.size()
        << " leftovers\n";
    return r.failures() == 0 && r.leftovers.isEmpty() ? 0 : 1;
}
