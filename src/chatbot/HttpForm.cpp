#include "chatbot/HttpForm.h"

#include "chatbot/WebCollectionTexts.h"
#include "forms/LayoutTable.h"

#include <vector>

namespace chatbot {
namespace {

using K = forms::ControlKind;

// The window as it was drawn, the frame first so that it lies under the controls it holds.
std::vector<forms::ControlRow> layoutTable() {
    return {
        // clang-format off
        {QStringLiteral("Frame1"),   K::Frame,  {60,    0, 5310, 2430}, {}},
        {QStringLiteral("Label1"),   K::Label,  {180, 240, 5070, 1095}, web::Intro},
        {QStringLiteral("Label2"),   K::Label,  {180, 1380, 5070, 255}, web::UrlLabel},
        {QStringLiteral("Label3"),   K::Label,  {180, 2040, 5070, 255}, web::CountPrefix},
        {QStringLiteral("Command1"), K::Button, {1920, 2520, 1695, 375}, web::AccessCaption},
        {QStringLiteral("Command2"), K::Button, {3720, 2520, 1575, 375}, web::CloseCaption},
        // clang-format on
    };
}

} // namespace

HttpForm::HttpForm(platform::App& app) : forms::ToolForm(app, web::Caption) {
    closeUnloads<HttpForm>();
    QWidget& w = *widget();
    forms::layOutControls(w, app.screen(), layoutTable());
    Frame1 = forms::control<QFrame>(w, QStringLiteral("Frame1"));
    Label1 = forms::control<QLabel>(w, QStringLiteral("Label1"));
    Label2 = forms::control<QLabel>(w, QStringLiteral("Label2"));
    Label3 = forms::control<QLabel>(w, QStringLiteral("Label3"));
    Command1 = forms::control<QPushButton>(w, QStringLiteral("Command1"));
    Command2 = forms::control<QPushButton>(w, QStringLiteral("Command2"));
    Label1->setWordWrap(true);
    // The table knows no combo box: it is placed by hand, in twips as the rows are.
    const auto& s = app.screen();
    Combo1 = new QComboBox(&w);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setGeometry(180 / s.twipsPerPixelX, 1650 / s.twipsPerPixelY, 5070 / s.twipsPerPixelX,
                        300 / s.twipsPerPixelY);
    Combo1->setCurrentText(QString::fromUtf16(web::Addresses[0]));
    // The frame's caption stands on its top edge, as a frame's does.
    auto* frameCaption = new QLabel(web::FrameCaption, Frame1);
    frameCaption->move(6, 0);
}

void HttpForm::sizeByScreen() {
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{5550, 3315}
                                 : forms::TwipsSize{acrossScreen(6900), downScreen(4100)});
}

} // namespace chatbot
