#include "chatbot/ChatBotServices.h"

#include "core/TextFile.h"
#include "platform/App.h"

namespace chatbot {

ChatBotState& chatBotState(platform::App& app) { return app.state<ChatBotState>(); }

// The chat window's saved state comes with the chat-bot; until then it opens as designed.
void LoadChatWindow(platform::App&) {}
void RestoreChatWindow(platform::App&) {}

void LoadStudyWords(platform::App& app, const QString& fileName) {
    ChatBotState& s = chatBotState(app);
    s.studyWords.clear();
    const std::optional<QString> text = core::readTextFile(app.programFolder() + fileName);
    s.studyWordsLoaded = text.has_value();
    if (text) {
        s.studyWords = text->split(QStringLiteral("\n"));
        for (QString& w : s.studyWords)
            if (w.endsWith(u'\r')) w.chop(1);
        // A final line end does not start another word.
        if (!s.studyWords.isEmpty() && s.studyWords.last().isEmpty()) s.studyWords.removeLast();
    }
    s.StudyWordsLast = static_cast<qint16>(s.studyWords.size() - 1);
}

void CollectStudyWords(platform::App&) {}

int LoadAndSearchDic(platform::App&, const QString&) { return 0; }

void LoadNotebook(platform::App&) {}

void ShowHttpWindow(platform::App&) {}

} // namespace chatbot
