/*
 * Builds the user's name as shown and splices it into table text. spliceName makes a single
 * left-to-right pass, replacing each "{name}" with the name and each "{name、}" with the name plus
 * "、". withName supplies the name followed by the honorific.
 */
#include "stage/VoicedLine.h"

#include "core/Settings.h"
#include "core/ShownText.h"
#include "stage/Say.h"
#include "forms/Windows.h"

namespace stage {

QString spliceName(const QString& text, const QString& name) {
    QString out;
    // Reserves room for at least one name so typical lines do not reallocate.
    out.reserve(text.size() + name.size());
    // One pass over the table text: a name that itself holds "{name}" stays as typed.
    static const QString Plain = QStringLiteral("{name}");
    static const QString WithComma = QStringLiteral("{name、}");
    qsizetype at = 0;
    while (at < text.size()) {
        // Text between placeholders is copied as it is. The scan resumes after each handled brace,
        // so the inserted name is never scanned again.
        const qsizetype brace = text.indexOf(u'{', at);
        if (brace < 0) break;
        out += QStringView(text).mid(at, brace - at);
        // "{name}" is tested before "{name、}". The two differ at their sixth character, so they
        // never both match.
        if (QStringView(text).mid(brace).startsWith(Plain)) {
            out += name;
            at = brace + Plain.size();
        } else if (QStringView(text).mid(brace).startsWith(WithComma)) {
            // With an empty name, "{name、}おはよう" becomes "おはよう", with no leading "、".
            if (!name.isEmpty()) out += name + u'、';
            at = brace + WithComma.size();
        } else {
            // A brace that starts neither placeholder is copied literally, and the scan moves on
            // by one character.
            out += u'{';
            at = brace + 1;
        }
    }
    // Copies everything after the last handled brace, or the whole text when it holds no brace.
    out += QStringView(text).mid(at);
    return out;
}

QString userName(platform::App& app) { return core::shownText(core::userData(app).UserName.toString()); }

QString nameWithHonorific(platform::App& app) {
    // Each part is run through shownText separately, then the two are joined with nothing between
    // them.
    return userName(app) + core::shownText(core::userData(app).UserAfterName);
}

QString withName(platform::App& app, const QString& text) { return spliceName(text, nameWithHonorific(app)); }

QString withName(platform::App& app, const char16_t* text) { return withName(app, QString::fromUtf16(text)); }

} // namespace stage
