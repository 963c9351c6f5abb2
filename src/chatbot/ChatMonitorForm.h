#pragma once

#include "platform/App.h"

#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <memory>

namespace chatbot {

// The chat window: the chat log `Henzi` that every line of the conversation goes to, and
// the text box `TextInput` the user types into. Touching it creates it hidden.
class ChatMonitorForm : public platform::Form {
public:
    explicit ChatMonitorForm(platform::App& app);
    ~ChatMonitorForm() override;
    QWidget* widget() const override { return window_.get(); }
    void onLoad() override;
    // Closing appends the day's conversation log and writes the window's saved state.
    void onUnload() override;

    QListWidget* Henzi = nullptr;
    QLineEdit* TextInput = nullptr;

    int ListCount() const { return Henzi->count(); }
    QString List(int i) const;
    void AddItem(const QString& text);
    void RemoveItem(int i);
    // Scrolls the list so that entry i is the first one shown.
    void setTopIndex(int i);
    int topIndex() const;

    // Entries the list dropped to stay short that could not be written to the day's log yet.
    QStringList trimmedForDailyLog;

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace chatbot
