#include "core/Cp932.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace core {
namespace {

constexpr char16_t Undefined = 0xFFFD;

bool isLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// The code page's table, taken once from glibc: by code, the one UTF-16 unit it decodes to,
// or U+FFFD. Every CP932 character lies in the Basic Multilingual Plane.
struct Table {
    std::array<char16_t, 65536> byCode{};
    std::vector<quint16> codeOf = std::vector<quint16>(65536, 0);
};

char16_t convertOne(iconv_t cd, const unsigned char* bytes, size_t n) {
    char in[2] = {static_cast<char>(bytes[0]), n > 1 ? static_cast<char>(bytes[1]) : '\0'};
    char16_t out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = n;
    size_t outLeft = sizeof(out);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return Undefined;
    if (sizeof(out) - outLeft != sizeof(char16_t)) return Undefined;
    return out[0];
}

std::unique_ptr<Table> buildTable() {
    auto t = std::make_unique<Table>();
    t->byCode.fill(Undefined);
    const iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        for (unsigned b = 0; b < 0x100; ++b) {
            const unsigned char byte = static_cast<unsigned char>(b);
            if (!isLead(byte)) t->byCode[b] = convertOne(cd, &byte, 1);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLead(static_cast<unsigned char>(lead))) continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isTrail(static_cast<unsigned char>(trail))) continue;
                const unsigned char pair[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
                t->byCode[lead << 8 | trail] = convertOne(cd, pair, 2);
            }
        }
        iconv_close(cd);
    }
    // Every plain ASCII byte is itself, as in glibc's table, the controls that another table
    // swaps around (0x1A, 0x1C, 0x7F) included, and even without a table: plain ASCII reads
    // alike in UTF-8 and in CP932. The bytes without a character are undefined, whatever a
    // table says.
    for (char16_t b = 0; b < 0x80; ++b)
        t->byCode[b] = b;
    for (unsigned b : {0x80u, 0xA0u, 0xFDu, 0xFEu, 0xFFu})
        t->byCode[b] = Undefined;
    // Several codes can decode to one character (the NEC and IBM duplicates). Like the code
    // page itself, take the lowest code, except that the NEC-selected copies of the IBM
    // characters (leads 0xED and 0xEE) give way to any other.
    for (unsigned code = 0xFFFF; code > 0; --code) {
        const char16_t c = t->byCode[code];
        if (c == Undefined || (code >= 0x100 && !isLead(static_cast<unsigned char>(code >> 8)))) continue;
        const bool necSelected = (code >> 8) == 0xED || (code >> 8) == 0xEE;
        if (!necSelected || t->codeOf[c] == 0) t->codeOf[c] = static_cast<quint16>(code);
    }
    return t;
}

const Table& table() {
    static const std::unique_ptr<Table> t = buildTable();
    return *t;
}

} // namespace

QString decodeCp932(QByteArrayView bytes) {
    QString text;
    appendCp932(text, bytes);
    return text;
}

void appendCp932(QString& text, QByteArrayView bytes) {
    const Table& t = table();
    const qsizetype had = text.size();
    // Never more characters than bytes.
    text.resize(had + bytes.size());
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data()) + had;
    char16_t* out = begin;
    const auto* const start = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = start;
    const auto* const end = p + bytes.size();
    while (p < end) {
        // Plain ASCII, most of an old file, stays as it is.
        const auto* const plainEnd = start + plainAsciiEnd(bytes, p - start);
        while (p < plainEnd)
            *out++ = *p++;
        if (p == end) break;
        const unsigned char b = *p++;
        if (!isLead(b)) {
            *out++ = t.byCode[b];
        } else if (p < end && isTrail(*p)) {
            *out++ = t.byCode[b << 8 | *p++];
        } else {
            // A lead byte without its second byte: the byte after it is read on its own, so a
            // cut pair never swallows a line end or a quote.
            *out++ = Undefined;
        }
    }
    text.truncate(had + (out - begin));
}

qsizetype plainAsciiEnd(QByteArrayView bytes, qsizetype from) {
    const auto* const d = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (std::uint64_t word; from + 8 <= n; from += 8) {
        std::memcpy(&word, d + from, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (from < n && d[from] < 0x80)
        ++from;
    return from;
}

quint16 cp932Code(char16_t c) { return c == Undefined ? 0 : table().codeOf[c]; }

} // namespace core
