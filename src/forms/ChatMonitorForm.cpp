#include "forms/ChatMonitorForm.h"

#include "core/Globals.h"
#include "forms/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

// The window as designed, in twips of a 15-twips-per-pixel screen: the client area and the
// height of the input box.
constexpr int DesignClientWidth = 7575;
constexpr int DesignClientHeight = 3660;
constexpr int InputHeight = 270;

} // namespace

// Resizes and changes of the window state reach the form's handler.
class ChatMonitorForm::Watch final : public QObject {
public:
    explicit Watch(ChatMonitorForm& form) : QObject(form.widget()), form_(form) {
        form.widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Show) form_.scrollToPendingTop();
        // A move too: the window manager's frame first shows as one.
        if ((type == QEvent::Resize || type == QEvent::WindowStateChange || type == QEvent::Move) && form_.Form_Resize)
            form_.Form_Resize();
        return false;
    }

private:
    ChatMonitorForm& form_;
};

// Every row is as wide as the widest line the list has held. The list lays out its rows at one
// size, taken from a single line (the one it happens to sample), so that a line comes in
// without all the others being measured again; a longer line elsewhere was cut short with "…"
// and the list gave no scroll bar to reach the rest of it.
class ChatMonitorForm::RowWidth final : public QStyledItemDelegate {
public:
    explicit RowWidth(ChatMonitorForm& form) : QStyledItemDelegate(form.Henzi), form_(form) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (!form_.widest_.isEmpty() && opt.fontMetrics.horizontalAdvance(opt.text) < form_.widestPixels_)
            opt.text = form_.widest_;
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), view);
    }

private:
    ChatMonitorForm& form_;
};

ChatMonitorForm::ChatMonitorForm(platform::App& app)
    : ToolForm(app, QStringLiteral("Pocotona")), KaiwaDelay(timer(QStringLiteral("KaiwaDelay"), 1400, false, {})) {
    QWidget* w = widget();
    TextInput = new QLineEdit(w);
    TextInput->setToolTip(QStringLiteral("文字を入力し　リターンキーを押します"));
    Henzi = new QListWidget(w);
    // Every entry is one line of text: the list lays out a new one without measuring the rest.
    Henzi->setUniformItemSizes(true);
    Henzi->setItemDelegate(new RowWidth(*this));
    Henzi->setStyleSheet(QStringLiteral("QListWidget { color: #ffffff; background-color: #0000ff; }"));
    const platform::ScreenMetrics& s = app.screen();
    w->resize(DesignClientWidth / s.twipsPerPixelX, DesignClientHeight / s.twipsPerPixelY);
    // However it comes up first (her menu, the time signal, the tray), a window with no kept
    // place opens beside her at this size, never over her.
    placeClearOfHerWhenShown(app, *w);
    layOut();
    new Watch(*this);
    closeUnloads<ChatMonitorForm>();
}

ChatMonitorForm::~ChatMonitorForm() = default;

void ChatMonitorForm::layOut() {
    const int inputHeight = InputHeight / app().screen().twipsPerPixelY;
    const QSize client = widget()->size();
    TextInput->setGeometry(0, 0, client.width(), inputHeight);
    Henzi->setGeometry(0, inputHeight, client.width(), std::max(0, client.height() - inputHeight));
}

void ChatMonitorForm::onLoad() {
    TextInput->clear();
    core::globals(app()).ChatWindowOpen = 1;
    if (Form_Resize) Form_Resize();
    ToolForm::onLoad();
}

void ChatMonitorForm::onUnload() {
    // A sentence still waiting for her answer goes with the window; the gate it took must not
    // stay taken, or the next turn would pass without its busy check.
    if (KaiwaDelay.enabled() && pendingHoldsGate) forms::Talk(app()).freeGate();
    ToolForm::onUnload();
}

QString ChatMonitorForm::List(int i) const {
    const QListWidgetItem* item = Henzi->item(i);
    return item ? item->text() : QString();
}

void ChatMonitorForm::AddItem(const QString& text) {
    measure(text);
    Henzi->addItem(text);
}

void ChatMonitorForm::AddItems(const QStringList& texts) {
    // Laying out every line of a long log costs some 8 µs a line: only the lines whose estimate
    // comes near the widest are laid out. An estimate (the sum of the characters' advances)
    // misses the laid-out width by kerning and joining only, far less than the margin taken.
    std::vector<int> estimates;
    estimates.reserve(texts.size());
    int most = widestPixels_;
    for (const QString& t : texts) {
        estimates.push_back(estimate(t));
        most = std::max(most, estimates.back());
    }
    const int near = most - most / 8;
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (estimates[std::size_t(i)] >= near) measure(texts[i]);
    Henzi->addItems(texts);
}

int ChatMonitorForm::estimate(const QString& text) {
    if (advancesFont_ != Henzi->font()) {
        advances_.clear();
        advancesFont_ = Henzi->font();
    }
    const QFontMetrics fm = Henzi->fontMetrics();
    int width = 0;
    for (QChar c : text) {
        auto it = advances_.constFind(c.unicode());
        if (it == advances_.constEnd()) it = advances_.insert(c.unicode(), fm.horizontalAdvance(c));
        width += *it;
    }
    return width;
}

void ChatMonitorForm::measure(const QString& text) {
    const QFontMetrics fm = Henzi->fontMetrics();
    // Most lines are short: one that could not be wider even in its widest characters (twice the
    // font's widest, for a glyph another font supplies) needs no measuring.
    if (2 * static_cast<qint64>(text.size()) * fm.maxWidth() <= widestPixels_) return;
    const int pixels = fm.horizontalAdvance(text);
    if (pixels <= widestPixels_) return;
    widestPixels_ = pixels;
    widest_ = text;
}

void ChatMonitorForm::RemoveItem(int i) { delete Henzi->takeItem(i); }

void ChatMonitorForm::setTopIndex(int i) {
    QListWidgetItem* item = Henzi->item(i);
    if (!item) return;
    if (!widget()->isVisible()) {
        pendingTop_ = Henzi->model()->index(i, 0);
        return;
    }
    pendingTop_ = QPersistentModelIndex();
    Henzi->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void ChatMonitorForm::scrollToPendingTop() {
    if (!pendingTop_.isValid()) return;
    const QModelIndex top = pendingTop_;
    pendingTop_ = QPersistentModelIndex();
    Henzi->scrollTo(top, QAbstractItemView::PositionAtTop);
}

int ChatMonitorForm::topIndex() const {
    if (pendingTop_.isValid()) return pendingTop_.row();
    const QModelIndex top = Henzi->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

} // namespace forms
