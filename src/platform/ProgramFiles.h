#pragma once

#include <QString>

namespace platform {

// What a file's bytes make of it, as far as starting it goes.
enum class FileKind {
    Document, // anything that is no binary: a letter, a picture, a tune (or nothing readable)
    Program,  // a "#!" script or an ELF executable
    Binary,   // an ELF file that runs on its own no more than a letter does: a shared library, an
              // object file, a core dump, one cut short
};

// Judged by the file's first bytes and, for ELF, its program headers. An ELF file is a program
// when it is an executable (a statically linked one too, which names no interpreter), or a
// position-independent one that names its interpreter (PT_INTERP) or says it is an executable
// (the PIE flag of a static-pie). A shared library is the same kind of ELF file with neither:
// "libm.so.6" names no interpreter and is no program; "libc.so.6" names one and runs.
FileKind fileKind(const QString& path);

// Whether a file is started as a program: a regular file with the executable bit whose bytes
// make a program. The executable bit alone says nothing on a FAT or NTFS stick, where every file
// carries it; the shell's run and the program picker both ask this one question.
bool isProgram(const QString& path);

} // namespace platform
