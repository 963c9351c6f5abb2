// The main window's load handler: the program's start-up, step by step in its order. A step
// that fails is passed over and the next one runs; the report says which data loaded.
#include "program/Startup.h"

#include "chatbot/ChatBotServices.h"
#include "forms/ChatMonitorForm.h"
#include "core/DataFiles.h"
#include "core/FileLimits.h"
#include "core/Globals.h"
#include "core/KoeData.h"
#include "core/SaveLeftovers.h"
#include "core/Settings.h"
#include "core/ShownText.h"
#include "dialogue/SaveNotices.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "dialogue/main/Greeting.h"
#include "dialogue/main/PopupCaptions.h"
#include "forms/KoeForm.h"
#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "launcher/LauncherData.h"
#include "launcher/LauncherForm.h"
#include "mascot/FramePictures.h"
#include "mascot/Tray.h"
#include "platform/DataFile.h"
#include "platform/Timer.h"
#include "media/MediaLists.h"
#include "program/ExitNote.h"
#include "program/RankTitle.h"
#include "program/StartupReport.h"
#include "schedule/SkdlAlarm.h"
#include "schedule/WeekSchedule.h"
#include "timekeeping/WeekdayTopic.h"

#include <QFont>

namespace program {
namespace {

QString info(const QString& text) { return QStringLiteral("■information:") + text; }

// A report line that tells the truth about its step.
QString loaded(bool ok, const QString& what) {
    return info(what +
                (ok ? QStringLiteral("を正常にロードしました・・・") : QStringLiteral("を読み込めませんでした・・・")));
}

// A saved position that lies off every screen (a screen that is gone, a broken file) brings
// the window back to the top left corner of the first screen.
QPoint onScreen(const QPoint& pos, const QSize& size, const platform::ScreenMetrics& screen) {
    const QRect window(pos, size);
    for (const QRect& s : screen.screens)
        if (s.intersects(window.adjusted(0, 0, -size.width() / 2, -size.height() / 2))) return pos;
    return screen.screens.empty() ? QPoint(0, 0) : screen.screens.front().topLeft();
}

bool anyVoice(const core::KoeData& koe) {
    for (int k = 1; k <= core::KoeData::VoiceCount; ++k)
        if (!koe.path(k).isEmpty()) return true;
    return false;
}

// What the start leaves to a moment after her own window shows, as its last step: done before,
// it would hold her window back. The chat window left open comes back (its start-up report is
// in it by then), the dictionary the start only counted is read on a worker (reading a large one
// beside the start cost her window more than the read itself), and on a Sunday, a Wednesday or
// the first start the collection window comes up. The timer is off once it has fired.
struct AfterHerWindow {
    explicit AfterHerWindow(platform::App& app)
        : timer(app.timers(), 1, false, QStringLiteral("AfterHerWindow")) {
        timer.onTick([this, &app] {
            timer.setEnabled(false);
            if (restoreChat) chatbot::RestoreChatWindow(app);
            chatbot::ReadDicAfterStart(app);
            if (collectionDay) chatbot::showHttpWindow(app);
        });
    }
    platform::Timer timer;
    bool restoreChat = false; // as "chat.vlm" said at the start
    bool collectionDay = false;
};

// The start-up's steps, in their order, on the main window being loaded.
struct Startup {
    forms::VelmorineForm& v;
    struct Data {
        bool user = false, pictures = false, music = false, voices = false;
    };
    void run();
    Data readStartupData();
    void writeReportHead(const Data& d);
    void setStartValues();
    void loadStartupFrames();
    void layOut();
    void openPlayersAndSave();
    void armTheRest();
};

} // namespace

void startUp(forms::VelmorineForm& v) { Startup{v}.run(); }

void Startup::run() {
    const Data data = readStartupData();
    writeReportHead(data);
    setStartValues();
    // The hour is read once: the greeting at the end speaks for the hour the start began in.
    const int hour = v.app().now().time().hour();
    loadStartupFrames();
    layOut();
    openPlayersAndSave();
    dialogue::greet(v.app(), hour);
    stage::say(v.app(), {.balloon = stage::Balloon::Shadow}, stage::Logged::her());
    armTheRest();
    // From now on a save that fails is hers to tell; one that failed during the start-up was
    // told by the report.
    core::saveNotices(v.app()).tell = [&a = v.app()](core::SavedData what) { dialogue::tellSaveFailed(a, what); };
    core::tellFindings(core::dataFiles(v.app()),
                       [&a = v.app()](const core::DataFiles::File& f) { dialogue::tellFileFinding(a, f); });
}

Startup::Data Startup::readStartupData() {
    platform::App& a = v.app();
    Data d;
    // The splash holds the single-instance lock by now: no other copy is in the middle of a
    // save, so a temporary copy still lying here was left by a copy that was killed.
    // What the tidy-up set aside is named as every file the data files' rule keeps a copy of.
    for (const core::LeftoverTidy::SetAside& s : core::tidySaveLeftovers(a.programFolder()).setAside)
        core::dataFileSetAside(core::dataFiles(a), s.path, s.finding, s.copy);
    d.user = core::readUserData(a.programFolder(), core::userData(a), core::dataFiles(a));
    d.pictures = media::ReadGazouData(a);
    d.music = media::ReadMusicData(a);
    d.voices = core::readKoeData(a.programFolder(), core::koeData(a), core::dataFiles(a));
    // A registered voice greets before her window shows: the sound device opens beside it.
    if (anyVoice(core::koeData(a)) || !media::mediaLists(a).MusicFile[1].isEmpty()) a.sound().prepare();
    chatbot::LoadChatWindow(a);
    a.state<AfterHerWindow>().restoreChat = core::globals(a).ChatWindowOpen == 1;
    return d;
}

// The report's head, written while the chat-bot's data is read; each line tells the truth
// about the step before it.
void Startup::writeReportHead(const Data& d) {
    platform::App& a = v.app();
    const core::UserData& u = core::userData(a);
    const chatbot::ChatBotState& bot = chatbot::chatBotState(a);
    stage::AddLogLine(a, reportRule());
    stage::AddLogLine(a, reportHeader(a.now()));
    stage::AddLogLine(a, reportRule());
    chatbot::LoadStudyWords(a, QStringLiteral("DicTemp.vlm"));
    chatbot::CollectStudyWords(a);
    stage::AddLogLine(
        a, info(QStringLiteral("チャットモニター（青い画面）右クリックで会話入力支援メニューがオープンします☆")));
    stage::AddLogLine(a, info(QStringLiteral("パラメーターを初期化中です・・・")));
    // A FIFO, device or folder in a data file's place is read as no file and never replaced,
    // whether or not the start reads that file. Every data file found unreadable or damaged so
    // far, and until her start is over, is named here.
    core::DataFiles& files = core::dataFiles(a);
    for (const QString& name : core::dataFileNames())
        if (platform::notAFile(a.programFolder() + name))
            core::judgeRead(files, a.programFolder() + name, platform::ReadStatus::NotAFile);
    core::tellFindings(files, [&a](const core::DataFiles::File& f) { stage::AddLogLine(a, dialogue::fileFindingReport(f)); });
    for (const QString& line : takeExitFailures(a))
        stage::AddLogLine(a, line);
    stage::AddLogLine(a, loaded(d.user, QStringLiteral("ユーザーデータ")));
    chatbot::CountDicAtStart(a);
    stage::AddLogLine(a, loaded(bot.dictionaryLoaded, QStringLiteral("べるもりね・みるねちゃんの辞書ライブラリ")));
    stage::AddLogLine(a, info(QStringLiteral("教育済み会話データ数　")) + QString::number(bot.DicCount));
    // A long study list has the collection read the notebook already: once is enough.
    if (!bot.notebookRead) chatbot::LoadNotebook(a);
    stage::AddLogLine(
        a, loaded(bot.studyWordsLoaded, QStringLiteral("インターネットから自動収集した予習用会話データ")));
    stage::AddLogLine(a, info(QStringLiteral("予習用会話データ数　")) + QString::number(chatbot::studyWordCount(bot)));
    stage::AddLogLine(a, info(QStringLiteral("現在までの起動回数　")) + QString::number(u.KidouCount));
    stage::AddLogLine(a, info(QStringLiteral("みるねちゃんの総経験値　")) + QString::number(u.TotalExperience));
    stage::AddLogLine(a, info(QStringLiteral("べるもりね・みるねちゃん登録ユーザー名　")) +
                                stage::nameWithHonorific(a));
    stage::AddLogLine(a, info(QStringLiteral("あなたのステイタス　")) + RankTitle(u.KidouCount));
    if (!u.WeekPlanAnswer.toString().isEmpty())
        stage::AddLogLine(a, info(QStringLiteral("今週の目標　")) + core::shownText(u.WeekPlanAnswer.toString()) +
                                    QStringLiteral("週にする"));
    stage::AddLogLine(a, loaded(d.pictures, QStringLiteral("画像データ")));
    stage::AddLogLine(a, loaded(d.music && d.voices, QStringLiteral("音楽の演奏データと音声ファイル")));
}

// The day's captions, the tray icon, and the values every start begins with.
void Startup::setStartValues() {
    platform::App& a = v.app();
    core::Globals& g = core::globals(a);
    g.PopupCaptionMode = 0;
    dialogue::VaryPopupCaptions(a, g.PopupCaptionMode);
    g.YaaCaption = v.menu(QStringLiteral("mYaa")).caption;
    g.AnosaaCaption = v.menu(QStringLiteral("mAnosaa")).caption;
    g.MiruneCaption = v.menu(QStringLiteral("mMirune")).caption;
    mascot::AddTrayIcon(a);
    a.form<forms::TalkForm>().Zzz = 1;
    v.SecondHandX = 999;
    g.SoundFrag = 1;
    core::userData(a).MirunenoKigen = 1000;
    v.MirunenoKigenMainasu = 250;
    v.MirunenoKigenMin = -1000;
    v.Bar6234Frag = 1;
    v.Yobidasukaisuu = 2;
    v.Yobidasukaisuua = core::Value(qint64(2));
}

void Startup::loadStartupFrames() {
    platform::App& a = v.app();
    mascot::LoadWarauPictures(a);
    mascot::LoadUruuruPictures(a);
    mascot::LoadNikoPictures(a);
    mascot::LoadMabatakiPictures(a);
    a.random().seed(static_cast<std::uint32_t>(a.now().toMSecsSinceEpoch()));
}

// Size and place by the screen's twips per pixel, the balloon, the menus and the private
// state of the handlers.
void Startup::layOut() {
    platform::App& a = v.app();
    const core::UserData& u = core::userData(a);
    stage::AddLogLine(a, info(QStringLiteral("メイン画面の位置と大きさを設定します・・・")));
    v.TipX = static_cast<qint16>(a.screen().twipsPerPixelX);
    v.Tipy = static_cast<qint16>(a.screen().twipsPerPixelY);
    v.MirunenoTyousi = static_cast<qint16>(a.random().index(6));
    if (v.TipX == 15) {
        v.setSizeTwips(2900, 3065);
    } else {
        v.setSizeTwips(forms::rescaled(2950, v.TipX) - 50, (forms::VelmorineForm::FramePixelsY + 181) * v.Tipy);
        v.Mune1->setGeometry(70, 100, 75, 40);
    }
    v.Move(u.GamenLeft, u.GamenHeight);
    v.widget()->move(onScreen(v.widget()->pos(), v.widget()->frameGeometry().size(), a.screen()));
    v.AnimeFrame->move(35, 4);
    stage::AddLogLine(a, info(QStringLiteral("画面の位置と大きさを設定しました・・・")));
    v.applyBalloonFont();
    stage::AddLogLine(a, info(QStringLiteral("フォントサイズ、フォントカラーを設定しました・・・")));
    v.Message->setGeometry(v.AnimeFrame->x() + 8, v.AnimeFrame->y() + 63, 140, 105);
    v.Messageft->setGeometry(v.Message->x() - 1, v.Message->y() - 1, 140, 105);
    v.menu(QStringLiteral("mTunenitemae")).checked = u.TunenitemaeFrag == 1;
    v.menu(QStringLiteral("mTunenitemaeKaizyo")).checked = u.TunenitemaeFrag != 1;
    v.pageTurnFrame = 20;
    v.readingBlinkFrame = 25;
    v.putDownFrame = 13;
    v.takeBackFrame = 5;
    v.takeBackEndFrame = 12;
    v.FollowUpTopic = 10;
    v.replyIndexes.fill(10);
    stage::setCounters(a, {5, 10});
    v.Mune1->setText(QString());
    for (auto& m : v.menus.menus())
        m->visible = false;
    stage::AddLogLine(a, info(QStringLiteral("メイン画面の位置と大きさを設定完了しました・・・")));
    stage::AddLogLine(a, info(QStringLiteral("アニメーションを設定しました・・・")));
}

// The rest pose, the sound players, the settings saved, the reminders armed, the report closed.
void Startup::openPlayersAndSave() {
    platform::App& a = v.app();
    const core::UserData& u = core::userData(a);
    mascot::showFrame(a, core::Frames::mabataki, 0);
    v.MMControl1->setFileName(a.programFolder() + QStringLiteral("2216S010.WAV"));
    v.MMControl1->command(QStringLiteral("Open"));
    auto& koe = a.form<forms::KoeForm>();
    for (size_t k = 1; k <= 24; ++k)
        koe.MMControl2[k]->command(QStringLiteral("open"));
    // A failure here is told by the report alone: the greeting is about to fill the balloon. A
    // save the rule refused was no failure, nor did it update anything: the file was named.
    switch (core::saveOutcome(core::dataFiles(a), [&a] { return core::saveSettings(a); })) {
    case core::SaveOutcome::Saved:
        stage::AddLogLine(a, info(QStringLiteral("パラメーターを更新しました・・・")));
        break;
    case core::SaveOutcome::Failed:
        stage::AddLogLine(a, info(QStringLiteral("パラメーターを保存できませんでした・・・")));
        break;
    case core::SaveOutcome::Refused:
        break;
    }
    if (u.MirunenoKigen >= 80) {
        if (u.MemoOpenAtStart == core::Value(qint64(1))) a.form<forms::TalkForm>().MemoOsirase.setEnabled(true);
        if (u.SkdlAskAtStart == 1) a.form<forms::Talk2Form>().SkdlKakuninSuruka.setEnabled(true);
    }
    stage::AddLogLine(a, info(QStringLiteral("べるもりね・みるねちゃんは正常に起動しました・・・☆")));
    stage::AddLogLine(a, reportRule());
    stage::AddBlankLines(a, 1);
    auto& chat = a.form<forms::ChatMonitorForm>();
    chat.setTopIndex(chat.ListCount() - 1);
}

// After the greeting: always-on-top, the launcher, the time signal, the start-up theme, the
// week's schedule and topic, and the web collection on its days.
void Startup::armTheRest() {
    platform::App& a = v.app();
    core::Globals& g = core::globals(a);
    const core::UserData& u = core::userData(a);
    mascot::SetTopMost(a, v.widget(), u.TunenitemaeFrag);
    launcher::ReadLauncherData(a);
    v.TunenitemaeHyouziFrag = 1;
    v.menu(QStringLiteral("mNarasu")).checked = u.ChimeFrag == 1;
    v.menu(QStringLiteral("mNarasanaia")).checked = u.ChimeFrag != 1;
    if (u.ChimeFrag != 1) v.Osirase.setEnabled(false);
    media::CheckKidouMusic(a);
    schedule::ReadWeekSkdl(a);
    schedule::startSkdlWatch(a);
    timekeeping::StartYoubiWadai(a);
    a.form<launcher::LauncherForm>().StartKidou.setEnabled(true);
    mascot::startFrameWarmUp(a);
    g.TodayYoubi = static_cast<qint16>(schedule::clockWeekday(a));
    auto& after = a.state<AfterHerWindow>();
    after.collectionDay = g.TodayYoubi == 1 || g.TodayYoubi == 4 || u.KidouCount == 0;
    after.timer.setEnabled(true);
}

} // namespace program
