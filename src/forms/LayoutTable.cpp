/*
 * Turns a window's layout table into Qt widgets. layOutControls walks the rows in order, builds
 * each control with make, names it and places it after converting twips to pixels. Picker-part
 * rows build nothing: namePart renames and captions the label and buttons that the latest
 * FilePicker row already made, so each part row must come after its picker.
 */
#include "forms/LayoutTable.h"

#include "forms/FilePicker.h"
#include "platform/Desktop.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace forms {
namespace {

// Only kinds that make a widget of their own return here. The three picker parts fall out of the
// switch and reach the throw, as does any value outside the enumeration.
QWidget* make(ControlKind kind, const QString& caption, QWidget* window) {
    switch (kind) {
    case ControlKind::Button:
        return new QPushButton(caption, window);
    case ControlKind::Label:
        return new QLabel(caption, window);
    case ControlKind::ListBox:
        return new QListWidget(window);
    case ControlKind::TextBox:
        return new QLineEdit(caption, window);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, window);
    case ControlKind::Frame: {
        auto* frame = new QFrame(window);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    }
    case ControlKind::TextArea: {
        auto* area = new QPlainTextEdit(caption, window);
        area->setLineWrapMode(QPlainTextEdit::NoWrap);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return area;
    }
    case ControlKind::FilePicker:
        // The caption is the start folder. The picker gets empty Names, so its label and buttons
        // take their names from the part rows after it.
        return new FilePicker(window, {}, caption);
    case ControlKind::PickerLabel:
    case ControlKind::PickerOk:
    case ControlKind::PickerClose:
        break;
    }
    throw std::invalid_argument("unknown control kind");
}

bool isPickerPart(ControlKind kind) {
    return kind == ControlKind::PickerLabel || kind == ControlKind::PickerOk || kind == ControlKind::PickerClose;
}

void namePart(FilePicker* picker, const ControlRow& row) {
    if (!picker) throw std::invalid_argument("no picker before its part " + row.name.toStdString());
    if (row.kind == ControlKind::PickerLabel) {
        picker->PathLabel->setObjectName(row.name);
        return;
    }
    // Any part other than the label or OK is the close button.
    QPushButton* button = row.kind == ControlKind::PickerOk ? picker->Ok : picker->Close;
    button->setObjectName(row.name);
    button->setText(row.caption);
}

} // namespace

// Integer division truncates: at 15 twips per pixel, {60, 60, 4800, 3300} becomes {4, 4, 320,
// 220}.
QRect pixels(const TwipsRect& r, const platform::ScreenMetrics& screen) {
    return {r.left / screen.twipsPerPixelX, r.top / screen.twipsPerPixelY, r.width / screen.twipsPerPixelX,
            r.height / screen.twipsPerPixelY};
}

void layOutControls(QWidget& window, const platform::ScreenMetrics& screen, std::span<const ControlRow> table) {
    FilePicker* picker = nullptr;
    for (const ControlRow& row : table) {
        if (isPickerPart(row.kind)) {
            namePart(picker, row);
            continue;
        }
        QWidget* c = make(row.kind, row.caption, &window);
        c->setObjectName(row.name);
        c->setGeometry(pixels(row.place, screen));
        // A later picker row replaces the earlier one, so parts name the nearest picker above
        // them.
        if (row.kind == ControlKind::FilePicker) picker = static_cast<FilePicker*>(c);
    }
}

QString elementName(const QString& array, int index) { return array + u'(' + QString::number(index) + u')'; }

} // namespace forms
