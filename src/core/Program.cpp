#include "core/Program.h"

#include "core/VelmorineForm.h"
#include "platform/RealDevices.h"

#include <QApplication>

namespace core {

int runProgram(QApplication& qapp) {
    QApplication::setQuitOnLastWindowClosed(false);
    platform::App app(platform::realDevices(QCoreApplication::applicationDirPath()));
    if (app.instanceLock().anotherInstanceRunning()) return 0;
    app.random().seed(static_cast<std::uint32_t>(app.now().toMSecsSinceEpoch()));
    app.form<VelmorineForm>();
    return qapp.exec();
}

} // namespace core
