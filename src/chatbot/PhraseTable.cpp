#include "chatbot/PhraseTable.h"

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

} // namespace chatbot
