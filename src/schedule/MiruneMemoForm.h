#pragma once

#include "forms/ToolWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <functional>

namespace schedule {

// The memo pad's window: the open page's text in Text1 framed by four pictures, laid out from
// the table in MiruneMemoForm.cpp. It does nothing by itself: the memo feature attaches every
// handler when the window is made (wireMemo, in MemoHandlers). Showing it makes it when it is
// not there yet; hiding keeps it with its page.
class MiruneMemoForm : public forms::ToolForm {
public:
    explicit MiruneMemoForm(platform::App& app);

    // ---- controls ----
    QPlainTextEdit* Text1 = nullptr;   // the open page's text
    QLabel* memWaku = nullptr;         // the frame's top edge
    std::array<QLabel*, 2> memWakul{}; // its left and right edges
    QLabel* memWakud = nullptr;        // its bottom edge

    // ---- state ----
    // Each page's text and heading as last read from or written to its file.
    std::array<QString, 7> MemoNaiyou;
    std::array<QString, 7> MemoCap;

    // The open page's text as typed: line breaks as '\n', every character kept.
    QString text() const;
    void setText(const QString& text);
    // The open page's heading as typed; the caption shows it, or "Memo" while there is none.
    const QString& heading() const { return heading_; }
    void setHeading(const QString& heading);

    // ---- attached handlers ----
    std::function<void()> Text1_DblClick;
    // The close box; without a handler it unloads the window.
    std::function<void()> closeBox;

    // The designed size on a screen of 15 twips per pixel, a computed one on any other.
    void sizeByScreen();

private:
    QString heading_;
};

// The heading window: the new heading of the open page, typed after the page's proposal.
class MemoCaptionForm : public forms::ToolForm {
public:
    explicit MemoCaptionForm(platform::App& app);

    QLineEdit* Text1 = nullptr;
    QPushButton* Ok = nullptr;

    // Larger than drawn on any screen but the one it was drawn for.
    void sizeByScreen();
};

// The open page written before the program ends; true when there was nothing to write or it
// was written. The program's exits reach it through the window's header; it lives with the
// memo's handlers in MemoHandlers.cpp.
bool saveMemoAtExit(platform::App& app);

} // namespace schedule
