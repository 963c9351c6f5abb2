/*
 * Gives list widgets tab stops by replacing their item delegate. TabStopDelegate lets the style
 * draw an item's background and selection, then paints the text itself, one piece per
 * tab-separated part. setTabStops reuses a delegate already installed, so a second call only
 * changes the distance, which tabStopPixels reads back.
 */
#include "forms/TabStops.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace forms {
namespace {

class TabStopDelegate final : public QStyledItemDelegate {
public:
    TabStopDelegate(QObject* parent, int stopPixels) : QStyledItemDelegate(parent), stop(stopPixels) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // The text is cleared so the style draws the background and selection but no text under
        // the aligned pieces.
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(opt.font);
        int x = 0;
        const QStringList parts = text.split(u'\t');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // A tab jumps to the next multiple of the stop strictly past x: with stop 40, x 40
            // goes to 80 and x 37 to 40. With no stop, a tab takes one space width.
            if (i > 0) x = stop > 0 ? (x / stop + 1) * stop : x + metrics.horizontalAdvance(u' ');
            const QRect piece(area.left() + x, area.top(), area.width() - x, area.height());
            painter->drawText(piece, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            x += metrics.horizontalAdvance(parts[i]);
        }
        painter->restore();
    }

    int stop;
};

} // namespace

int dialogBaseUnitX(const QFont& font) { return QFontMetrics(font).averageCharWidth(); }

// Truncates: 10 dialog units at a 7-pixel average width give 70 / 4 = 17 pixels.
int dialogUnitsToPixels(const QFont& font, int dialogUnits) { return dialogUnits * dialogBaseUnitX(font) / 4; }

void setTabStops(QListWidget* list, int pixels) {
    if (auto* d = dynamic_cast<TabStopDelegate*>(list->itemDelegate()))
        d->stop = pixels;
    else
        list->setItemDelegate(new TabStopDelegate(list, pixels));
    list->viewport()->update();
}

int tabStopPixels(const QListWidget* list) {
    const auto* d = dynamic_cast<const TabStopDelegate*>(list->itemDelegate());
    return d ? d->stop : 0;
}

} // namespace forms
