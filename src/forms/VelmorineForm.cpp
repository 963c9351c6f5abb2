/*
 * Builds the main window's form: its 33 timers, its menus, the window with its frame pictures,
 * tool-bar buttons, desk clock, animation area and balloon, and a sound player. The constructor
 * makes the timers in declaration order, then the window, then the controls; buildControls applies
 * the balloon font last, once both balloon labels exist. Settings and voices are read and written
 * through core helpers. The voice methods play through players held by the KoeForm form. Window
 * geometry is converted between pixels and twips using TipX and Tipy.
 */
#include "forms/VelmorineForm.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/BalloonLabel.h"
#include "forms/KoeForm.h"
#include "forms/VelmorineMenus.h"
#include "forms/VelmorineWindow.h"
#include "forms/Voices.h"
#include "platform/Pictures.h"

namespace forms {
namespace {

// A missing picture gives a null pixmap, so the label is placed at (x, y) with size 0 by 0 and
// takes no space. The label is parented to parent, which in Qt owns and deletes it.
QLabel* picture(QWidget* parent, const QString& file, int x, int y, const QString& folder) {
    auto* l = new QLabel(parent);
    const QPixmap p = platform::loadPicture(folder + file);
    l->setPixmap(p);
    l->setGeometry(x, y, p.isNull() ? 0 : p.width(), p.isNull() ? 0 : p.height());
    return l;
}

// Loads stem0.bmp, stem1.bmp and stem2.bmp onto one spot at x 4 and the given top. Only image 0
// starts visible, and base makes element numbers run from base to base + 2.
ImageArray button(QWidget* parent, const QString& stem, int base, int top, const QString& folder) {
    ImageArray a;
    a.base = base;
    for (int i = 0; i < 3; ++i) {
        a.images[static_cast<size_t>(i)] =
            picture(parent, stem + QString::number(i) + QStringLiteral(".bmp"), 4, top, folder);
        a.images[static_cast<size_t>(i)]->setVisible(i == 0);
    }
    return a;
}

} // namespace

// running decides whether the timer ticks from creation.
platform::Timer& VelmorineForm::makeTimer(const char16_t* name, int interval, bool running) {
    // Handlers are attached by the parts of the program that own each timer.
    return timer(QString::fromUtf16(name), interval, running, {});
}

// Six timers start running at construction: Kmabatakisuru, KaiwanoCount, KaiwaModeOff, Osirase,
// TokeinoHari and SkdlCall. window_ is declared last, so it is made after every timer and is ready
// for the body.
VelmorineForm::VelmorineForm(platform::App& app)
    : WindowForm(app, {2900, 3065}), menus(velmorineMenuTable()),
      Kmabatakisuru(makeTimer(u"Kmabatakisuru", 2000, true)), KaiwanoCount(makeTimer(u"KaiwanoCount", 1000, true)),
      KaiwaModeOff(makeTimer(u"KaiwaModeOff", 2000, true)), KKaiwawosuru(makeTimer(u"KKaiwawosuru", 2000, false)),
      Osirase(makeTimer(u"Osirase", 15000, true)), TokeinoHari(makeTimer(u"TokeinoHari", 200, true)),
      SkdlCall(makeTimer(u"SkdlCall", 450, true)), SkdlZikandesuyo(makeTimer(u"SkdlZikandesuyo", 5000, false)),
      MiruneCallsuru(makeTimer(u"MiruneCallsuru", 1000, false)), Zikandesuyo(makeTimer(u"Zikandesuyo", 4800, false)),
      MiruneTaima(makeTimer(u"MiruneTaima", 1000, false)), Zikandesu(makeTimer(u"Zikandesu", 5200, false)),
      AutoIcon(makeTimer(u"AutoIcon", 200, false)), Mabatakisuru(makeTimer(u"Mabatakisuru", 80, false)),
      Nikottosuru(makeTimer(u"Nikottosuru", 260, false)), Warai(makeTimer(u"Warai", 120, false)),
      Uruurusuru(makeTimer(u"Uruurusuru", 160, false)), Ureiwo(makeTimer(u"Ureiwo", 220, false)),
      Syaberi1(makeTimer(u"Syaberi1", 180, false)), Kamiwokakiageru(makeTimer(u"Kamiwokakiageru", 100, false)),
      Kyattosuru(makeTimer(u"Kyattosuru", 80, false)), Kyattosurua(makeTimer(u"Kyattosurua", 80, false)),
      Coffireru(makeTimer(u"Coffireru", 150, false)), Honwotoru(makeTimer(u"Honwotoru", 120, false)),
      Khonwoyomu(makeTimer(u"Khonwoyomu", 2000, false)), Mekuru(makeTimer(u"Mekuru", 200, false)),
      Honmabataki(makeTimer(u"Honmabataki", 80, false)), Honwotoziru(makeTimer(u"Honwotoziru", 200, false)),
      Modosu(makeTimer(u"Modosu", 120, false)), Honwodasu(makeTimer(u"Honwodasu", 120, false)),
      Honwodasua(makeTimer(u"Honwodasua", 120, false)), Honwomodosu(makeTimer(u"Honwomodosu", 120, false)),
      Honwomodosua(makeTimer(u"Honwomodosua", 120, false)), window_(std::make_unique<VelmorineWindow>()) {
    window_->setWindowTitle(QStringLiteral(" Velmorine"));
    // A window of fixed size: a title, a system menu, minimise and close, and no maximise.
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The close box unloads this form through the app.
    window_->onClose = [this] { this->app().unload<VelmorineForm>(); };
    // The tool bar's tips (the time left on a countdown or a call, today's appointments) are
    // read while working in another window, the chat window most of all: Qt shows a tip only
    // over the active window unless told otherwise.
    window_->setAttribute(Qt::WA_AlwaysShowToolTips);
    const QIcon icon(app.programFolder() + QStringLiteral("icon.png"));
    // A missing or unreadable icon leaves the default icon.
    if (!icon.isNull()) window_->setWindowIcon(icon);
    buildControls();
    // Made after buildControls, last of all.
    MMControl1 = app.sound().createPlayer(QStringLiteral("MMControl1"));
}

VelmorineForm::~VelmorineForm() = default;

QWidget* VelmorineForm::widget() const { return window_.get(); }

void VelmorineForm::buildControls() {
    QWidget* w = window_.get();
    const QString folder = app().programFolder();
    QPalette pal = w->palette();
    // Pale background (255, 248, 240); setAutoFillBackground makes the palette colour actually
    // paint.
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xF0));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    WakuT = picture(w, QStringLiteral("wakut.bmp"), 0, 0, folder);
    WakuL = picture(w, QStringLiteral("wakul.bmp"), 0, 4, folder);
    WakuD = picture(w, QStringLiteral("wakud.bmp"), 0, 175, folder);
    WakuR1 = picture(w, QStringLiteral("wakur.bmp"), 182, 0, folder);
    // The desk clock: its dial, with the hands drawn over it.
    TokeiGazou = new platform::PictureBox(w);
    TokeiGazou->resize(30, 30);
    TokeiGazou->setPicture(platform::loadPicture(folder + QStringLiteral("tokei.bmp")));
    TokeiGazou->move(4, 71);
    // Bar1 uses base 0 and the other buttons base 2. So Bar5[2] on the tooltip line below is
    // Bar5's images[0], its normal image, while Bar1[0] is Bar1's images[0].
    Bar1 = button(w, QStringLiteral("bar1_"), 0, 4, folder);
    Bar = button(w, QStringLiteral("bar_"), 2, 11, folder);
    Bar2 = button(w, QStringLiteral("bar2_"), 2, 41, folder);
    Bar3 = button(w, QStringLiteral("bar3_"), 2, 101, folder);
    Bar5 = button(w, QStringLiteral("bar5_"), 2, 114, folder);
    Bar6 = button(w, QStringLiteral("bar6_"), 2, 144, folder);
    Bar1[0]->setToolTip(QStringLiteral("タスクトレイへ"));
    Bar5[2]->setToolTip(QStringLiteral("ランチャー"));

    AnimeFrame = new platform::FramePicture(w);
    // Animation frames are drawn in this 151 by 171 area at (35, 4).
    AnimeFrame->setGeometry(35, 4, 151, 171);

    // The balloon: the black line, and in front of it, one pixel up and left, its copy in
    // the balloon colour; together they read on any frame.
    const auto balloon = [w] {
        auto* l = new BalloonLabel(w);
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    // Messageft is created after Message, and Qt stacks later siblings on top, so the coloured
    // copy lies over the black line.
    Message = balloon();
    Message->setText(QStringLiteral("みるねちゃんからのメッセージ"));
    Messageft = balloon();
    Mune1 = new QLabel(w);
    Mune1->setText(QStringLiteral("Mune1"));
    Mune1->setGeometry(70, 100, 75, 40);
    // Transparent text on a transparent background: the label is laid out but draws nothing
    // visible.
    Mune1->setStyleSheet(QStringLiteral("color: transparent; background: transparent;"));
    applyBalloonFont();
}

void VelmorineForm::ReadUserData() {
    core::readUserData(app().programFolder(), core::userData(app()), core::dataFiles(app()));
}

void VelmorineForm::ReadKoeData() {
    core::readKoeData(app().programFolder(), core::koeData(app()), core::dataFiles(app()));
}

bool VelmorineForm::WriteKoeData() { return core::saveVoices(app()); }

void VelmorineForm::playVoice(int k) {
    const core::Globals& g = core::globals(app());
    // No sound while TrayFrag is nonzero, while the window is minimized, or unless SoundFrag is
    // exactly 1.
    if (g.TrayFrag != 0) return;
    if (minimized() || g.SoundFrag != 1) return;
    // k picks the player by position; at() throws std::out_of_range for a k outside MMControl2.
    platform::SoundPlayer& player = *app().form<forms::KoeForm>().MMControl2.at(static_cast<size_t>(k));
    platform::playFromStart(player, app().programFolder(), core::koeData(app()).path(k));
}

// Pixels times twips per pixel: x 100 with TipX 15 gives 1500.
int VelmorineForm::Left() const { return window_->x() * TipX; }

int VelmorineForm::Top() const { return window_->y() * Tipy; }

// Integer division truncates: 1507 twips over TipX 15 moves to pixel 100.
void VelmorineForm::Move(int leftTwips, int topTwips) { window_->move(leftTwips / TipX, topTwips / Tipy); }

// Sized by its own twips per pixel, which the start-up reads from the screen and every place
// of hers (Left, Top, Move) counts in.
void VelmorineForm::setSizeTwips(int width, int height) { setOuterSize({width, height}, TipX, Tipy); }

bool VelmorineForm::minimized() const { return window_->isMinimized(); }

QFont VelmorineForm::balloonDesignFont() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setBold(true);
    font.setPointSizeF(11.25);
    return font;
}

void VelmorineForm::applyBalloonFont() {
    const core::UserData& u = core::userData(app());
    // Whatever the settings cannot give (an empty name, a size of 0, a colour that is no
    // number) stays as designed; the designed colour is yellow.
    const QFont design = balloonDesignFont();
    // An empty name keeps the whole design font; any other name starts from a plain QFont of that
    // name.
    QFont font = u.FName.isEmpty() ? design : QFont(u.FName);
    // "True" and "False" match in any letter case; a number counts as true when nonzero, so "-1"
    // gives true. Anything else keeps the design value, so an empty FStyleBold stays bold.
    const auto truth = [](const QString& s, bool designed) {
        if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
        bool ok = false;
        const double n = s.toDouble(&ok);
        return ok ? n != 0 : designed;
    };
    font.setBold(truth(u.FStyleBold, design.bold()));
    font.setItalic(truth(u.FStyleItalic, design.italic()));
    double size = u.FSize > 0 ? u.FSize : design.pointSizeF();
    // On a screen whose twips per pixel is not 15, a set size goes through rescaled with 1 added.
    if (TipX != 15 && u.FSize > 0) size = rescaled(u.FSize + 1, TipX);
    font.setPointSizeF(size);
    Message->setFont(font);
    Messageft->setFont(font);

    setBalloonColour(balloonColour());
    Message->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
}

quint32 VelmorineForm::balloonColour() const {
    bool ok = false;
    const qint64 n = core::userData(app()).FColor.toLongLong(&ok);
    // A value that is not a number or lies outside 0 to 0xFFFFFF falls back to 65535, which
    // setBalloonColour splits into red 255, green 255 and blue 0.
    return ok && n >= 0 && n <= 0xFFFFFF ? static_cast<quint32>(n) : 65535u;
}

void VelmorineForm::setBalloonColour(quint32 colour) {
    // The low byte is red, the middle byte green and the high byte blue: 0x0080FF gives red 255,
    // green 128, blue 0, named "#ff8000".
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    Messageft->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.name()));
}

const char* voiceName(Voice voice) {
    // Entry k is the name of the voice method that calls playVoice(k): KoeOhayou at 1 through
    // KoeGaan at 24, with entry 0 left empty.
    static constexpr const char* Names[] = {"",           "KoeOhayou",  "KoeKonnichiwa", "KoeKonbanwa",  "KoeOkaeri",
                                            "KoeOyasumi", "KoeOtukare", "KoeSirimasen",  "KoeSayounara", "KoeOmatase",
                                            "KoeHai",     "KoeUn",      "KoeWakattawa",  "KoeArigatou",  "KoeIyan",
                                            "KoeDame",    "KoeKya",     "KoeMou",        "KoeZikandesu", "KoeWasurenai",
                                            "KoeNee",     "KoeAha",     "KoeKusukusu",   "KoeAhaha",     "KoeGaan"};
    return Names[static_cast<size_t>(voice)];
}

void playVoice(platform::App& app, Voice voice) {
    // The enum's value is passed on as k, so it selects the same player number as the matching Koe
    // method.
    if (voice != Voice::None) app.form<VelmorineForm>().playVoice(static_cast<int>(voice));
}

} // namespace forms
