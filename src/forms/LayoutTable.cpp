#include "forms/LayoutTable.h"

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
    }
    throw std::invalid_argument("unknown control kind");
}

} // namespace

QRect pixels(const TwipsRect& r, const platform::ScreenMetrics& screen) {
    return {r.left / screen.twipsPerPixelX, r.top / screen.twipsPerPixelY, r.width / screen.twipsPerPixelX,
            r.height / screen.twipsPerPixelY};
}

void layOutControls(QWidget& window, const platform::ScreenMetrics& screen, std::span<const ControlRow> table) {
    for (const ControlRow& row : table) {
        QWidget* c = make(row.kind, row.caption, &window);
        c->setObjectName(row.name);
        c->setGeometry(pixels(row.place, screen));
    }
}

QString elementName(const QString& array, int index) { return array + u'(' + QString::number(index) + u')'; }

} // namespace forms
