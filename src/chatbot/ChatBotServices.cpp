#include "chatbot/ChatBotServices.h"

#include "core/TextFile.h"
#include "dialogue/SpeechLog.h"
#include "mascot/Actions.h"
#include "platform/App.h"

#include <QStringDecoder>

#include <bitset>

namespace chatbot {
namespace {

const QString DicFile = QStringLiteral("Dic.vlm");
const QString StudyFile = QStringLiteral("DicTemp.vlm");
const QString NotebookFile = QStringLiteral("temporary.vlm");
constexpr int MaxStudyWords = 32767;

const QStringList SeedPhrases{
    QStringLiteral("インターネットで会話データを収集する"), QStringLiteral("予習データを新たに収集"),
    QStringLiteral("ＷＷＷサーバーのドキュメントデータをダウンロードする"), QStringLiteral("予習用データは？"),
    QStringLiteral("予習用のデータ数が小さくなったけどなぜ？？")};

QStringList lines(const QString& text) {
    QStringList out = text.split(u'\n');
    for (QString& l : out)
        if (l.endsWith(u'\r')) l.chop(1);
    // The line end of the last line starts no line of its own.
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

// The kanji of the old Japanese code page, by the code each character has there: the range
// from 亜 (0x889F) to 黑 (0xFC4B). Built once, from the code page itself.
const std::bitset<65536>& cp932Kanji() {
    static const std::bitset<65536> table = [] {
        std::bitset<65536> t;
        QStringDecoder decoder("windows-31j");
        for (int code = 0x889F; code <= 0xFC4B; ++code) {
            const int lead = code >> 8;
            const int trail = code & 0xFF;
            // Only real two-byte codes: 0xA0 to 0xDF are the half-width katakana, one byte each.
            if ((lead >= 0xA0 && lead <= 0xDF) || trail < 0x40 || trail == 0x7F || trail > 0xFC) continue;
            const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            decoder.resetState(); // a code it cannot read must not spill into the next
            const QString ch = decoder.decode(QByteArrayView(bytes, 2));
            if (ch.size() == 1 && ch[0] != QChar::ReplacementCharacter) t.set(ch[0].unicode());
        }
        return t;
    }();
    return table;
}

bool isWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x30A1 && u <= 0x30F3) return true; // katakana ァ to ン
    if (u == 0x30FC || u == 0x30FB) return true; // ー and ・
    return cp932Kanji().test(u);
}

// One of the first n non-empty texts, the first twice as likely as each other one.
int pickLeading(platform::App& app, const std::array<QString, 5>& texts) {
    int n = 0;
    while (n < 5 && !texts[static_cast<size_t>(n)].isEmpty())
        ++n;
    if (n == 0) return 0;
    const int k = mascot::RandomIndex(app, n + 1);
    return k == 0 ? 1 : k;
}

} // namespace

ChatBotState& chatBotState(platform::App& app) { return app.state<ChatBotState>(); }

// The chat window's saved state comes with the chat window; until then it opens as designed.
void LoadChatWindow(platform::App&) {}
void RestoreChatWindow(platform::App&) {}

void LoadStudyWords(platform::App& app, const QString& fileName) {
    ChatBotState& s = chatBotState(app);
    const std::optional<QString> text = core::readTextFile(app.programFolder() + fileName);
    s.studyWordsLoaded = text.has_value();
    s.studyWords = text ? lines(*text).mid(0, MaxStudyWords) : QStringList();
    s.StudyWordsLast = static_cast<qint16>(s.studyWords.size() - 1);
}

QStringList ExtractWords(const QString& text) {
    QStringList words;
    QString run;
    const auto endRun = [&] {
        // A run that begins with a long-vowel mark or a middle dot is no word at all.
        if (run.size() >= 2 && run[0] != u'ー' && run[0] != u'・' && !words.contains(run)) words << run;
        run.clear();
    };
    for (QChar c : text) {
        if (isWordCharacter(c))
            run += c;
        else
            endRun();
    }
    endRun();
    return words;
}

void CollectStudyWords(platform::App& app) {
    ChatBotState& s = chatBotState(app);
    s.ExtractedWords = ExtractWords(s.GakusyuText);
    const QString path = app.programFolder() + StudyFile;
    if (s.StudyWordsLast <= 1000) {
        QString add;
        for (const QString& w : s.ExtractedWords)
            add += w + QStringLiteral("\r\n");
        core::appendText(path, add);
        return;
    }
    dialogue::AddLogLine(app, QStringLiteral("■information:予習用辞書のデータが増えたので最適化します・・・"));
    SaveNotebook(app, s.GakusyuText);
    LoadNotebook(app);
    // The seed phrases, then the newest 101 words as last loaded.
    QString text = SeedPhrases.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    for (const QString& w : s.studyWords.mid(s.StudyWordsLast - 100))
        text += w + QStringLiteral("\r\n");
    core::writeTextFileAtomically(path, text);
}

void LoadNotebook(platform::App& app) {
    ChatBotState& s = chatBotState(app);
    const std::optional<QString> text = core::readTextFile(app.programFolder() + NotebookFile);
    s.notebookLoaded = text.has_value();
    s.GakusyuText = text ? lines(*text).join(QString()) : QString();
}

void SaveNotebook(platform::App& app, const QString& text) {
    core::writeTextFileAtomically(app.programFolder() + NotebookFile, text + QStringLiteral("\r\n"));
}

std::future<std::unique_ptr<Dictionary>> ReadDicAhead(const QString& folder) { return Dictionary::readAhead(folder + DicFile); }

void TakeDicAhead(platform::App& app, std::future<std::unique_ptr<Dictionary>> ahead) { chatBotState(app).dic.takeAhead(std::move(ahead)); }

int LoadAndSearchDic(platform::App& app, const QString& text) {
    ChatBotState& s = chatBotState(app);
    s.dictionaryLoaded = s.dic.load(app.programFolder() + DicFile);
    s.DicCount = s.dic.count();
    const int found = s.dic.search(text);
    if (found > 0) s.DicFoundIndex = found;
    return found;
}

int PickOutputSlot(platform::App& app, int entry) {
    return pickLeading(app, chatBotState(app).dic.entry(entry).output);
}

QString PickTopicWord(platform::App& app) {
    const qint16 r = mascot::RandomIndex(app, 8);
    const ChatBotState& s = chatBotState(app);
    if (r >= 6) {
        // A list of a single word has its last index at 0, and that word counts too.
        if (s.StudyWordsLast < 0) return {};
        return s.studyWords.value(mascot::RandomIndex(app, static_cast<qint16>(s.StudyWordsLast + 1)));
    }
    if (s.DicCount == 0) return {};
    const int k = mascot::RandomIndex(app, s.DicCount + 1);
    return s.dic.entry(k == 0 ? 1 : k).input;
}

QString PickLinkedTopic(platform::App& app, int entry) {
    const DicEntry& e = chatBotState(app).dic.entry(entry);
    const int k = pickLeading(app, e.list);
    return k == 0 ? PickTopicWord(app) : e.list[static_cast<size_t>(k - 1)];
}

void ShowHttpWindow(platform::App&) {}

} // namespace chatbot
