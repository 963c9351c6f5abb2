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

// The weekly schedule book: one weekday at a time, its eleven slots in a list, the slot being
// edited in the editor row and the text box. The entry lives in the controls until the user
// leaves it (another slot or day, "CL", "設定保存", "閉じる", the close box); only then is it
// stored into the week tables and both files. Showing it makes it when it is not there yet, on
// today's weekday beside her; hiding keeps it with its entry.
class SkdlForm : public forms::ToolForm {
public:
    explicit SkdlForm(platform::App& app);
    void onLoad() override;
    void onUnload() override;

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

    platform::Timer& RefreshScdlList; // rebuilds the list once, 10 ms after it is started
    platform::Timer& TimeUp;          // the half-hour steps while "+" is held
    platform::Timer& TimeDown;        // the same for "-"
    platform::Timer& YoubiNoOnOff;    // the time labels' blink

    // ---- state ----
    int SkdlNowYoubi = 0; // the day index shown
    int SkdlNowIndex = 0; // the list index of the slot being edited (slot = index + 1)
    qint16 YoubiNoCount = 0;
    // The hand-back of the book is a turn of talk with her; the dialogue attaches it here.
    std::function<void()> handBack;

    // ---- the book's procedures ----
    void ReadAllSkdlData();
    // The eleven slot lines of a clock weekday (1 = Sunday ... 7 = Saturday).
    void FillSkdlList(int youbi, QListWidget* list);
    void SetSkdlTabStops();
    // Stores the entry shown into the tables and writes both files; false, with a notice in the
    // balloon, when the files could not be written.
    bool SaveSkdlEntry();
    void ShowYoubiMark(int day);
    void ShowSkdlYoubi(int day, int slot);
    void ShowSkdlText(int day, int slot);
    void MakeSkdlLine(int index);
    // Stores the entry and shows the day again from the tables ("設定保存" and the hand-back).
    bool storeAndRefresh();
    // The tool bar's schedule button back in its closed look.
    void showClosedLook();
    // The store without a word, for the program's way out.
    bool storeEntry();

    // ---- the handlers ----
    void Command17_Click(int day);
    void List1_Click(int index);
    void RefreshScdlList_Timer();
    void Command12_MouseDown(int button);
    void Command13_MouseDown(int button);
    void Command12_MouseUp();
    void Command13_MouseUp();
    void TimeUp_Timer();
    void TimeDown_Timer();
    void Command14_MouseDown(int button);
    void Command18_Click();
    void Command15_Click();
    void Check1_Click();
    void YoubiNoOnOff_Timer();

    // The window's outer width in twips, as sized at load.
    int Width() const { return widthTwips_; }

private:
    void buildControls();
    void onMouse(QPushButton* button, void (SkdlForm::*down)(int), void (SkdlForm::*up)());
    void sizeByScreen();
    // Selects a list line and runs the slot choice, also when the line was already selected.
    void selectLine(int index);
    void showTime(int hour, int minute);
    void takeTheTimeNow();
    void stepTime(void (*step)(int& hour, int& minute));
    void spinPress(int button, platform::Timer& repeat, void (*step)(int& hour, int& minute));
    void spinRelease(platform::Timer& repeat);
    void notice(qint16 count, qint16 offCount, const QString& line, bool log = true);

    int widthTwips_ = 6135;
};

// The book's entry still in its controls, or the week the files could not take, written before
// the program ends; true when there was nothing to write or it was written.
bool saveSkdlAtExit(platform::App& app);

} // namespace schedule
