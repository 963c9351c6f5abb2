#pragma once

class QApplication;

namespace program {

// Builds the program on the real devices, starts it and runs the event loop.
int runProgram(QApplication& qapp);

} // namespace program
