/*
 * Builds the memo window and the heading window from tables of control rows, then fetches their
 * controls by name. The memo window frames its text box with four stretched bitmaps and routes
 * double-clicks in the text to a handler attached later. It converts line breaks at the box's edge
 * so the rest of the program sees only '\n'. Both windows size themselves from designed twips
 * values, scaled on other screens.
 */
#include "schedule/MiruneMemoForm.h"

#include "forms/LayoutTable.h"
#include "schedule/MemoTexts.h"

#include <QEvent>
#include <QPixmap>
#include <QTextDocument>

#include <vector>

namespace schedule {
namespace {

// The window's inner height as drawn, in pixels: the frame's bottom edge ends there.
constexpr int DesignInnerPixels = 352;

// Rows give name, kind, position and size; the edges meet: the right edge starts at 5550, and 5550
// + 75 is the top edge's width of 5625.
std::vector<forms::ControlRow> memoLayout() {
    using K = forms::ControlKind;
    const auto side = [](int i) { return forms::elementName(QStringLiteral("memWakul"), i); };
    return {
        // clang-format off
        {QStringLiteral("Text1"),    K::TextArea, {120,  120, 5385, 5055}, {}},
        {QStringLiteral("memWaku"),  K::Label,    {0,      0, 5625,   75}, {}},
        {side(0),                    K::Label,    {0,     75,   75, 5145}, {}},
        {side(1),                    K::Label,    {5550,  75,   75, 5145}, {}},
        {QStringLiteral("memWakud"), K::Label,    {0,   5205, 5625,   75}, {}},
        // clang-format on
    };
}

std::vector<forms::ControlRow> captionLayout() {
    using K = forms::ControlKind;
    return {
        {QStringLiteral("Text1"), K::TextBox, {0, 0, 2295, 270}, {}},
        {QStringLiteral("Ok"), K::Button, {2400, 0, 855, 255}, memo::OkCaption},
    };
}

void showPicture(platform::App& app, QLabel* label, const QString& file) {
    label->setPixmap(QPixmap(app.programFolder() + file));
    // Stretched so each bitmap fills the size the table gave its label.
    label->setScaledContents(true);
}

// A double-click in the text goes to the attached handler instead of selecting a word.
class DoubleClicks final : public QObject {
public:
    // Keeps a reference to the form's handler member, so one attached after construction, as
    // wireMemo does, is still called.
    DoubleClicks(QObject* parent, std::function<void()>& handler) : QObject(parent), handler_(handler) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Without a handler the event passes on and the box selects a word as usual.
        if (e->type() != QEvent::MouseButtonDblClick || !handler_) return QObject::eventFilter(watched, e);
        handler_();
        return true;
    }

private:
    std::function<void()>& handler_;
};

} // namespace

MiruneMemoForm::MiruneMemoForm(platform::App& app) : forms::ToolForm(app, memo::Caption) {
    // An attached closeBox decides what closing does; otherwise closing unloads the window.
    static_cast<forms::ToolWindow*>(widget())->onClose = [this] {
        if (closeBox)
            closeBox();
        else
            this->app().unload<MiruneMemoForm>();
    };
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = memoLayout();
    forms::layOutControls(w, app.screen(), table);
    Text1 = forms::control<QPlainTextEdit>(w, QStringLiteral("Text1"));
    memWaku = forms::control<QLabel>(w, QStringLiteral("memWaku"));
    for (int i = 0; i < 2; ++i)
        memWakul[static_cast<size_t>(i)] = forms::control<QLabel>(w, forms::elementName(QStringLiteral("memWakul"), i));
    memWakud = forms::control<QLabel>(w, QStringLiteral("memWakud"));
    showPicture(app, memWaku, QStringLiteral("MemoWaku.bmp"));
    showPicture(app, memWakul[0], QStringLiteral("MemoWakul.bmp"));
    showPicture(app, memWakul[1], QStringLiteral("MemoWakur.bmp"));
    showPicture(app, memWakud, QStringLiteral("MemoWakud.bmp"));
    // Installed on the viewport, where the text box receives its mouse events; parented to Text1
    // so it is deleted with it.
    Text1->viewport()->installEventFilter(new DoubleClicks(Text1, Text1_DblClick));
}

QString MiruneMemoForm::text() const {
    // The raw text: the plain one would turn a no-break space into a space.
    QString t = Text1->document()->toRawText();
    // Block breaks come back as paragraph separators, so they are turned into '\n' like line
    // separators.
    t.replace(QChar::ParagraphSeparator, u'\n');
    t.replace(QChar::LineSeparator, u'\n');
    return t;
}

void MiruneMemoForm::setText(const QString& text) {
    // The box would take CR LF for two line breaks.
    QString t = text;
    // CR LF goes first so "a\r\nb" keeps one break between its lines, not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    Text1->setPlainText(t);
}

void MiruneMemoForm::setHeading(const QString& heading) {
    heading_ = heading;
    widget()->setWindowTitle(heading.isEmpty() ? memo::Caption : heading);
}

void MiruneMemoForm::sizeByScreen() {
    // The drawn screen gets the designed 5710 by 5655 twips; any other scales both lengths, the
    // height keeping a margin worked out from the 352-pixel inner height.
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{5710, 5655}
                                 : forms::TwipsSize{acrossScreen(5710), downScreen(5655, forms::Scaling::LengthFirst,
                                                                                   heightMargin(DesignInnerPixels))});
}

MemoCaptionForm::MemoCaptionForm(platform::App& app) : forms::ToolForm(app, memo::HeadingCaption) {
    closeUnloads<MemoCaptionForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = captionLayout();
    forms::layOutControls(w, app.screen(), table);
    Text1 = forms::control<QLineEdit>(w, QStringLiteral("Text1"));
    Ok = forms::control<QPushButton>(w, QStringLiteral("Ok"));
}

void MemoCaptionForm::sizeByScreen() {
    constexpr auto Order = forms::Scaling::LengthFirst;
    // Both axes scale length-first from 4350 by 825, against 3480 by 690 on the drawn screen.
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{3480, 690}
                                 : forms::TwipsSize{acrossScreen(4350, Order), downScreen(825, Order)});
}

} // namespace schedule
