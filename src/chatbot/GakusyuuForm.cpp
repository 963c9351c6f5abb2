/*
 * Builds the teaching window's controls: a table of control rows in twips is laid out by the forms
 * library, and the constructor then looks each control up by its object name into the public
 * pointers. The three editable combo boxes are not in the table and are placed by hand afterwards.
 * The constructor also shrinks the replies heading's font so that it fits, and sizeByScreen picks
 * the outer size.
 */
#include "chatbot/GakusyuuForm.h"

#include "chatbot/TeachingTexts.h"
#include "forms/LayoutTable.h"

#include <QFontMetrics>

#include <vector>

namespace chatbot {
namespace {

using K = forms::ControlKind;

// The five reply boxes and their number labels share a base name and are told apart by the index
// k, so the table and the constructor's lookups must build the same names for the same k.
QString henzi(int k) { return forms::elementName(QStringLiteral("txtHenzi"), k); }
QString number(int k) { return forms::elementName(QStringLiteral("Label7"), k); }

// The window as it was drawn, the frame first so that it lies under the controls it holds.
std::vector<forms::ControlRow> layoutTable() {
    std::vector<forms::ControlRow> rows = {
        // clang-format off
        {QStringLiteral("Frame1"), K::Frame, {60,    0, 5310, 3900}, {}},
        {QStringLiteral("Label1"), K::Label, {180, 240, 5070,  255}, teach::InputLabel},
        {QStringLiteral("Label2"), K::Label, {180, 780, 5070,  255}, teach::RepliesLabel},
        // clang-format on
    };
    // Each reply row sits 300 twips below the one before: k = 1 is at top 1020 and k = 5 at 2220,
    // which keeps them above Label3 at 2520.
    for (int k = 1; k <= 5; ++k) {
        const int top = 1020 + (k - 1) * 300;
        rows.push_back({number(k), K::Label, {180, top, 240, 255}, QString::number(k)});
        rows.push_back({henzi(k), K::TextBox, {420, top, 4830, 270}, {}});
    }
    // These rows come after the reply rows, in the order the window was drawn, and are appended so
    // that the frame stays first.
    const std::vector<forms::ControlRow> rest = {
        // clang-format off
        {QStringLiteral("Label3"),     K::Label,   {180,  2520, 2400, 255}, teach::ActionLabel},
        {QStringLiteral("Label4"),     K::Label,   {2760, 2520, 2400, 255}, teach::VoiceLabel},
        {QStringLiteral("Label5"),     K::Label,   {180,  3090, 5070, 255}, teach::LinkLabel},
        {QStringLiteral("txtLink"),    K::TextBox, {180,  3330, 5070, 270}, {}},
        {QStringLiteral("Label6"),     K::Label,   {180,  3630, 5070, 255}, teach::StudyDataPrefix},
        {QStringLiteral("cdGakusyuu"), K::Button,  {120,  3990, 1455, 315}, teach::TeachCaption},
        {QStringLiteral("Command1"),   K::Button,  {1680, 3990, 1095, 315}, teach::ExampleCaption},
        {QStringLiteral("Command2"),   K::Button,  {2880, 3990, 1335, 315}, teach::FileCaption},
        {QStringLiteral("cdToziru"),   K::Button,  {4320, 3990, 1005, 315}, teach::CloseCaption},
        // clang-format on
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// The table knows no combo box: the three are placed by hand, in twips as the rows are.
QComboBox* comboAt(QWidget& w, const platform::ScreenMetrics& s, const QString& name, forms::TwipsRect r) {
    // The widget w is the parent, so it owns the box; editable, so a caption or word not in the
    // list can still be typed.
    auto* c = new QComboBox(&w);
    c->setObjectName(name);
    c->setEditable(true);
    // Twips are turned into pixels with the screen's own ratios, as the table's rows are; at 15
    // twips per pixel, left 180 becomes 12 and width 5070 becomes 338.
    c->setGeometry(r.left / s.twipsPerPixelX, r.top / s.twipsPerPixelY, r.width / s.twipsPerPixelX,
                   r.height / s.twipsPerPixelY);
    return c;
}

} // namespace

GakusyuuForm::GakusyuuForm(platform::App& app) : forms::ToolForm(app, teach::Caption) {
    closeUnloads<GakusyuuForm>();
    QWidget& w = *widget();
    // Controls are found by object name, so every lookup below must come after the table is laid
    // out; if a lookup ran first it would find nothing.
    const std::vector<forms::ControlRow> table = layoutTable();
    forms::layOutControls(w, app.screen(), table);
    Frame1 = forms::control<QFrame>(w, QStringLiteral("Frame1"));
    Label1 = forms::control<QLabel>(w, QStringLiteral("Label1"));
    Label2 = forms::control<QLabel>(w, QStringLiteral("Label2"));
    for (int k = 1; k <= 5; ++k) {
        // Slot 0 of Label7 and txtHenzi stays null: the five controls are indexed 1 to 5.
        Label7[static_cast<size_t>(k)] = forms::control<QLabel>(w, number(k));
        txtHenzi[static_cast<size_t>(k)] = forms::control<QLineEdit>(w, henzi(k));
    }
    Label3 = forms::control<QLabel>(w, QStringLiteral("Label3"));
    Label4 = forms::control<QLabel>(w, QStringLiteral("Label4"));
    Label5 = forms::control<QLabel>(w, QStringLiteral("Label5"));
    txtLink = forms::control<QLineEdit>(w, QStringLiteral("txtLink"));
    Label6 = forms::control<QLabel>(w, QStringLiteral("Label6"));
    cdGakusyuu = forms::control<QPushButton>(w, QStringLiteral("cdGakusyuu"));
    Command1 = forms::control<QPushButton>(w, QStringLiteral("Command1"));
    Command2 = forms::control<QPushButton>(w, QStringLiteral("Command2"));
    cdToziru = forms::control<QPushButton>(w, QStringLiteral("cdToziru"));
    const auto& s = app.screen();
    // The combo boxes are placed after the table, so they lie over anything the table put at the
    // same spot.
    cmbNyuuryoku = comboAt(w, s, QStringLiteral("cmbNyuuryoku"), {180, 480, 5070, 300});
    cmbDousa = comboAt(w, s, QStringLiteral("cmbDousa"), {180, 2760, 2400, 300});
    cmbKoe = comboAt(w, s, QStringLiteral("cmbKoe"), {2760, 2760, 2490, 300});
    // The frame's caption stands on its top edge, as a frame's does.
    auto* frameCaption = new QLabel(teach::FrameCaption, Frame1);
    frameCaption->move(6, 0);
    // The long heading of the replies was drawn in a smaller face than ours: it is made small
    // enough to show whole.
    QFont small = Label2->font();
    // The point size is scaled by the ratio of the label's width to the text's width: text 400
    // pixels wide in a 338-pixel label gives 0.845 of the size. Text that already fits keeps its
    // size.
    const QFontMetrics fits(small);
    if (fits.horizontalAdvance(Label2->text()) > Label2->width())
        small.setPointSizeF(small.pointSizeF() * Label2->width() / fits.horizontalAdvance(Label2->text()));
    Label2->setFont(small);
}

void GakusyuuForm::sizeByScreen() {
    // On the screen the window was drawn for, it keeps its designed 5550 by 4750 twips; elsewhere
    // the size is worked out from 6900 and 5900 by acrossScreen and downScreen.
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{5550, 4750}
                                 : forms::TwipsSize{acrossScreen(6900), downScreen(5900)});
}

} // namespace chatbot
