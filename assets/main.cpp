// velmorine-assetgen: draws Mirune's frames and the program's other pictures,
// synthesises the chime and writes the manual, all into the program folder.
//
//   velmorine-assetgen PROGRAM_DIR
//   velmorine-assetgen --contact-sheet FILE.png

#include "Chime.h"
#include "Frames.h"
#include "Manual.h"
#include "Pictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Prints only on failure and passes `ok` through unchanged, so callers can fold results with &=.
bool report(bool ok, const QString &path) {
    if (!ok) std::fprintf(stderr, "velmorine-assetgen: cannot write %s\n", qPrintable(path));
    return ok;
}

// ".png" must match exactly as written, ".ico" matches in any case, and every other name is saved
// as BMP.
bool saveImage(const QImage &image, const QString &path) {
    const char *format = path.endsWith(QLatin1String(".png")) ? "PNG"
                         : path.endsWith(QLatin1String(".ICO"), Qt::CaseInsensitive) ? "ICO"
                                                                                        : "BMP";
    return report(image.save(path, format), path);
}

bool saveBytes(const QByteArray &bytes, const QString &path) {
    QFile file(path);
    // Success needs both the open and a write of every byte.
    return report(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), path);
}

bool writeProgramFolder(const QDir &dir) {
    // Results are folded with &= rather than returned early, so one failed file still lets every
    // other file be tried.
    bool ok = true;
    for (const assetgen::Frame &frame : assetgen::characterFrames())
        ok &= saveImage(assetgen::frameImage(frame.pose),
                        dir.filePath(QString::fromLatin1(frame.name) + QLatin1String(".bmp")));
    for (const assetgen::Picture &picture : assetgen::pictures())
        ok &= saveImage(picture.image, dir.filePath(picture.fileName));
    ok &= saveBytes(assetgen::chimeWav(), dir.filePath(QStringLiteral("2216S010.WAV")));
    ok &= saveBytes(assetgen::manualHtml(), dir.filePath(QStringLiteral("ReadMe110.htm")));
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    // fonts need a GUI application, but never a display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws Velmorine's pictures, chime and manual."));
    parser.addHelpOption();
    const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                         QStringLiteral("Write all frames in one labelled grid."),
                                         QStringLiteral("FILE.png"));
    parser.addOption(sheetOption);
    parser.addPositionalArgument(QStringLiteral("program-dir"), QStringLiteral("Where to write every file."));
    parser.process(app);

    const QStringList dirs = parser.positionalArguments();
    // showHelp ends the process with code 2. It is called for more than one folder, or for no
    // folder without --contact-sheet.
    if (dirs.size() > 1 || (dirs.isEmpty() && !parser.isSet(sheetOption))) parser.showHelp(2);

    bool ok = true;
    if (parser.isSet(sheetOption)) ok &= saveImage(assetgen::contactSheet(), parser.value(sheetOption));
    if (!dirs.isEmpty()) {
        const QDir dir(dirs.front());
        // The && skips writing any file when the folder cannot be created.
        ok &= report(dir.mkpath(QStringLiteral(".")), dir.path()) && writeProgramFolder(dir);
    }
    return ok ? 0 : 1;
}
