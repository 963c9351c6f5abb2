#include "core/Program.h"

#include "core/StartForm.h"
#include "platform/RealDevices.h"

#include <QApplication>
#include <QFont>

namespace core {

int runProgram(QApplication& qapp) {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("velmorine"));
    // One Japanese font for every window: the fallback search would map a second font file.
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    platform::App app(platform::realDevices(QCoreApplication::applicationDirPath()));
    app.form<StartForm>().show();
    return qapp.exec();
}

} // namespace core
