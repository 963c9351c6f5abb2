#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class App;
}

namespace chatbot {

// What the chat-bot keeps program-wide.
struct ChatBotState {
    qint16 DicCount = 0;
    bool dictionaryLoaded = false;
    QStringList studyWords;
    qint16 StudyWordsLast = -1;
    bool studyWordsLoaded = false;
    bool notebookLoaded = false;
};
ChatBotState& chatBotState(platform::App& app);

// The chat window's saved state ("chat.vlm") and its restoration at start-up.
void LoadChatWindow(platform::App& app);
void RestoreChatWindow(platform::App& app);

// The words collected from web pages, one a line. A missing file is an empty list.
void LoadStudyWords(platform::App& app, const QString& fileName);
void CollectStudyWords(platform::App& app);

// Reloads the dictionary; returns the index of the last entry whose key occurs in the text.
int LoadAndSearchDic(platform::App& app, const QString& text);

// The learning notebook ("temporary.vlm").
void LoadNotebook(platform::App& app);

// The web-collection window.
void ShowHttpWindow(platform::App& app);

} // namespace chatbot
