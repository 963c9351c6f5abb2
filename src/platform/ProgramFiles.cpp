#include "platform/ProgramFiles.h"

#include "platform/DataFile.h"

#include <QByteArray>
#include <QFileInfo>

#include <cstdint>

namespace platform {
namespace {

// The ELF numbers we look at (elf.h spells them the same).
constexpr std::uint16_t EtExec = 2, EtDyn = 3;
constexpr std::uint32_t PtDynamic = 2, PtInterp = 3;
constexpr std::uint64_t DtNull = 0, DtFlags1 = 0x6ffffffb, Df1Pie = 0x08000000;

// The headers of a file that is not lying about itself fit in far less; a file that says
// otherwise is judged by what was read.
constexpr qint64 ReadLimit = 1 << 20;
constexpr qint64 TableLimit = 1 << 16;

// The bytes at an offset, all of them or none.
QByteArray readAt(FileReader& file, std::uint64_t offset, std::uint64_t size) {
    if (size == 0 || size > std::uint64_t(TableLimit) || offset > std::uint64_t(ReadLimit)) return {};
    if (!file.seek(qint64(offset))) return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < qint64(size)) {
        const qint64 n = file.read(bytes.data() + got, qint64(size) - got);
        if (n <= 0) return {};
        got += n;
    }
    return bytes;
}

// Reads the fields of ELF headers in the file's own byte order and width.
class ElfFields {
public:
    ElfFields(bool wide, bool bigEndian) : wide_(wide), big_(bigEndian) {}

    std::uint64_t number(const QByteArray& b, qsizetype at, int size) const {
        if (at < 0 || at + size > b.size()) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte = std::uint64_t(std::uint8_t(b[at + (big_ ? i : size - 1 - i)]));
            v = (v << 8) | byte;
        }
        return v;
    }
    // A word of the file's width: 8 bytes in a 64-bit file, 4 in a 32-bit one.
    std::uint64_t word(const QByteArray& b, qsizetype at) const { return number(b, at, wide_ ? 8 : 4); }
    bool wide() const { return wide_; }

private:
    bool wide_, big_;
};

struct Segment {
    std::uint32_t type;
    std::uint64_t offset, size;
};

// Whether the dynamic section carries the PIE flag: a static-pie's mark, which no library has.
bool flaggedPie(FileReader& file, const ElfFields& f, const Segment& dynamic) {
    const QByteArray table = readAt(file, dynamic.offset, dynamic.size);
    const int entry = f.wide() ? 16 : 8;
    for (qsizetype at = 0; at + entry <= table.size(); at += entry) {
        const std::uint64_t tag = f.word(table, at);
        if (tag == DtNull) break;
        if (tag == DtFlags1) return (f.word(table, at + entry / 2) & Df1Pie) != 0;
    }
    return false;
}

FileKind elfKind(FileReader& file, const QByteArray& head) {
    const char width = head.size() > 4 ? head[4] : 0, order = head.size() > 5 ? head[5] : 0;
    if ((width != 1 && width != 2) || (order != 1 && order != 2)) return FileKind::Binary;
    const ElfFields f(width == 2, order == 2);
    const auto type = std::uint16_t(f.number(head, 16, 2));
    if (type == EtExec) return FileKind::Program;
    if (type != EtDyn) return FileKind::Binary;
    const std::uint64_t tableAt = f.word(head, f.wide() ? 32 : 28);
    const auto entrySize = qsizetype(f.number(head, f.wide() ? 54 : 42, 2));
    const auto count = qsizetype(f.number(head, f.wide() ? 56 : 44, 2));
    if (entrySize < (f.wide() ? 56 : 32)) return FileKind::Binary;
    const QByteArray table = readAt(file, tableAt, std::uint64_t(entrySize * count));
    bool pie = false;
    for (qsizetype at = 0; at + entrySize <= table.size(); at += entrySize) {
        const Segment s{std::uint32_t(f.number(table, at, 4)), f.word(table, at + (f.wide() ? 8 : 4)),
                        f.word(table, at + (f.wide() ? 32 : 16))};
        if (s.type == PtInterp) return FileKind::Program;
        if (s.type == PtDynamic) pie = flaggedPie(file, f, s);
    }
    return pie ? FileKind::Program : FileKind::Binary;
}

} // namespace

FileKind fileKind(const QString& path) {
    FileReader file(path, ReadLimit);
    if (!file.isOpen()) return FileKind::Document;
    QByteArray head(64, Qt::Uninitialized);
    qint64 got = 0;
    while (got < head.size()) {
        const qint64 n = file.read(head.data() + got, head.size() - got);
        if (n <= 0) break;
        got += n;
    }
    head.truncate(qsizetype(got));
    if (head.startsWith("#!")) return FileKind::Program;
    if (!head.startsWith("\x7f"
                         "ELF"))
        return FileKind::Document;
    return elfKind(file, head);
}

bool isProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() && fileKind(path) == FileKind::Program;
}

} // namespace platform
