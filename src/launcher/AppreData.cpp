#include "launcher/AppreData.h"

#include "core/RecordReader.h"
#include "core/ShownText.h"
#include "core/TextFile.h"

namespace launcher {
namespace {

constexpr int Slots = 5;
// A slot without a name goes by this and its number, which are never stored.
constexpr char16_t DefaultCaption[] = u"アプリケーション";

QString apprePath(platform::App& app) { return app.programFolder() + QStringLiteral("Appre.vlm"); }

// One record: flag, name, folder, file. A field that cannot be read leaves its value alone
// and the next one is tried; whatever the line holds beyond the four fields is dropped.
void readSlot(core::RecordReader& in, AppreTable& t, int k) {
    in.read(t.AppreFlag[k]);
    in.read(t.AppreName[k]);
    in.read(t.AppreFolder[k]);
    in.read(t.AppreFile[k]);
    in.skipRestOfLine();
}

} // namespace

void ReadAppreData(platform::App& app) {
    AppreTable& t = appreTable(app);
    for (int k = 1; k <= Slots; ++k) {
        t.AppreName[k].clear();
        t.AppreFolder[k].clear();
        t.AppreFile[k].clear();
    }
    const std::optional<QString> text = core::readTextFile(apprePath(app), core::AppreLimit);
    if (!text) return;
    core::RecordReader in(*text);
    for (int k = 1; k <= Slots; ++k)
        readSlot(in, t, k);
}

QString appreCaption(platform::App& app, int k) {
    const QString& name = appreTable(app).AppreName.at(static_cast<size_t>(k));
    if (!name.isEmpty()) return core::shownText(name);
    return QString::fromUtf16(DefaultCaption) + QChar(static_cast<char16_t>(u'０' + k));
}

} // namespace launcher
