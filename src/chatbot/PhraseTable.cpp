#include "chatbot/PhraseTable.h"

#include "platform/JapaneseDate.h"

#include <QDateTime>
#include <QHash>

namespace chatbot {
namespace {

// Every phrase with the first group that lists it, built once: the table never changes while
// the program runs.
const QHash<QString, const PhraseGroup*>& phraseIndex() {
    static const QHash<QString, const PhraseGroup*> index = [] {
        QHash<QString, const PhraseGroup*> h;
        for (const PhraseGroup& g : phraseGroups())
            for (const QString& p : phrasesOf(g))
                if (!h.contains(p)) h.insert(p, &g); // a phrase acts only in its earlier group
        return h;
    }();
    return index;
}

} // namespace

QStringList phrasesOf(const PhraseGroup& group) {
    return QString::fromUtf16(group.phrases).split(PhraseSeparator, Qt::KeepEmptyParts);
}

const PhraseGroup* findPhraseGroup(const QString& sentence) { return phraseIndex().value(sentence, nullptr); }

QString clockLine(const QString& pattern, const QDateTime& now) {
    const QString weekday = QStringLiteral("aaaa");
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (QStringView(pattern).mid(i, 4) == weekday) {
            out += platform::weekdayName(now.date());
            i += 3;
            continue;
        }
        switch (pattern[i].unicode()) {
        case u'h':
            out += QString::number(now.time().hour());
            break;
        case u'n':
            out += QString::number(now.time().minute());
            break;
        case u'm':
            out += QString::number(now.date().month());
            break;
        case u'd':
            out += QString::number(now.date().day());
            break;
        default:
            out += pattern[i];
        }
    }
    return out;
}

} // namespace chatbot
