#include "chatbot/ChatBotServices.h"
#include "chatbot/HttpForm.h"

#include <QFile>
#include <QFileInfo>

#include "chatbot/StudyWords.h"
#include "core/DataFiles.h"
#include "core/FileLimits.h"
#include "core/SaveNotices.h"
#include "core/TextLines.h"
#include "core/TextFile.h"
#include "platform/DataFile.h"
#include "stage/SpeechLog.h"
#include "forms/Windows.h"
#include "stage/Actions.h"
#include "platform/App.h"

namespace chatbot {
namespace {

const QString StudyFile = QStringLiteral("DicTemp.vlm");
const QString NotebookFile = QStringLiteral("temporary.vlm");

const QStringList SeedPhrases{
    QStringLiteral("インターネットで会話データを収集する"), QStringLiteral("予習データを新たに収集"),
    QStringLiteral("ＷＷＷサーバーのドキュメントデータをダウンロードする"), QStringLiteral("予習用データは？"),
    QStringLiteral("予習用のデータ数が小さくなったけどなぜ？？")};

// One of the first n non-empty texts, the first twice as likely as each other one.
int pickLeading(platform::App& app, const std::array<QString, 5>& texts) {
    int n = 0;
    while (n < 5 && !texts[static_cast<size_t>(n)].isEmpty())
        ++n;
    if (n == 0) return 0;
    const int k = stage::RandomIndex(app, n + 1);
    return k == 0 ? 1 : k;
}

} // namespace

ChatBotState& chatBotState(platform::App& app) { return app.state<ChatBotState>(); }

void LoadStudyWords(platform::App& app, const QString& fileName) {
    ChatBotState& s = chatBotState(app);
    const QString path = app.programFolder() + fileName;
    const std::optional<QString> text =
        core::readDataFile(core::dataFiles(app), path, core::StudyWordsLimit, core::Writing::Appended);
    s.studyWordsLoaded = text.has_value();
    bool cut = false;
    s.studyWords = text ? parseStudyWords(*text, &cut) : QStringList();
    s.StudyWordsLast = static_cast<qint16>(s.studyWords.size() - 1);
    // The words past what the list holds are dropped: the shortening that rewrites the file
    // would lose them.
    if (cut) core::dataFileDamaged(core::dataFiles(app), path, core::Writing::Appended);
}

void CollectStudyWords(platform::App& app) { CollectStudyWords(app, ExtractWords(chatBotState(app).GakusyuText)); }

void CollectStudyWords(platform::App& app, QStringList words) {
    ChatBotState& s = chatBotState(app);
    s.ExtractedWords = std::move(words);
    const QString path = app.programFolder() + StudyFile;
    if (s.StudyWordsLast <= 1000) {
        QString add = s.unsavedStudyWords;
        for (const QString& w : s.ExtractedWords)
            add += w + QStringLiteral("\r\n");
        const bool saved = core::saveDataFiles(core::dataFiles(app), {path}, [&] { return core::appendText(path, add); });
        s.unsavedStudyWords = saved ? QString() : add;
        core::noteSave(app, core::SavedData::StudyWords, saved);
        return;
    }
    stage::AddLogLine(app, QStringLiteral("■information:予習用辞書のデータが増えたので最適化します・・・"));
    // At start-up the collection runs before the notebook has been read: saving the empty text
    // then would wipe the notebook of the last run. What is in the file is the notebook then,
    // read once and left as it is.
    if (s.notebookRead || !s.GakusyuText.isEmpty())
        SaveAndReloadNotebook(app, s.GakusyuText);
    else
        LoadNotebook(app);
    // The seed phrases, then the newest 101 words as last loaded.
    QString text = SeedPhrases.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    for (const QString& w : s.studyWords.mid(s.StudyWordsLast - 100))
        text += w + QStringLiteral("\r\n");
    // The words an append could not keep are the newest, and the words just extracted newer
    // still: the shortened list keeps both, or a page read now would teach her nothing.
    text += s.unsavedStudyWords;
    for (const QString& w : s.ExtractedWords)
        text += w + QStringLiteral("\r\n");
    const bool saved =
        core::saveDataFiles(core::dataFiles(app), {path}, [&] { return core::writeTextFileAtomically(path, text); });
    if (saved) s.unsavedStudyWords.clear();
    core::noteSave(app, core::SavedData::StudyWords, saved);
}

namespace {

// Whether the file is as a read made ahead found it: its size and time of change (-1 and none
// when it was missing).
bool unchangedSince(const QString& path, qint64 size, const QDateTime& modified) {
    const QFileInfo now(path);
    return (now.exists() ? now.size() : -1) == size && (now.exists() ? now.lastModified() : QDateTime()) == modified;
}

NotebookRead readNotebook(const QString& path) {
    NotebookRead r;
    const QFileInfo before(path);
    r.size = before.exists() ? before.size() : -1;
    r.modified = before.exists() ? before.lastModified() : QDateTime();
    const std::optional<QString> text = core::readTextFile(path, core::NotebookLimit, &r.status, &r.flaws);
    if (text) r.text = parseNotebook(*text);
    return r;
}

// The read made ahead, when the file is still the one it read; else a read now.
NotebookRead notebookNow(ChatBotState& s, const QString& path) {
    if (s.notebookAhead.valid()) {
        NotebookRead ahead = s.notebookAhead.get();
        if (unchangedSince(path, ahead.size, ahead.modified)) return ahead;
    }
    return readNotebook(path);
}

} // namespace

std::future<NotebookRead> readNotebookAhead(const QString& folder) {
    return std::async(std::launch::async, [path = folder + NotebookFile] { return readNotebook(path); });
}

void takeNotebookAhead(platform::App& app, std::future<NotebookRead> ahead) {
    chatBotState(app).notebookAhead = std::move(ahead);
}

void LoadNotebook(platform::App& app) {
    ChatBotState& s = chatBotState(app);
    const QString path = app.programFolder() + NotebookFile;
    NotebookRead read = notebookNow(s, path);
    // A notebook past its limit is moved aside whole, as it is: the save at the exit would
    // otherwise put an empty one in its place. One that is there but could not be read is not
    // written over.
    core::judgeRead(core::dataFiles(app), path, read.status, read.flaws);
    s.notebookLoaded = read.status == platform::ReadStatus::Read;
    s.notebookRead = true;
    s.GakusyuText = std::move(read.text);
}

bool SaveNotebook(platform::App& app, const QString& text) {
    const QString path = app.programFolder() + NotebookFile;
    const bool saved = core::saveDataFiles(core::dataFiles(app), {path}, [&] {
        return core::writeTextFileAtomically(path, text + QStringLiteral("\r\n"));
    });
    core::noteSave(app, core::SavedData::Notebook, saved);
    return saved;
}

namespace {

// Whether a text saved as the notebook reads back as itself without its line breaks: a leading
// byte-order mark is dropped by the read, a text past the file's limit is moved aside, and half
// a surrogate pair cannot be written in UTF-8.
bool readsBackPlain(const QString& text) {
    if (text.startsWith(QChar(0xFEFF)) || text.size() * 3 + 2 > core::NotebookLimit) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSurrogate()) continue;
        if (!text[i].isHighSurrogate() || i + 1 == text.size() || !text[i + 1].isLowSurrogate()) return false;
        ++i;
    }
    return true;
}

// The notebook as just saved, read back without reading the file: a page of megabytes is not
// read and decoded again to learn what was written a moment ago.
void takeNotebookAsSaved(ChatBotState& s, const QString& text) {
    QString joined;
    joined.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !core::isLineBreak(text[i])) continue;
        joined += QStringView(text).sliced(from, i - from);
        from = i + 1;
    }
    s.GakusyuText = std::move(joined);
    s.notebookLoaded = true;
    s.notebookRead = true;
}

} // namespace

bool SaveAndReloadNotebook(platform::App& app, const QString& text) {
    // Only a text the read would change, or an old notebook the save did not replace, is read
    // back from the file.
    if (!SaveNotebook(app, text) || !readsBackPlain(text)) {
        LoadNotebook(app);
        return false;
    }
    takeNotebookAsSaved(chatBotState(app), text);
    return true;
}

void CollectPage(platform::App& app, const QString& page, QStringList notebookWords) {
    ChatBotState& s = chatBotState(app);
    // A collection that shortens the study list saves the notebook read back over the page at
    // once: the page itself is not written a moment before.
    if (s.StudyWordsLast > 1000 && !core::leftAlone(core::dataFiles(app), app.programFolder() + NotebookFile) &&
        readsBackPlain(page)) {
        takeNotebookAsSaved(s, page);
        CollectStudyWords(app, std::move(notebookWords));
        return;
    }
    if (SaveAndReloadNotebook(app, page))
        CollectStudyWords(app, std::move(notebookWords));
    else
        CollectStudyWords(app); // the notebook is not the page: its own words
}

std::future<std::unique_ptr<Dictionary>> readDicAhead(const QString& folder) { return Dictionary::readAhead(Dictionary::path(folder)); }

void takeDicAhead(platform::App& app, std::future<std::unique_ptr<Dictionary>> ahead) { chatBotState(app).dic.takeAhead(std::move(ahead)); }

std::future<Dictionary::RecordCount> countDicAhead(const QString& folder) { return Dictionary::countAhead(Dictionary::path(folder)); }

void takeDicCountAhead(platform::App& app, std::future<Dictionary::RecordCount> ahead) {
    chatBotState(app).dicCountAhead = std::move(ahead);
}

void CountDicAtStart(platform::App& app) {
    ChatBotState& s = chatBotState(app);
    const QString path = Dictionary::path(app.programFolder());
    if (s.dicCountAhead.valid()) {
        const Dictionary::RecordCount c = s.dicCountAhead.get();
        if (unchangedSince(path, c.size, c.modified)) {
            // What the count found is judged, not the text: one it could not read is left
            // alone, one past its limit moved to its copy.
            core::judgeRead(core::dataFiles(app), path, c.status);
            s.dictionaryLoaded = c.read;
            s.DicCount = c.records;
            s.dicToReadAfterStart = true;
            return;
        }
    }
    LoadAndSearchDic(app, QString());
}

void ReadDicAfterStart(platform::App& app) {
    ChatBotState& s = chatBotState(app);
    if (!s.dicToReadAfterStart) return;
    s.dicToReadAfterStart = false;
    s.dic.takeAhead(readDicAhead(app.programFolder()));
}

int LoadAndSearchDic(platform::App& app, const QString& text) {
    ChatBotState& s = chatBotState(app);
    const QString path = Dictionary::path(app.programFolder());
    s.dictionaryLoaded = s.dic.load(path);
    core::judgeRead(core::dataFiles(app), path, s.dic.readStatus());
    s.DicCount = s.dic.count();
    const int found = s.dic.search(text);
    if (found > 0) s.DicFoundIndex = found;
    return found;
}

int PickOutputSlot(platform::App& app, int entry) {
    return pickLeading(app, chatBotState(app).dic.entry(entry).output);
}

QString PickTopicWord(platform::App& app) {
    const qint16 r = stage::RandomIndex(app, 8);
    const ChatBotState& s = chatBotState(app);
    if (r >= 6) {
        // A list of a single word has its last index at 0, and that word counts too.
        if (s.StudyWordsLast < 0) return {};
        return s.studyWords.value(stage::RandomIndex(app, static_cast<qint16>(s.StudyWordsLast + 1)));
    }
    if (s.DicCount == 0) return {};
    const int k = stage::RandomIndex(app, s.DicCount + 1);
    return s.dic.entry(k == 0 ? 1 : k).input;
}

QString PickLinkedTopic(platform::App& app, int entry) {
    const DicEntry& e = chatBotState(app).dic.entry(entry);
    const int k = pickLeading(app, e.list);
    return k == 0 ? PickTopicWord(app) : e.list[static_cast<size_t>(k - 1)];
}

void startLearning(platform::App& app, const QString& word) {
    chatBotState(app).WordToLearn = word;
    forms::Talk2(app).Gakusyuukaisi.setEnabled(true);
}

void showHttpWindow(platform::App& app) { app.form<HttpForm>().Show(); }

} // namespace chatbot
