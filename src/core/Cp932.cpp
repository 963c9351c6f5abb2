#include "core/Cp932.h"

#include <iconv.h>

#include <array>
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
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // No glibc table on this system: ASCII at least.
        for (char16_t b = 0; b < 0x80; ++b)
            t->byCode[b] = b;
    } else {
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
    // The controls that another table swaps around stay themselves; the bytes without a
    // character are undefined, whatever a table says.
    for (char16_t b : {u'\x1A', u'\x1C', u'\x7F'})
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
    const Table& t = table();
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (!isLead(b)) {
            text += QChar(t.byCode[b]);
            continue;
        }
        const bool hasTrail = i + 1 < bytes.size() && isTrail(static_cast<unsigned char>(bytes[i + 1]));
        if (!hasTrail) {
            // A lead byte without its second byte: the byte after it is read on its own, so a
            // cut pair never swallows a line end or a quote.
            text += QChar(Undefined);
            continue;
        }
        text += QChar(t.byCode[b << 8 | static_cast<unsigned char>(bytes[i + 1])]);
        ++i;
    }
    return text;
}

quint16 cp932Code(char16_t c) { return c == Undefined ? 0 : table().codeOf[c]; }

} // namespace core
