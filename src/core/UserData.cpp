#include "core/UserData.h"

#include "core/AppFolder.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"

#include <tuple>

namespace core {
namespace {

// The 30 fields in file order, for reading and writing alike.
constexpr auto Fields = std::make_tuple(
    &UserData::UserName, &UserData::UserAfterName, &UserData::MemoOpenAtStart, &UserData::MemoPageNo,
    &UserData::SkdlAskAtStart, &UserData::MirunenoKigen, &UserData::TunenitemaeFrag, &UserData::GamenLeft,
    &UserData::GamenHeight, &UserData::FSize, &UserData::FColor, &UserData::FStyleBold, &UserData::FStyleItalic,
    &UserData::FName, &UserData::WeekPlanAnswer, &UserData::MoodAnswer, &UserData::RoomAnswer, &UserData::SnackAnswer,
    &UserData::Reserved19, &UserData::Reserved20, &UserData::Reserved21, &UserData::Reserved22, &UserData::Reserved23,
    &UserData::Reserved24, &UserData::Reserved25, &UserData::ShoutAnswer, &UserData::HealthAnswer, &UserData::ChimeFrag,
    &UserData::TotalExperience, &UserData::KidouCount);

template <class F> void eachField(F&& f) {
    std::apply([&](auto... member) { (f(member), ...); }, Fields);
}

void put(RecordWriter& w, const Value& v) { w.value(v); }
void put(RecordWriter& w, const QString& s) { w.text(s); }
void put(RecordWriter& w, qint64 n) { w.integer(n); }

} // namespace

bool parseUserData(QString fileText, UserData& data, bool* more) {
    static const UserData defaults;
    RecordReader reader(std::move(fileText));
    bool whole = true;
    eachField([&](auto member) {
        // Past the end of the record nothing is known: the field keeps what it held. A field
        // that is there but does not fit is lost alone; the fields after it still count.
        if (reader.atEnd()) {
            whole = false;
        } else if (!reader.read(data.*member)) {
            data.*member = defaults.*member;
            whole = false;
        }
    });
    if (more) *more = !reader.atEnd();
    return whole && !reader.passedOver();
}

QString formatUserData(const UserData& data) {
    RecordWriter writer;
    eachField([&](auto member) { put(writer, data.*member); });
    return writer.endRecord().data();
}

QString userDataPath(const QString& folder) { return withTrailingSeparator(folder) + QStringLiteral("User07.vlm"); }

bool readUserData(const QString& folder, UserData& data, DataFiles& files) {
    const QString path = userDataPath(folder);
    std::optional<QString> text = readDataFile(files, path, UserDataLimit);
    if (!text) return false;
    const bool empty = text->isEmpty();
    bool more = false;
    const bool whole = parseUserData(std::move(*text), data, &more);
    // The next write would replace what could not be read with defaults, and drop what the
    // record does not hold: the file as it was is kept beside it first, so a hand edit gone
    // wrong or a damaged disk costs nothing.
    if ((!whole || more) && !empty) dataFileDamaged(files, path);
    return whole;
}

bool readUserData(const QString& folder, UserData& data) {
    DataFiles once;
    return readUserData(folder, data, once);
}

bool writeUserData(const QString& folder, const UserData& data) {
    return writeTextFileAtomically(userDataPath(folder), [&](const auto& write) {
        RecordWriter writer(write);
        eachField([&](auto member) { put(writer, data.*member); });
        writer.endRecord().flush();
    });
}

} // namespace core
