/*
 * Builds the chat window as a top-level widget with the log list above a one-line input box, and
 * gives indexed access to the list's entries. Loading marks the window open in the globals;
 * unloading saves the day's log and then the window's state.
 */
#include "chatbot/ChatMonitorForm.h"

#include "chatbot/ChatSaves.h"
#include "core/Globals.h"

#include <QVBoxLayout>

namespace chatbot {

// window_ owns the top-level widget; the list, the box and the layout are its children and go with
// it.
ChatMonitorForm::ChatMonitorForm(platform::App& app) : Form(app), window_(std::make_unique<QWidget>()) {
    window_->setWindowTitle(QStringLiteral("チャットモニター"));
    auto* layout = new QVBoxLayout(window_.get());
    Henzi = new QListWidget(window_.get());
    // Every entry is one line of text: the list lays out a new one without measuring the rest.
    Henzi->setUniformItemSizes(true);
    TextInput = new QLineEdit(window_.get());
    layout->addWidget(Henzi);
    layout->addWidget(TextInput);
    window_->resize(420, 300);
}

ChatMonitorForm::~ChatMonitorForm() = default;

void ChatMonitorForm::onLoad() { core::globals(app()).ChatWindowOpen = 1; }

void ChatMonitorForm::onUnload() {
    SaveDailyLog(app());
    SaveChatWindow(app());
}

// An index outside the list gives an empty string.
QString ChatMonitorForm::List(int i) const {
    const QListWidgetItem* item = Henzi->item(i);
    return item ? item->text() : QString();
}

void ChatMonitorForm::AddItem(const QString& text) { Henzi->addItem(text); }

// takeItem only detaches the entry, so it is deleted here; an index outside the list deletes
// nothing.
void ChatMonitorForm::RemoveItem(int i) { delete Henzi->takeItem(i); }

void ChatMonitorForm::setTopIndex(int i) {
    if (QListWidgetItem* item = Henzi->item(i)) Henzi->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// The row under a point just inside the list's viewport is the first one shown; an empty list
// gives 0.
int ChatMonitorForm::topIndex() const {
    const QModelIndex top = Henzi->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

} // namespace chatbot
