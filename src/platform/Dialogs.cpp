/*
 * Implements the two Dialogs. QtDialogs shows Qt's modal dialogs, holding a
 * TimerService::ModalOpen for each call's length, and turns Qt's results into the program's enums
 * and types. ScriptedDialogs shows nothing: each call records its kind and text, takes the front
 * queued answer, and may advance the virtual timers as though the dialog stayed open. When the
 * queue is empty or the answer's type does not fit, the call falls back to Cancel or nullopt and
 * notes the fault in problems().
 */
#include "platform/Dialogs.h"

#include "platform/Timer.h"
#include "platform/VirtualTimers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace platform {
namespace {

// The return after the switch covers a value outside the enum.
QMessageBox::StandardButtons standardButtons(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon i) {
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The colour number keeps red in its low byte, then green, then blue: 0x0080FF gives red 255,
// green 128, blue 0.
QColor toQColor(quint32 n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }
quint32 fromQColor(const QColor& c) {
    return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
           (static_cast<quint32>(c.blue()) << 16);
}

} // namespace

MsgResult QtDialogs::message(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title) {
    const TimerService::ModalOpen open(timers_);
    // Made on the heap: a tick may take the parent away while the box is open, and the box with
    // it, which counts as cancelled.
    const QPointer<QMessageBox> box = new QMessageBox(boxIcon(icon), title, text, standardButtons(buttons), parent);
    const int answer = box->exec();
    // Read before the delete: once the box is deleted here, the pointer is null in both cases.
    const bool gone = box.isNull();
    delete box.data();
    if (gone) return MsgResult::Cancel;
    switch (answer) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    // Cancel, and any code not listed above, counts as cancelled.
    default: return MsgResult::Cancel;
    }
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                                        const QString& preset) {
    const TimerService::ModalOpen open(timers_);
    bool ok = false;
    QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, preset, &ok);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<FontChoice> QtDialogs::font(QWidget* parent, const FontChoice& current) {
    const TimerService::ModalOpen open(timers_);
    QFont initial(current.name);
    // A size of 0 or less keeps the font's default point size.
    if (current.size > 0) initial.setPointSizeF(current.size);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    // The font dialog of this platform has no colour box, so the colour is asked next.
    const QColor c = QColorDialog::getColor(toQColor(current.color), parent);
    // Cancelling the colour step drops the font that was chosen as well.
    if (!c.isValid()) return std::nullopt;
    return FontChoice{f.family(), f.pointSizeF(), f.bold(), f.italic(), fromQColor(c)};
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& title, const QString& filter,
                                           const QString& folder) {
    const TimerService::ModalOpen open(timers_);
    const QString path = QFileDialog::getOpenFileName(parent, title, folder, filter);
    // The file dialogs give an empty path when cancelled.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                           const QString& folder) {
    const TimerService::ModalOpen open(timers_);
    const QString path = QFileDialog::getSaveFileName(parent, title, folder, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

template <class T>
T ScriptedDialogs::next(const QString& kind, const QString& text, T fallback) {
    // The call is recorded before the queue is checked, so unscripted dialogs show up in records()
    // too.
    records_.push_back({kind, text});
    if (answers_.empty()) {
        problems_.push_back(QStringLiteral("unscripted %1 dialog: %2").arg(kind, text));
        return fallback;
    }
    Step step = std::move(answers_.front());
    answers_.pop_front();
    // Without a clock the hold is only reported; the answer is still given.
    if (step.heldMs > 0 && !timers_)
        problems_.push_back(QStringLiteral("no clock to hold the %1 dialog open").arg(kind));
    if (step.heldMs > 0 && timers_) timers_->advanceWithModalOpen(step.heldMs);
    // The queued alternative must match T. answerInput and answerFile both store
    // optional<QString>, so either kind of answer serves an input, open or save dialog. An
    // answerMessage result met by an input dialog does not fit: that gives nullopt and a problem.
    if (T* v = std::get_if<T>(&step.answer)) return std::move(*v);
    problems_.push_back(QStringLiteral("scripted answer does not fit the %1 dialog: %2").arg(kind, text));
    return fallback;
}

MsgResult ScriptedDialogs::message(QWidget*, const QString& text, MsgButtons, MsgIcon, const QString&) {
    return next<MsgResult>(QStringLiteral("message"), text, MsgResult::Cancel);
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString&,
                                              const QString&) {
    return next<std::optional<QString>>(QStringLiteral("input"), prompt, std::nullopt);
}

std::optional<FontChoice> ScriptedDialogs::font(QWidget*, const FontChoice&) {
    // Font dialogs show no prompt, so they record an empty text.
    return next<std::optional<FontChoice>>(QStringLiteral("font"), QString(), std::nullopt);
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString& title, const QString&,
                                                 const QString&) {
    return next<std::optional<QString>>(QStringLiteral("open"), title, std::nullopt);
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const QString& title, const QString&,
                                                 const QString&) {
    return next<std::optional<QString>>(QStringLiteral("save"), title, std::nullopt);
}

} // namespace platform
