#include "program/Program.h"

#include "chatbot/ChatBotServices.h"
#include "core/FrameCache.h"
#include "core/FrameSets.h"
#include "forms/ChatMonitorForm.h"
#include "forms/KoeForm.h"
#include "forms/StartForm.h"
#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "launcher/LauncherForm.h"
#include "platform/Desktop.h"
#include "platform/EndRequests.h"
#include "platform/FontsAhead.h"
#include "platform/RealDevices.h"
#include "program/Exits.h"
#include "program/KillSwitch.h"
#include "program/Wiring.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>

namespace program {
namespace {

// While the splash waits for its moment to make the main window, the loop has time: the
// fonts and her rest pose are readied then, so the main window's start does not wait for them.
// Nothing of this shows.
struct SplashWhile {
    SplashWhile(platform::App& app, std::future<void> fontConfig)
        : timer(app.timers(), 1, true, QStringLiteral("SplashWhile")), fontConfig_(std::move(fontConfig)) {
        timer.onTick([this, &app] {
            timer.setEnabled(false);
            if (fontConfig_.valid()) fontConfig_.wait();
            // No settings are read yet: the balloon's design font is the one to ready, the font
            // it shows unless the user chose another.
            QFontMetrics(forms::VelmorineForm::balloonDesignFont()).horizontalAdvance(QStringLiteral("みるね"));
            QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("みるね"));
            for (const QString& file : core::frameSetInfo(core::Frames::mabataki).files)
                app.state<core::FrameCache>().keep(app.programFolder(), file);
            // The windows her start touches, built ahead; their loads still run at the splash's tick.
            app.makeAhead<forms::VelmorineForm>();
            app.makeAhead<forms::ChatMonitorForm>();
            app.makeAhead<forms::TalkForm>();
            app.makeAhead<forms::Talk2Form>();
            // The voice picker hosts her voice players, and the launcher bar's timer starts the
            // launcher: both are touched by the start though neither shows.
            app.makeAhead<forms::KoeForm>();
            app.makeAhead<launcher::LauncherForm>();
        });
    }
    platform::Timer timer;

private:
    std::future<void> fontConfig_;
};

} // namespace

EarlyReads startEarlyReads() {
    // Qt takes the first thread that touches it for its main thread, and the workers below
    // touch it (a file is a QObject): this thread touches it first.
    QThread::currentThread();
    platform::sendPixelsThroughTheSocket();
    EarlyReads early;
    early.folder = platform::executableFolder();
    early.dictionaryCount = chatbot::countDicAhead(early.folder);
    early.notebook = chatbot::readNotebookAhead(early.folder);
    return early;
}

int runProgram(QApplication& qapp, EarlyReads early) {
    // The font configuration is read only now: read beside the making of the application
    // object, it held that back by more than it gained.
    std::future<void> fontConfig = platform::readFontConfigAhead();
    // Set only by the kill run; before anything of the program can save.
    const std::unique_ptr<KillSwitch> killSwitch = killSwitchFromEnvironment();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("velmorine"));
    // One Japanese font for every window: the fallback search would map a second font file.
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    // Qt's own dialogs (the font and colour dialogs, the buttons of a message box) speak her
    // language, whatever the desktop's: the rest of her windows do.
    QTranslator qtJapanese;
    if (qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtJapanese);
    platform::App app(platform::realDevices(early.folder));
    chatbot::takeDicCountAhead(app, std::move(early.dictionaryCount));
    chatbot::takeNotebookAhead(app, std::move(early.notebook));
    installWiring(app);
    // Logging out, shutting down or `kill` end her as her own exit does: the day is kept.
    platform::EndRequests endRequests([&app] { endOnRequest(app); });
    app.form<forms::StartForm>().show();
    SplashWhile splashWhile(app, std::move(fontConfig));
    return qapp.exec();
}

} // namespace program
