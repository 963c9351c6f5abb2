#include "launcher/AppreData.h"

#include "core/DataFiles.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/ShownText.h"
#include "core/TextFile.h"
#include "launcher/FieldEscape.h"
#include "launcher/LauncherTexts.h"
#include "stage/Say.h"

namespace launcher {
namespace {

constexpr int Slots = 5;
// A slot without a name goes by this and its number, which are never stored.
constexpr char16_t DefaultCaption[] = u"アプリケーション";

QString apprePath(platform::App& app) { return app.programFolder() + QStringLiteral("Appre.vlm"); }

// One record: flag, name, folder, file. A field that cannot be read leaves its value alone
// and the next one is tried; whatever the line holds beyond the four fields is passed over. A
// line of fewer fields takes the rest from the next line's first, which then belong to no slot
// where they were. False when a field that is there could not be read, or a line was short.
bool readSlot(core::RecordReader& in, AppreTable& t, int k) {
    bool whole = in.atEnd() || in.read(t.AppreFlag[k]);
    for (QString* field : {&t.AppreName[k], &t.AppreFolder[k], &t.AppreFile[k]}) {
        if (in.fieldEndedLine() && !in.atEnd()) whole = false;
        if (in.read(*field)) *field = unescapeField(*field);
    }
    in.skipRestOfLine();
    return whole;
}

} // namespace

void ReadAppreData(platform::App& app) {
    AppreTable& t = appreTable(app);
    for (int k = 1; k <= Slots; ++k) {
        t.AppreName[k].clear();
        t.AppreFolder[k].clear();
        t.AppreFile[k].clear();
    }
    const QString path = apprePath(app);
    const std::optional<QString> text = core::readDataFile(core::dataFiles(app), path, core::AppreLimit);
    if (text && !parseAppreText(*text, t)) core::dataFileDamaged(core::dataFiles(app), path);
}

bool parseAppreText(const QString& text, AppreTable& t) {
    core::RecordReader in(text);
    bool whole = true;
    for (int k = 1; k <= Slots; ++k)
        whole = readSlot(in, t, k) && whole;
    return whole && in.atEnd() && !in.passedOver();
}

QString formatAppreText(const AppreTable& t) {
    core::RecordWriter w;
    for (size_t k = 1; k <= Slots; ++k)
        w.integer(t.AppreFlag[k])
            .text(escapeField(t.AppreName[k]))
            .text(escapeField(t.AppreFolder[k]))
            .text(escapeField(t.AppreFile[k]))
            .endRecord();
    return w.data();
}

bool WriteAppreData(platform::App& app) {
    AppreTable& t = appreTable(app);
    const QString path = apprePath(app);
    const bool ok = core::saveDataFiles(core::dataFiles(app), {path},
                                        [&] { return core::writeTextFileAtomically(path, formatAppreText(t)); });
    if (ok) {
        t.saveFailureTold = false;
    } else if (!t.saveFailureTold) {
        t.saveFailureTold = true;
        stage::say(app, {.line = lines::SaveFailed, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
                   stage::Logged::her());
    }
    return ok;
}

QString appreDefaultName(int k) { return QString::fromUtf16(DefaultCaption) + QChar(static_cast<char16_t>(u'０' + k)); }

bool isAppreRegistered(platform::App& app, int k) {
    return !appreTable(app).AppreFile.at(static_cast<size_t>(k)).isEmpty();
}

void registerAppre(platform::App& app, int k, const QString& name, const QString& folder, const QString& file) {
    AppreTable& t = appreTable(app);
    const auto n = static_cast<size_t>(k);
    t.AppreFlag[n] = static_cast<qint16>(k);
    t.AppreName[n] = name.isEmpty() ? appreDefaultName(k) : name;
    t.AppreFolder[n] = folder;
    t.AppreFile[n] = file;
    WriteAppreData(app);
}

void unregisterAppre(platform::App& app, int k) {
    AppreTable& t = appreTable(app);
    const auto n = static_cast<size_t>(k);
    t.AppreFlag[n] = static_cast<qint16>(k);
    t.AppreName[n].clear();
    t.AppreFolder[n].clear();
    t.AppreFile[n].clear();
    WriteAppreData(app);
}

QString appreCaption(platform::App& app, int k) {
    const QString& name = appreTable(app).AppreName.at(static_cast<size_t>(k));
    if (!name.isEmpty()) return core::shownText(name);
    return appreDefaultName(k);
}

} // namespace launcher
