#include "forms/BalloonLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace forms {
namespace {

// Below this a line is not readable anyway; a text that does not fit even so is drawn at it.
constexpr double SmallestPoints = 5.0;
// The search for the fitting size stops when it is this close.
constexpr double PointsPrecision = 0.25;

constexpr Qt::Alignment TextFlags = Qt::AlignLeft | Qt::AlignTop;

} // namespace

BalloonLabel::BalloonLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(TextFlags);
}

qreal BalloonLabel::layOut(QTextLayout& layout, const QFont& font) const {
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font);
    layout.setTextOption(option);
    // Lines spaced as the label spaces its own: the font's leading above each, on whole pixels.
    const qreal leading = QFontMetricsF(font).leading();
    const qreal width = contentsRect().width();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

bool BalloonLabel::fits(const QFont& font) const {
    QTextLayout layout;
    return layOut(layout, font) <= contentsRect().height();
}

QFont BalloonLabel::shownFont() const {
    const QFont own = font();
    if (text() == fittedText_ && own == fittedFrom_ && size() == fittedSize_) return fitted_;
    fittedText_ = text();
    fittedFrom_ = own;
    fittedSize_ = size();
    fitted_ = own;
    if (fits(own) || own.pointSizeF() <= SmallestPoints) return fitted_;
    double fitting = SmallestPoints;
    double tooLarge = own.pointSizeF();
    QFont trial = own;
    while (tooLarge - fitting > PointsPrecision) {
        const double middle = (fitting + tooLarge) / 2;
        trial.setPointSizeF(middle);
        (fits(trial) ? fitting : tooLarge) = middle;
    }
    fitted_.setPointSizeF(fitting);
    return fitted_;
}

void BalloonLabel::paintEvent(QPaintEvent* e) {
    if (text().isEmpty()) {
        // The balloon is empty most of the day: what it last said need not be kept.
        drawn_ = QImage();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawnText_ != text() || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        // Drawn in the label's colour, in the font that fits, laid out as it was measured.
        QPainter painter(&drawn_);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        QTextLayout layout;
        layOut(layout, shownFont());
        layout.draw(&painter, contentsRect().topLeft());
        drawnText_ = text();
    }
    const QRect r = e->rect();
    QPainter(this).drawImage(QPointF(r.topLeft()), drawn_,
                             QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

void BalloonLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        drawn_ = QImage();
        break;
    default:
        break;
    }
}

void BalloonLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    drawn_ = QImage();
}

} // namespace forms
