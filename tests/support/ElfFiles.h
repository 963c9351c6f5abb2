#pragma once

#include <QByteArray>

// ELF files of each kind that matters to starting a program, as small as the headers that tell
// them apart: a file header and the program headers, no code. Nothing of them can run; the
// executable is refused by the system with ENOEXEC (it has no segments to load).
enum class ElfKind {
    Executable,     // ET_EXEC, no interpreter: a statically linked program
    DynamicProgram, // ET_DYN naming its interpreter (PT_INTERP): an ordinary program of today
    StaticPie,      // ET_DYN, no interpreter, the PIE flag in its dynamic section
    SharedLibrary,  // ET_DYN, no interpreter, no PIE flag: a "*.so"
    Object,         // ET_REL: what the compiler leaves before linking
};

// `wide`: a 64-bit file, else a 32-bit one; `bigEndian`: the byte order it is written in.
QByteArray elfFile(ElfKind kind, bool wide = true, bool bigEndian = false);
