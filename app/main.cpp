/*
 * Starts early reads before QApplication is built, then passes both to runProgram.
 */
#include "program/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    program::EarlyReads early = program::startEarlyReads();
    QApplication qapp(argc, argv);
    return program::runProgram(qapp, std::move(early));
}
