#include "core/UserData.h"

#include "core/AppFolder.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"

namespace core {
namespace {

QString userDataPath(const QString& folder) { return withTrailingSeparator(folder) + QStringLiteral("User07.vlm"); }

// The 30 fields in file order, for reading and writing alike; stops at the first field that
// `f` refuses.
template <class Data, class F> bool eachField(Data& d, F&& f) {
    return f(d.UserName) && f(d.UserAfterName) && f(d.MemoOpenAtStart) && f(d.MemoPageNo) && f(d.SkdlAskAtStart) &&
           f(d.MirunenoKigen) && f(d.TunenitemaeFrag) && f(d.GamenLeft) && f(d.GamenHeight) && f(d.FSize) &&
           f(d.FColor) && f(d.FStyleBold) && f(d.FStyleItalic) && f(d.FName) && f(d.WeekPlanAnswer) &&
           f(d.MoodAnswer) && f(d.RoomAnswer) && f(d.SnackAnswer) && f(d.Reserved19) && f(d.Reserved20) &&
           f(d.Reserved21) && f(d.Reserved22) && f(d.Reserved23) && f(d.Reserved24) && f(d.Reserved25) &&
           f(d.ShoutAnswer) && f(d.HealthAnswer) && f(d.ChimeFrag) && f(d.TotalExperience) && f(d.KidouCount);
}

void put(RecordWriter& w, const Value& v) { w.value(v); }
void put(RecordWriter& w, const QString& s) { w.text(s); }
void put(RecordWriter& w, qint64 n) { w.integer(n); }

} // namespace

bool parseUserData(const QString& fileText, UserData& data) {
    RecordReader reader(fileText);
    return eachField(data, [&](auto& field) { return reader.read(field); });
}

QString formatUserData(const UserData& data) {
    RecordWriter writer;
    eachField(data, [&](const auto& field) {
        put(writer, field);
        return true;
    });
    return writer.endRecord().data();
}

bool readUserData(const QString& folder, UserData& data) {
    const auto text = readTextFile(userDataPath(folder));
    return text && parseUserData(*text, data);
}

bool writeUserData(const QString& folder, const UserData& data) {
    return writeTextFileAtomically(userDataPath(folder), formatUserData(data));
}

} // namespace core
