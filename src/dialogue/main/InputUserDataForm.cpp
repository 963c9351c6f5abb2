#include "dialogue/main/InputUserDataForm.h"

#include "dialogue/main/NameEntryTexts.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>

namespace dialogue {
namespace {

// A name of this many full-width characters shows whole.
constexpr int NameCharacters = 20;
// The line edit's own space between its frame and its text.
constexpr int LineEditMargin = 2;
// The title bar's icon and buttons beside the title (icon, and up to three buttons), each a
// square of about the bar's height: the text's height and its padding.
constexpr int TitleBarButtons = 4;
constexpr int TitleButtonPadding = 8;

// Its close box closes the form, so the next opening starts with an empty box.
class EntryWindow final : public QWidget {
public:
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (onClose) onClose();
    }
};

} // namespace

InputUserDataForm::InputUserDataForm(platform::App& app) : WindowForm(app, {2220, 690}) {
    auto window = std::make_unique<EntryWindow>();
    window->onClose = [this] { this->app().unload<InputUserDataForm>(); };
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QHBoxLayout(window.get());
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    Text1 = new QLineEdit(window.get());
    Ok = new QPushButton(EntryOkCaption, window.get());
    layout->addWidget(Text1, 1);
    layout->addWidget(Ok);
    window_ = std::move(window);
}

InputUserDataForm::~InputUserDataForm() = default;

void InputUserDataForm::Show() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

int InputUserDataForm::Left() const { return window_->x() * app().screen().twipsPerPixelX; }

int InputUserDataForm::Top() const { return window_->y() * app().screen().twipsPerPixelY; }

void InputUserDataForm::sizeByScreen() {
    const auto& s = app().screen();
    constexpr auto Order = forms::Scaling::LengthFirst;
    const forms::TwipsSize drawn = onDrawnScreen()
                                       ? forms::TwipsSize{Width(), Height()}
                                       : forms::TwipsSize{acrossScreen(2750, Order), downScreen(825, Order)};
    Text1->setMinimumWidth(nameBoxWidth());
    window_->layout()->activate();
    const QSize content = window_->layout()->sizeHint();
    const int width = std::max({drawn.width / s.twipsPerPixelX - FramePixelsX, content.width(), titleBarWidth()});
    const int height = std::max(drawn.height / s.twipsPerPixelY - FramePixelsY, content.height());
    setOuterSize({(width + FramePixelsX) * s.twipsPerPixelX, (height + FramePixelsY) * s.twipsPerPixelY});
}

int InputUserDataForm::nameBoxWidth() const {
    const QFontMetrics fm = Text1->fontMetrics();
    int widest = 0;
    for (QChar c : QStringLiteral("Ｗ漢あ＠"))
        widest = std::max(widest, fm.horizontalAdvance(c));
    // The box's frame and margins, as the style draws them, and the cursor after the last one.
    QStyleOptionFrame frame;
    frame.initFrom(Text1);
    frame.lineWidth = Text1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, Text1);
    const QMargins margins = Text1->textMargins() + Text1->contentsMargins();
    const QSize text(NameCharacters * widest + 2 * LineEditMargin + 2 + margins.left() + margins.right(), fm.height());
    return Text1->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, Text1).width();
}

// The window manager draws the title in its own font, most often the desktop's: whichever of
// the two is wider, and beside the title room for the icon and the buttons.
int InputUserDataForm::titleBarWidth() const {
    const QString title = window_->windowTitle();
    int widest = 0;
    int height = 0;
    for (const QFont& f : {window_->font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        const QFontMetrics fm(f);
        widest = std::max(widest, fm.horizontalAdvance(title));
        height = std::max(height, fm.height());
    }
    return widest + TitleBarButtons * (height + TitleButtonPadding);
}

} // namespace dialogue
