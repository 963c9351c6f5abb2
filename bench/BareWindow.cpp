// The yardstick for start-up: a bare Qt window that shows itself and quits.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(187, 181);
    w.show();
    QTimer::singleShot(500, &qapp, &QCoreApplication::quit);
    return qapp.exec();
}
