#include "core/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    return core::runProgram(qapp);
}
