#include "program/Program.h"

#include "forms/StartForm.h"
#include "platform/RealDevices.h"
#include "program/Wiring.h"

#include <QApplication>
#include <QFont>

namespace program {

int runProgram(QApplication& qapp) {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("velmorine"));
    // One Japanese font for every window: the fallback search would map a second font file.
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    platform::App app(platform::realDevices(QCoreApplication::applicationDirPath()));
    installWiring(app);
    app.form<forms::StartForm>().show();
    return qapp.exec();
}

} // namespace program
