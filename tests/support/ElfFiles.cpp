/*
 * Builds minimal ELF images byte by byte. A Writer appends integers in the chosen byte order and
 * word width. One Writer first collects the segment's contents so that their size is known. A
 * second Writer then writes the file header, the program header for the three kinds that have a
 * segment, and finally those contents.
 */
#include "ElfFiles.h"

#include <cstdint>

namespace {

class Writer {
public:
    Writer(bool wide, bool big) : wide_(wide), big_(big) {}
    // Writes the low `size` bytes of v, most significant first when big-endian: 0x0102 as a half
    // gives 01 02, or 02 01 when little-endian.
    void number(std::uint64_t v, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (big_ ? size - 1 - i : i);
            bytes_.append(char((v >> shift) & 0xff));
        }
    }
    void half(std::uint64_t v) { number(v, 2); }
    void word32(std::uint64_t v) { number(v, 4); }
    void word(std::uint64_t v) { number(v, wide_ ? 8 : 4); } // an address or offset of the file's width
    void raw(const QByteArray& b) { bytes_.append(b); }
    QByteArray bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }

private:
    bool wide_, big_;
    QByteArray bytes_;
};

} // namespace

QByteArray elfFile(ElfKind kind, bool wide, bool bigEndian) {
    const int headerSize = wide ? 64 : 52, entrySize = wide ? 56 : 32;
    const std::uint16_t type = kind == ElfKind::Executable ? 2 : kind == ElfKind::Object ? 1 : 3;
    const bool segment =
        kind == ElfKind::DynamicProgram || kind == ElfKind::StaticPie || kind == ElfKind::SharedLibrary;
    const std::uint32_t segmentType = kind == ElfKind::DynamicProgram ? 3 : 2; // PT_INTERP, PT_DYNAMIC
    // The contents come right after the file header and any program header, for example at 64 + 56
    // = 120 in a 64-bit file with a segment.
    const std::uint64_t dataAt = headerSize + (segment ? entrySize : 0);

    // What the one segment holds: the interpreter's name, or a dynamic section.
    Writer data(wide, bigEndian);
    // The length 19 keeps the terminating NUL of the path.
    if (kind == ElfKind::DynamicProgram) data.raw(QByteArray("/lib/ld-linux.so.2", 19));
    if (kind == ElfKind::StaticPie || kind == ElfKind::SharedLibrary) {
        // Two tag/value pairs of the file's width; the second pair is the terminating DT_NULL.
        data.word(0x6ffffffb);                                           // DT_FLAGS_1
        data.word(kind == ElfKind::StaticPie ? 0x08000001 : 0x00000001); // DF_1_PIE | DF_1_NOW, or DF_1_NOW
        data.word(0);                                                    // DT_NULL
        data.word(0);
    }

    Writer w(wide, bigEndian);
    w.raw(QByteArray("\x7f"
                     "ELF",
                     4));
    // e_ident: class (2 for 64-bit, 1 for 32-bit), data encoding (2 big, 1 little), version, then
    // nine zero padding bytes.
    w.raw(QByteArray(1, char(wide ? 2 : 1)));
    w.raw(QByteArray(1, char(bigEndian ? 2 : 1)));
    w.raw(QByteArray(1, char(1))); // EV_CURRENT
    w.raw(QByteArray(9, '\0'));
    w.half(type);
    w.half(wide ? 62 : 3); // x86-64, i386
    w.word32(1);
    w.word(0);                        // e_entry
    w.word(segment ? headerSize : 0); // e_phoff
    w.word(0);                        // e_shoff
    w.word32(0);                      // e_flags
    w.half(headerSize);
    w.half(entrySize);
    w.half(segment ? 1 : 0); // e_phnum
    w.half(wide ? 64 : 40);  // e_shentsize
    w.half(0);
    w.half(0);
    // The field order differs by width: ELF64 puts p_flags right after p_type, ELF32 after
    // p_memsz.
    if (segment) {
        w.word32(segmentType);
        if (wide) {
            w.word32(4);                        // p_flags
            w.word(dataAt);                     // p_offset
            w.word(dataAt);                     // p_vaddr
            w.word(dataAt);                     // p_paddr
            w.word(std::uint64_t(data.size())); // p_filesz
            w.word(std::uint64_t(data.size())); // p_memsz
            w.word(8);                          // p_align
        } else {
            w.word(dataAt); // p_offset
            w.word(dataAt); // p_vaddr
            w.word(dataAt); // p_paddr
            w.word(std::uint64_t(data.size()));
            w.word(std::uint64_t(data.size()));
            w.word32(4); // p_flags
            w.word(4);   // p_align
        }
    }
    w.raw(data.bytes());
    return w.bytes();
}
