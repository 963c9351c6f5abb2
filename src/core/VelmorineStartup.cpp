// The main window's load handler: the program's start-up, step by step in its order. A step
// that fails is passed over and the next one runs; the report says which data loaded.
#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatMonitorForm.h"
#include "core/Globals.h"
#include "core/Greeting.h"
#include "core/RankTitle.h"
#include "core/Settings.h"
#include "core/SpeechLog.h"
#include "core/StartupReport.h"
#include "core/Tray.h"
#include "core/VelmorineForm.h"
#include "dialogue/main/PopupCaptions.h"
#include "dialogue/talk/TalkForm.h"
#include "dialogue/talk2/Talk2Form.h"
#include "launcher/LauncherData.h"
#include "launcher/LauncherForm.h"
#include "media/KoeForm.h"
#include "media/MediaLists.h"
#include "schedule/WeekSchedule.h"
#include "timekeeping/WeekdayTopic.h"

#include <QFont>

namespace core {
namespace {

QString info(const QString& text) { return QStringLiteral("■information:") + text; }

// A report line that tells the truth about its step.
QString loaded(bool ok, const QString& what) {
    return info(what + (ok ? QStringLiteral("を正常にロードしました・・・") : QStringLiteral("を読み込めませんでした・・・")));
}

// A saved position that lies off every screen (a screen that is gone, a broken file) brings
// the window back to the top left corner of the first screen.
QPoint onScreen(const QPoint& pos, const QSize& size, const platform::ScreenMetrics& screen) {
    const QRect window(pos, size);
    for (const QRect& s : screen.screens)
        if (s.intersects(window.adjusted(0, 0, -size.width() / 2, -size.height() / 2))) return pos;
    return screen.screens.empty() ? QPoint(0, 0) : screen.screens.front().topLeft();
}

} // namespace

void VelmorineForm::onLoad() {
    const StartupData data = readStartupData();
    writeReportHead(data);
    setStartValues();
    // The hour is read once: the greeting at the end speaks for the hour the start began in.
    const int hour = app().now().time().hour();
    loadStartupFrames();
    layOut();
    openPlayersAndSave();
    Greet(app(), hour);
    Messageft->setText(Message->text());
    LogMascotLine(app());
    armTheRest();
}

VelmorineForm::StartupData VelmorineForm::readStartupData() {
    platform::App& a = app();
    StartupData d;
    d.user = readUserData(a.programFolder(), userData(a));
    d.pictures = media::ReadGazouData(a);
    d.music = media::ReadMusicData(a);
    d.voices = readKoeData(a.programFolder(), koeData(a));
    chatbot::LoadChatWindow(a);
    chatbot::RestoreChatWindow(a);
    return d;
}

// The report's head, written while the chat-bot's data is read; each line tells the truth
// about the step before it.
void VelmorineForm::writeReportHead(const StartupData& d) {
    platform::App& a = app();
    const UserData& u = userData(a);
    const chatbot::ChatBotState& bot = chatbot::chatBotState(a);
    AddLogLine(a, reportRule());
    AddLogLine(a, reportHeader(a.now()));
    AddLogLine(a, reportRule());
    chatbot::LoadStudyWords(a, QStringLiteral("DicTemp.vlm"));
    chatbot::CollectStudyWords(a);
    AddLogLine(a, info(QStringLiteral("チャットモニター（青い画面）右クリックで会話入力支援メニューがオープンします☆")));
    AddLogLine(a, info(QStringLiteral("パラメーターを初期化中です・・・")));
    AddLogLine(a, loaded(d.user, QStringLiteral("ユーザーデータ")));
    chatbot::LoadAndSearchDic(a, QString());
    AddLogLine(a, loaded(bot.dictionaryLoaded, QStringLiteral("べるもりね・みるねちゃんの辞書ライブラリ")));
    AddLogLine(a, info(QStringLiteral("教育済み会話データ数　")) + QString::number(bot.DicCount));
    chatbot::LoadNotebook(a);
    AddLogLine(a, loaded(bot.studyWordsLoaded, QStringLiteral("インターネットから自動収集した予習用会話データ")));
    AddLogLine(a, info(QStringLiteral("予習用会話データ数　")) + QString::number(bot.StudyWordsLast + 1));
    AddLogLine(a, info(QStringLiteral("現在までの起動回数　")) + QString::number(u.KidouCount));
    AddLogLine(a, info(QStringLiteral("みるねちゃんの総経験値　")) + QString::number(u.TotalExperience));
    AddLogLine(a, info(QStringLiteral("べるもりね・みるねちゃん登録ユーザー名　")) + u.UserName.toString() + u.UserAfterName);
    AddLogLine(a, info(QStringLiteral("あなたのステイタス　")) + RankTitle(u.KidouCount));
    if (!u.WeekPlanAnswer.toString().isEmpty())
        AddLogLine(a, info(QStringLiteral("今週の目標　")) + u.WeekPlanAnswer.toString() + QStringLiteral("週にする"));
    AddLogLine(a, loaded(d.pictures, QStringLiteral("画像データ")));
    AddLogLine(a, loaded(d.music && d.voices, QStringLiteral("音楽の演奏データと音声ファイル")));
}

// The day's captions, the tray icon, and the values every start begins with.
void VelmorineForm::setStartValues() {
    platform::App& a = app();
    Globals& g = globals(a);
    g.PopupCaptionMode = 0;
    dialogue::VaryPopupCaptions(a, g.PopupCaptionMode);
    g.YaaCaption = menu(QStringLiteral("mYaa")).caption;
    g.AnosaaCaption = menu(QStringLiteral("mAnosaa")).caption;
    g.MiruneCaption = menu(QStringLiteral("mMirune")).caption;
    AddTrayIcon(a);
    a.form<dialogue::TalkForm>().Zzz = 1;
    LastSecondHand = 999;
    g.SoundFrag = 1;
    userData(a).MirunenoKigen = 1000;
    MirunenoKigenMainasu = 250;
    MirunenoKigenMin = -1000;
    Bar6234Frag = 1;
    Yobidasukaisuu = 2;
    Yobidasukaisuua = Value(qint64(2));
}

void VelmorineForm::loadStartupFrames() {
    platform::App& a = app();
    mascot::LoadWarauPictures(a);
    mascot::LoadUruuruPictures(a);
    mascot::LoadNikoPictures(a);
    mascot::LoadMabatakiPictures(a);
    a.random().seed(static_cast<std::uint32_t>(a.now().toMSecsSinceEpoch()));
}

// Size and place by the screen's twips per pixel, the balloon, the menus and the private
// state of the handlers.
void VelmorineForm::layOut() {
    platform::App& a = app();
    const UserData& u = userData(a);
    AddLogLine(a, info(QStringLiteral("メイン画面の位置と大きさを設定します・・・")));
    TipX = static_cast<qint16>(a.screen().twipsPerPixelX);
    Tipy = static_cast<qint16>(a.screen().twipsPerPixelY);
    MirunenoTyousi = static_cast<qint16>(a.random().index(6));
    if (TipX == 15) {
        setSizeTwips(2900, 3065);
    } else {
        setSizeTwips(static_cast<int>(TipX / 15.0 * 2950) - 50, (FramePixelsY + 181) * Tipy);
        Mune1->setGeometry(70, 100, 75, 40);
    }
    Move(u.GamenLeft, u.GamenHeight);
    widget()->move(onScreen(widget()->pos(), widget()->frameGeometry().size(), a.screen()));
    AnimeFrame->move(35, 4);
    AddLogLine(a, info(QStringLiteral("画面の位置と大きさを設定しました・・・")));
    applyBalloonFont();
    AddLogLine(a, info(QStringLiteral("フォントサイズ、フォントカラーを設定しました・・・")));
    Message->setGeometry(AnimeFrame->x() + 8, AnimeFrame->y() + 63, 140, 105);
    Messageft->setGeometry(Message->x() - 1, Message->y() - 1, 140, 105);
    menu(QStringLiteral("mTunenitemae")).checked = u.TunenitemaeFrag == 1;
    menu(QStringLiteral("mTunenitemaeKaizyo")).checked = u.TunenitemaeFrag != 1;
    MekuruIndex = 20;
    HonmabatakiIndex = 25;
    ModosuIndex = 13;
    HonwomodosuIndex = 5;
    HonwomodosuaIndex = 12;
    FollowUpTopic = 10;
    ReplyIndexes.fill(10);
    KaiwaCount = 5;
    KaiwaOffCount = 10;
    Mune1->setText(QString());
    for (auto& m : menus.menus()) m->visible = false;
    AddLogLine(a, info(QStringLiteral("メイン画面の位置と大きさを設定完了しました・・・")));
    AddLogLine(a, info(QStringLiteral("アニメーションを設定しました・・・")));
}

// The rest pose, the sound players, the settings saved, the reminders armed, the report closed.
void VelmorineForm::openPlayersAndSave() {
    platform::App& a = app();
    const UserData& u = userData(a);
    mascot::showFrame(a, mascot::Frames::mabataki, 0);
    MMControl1->setFileName(a.programFolder() + QStringLiteral("2216S010.WAV"));
    MMControl1->command(QStringLiteral("Open"));
    auto& koe = a.form<media::KoeForm>();
    for (size_t k = 1; k <= 24; ++k) koe.MMControl2[k]->command(QStringLiteral("open"));
    writeUserData(a.programFolder(), u);
    AddLogLine(a, info(QStringLiteral("パラメーターを更新しました・・・")));
    if (u.MirunenoKigen >= 80) {
        if (u.MemoOpenAtStart == Value(qint64(1))) a.form<dialogue::TalkForm>().MemoOsirase.setEnabled(true);
        if (u.SkdlAskAtStart == 1) a.form<dialogue::Talk2Form>().SkdlKakuninSuruka.setEnabled(true);
    }
    AddLogLine(a, info(QStringLiteral("べるもりね・みるねちゃんは正常に起動しました・・・☆")));
    AddLogLine(a, reportRule());
    auto& chat = a.form<chatbot::ChatMonitorForm>();
    chat.AddItem(QString());
    chat.setTopIndex(chat.ListCount() - 1);
}

// After the greeting: always-on-top, the launcher, the time signal, the start-up theme, the
// week's schedule and topic, and the web collection on its days.
void VelmorineForm::armTheRest() {
    platform::App& a = app();
    Globals& g = globals(a);
    const UserData& u = userData(a);
    SetTopMost(a, widget(), u.TunenitemaeFrag);
    launcher::ReadLauncherData(a);
    TunenitemaeHyouziFrag = 1;
    menu(QStringLiteral("mNarasu")).checked = u.ChimeFrag == 1;
    menu(QStringLiteral("mNarasanaia")).checked = u.ChimeFrag != 1;
    if (u.ChimeFrag != 1) Osirase.setEnabled(false);
    media::CheckKidouMusic(a);
    schedule::ReadWeekSkdl(a);
    timekeeping::StartYoubiWadai(a);
    a.form<launcher::LauncherForm>().StartKidou.setEnabled(true);
    g.TodayYoubi = static_cast<qint16>(a.now().date().dayOfWeek() % 7 + 1);
    if (g.TodayYoubi == 1 || g.TodayYoubi == 4 || u.KidouCount == 0) chatbot::ShowHttpWindow(a);
}

void VelmorineForm::applyBalloonFont() {
    const UserData& u = userData(app());
    // The designed balloon: bold, 11.25 points, yellow. Whatever the settings cannot give
    // (an empty name, a size of 0, a colour that is no number) stays as designed.
    QFont font(u.FName.isEmpty() ? QStringLiteral("IPAPGothic") : u.FName);
    const auto truth = [](const QString& s, bool designed) {
        if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
        bool ok = false;
        const double n = s.toDouble(&ok);
        return ok ? n != 0 : designed;
    };
    font.setBold(truth(u.FStyleBold, true));
    font.setItalic(truth(u.FStyleItalic, false));
    double size = u.FSize > 0 ? u.FSize : 11.25;
    if (TipX != 15 && u.FSize > 0) size = static_cast<int>(TipX / 15.0 * (u.FSize + 1));
    font.setPointSizeF(size);
    Message->setFont(font);
    Messageft->setFont(font);

    setBalloonColour(balloonColour());
    Message->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
}

quint32 VelmorineForm::balloonColour() const {
    bool ok = false;
    const qint64 n = userData(app()).FColor.toLongLong(&ok);
    return ok && n >= 0 && n <= 0xFFFFFF ? static_cast<quint32>(n) : 65535u;
}

void VelmorineForm::setBalloonColour(quint32 colour) {
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    Messageft->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.name()));
}

} // namespace core
