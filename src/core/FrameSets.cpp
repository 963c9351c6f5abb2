/*
 * Builds the fixed table of seventeen frame sets and the per-window stores made from it. Each file
 * list is joined in order from a few pieces: numbered stem ranges, the shared rest frame
 * "mabataki0.bmp", and single names. frameSetInfo looks a row up by the enum's value, so the rows
 * must stay in enum order. FrameSetStore copies the rows of one owner into FrameSets keyed by id.
 */
#include "core/FrameSets.h"

namespace core {
namespace {

// Both ends are included: ("warau", 4, 5) gives warau4.bmp and warau5.bmp. A from past to gives an
// empty list.
QStringList numbered(const QString& stem, int from, int to) {
    QStringList out;
    for (int k = from; k <= to; ++k)
        out << stem + QString::number(k) + QStringLiteral(".bmp");
    return out;
}

QStringList rest() { return {QStringLiteral("mabataki0.bmp")}; }

QStringList files(std::initializer_list<QStringList> parts) {
    QStringList out;
    for (const QStringList& p : parts)
        out += p;
    return out;
}

QStringList one(const char16_t* name) { return {QString::fromUtf16(name)}; }

} // namespace

const std::array<FrameSetInfo, FrameSetCount>& frameSetTable() {
    using O = FrameOwner;
    // This static is built on the first call and then shared. The Warau row shows how repeats
    // arise: warau0 to warau5 followed by warau4 and warau5 makes eight slots. Its last two slots
    // name earlier files, and each of those slots still reads a picture of its own.
    static const std::array<FrameSetInfo, FrameSetCount> table{{
        {Frames::mabataki, O::Velmorine, false, numbered(QStringLiteral("mabataki"), 0, 2)},
        {Frames::Warau, O::Velmorine, false,
         files({numbered(QStringLiteral("warau"), 0, 5), numbered(QStringLiteral("warau"), 4, 5)})},
        {Frames::Uruuru, O::Velmorine, false, files({rest(), numbered(QStringLiteral("uruuru"), 1, 3)})},
        {Frames::Niko, O::Velmorine, false, files({rest(), one(u"niko1.bmp"), one(u"niko1.bmp")})},
        {Frames::Syaberu1, O::Velmorine, true, files({rest(), numbered(QStringLiteral("syabe"), 1, 3)})},
        {Frames::Urei, O::Velmorine, true, files({rest(), numbered(QStringLiteral("urei"), 1, 3)})},
        {Frames::Kya, O::Velmorine, true, files({rest(), numbered(QStringLiteral("kya"), 1, 3)})},
        {Frames::Kyaa, O::Velmorine, true, files({rest(), numbered(QStringLiteral("kyaa"), 1, 3)})},
        {Frames::kami, O::Velmorine, true, files({rest(), numbered(QStringLiteral("kami"), 1, 6)})},
        {Frames::coffire, O::Velmorine, true, files({numbered(QStringLiteral("coffire"), 0, 9), rest()})},
        {Frames::Honmiru, O::Velmorine, true, files({rest(), numbered(QStringLiteral("honmiru"), 1, 27)})},
        {Frames::Hondasu, O::Velmorine, true, files({numbered(QStringLiteral("hondasu"), 0, 4), rest()})},
        {Frames::Hontoziru, O::Velmorine, true, numbered(QStringLiteral("hontoziru"), 0, 2)},
        {Frames::Gaan, O::Talk, true, files({rest(), numbered(QStringLiteral("gaan"), 1, 2)})},
        {Frames::Meten, O::Talk, true,
         files({rest(), numbered(QStringLiteral("meten"), 1, 3), numbered(QStringLiteral("meten"), 2, 3)})},
        {Frames::Niko2, O::Talk, true, files({rest(), numbered(QStringLiteral("niko2"), 1, 5), one(u"niko24.bmp")})},
        {Frames::Punpun, O::Talk, true,
         files({rest(), numbered(QStringLiteral("punpun"), 1, 5), numbered(QStringLiteral("punpun"), 4, 5)})},
    }};
    return table;
}

// Row i is taken as the set whose id has value i; no other check is made.
const FrameSetInfo& frameSetInfo(Frames id) { return frameSetTable()[static_cast<size_t>(id)]; }

FrameSetStore::FrameSetStore(FrameOwner owner) {
    for (const FrameSetInfo& info : frameSetTable())
        if (info.owner == owner) sets_.emplace(info.id, FrameSet(info.files));
}

} // namespace core
