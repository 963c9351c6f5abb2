#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <span>
#include <stdexcept>

namespace platform {
struct ScreenMetrics;
}

namespace forms {

// The kinds of control a window is laid out with.
enum class ControlKind : quint8 {
    Button,   // QPushButton, the caption on it
    Label,    // QLabel, the caption its text
    ListBox,  // QListWidget
    TextBox,  // QLineEdit, the caption its text
    CheckBox, // QCheckBox, the caption beside it
    Frame,    // QFrame, a sunken box
    TextArea, // QPlainTextEdit, many lines, both scroll bars, no wrapping; the caption its text
    // forms::FilePicker, its lists starting in the folder the caption names. It places its own
    // path label and buttons: the rows after it only name them, with no place of their own.
    FilePicker,
    PickerLabel, // the picker's path label
    PickerOk,    // its OK button, the caption on it
    PickerClose, // its close button, the caption on it
};

// A control's place in twips of the window's inner area, as the window was drawn.
struct TwipsRect {
    int left, top, width, height;
};

// The place in pixels of the screen.
QRect pixels(const TwipsRect& r, const platform::ScreenMetrics& screen);

// One row of a window's layout table: the control's name as the program names it (an element of
// a control array as "Command17(3)"), its kind, its place and its caption.
struct ControlRow {
    QString name;
    ControlKind kind;
    TwipsRect place;
    QString caption;
};

// Makes the table's controls in the window, in the table's order: a later row lies over an
// earlier one and comes after it in the focus order. Each takes its name as its object name and
// its place in pixels of this screen; a picker's part takes the name of its row. A part with no
// picker before it is a fault of the table and throws.
void layOutControls(QWidget& window, const platform::ScreenMetrics& screen, std::span<const ControlRow> table);

// An element's name in a control array: "Command17(3)".
QString elementName(const QString& array, int index);

// The control the table made under that name. A name missing from the table or a control of
// another kind is a fault of the window's own table: it throws rather than hand out null.
template <class T> T* control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    if (!found) throw std::out_of_range("no control " + name.toStdString() + " of that kind in the layout");
    return found;
}

} // namespace forms
