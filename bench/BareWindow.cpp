// The yardstick: a bare Qt window that shows itself and quits, or with --stay stays until killed
// (the idle benchmark).
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(187, 181);
    w.show();
    if (!(argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--stay")))
        QTimer::singleShot(500, &qapp, &QCoreApplication::quit);
    return qapp.exec();
}
