#pragma once

#include <QLabel>

class QTextLayout;

namespace forms {

// One of the balloon's two lines. The balloon keeps the size it was drawn at while the user may
// choose any font size the font dialog offers: a line that would run past the balloon at the
// chosen size is drawn at the largest size at which it still fits, so none of her words are cut
// off. The label's own font stays the chosen one; only the drawing is smaller. A run with no place
// to break in it (a row of "・", a long word or address) is broken where the line is full, as a
// text box would, rather than making the whole line smaller; the text itself stays as written.
class BalloonLabel final : public QLabel {
public:
    explicit BalloonLabel(QWidget* parent);

    // The font the text is drawn in: the label's own, or the same font smaller where the text
    // would not fit in the label at its own.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Lays the text out in the label's width in `font`, as it is drawn; gives its height.
    qreal layOut(QTextLayout& layout, const QFont& font) const;
    bool fits(const QFont& font) const;

    // The line as drawn, on a clear ground, kept until the text, the font, the colour or the
    // size changes: her frames change beneath the balloon several times a second, and each
    // change would otherwise lay the line out again.
    QImage drawn_;
    QString drawnText_;

    // The last fitting, kept until the text, the font or the size changes: a repaint does not
    // measure again.
    mutable QString fittedText_;
    mutable QFont fittedFrom_;
    mutable QSize fittedSize_;
    mutable QFont fitted_;
};

} // namespace forms
