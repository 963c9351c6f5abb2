#pragma once

#include "forms/ToolWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <functional>

namespace schedule {

// The weekly schedule book's window: its controls, laid out from the table in SkdlForm.cpp, its
// timers and what it shows. It does nothing by itself: the schedule feature attaches every
// handler when the window is made (wireSkdl, in SkdlHandlers). Showing it makes it when it is not
// there yet; hiding keeps it with its entry.
class SkdlForm : public forms::ToolForm {
public:
    explicit SkdlForm(platform::App& app);

    // ---- controls ----
    std::array<QPushButton*, 7> Command17{}; // the weekday buttons, by day index (0 = Sunday)
    QLabel* ScdlMark = nullptr;              // the coloured bar under the chosen day
    QListWidget* List1 = nullptr;            // the day's eleven slot lines
    QLabel* Label7 = nullptr;                // the text box's heading
    QLineEdit* Text1 = nullptr;              // the entry text
    QFrame* Frame2 = nullptr;
    QLabel* Label1 = nullptr; // day label
    QLabel* Label2 = nullptr; // slot number, or "終了"
    QLabel* Label3 = nullptr; // hour, or "__"
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr; // minute, or "__"
    QLabel* Label6 = nullptr;
    QPushButton* Command12 = nullptr; // "+"
    QPushButton* Command13 = nullptr; // "-"
    QPushButton* Command14 = nullptr; // "CL"
    QPushButton* Command18 = nullptr; // "設定保存"
    QCheckBox* Check1 = nullptr;      // the start-up question
    QPushButton* Command16 = nullptr; // "返却する"
    QPushButton* Command15 = nullptr; // "閉じる"

    // ---- timers: their design-time intervals here, their ticks in SkdlHandlers' table ----
    platform::Timer& RefreshScdlList; // rebuilds the list once, 10 ms after it is started
    platform::Timer& TimeUp;          // the half-hour steps while "+" is held
    platform::Timer& TimeDown;        // the same for "-"
    platform::Timer& YoubiNoOnOff;    // the time labels' blink

    // ---- state ----
    int SkdlNowYoubi = 0; // the day index shown
    int SkdlNowIndex = 0; // the list index of the slot being edited (slot = index + 1)
    qint16 YoubiNoCount = 0;

    // The designed size on a screen of 15 twips per pixel; on any other screen the size the book
    // has always computed for it.
    void sizeByScreen();
};

// The book's entry still in its controls, or the week the files could not take, written before
// the program ends; true when there was nothing to write or it was written. The program's exits
// reach it through the window's header; it lives with the book's procedures in SkdlBook.cpp.
bool saveSkdlAtExit(platform::App& app);

} // namespace schedule
