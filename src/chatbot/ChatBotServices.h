#pragma once

#include "chatbot/ChatSaves.h"
#include "chatbot/Dictionary.h"
#include "chatbot/StudyWords.h"
#include "core/TextFile.h"
#include "platform/DataFile.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <future>

namespace platform {
class App;
}

namespace chatbot {

// The chat window's outer place and size in the normal window state as last seen, in twips.
struct ChatWindowGeometry {
    float Top = 0;
    qint16 Left = 0;
    float Height = 0;
    qint16 Width = 0;
};

// The learning notebook as one read of its file found it: its text without line breaks, and the
// file's size and time of change as they were before that read.
struct NotebookRead {
    platform::ReadStatus status = platform::ReadStatus::Missing;
    core::TextFlaws flaws;
    QString text;
    qint64 size = -1;
    QDateTime modified;
};

// What the chat-bot keeps program-wide.
struct ChatBotState {
    Dictionary dic;
    // Whole numbers wider than the 16 bits they once had: merged conversation files can take
    // the dictionary well past 32767 entries.
    int DicCount = 0;
    int DicFoundIndex = 0; // the entry that the last search matched
    bool dictionaryLoaded = false;
    // The count made as the program started, for her start to report, and whether the table it
    // counted is still to be read.
    std::future<Dictionary::RecordCount> dicCountAhead;
    bool dicToReadAfterStart = false;
    // The study words, one a line of "DicTemp.vlm"; StudyWordsLast is their number minus 1.
    QStringList studyWords;
    qint16 StudyWordsLast = -1;
    bool studyWordsLoaded = false;
    // Words whose append failed, to go first into the next one.
    QString unsavedStudyWords;
    // The learning notebook: the text of the last page fetched, kept in "temporary.vlm".
    QString GakusyuText;
    bool notebookLoaded = false;
    bool notebookRead = false; // LoadNotebook has run (whether or not there was a file)
    // The read begun on a worker as the program started, for the first LoadNotebook to take.
    std::future<NotebookRead> notebookAhead;
    // The words of the last extraction.
    QStringList ExtractedWords;
    // The word she asks the user to teach her; its prompt starts with Talk2.Gakusyuukaisi.
    QString WordToLearn;
    // The sentence being answered; kept until the next one.
    QString TypedSentence;
    ChatWindowGeometry ChatWinNormal;
    // The window's state and place as "chat.vlm" keeps them, and whether its last closing
    // saved them.
    SavedChatWindow ChatWinGeometry;
    bool savedAtClose = true;
    // The outer size (pixels) the window was given while its frame was not known yet; fitted
    // once the frame shows, so a place kept and restored start after start never grows by it.
    QSize outerToFit;
};
ChatBotState& chatBotState(platform::App& app);

// How many study words there are, as the windows and her menu show the figure: the last index
// is one less, and -1 for none would read as a fault to the user.
inline int studyWordCount(const ChatBotState& s) { return std::max(s.StudyWordsLast + 1, 0); }

// The study words of "DicTemp.vlm"; a missing file is an empty list.
void LoadStudyWords(platform::App& app, const QString& fileName);
// Adds the notebook's new words to "DicTemp.vlm", or shortens the file once it has grown long.
void CollectStudyWords(platform::App& app);
// The same with the words of the notebook's text found beforehand.
void CollectStudyWords(platform::App& app, QStringList words);

// The learning notebook ("temporary.vlm").
void LoadNotebook(platform::App& app);
// Starts reading the notebook of the program folder (with its trailing '/') on a worker thread:
// at the start a notebook of a megabyte is read and decoded meanwhile. The first LoadNotebook
// takes the read when the file is still as it found it.
std::future<NotebookRead> readNotebookAhead(const QString& folder);
void takeNotebookAhead(platform::App& app, std::future<NotebookRead> ahead);
// false when it could not be saved (or a notebook is there that could not be read: it is never
// written over).
bool SaveNotebook(platform::App& app, const QString& text);
// SaveNotebook, then LoadNotebook; true when the notebook now holds the text without its line
// breaks, as saved, and false when it holds what the file held before, or what the read made of
// an unusual text.
bool SaveAndReloadNotebook(platform::App& app, const QString& text);
// A fetched page kept: SaveNotebook(page), LoadNotebook and CollectStudyWords, with the words of
// the page without its line breaks, as the notebook reads it back, found beforehand.
void CollectPage(platform::App& app, const QString& page, QStringList notebookWords);

// Starts reading the dictionary of the program folder (with its trailing '/') on a worker
// thread, so that the start goes on meanwhile; taken as the program's, the first search waits
// for it.
std::future<std::unique_ptr<Dictionary>> readDicAhead(const QString& folder);
void takeDicAhead(platform::App& app, std::future<std::unique_ptr<Dictionary>> ahead);
// Starts counting the records of the dictionary of the program folder (with its trailing '/')
// on a worker: her start reports the count, and the table itself is read once her window shows.
std::future<Dictionary::RecordCount> countDicAhead(const QString& folder);
void takeDicCountAhead(platform::App& app, std::future<Dictionary::RecordCount> ahead);
// The start's dictionary step: the count made ahead when the file is unchanged since, the table
// to be read by ReadDicAfterStart; else the table read now.
void CountDicAtStart(platform::App& app);
// Starts reading, on a worker, the table the start only counted; whatever asks for the table
// first waits for it.
void ReadDicAfterStart(platform::App& app);
// Reads the dictionary again when its file changed; returns the last entry whose key occurs
// in the text, 0 for none. An empty text only reloads.
int LoadAndSearchDic(platform::App& app, const QString& text);
// Which of an entry's replies to say, 1 to 5; 0 when it has none.
int PickOutputSlot(platform::App& app, int entry);
// A topic word: mostly a dictionary key, now and then a study word; empty when there is none.
QString PickTopicWord(platform::App& app);
// A topic linked to the entry, or any topic word when it has none.
QString PickLinkedTopic(platform::App& app, int entry);

// A word she cannot answer: she asks to be taught it a little later.
void startLearning(platform::App& app, const QString& word);

// The web-collection window.
void showHttpWindow(platform::App& app);

} // namespace chatbot
