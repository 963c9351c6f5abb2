#pragma once

#include "forms/ToolWindow.h"

#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

namespace forms {

// The chat window "Pocotona": the text box `TextInput` the user types into on top, the chat
// log `Henzi` that every line of the conversation goes to below it. Touching it creates it
// hidden; its close box unloads it.
class ChatMonitorForm : public forms::ToolForm {
public:
    explicit ChatMonitorForm(platform::App& app);
    ~ChatMonitorForm() override;
    void onLoad() override;
    // Closing frees the talk gate a sentence still waiting for her answer took, then runs the
    // chat feature's unload (Form_Unload).
    void onUnload() override;

    QListWidget* Henzi = nullptr;
    QLineEdit* TextInput = nullptr;
    // The pause between an accepted Enter and her answer.
    platform::Timer& KaiwaDelay;

    int ListCount() const { return Henzi->count(); }
    QString List(int i) const;
    void AddItem(const QString& text);
    // Many lines at once, as a loaded log brings them: one insertion for the list to lay out.
    void AddItems(const QStringList& texts);
    void RemoveItem(int i);
    // Scrolls the list so that entry i is the first one shown. While the window is hidden the
    // scroll waits for it to show: scrolling a hidden list would lay out all its lines for
    // nothing on every line logged.
    void setTopIndex(int i);
    int topIndex() const;

    // The sentence waiting for KaiwaDelay took the talk gate when it was accepted.
    bool pendingHoldsGate = false;

    // Places the input box and the list in the window's client area.
    void layOut();
    // The window's state changed or it was resized; the program attaches the handler.
    std::function<void()> Form_Resize;

private:
    class Watch;
    class RowWidth;
    void scrollToPendingTop();
    void measure(const QString& text);
    QPersistentModelIndex pendingTop_;
    // The widest line the list has held, for its rows' width; a line is measured once, as it
    // comes in. A line dropped from the top leaves the width as it was.
    QString widest_;
    int widestPixels_ = 0;
    // Each character's advance in the list's font, for a quick estimate of a line's width.
    QHash<char16_t, int> advances_;
    QFont advancesFont_;
    int estimate(const QString& text);
};

} // namespace forms
