#include "launcher/LauncherForm.h"

#include "forms/LayoutTable.h"
#include "forms/Windows.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherTexts.h"

#include <vector>

namespace launcher {
namespace {

// The bar as it was drawn, at 15 twips per pixel: 20-pixel square entry buttons after the
// 65-pixel page button, the bin last.
std::vector<forms::ControlRow> layoutTable() {
    using K = forms::ControlKind;
    std::vector<forms::ControlRow> rows{
        {QStringLiteral("Command2"), K::Button, {0, 0, 975, 300}, lines::PageCaption + u'1'}};
    for (int i = 0; i < 10; ++i)
        rows.push_back(
            {forms::elementName(QStringLiteral("Command1"), i), K::Button, {975 + 300 * i, 0, 300, 300}, {}});
    rows.push_back({QStringLiteral("Command3"), K::Button, {975 + 3000, 0, 300, 300}, {}});
    return rows;
}

QPixmap picture(platform::App& app, const QString& name) { return QPixmap(app.programFolder() + name); }

} // namespace

LauncherForm::LauncherForm(platform::App& app)
    : forms::ToolForm(app, lines::BarCaption), StartKidou(timer(QStringLiteral("StartKidou"), 3000, false, {})),
      LaunchHyouzi(timer(QStringLiteral("LaunchHyouzi"), 1000, false, {})),
      GomibakoHyouzi(timer(QStringLiteral("GomibakoHyouzi"), 1000, false, {})) {
    closeUnloads<LauncherForm>();
    QWidget& w = *widget();
    forms::layOutControls(w, app.screen(), layoutTable());
    Command2 = forms::control<QPushButton>(w, QStringLiteral("Command2"));
    for (int i = 0; i < 10; ++i)
        Command1[static_cast<size_t>(i)] =
            forms::control<QPushButton>(w, forms::elementName(QStringLiteral("Command1"), i));
    Command3 = forms::control<QPushButton>(w, QStringLiteral("Command3"));
    Image1 = picture(app, QStringLiteral("LaunchFace.bmp"));
    Image2 = picture(app, QStringLiteral("LaunchBin.bmp"));
    Image3 = picture(app, QStringLiteral("LaunchBinBlue.bmp"));
    // A picture is shown centred and cut off at the button's edges, as the bar was drawn.
    for (QPushButton* b : Command1)
        b->setStyleSheet(QStringLiteral("padding: 0px;"));
    // The page button wears the plain face: its one colour behind the page's number.
    const QColor face = Image1.isNull() ? QColor(0xCC, 0xAA, 0x99) : Image1.toImage().pixelColor(0, 0);
    Command2->setStyleSheet(QStringLiteral("padding: 0px; background-color: %1;").arg(face.name()));
}

QString LauncherForm::Caption() const { return widget()->windowTitle(); }

void LauncherForm::setCaption(const QString& caption) { widget()->setWindowTitle(caption); }

void LauncherForm::showBin(bool blue) {
    Command3ShowsImage3 = blue;
    const QPixmap& bin = blue ? Image3 : Image2;
    Command3->setIcon(bin.copy((bin.width() - 20) / 2, (bin.height() - 20) / 2, 20, 20));
    Command3->setIconSize({20, 20});
}

void LauncherForm::sizeByScreen() {
    const bool designed = onDrawnScreen();
    setOuterSize(designed ? forms::TwipsSize{4370, 675} : forms::TwipsSize{3490, 600});
    // The buttons stand in pixels whatever the screen.
    Command2->setGeometry(0, 0, 65, 20);
    for (int i = 0; i < 10; ++i)
        Command1[static_cast<size_t>(i)]->setGeometry(65 + 20 * i, 0, 20, 20);
    Command3->setGeometry(65 + 20 * 10, 0, 20, 20);
    if (designed) return;
    for (QPushButton* b : Command1) {
        QFont f = b->font();
        f.setPointSize(7);
        b->setFont(f);
    }
    QFont f = Command2->font();
    f.setPointSize(7);
    Command2->setFont(f);
}

void LauncherForm::keepPosition() {
    if (widget()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    // Never shown, it stands where it was made: no place of the user's.
    if (forms::awaitsFirstPlace(*widget())) return;
    LauncherEntries& e = launcherEntries(app());
    const auto& s = app().screen();
    e.LauncherLeft = core::Value(qint64(widget()->x()) * s.twipsPerPixelX);
    e.LauncherTop = core::Value(qint64(widget()->y()) * s.twipsPerPixelY);
}

} // namespace launcher
