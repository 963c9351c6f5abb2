/*
 * Builds on disk the program folder of a user of a year, filling the program's own structures
 * (settings, dictionary entries, week tables, launcher entries, voice table) and writing them
 * through the program's formatters, beside generated pictures, WAV tones and text. writeFullFolder
 * is the single entry point: it makes the folder path absolute with a trailing slash, writes the
 * settings, then calls each writer with that prefix. Any failed write ends the process through
 * qFatal. The size constants set how much each file holds, and two of them are handed back in the
 * FullFolder result.
 */
#include "FullFolder.h"

#include "chatbot/Dictionary.h"
#include "core/DailyLogName.h"
#include "core/KoeData.h"
#include "core/RecordWriter.h"
#include "core/UserData.h"
#include "launcher/LauncherData.h"
#include "schedule/MemoPages.h"
#include "schedule/WeekSchedule.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace bench {
namespace {

// DictionaryRecords and MemoPageBytes are also copied into the returned FullFolder.
constexpr int DictionaryRecords = 50000;
// The taught records are the dictionary's last 2,000, indices 48000 to 49999.
constexpr int TaughtRecords = 2000;
constexpr int StudyWords = 1100;
// 1 << 20 is 1,048,576 bytes, a lower bound only, since pageText overshoots.
constexpr int NotebookBytes = 1 << 20;
constexpr int MemoPageBytes = 100 * 1024;
constexpr int DayLogLines = 5000;

// Opened with Truncate, so writing over an existing folder replaces each file. A failed open or a
// short write stops the process.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
// Text is written as UTF-8.
void write(const QString& path, const QString& text) { write(path, text.toUtf8()); }

// The dictionary's records: topic words with a reply and a face, the last ones the user's own
// lessons, which are kept in "DicUser.vld" as well.
chatbot::DicEntry dictionaryEntry(int i) {
    chatbot::DicEntry e;
    e.input = QStringLiteral("話題%1").arg(i);
    e.output[0] = QStringLiteral("それは%1のことですね").arg(i);
    // Every third record gets a second reply that quotes its own input. For example, i = 3 quotes
    // 話題3.
    if (i % 3 == 0) e.output[1] = QStringLiteral("%1なら知っていますよ（＾＾").arg(e.input);
    // Every seventh record lists another topic: i = 7 gives (7 × 13) % 50000 = 91, so 話題91.
    if (i % 7 == 0) e.list[0] = QStringLiteral("話題%1").arg((i * 13) % DictionaryRecords);
    e.anime = QStringLiteral("actNiko1");
    static const QStringList voices = {QStringLiteral("voiceKonnichiwa"), QStringLiteral("voiceOkaeri"),
                                       QStringLiteral("voiceOtukare"), QStringLiteral("voiceSirimasen")};
    // Only even records get a voice, cycling the four: i = 0 takes the first, i = 2 the second,
    // and i = 8 the first again.
    if (i % 2 == 0) e.voice = voices[(i / 2) % voices.size()];
    return e;
}

void writeDictionaries(const QString& folder) {
    QString all, taught;
    for (int i = 0; i < DictionaryRecords; ++i) {
        // Each record is formatted once and appended to both strings, so DicUser.vld matches the
        // tail of Dic.vlm byte for byte.
        const QString record = chatbot::Dictionary::format(dictionaryEntry(i));
        all += record;
        if (i >= DictionaryRecords - TaughtRecords) taught += record;
    }
    write(folder + QStringLiteral("Dic.vlm"), all);
    write(folder + QStringLiteral("DicUser.vld"), taught);
}

// A run of page text, as the collection leaves in the notebook and the user types in a memo.
QString pageText(int seed, int bytes, const QString& lineEnd) {
    static const QStringList phrases = {
        QStringLiteral("今日は朝から晴れていて、駅前の公園では桜が咲き始めていました。"),
        QStringLiteral("会議資料の見直しを午後三時までに済ませること。"),
        QStringLiteral("プログラミング言語の勉強会は毎週水曜日の夜です。"),
        QStringLiteral("買い物：牛乳、卵、食パン、トマト、コーヒー豆。"),
        QStringLiteral("Project notes: check the backup of the photo folder."),
    };
    QString out;
    int n = seed;
    // The UTF-8 size is checked only after each batch of 40 phrases, so the text can run up to one
    // batch past `bytes`.
    while (out.toUtf8().size() < bytes) {
        for (int k = 0; k < 40; ++k, ++n) {
            // The phrase index starts at seed, so different seeds start on different phrases. A
            // line end follows when n % 3 == 2, and an empty lineEnd leaves one long line.
            out += phrases[n % phrases.size()];
            if (n % 3 == 2) out += lineEnd;
        }
    }
    return out;
}

void writeStudy(const QString& folder) {
    QString words;
    for (int i = 0; i < StudyWords; ++i)
        words += QStringLiteral("予習単語%1\r\n").arg(i);
    write(folder + QStringLiteral("DicTemp.vlm"), words);
    // The notebook is the last page's text joined into one line.
    write(folder + QStringLiteral("temporary.vlm"), pageText(0, NotebookBytes, QString()) + QStringLiteral("\r\n"));
}

// The hour of slot k: every slot of every day three hours or more from `now`, whichever day the
// measurement runs into.
QString slotHour(const QDateTime& now, int k) { return QString::number((now.time().hour() + 3 + k) % 24); }

void writeWeek(const QString& folder, const QDateTime& now) {
    schedule::WeekTables week;
    for (int day = 0; day < 7; ++day) {
        for (int k = 1; k <= schedule::SlotCount; ++k) {
            // The text tables are indexed from k + 1, while hour and minute use k.
            week.SkdlText[day][k + 1] =
                core::Value(QStringLiteral("%1曜の予定その%2：打ち合わせと資料の確認").arg(day).arg(k));
            // With now at 10:xx, slot 1 gets hour 14 and slot 2 gets 15, wrapping after 23 to 0.
            week.SkdlHour[day][k] = core::Value(slotHour(now, k));
            // Minutes step by five: slot 1 gets 5, and slot 12 gets 60 % 60 = 0.
            week.SkdlMin[day][k] = core::Value(QString::number((k * 5) % 60));
        }
    }
    write(folder + QStringLiteral("sch.vlm"), schedule::formatSchText(week));
    write(folder + QStringLiteral("schtime.vlm"), schedule::formatSchTimeText(week));
}

// A small picture of our own: a coloured disc on a light square, its colour by number.
QImage drawnPicture(int n, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // The hue moves 37 degrees per n, modulo 360: n = 1 gives 37, and n = 10 gives 370 % 360 = 10.
    img.fill(QColor::fromHsv((n * 37) % 360, 40, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((n * 37) % 360, 200, 220));
    // A disc over the middle 70% of the square, then a small white spot near its upper left.
    p.drawEllipse(QRectF(w * 0.15, h * 0.15, w * 0.7, h * 0.7));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(w * 0.3, h * 0.3, w * 0.15, h * 0.15));
    return img;
}

// Fifty entries, the four kinds in turn, each with the 36-pixel icon the registration saves.
void writeLauncher(const QString& folder, const QString& mediaFolder) {
    launcher::LauncherEntries e;
    for (int n = 1; n <= launcher::LauncherEntries::Count; ++n) {
        // Entries are indexed from 1 through Count inclusive.
        const auto i = static_cast<size_t>(n);
        // Kinds cycle with n: n = 1 gives 1, n = 4 gives 4, and n = 5 gives 1 again.
        const int kind = 1 + (n - 1) % 4;
        e.LaunchKind[i] = static_cast<qint16>(kind);
        e.LaunchFolder[i] = mediaFolder;
        // By kind, the target is the media folder, voice01.wav from writeMedia, a mail address, or
        // a local web address.
        e.LaunchTarget[i] = kind == 1   ? mediaFolder
                            : kind == 2 ? mediaFolder + QStringLiteral("voice01.wav")
                            : kind == 3 ? QStringLiteral("friend%1@example.com").arg(n)
                                        : QStringLiteral("http://127.0.0.1:9/page%1.html").arg(n);
        e.LaunchTitle[i] = QStringLiteral("登録%1").arg(n);
        // One icon per entry, Launch1.bmp upward, saved beside the data files.
        if (!drawnPicture(n, 36, 36).save(folder + QStringLiteral("Launch%1.bmp").arg(n), "BMP"))
            qFatal("cannot write an icon");
    }
    // The position values are 300 and 500 multiplied by 15.
    e.LauncherLeft = core::Value(qint64(300 * 15));
    e.LauncherTop = core::Value(qint64(500 * 15));
    e.LauncherStartPage = core::Value(qint64(1));
    write(folder + QString::fromUtf16(launcher::LauncherFile), launcher::formatLauncherText(e));
    write(folder + QString::fromUtf16(launcher::TitleFile), launcher::formatTitleText(e));
}

void writeMemo(const QString& folder) {
    // Each page seeds pageText with its own number and uses LF line ends. Its title counts pages
    // from 1.
    for (int page = 0; page < schedule::MemoPageCount; ++page)
        write(folder + schedule::memoPageFile(page),
              schedule::formatMemoPage(pageText(page, MemoPageBytes, QStringLiteral("\n")),
                                       QStringLiteral("メモ%1ページ目").arg(page + 1)));
}

// A tone of our own as a 16-bit mono WAV file.
void writeTone(const QString& path, double hertz, double seconds) {
    constexpr int Rate = 22050;
    // The sample count is truncated: 0.6 s at 22050 Hz gives 13230 samples.
    const int samples = static_cast<int>(Rate * seconds);
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // The RIFF size is 36 header bytes plus 2 per sample: 36 + 26460 = 26496 for a 0.6 s tone.
    s << quint32(36 + samples * 2);
    s.writeRawData("WAVEfmt ", 8);
    // The fmt chunk holds a 16-byte body, PCM format 1, one channel, the rate, a byte rate of rate
    // × 2, a block align of 2 and 16 bits.
    s << quint32(16) << quint16(1) << quint16(1) << quint32(Rate) << quint32(Rate * 2) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        s << qint16(std::lround(6000 * std::sin(2 * M_PI * hertz * i / Rate) * (1.0 - double(i) / samples)));
    write(path, bytes);
}

QStringList writeMedia(const QString& folder, const QString& mediaFolder) {
    QDir().mkpath(mediaFolder);
    QStringList files;
    core::KoeData koe;
    // These pointers let the loop fill W1 to W23 by index. W24 is set directly.
    core::Value* voices[] = {&koe.W1,  &koe.W2,  &koe.W3,  &koe.W4,  &koe.W5,  &koe.W6,  &koe.W7,  &koe.W8,
                             &koe.W9,  &koe.W10, &koe.W11, &koe.W12, &koe.W13, &koe.W14, &koe.W15, &koe.W16,
                             &koe.W17, &koe.W18, &koe.W19, &koe.W20, &koe.W21, &koe.W22, &koe.W23};
    // Voice v is saved as voiceNN.wav at 440 + 20v Hz, so voice 1 is 460 Hz.
    for (int v = 1; v <= core::KoeData::VoiceCount; ++v) {
        const QString path = mediaFolder + QStringLiteral("voice%1.wav").arg(v, 2, 10, QLatin1Char('0'));
        writeTone(path, 440 + 20 * v, 0.6);
        files << path;
        if (v < 24)
            *voices[v - 1] = core::Value(path);
        else
            koe.W24 = path;
    }
    write(folder + QStringLiteral("Koe07.vlm"), core::formatKoeData(koe));
    // The picture and theme lists: one quoted path a line.
    core::RecordWriter pictures;
    // Eight 400 × 300 pictures, each path written as one record.
    for (int n = 1; n <= 8; ++n) {
        const QString path = mediaFolder + QStringLiteral("picture%1.bmp").arg(n);
        if (!drawnPicture(n, 400, 300).save(path, "BMP")) qFatal("cannot write a picture");
        files << path;
        pictures.text(path).endRecord();
    }
    write(folder + QStringLiteral("Gazou07.vlm"), pictures.data());
    core::RecordWriter themes;
    for (int n = 1; n <= 3; ++n) {
        const QString path = mediaFolder + QStringLiteral("theme%1.wav").arg(n);
        // Three two-second themes at 440, 550 and 660 Hz.
        writeTone(path, 330 + 110 * n, 2.0);
        files << path;
        themes.text(path).endRecord();
    }
    write(folder + QStringLiteral("Music07.vlm"), themes.data());
    // Paths are returned in writing order: voices, then pictures, then themes.
    return files;
}

// Today's log: a long day of talk, both sides, as the chat window appends it.
void writeDayLog(const QString& path, const QString& name) {
    QString text;
    for (int i = 0; i < DayLogLines; ++i) {
        const QString stamp = QStringLiteral("%1:%2:%3")
                                  .arg(9 + i / 600, 2, 10, QLatin1Char('0'))
                                  .arg((i / 10) % 60, 2, 10, QLatin1Char('0'))
                                  .arg((i * 7) % 60, 2, 10, QLatin1Char('0'));
        // Odd lines are her replies and even lines the user's questions under the user's name.
        text += i % 2 ? stamp + QStringLiteral("  ＜みるね＞それは%1のことですね、よく知っていますよ（＾＾").arg(i)
                      : stamp + QStringLiteral("  ＜") + name + QStringLiteral("＞話題%1について教えてください").arg(i);
        text += QStringLiteral("\r\n");
    }
    write(path, text);
}

} // namespace

FullFolder writeFullFolder(const QString& folderIn, const QDateTime& now) {
    // The trailing slash lets every writer build paths by plain concatenation.
    const QString folder = QDir(folderIn).absolutePath() + u'/';
    const QString mediaFolder = folder + QStringLiteral("media/");
    QDir().mkpath(folder);
    FullFolder made;
    made.userName = QStringLiteral("たろう");
    made.dictionaryRecords = DictionaryRecords;
    made.memoPageBytes = MemoPageBytes;

    // A year of starts; the chime off, so that no measured span hears the hour.
    core::UserData u;
    u.UserName = core::Value(made.userName);
    u.UserAfterName = QStringLiteral("さん");
    u.MemoOpenAtStart = core::Value(qint64(0));
    u.MirunenoKigen = 1000;
    u.GamenLeft = 600 * 15;
    u.GamenHeight = 200 * 15;
    u.FSize = 9;
    u.FColor = QStringLiteral("0");
    u.FStyleBold = QStringLiteral("False");
    u.FStyleItalic = QStringLiteral("False");
    u.ChimeFrag = 0;
    u.TotalExperience = 40000;
    u.KidouCount = 365;
    write(folder + QStringLiteral("User07.vlm"), core::formatUserData(u));

    writeDictionaries(folder);
    writeStudy(folder);
    writeWeek(folder, now);
    // writeMedia runs before writeLauncher because it creates the media folder and voice01.wav,
    // which the launcher's kind-2 entries point at.
    made.media = writeMedia(folder, mediaFolder);
    writeLauncher(folder, mediaFolder);
    writeMemo(folder);
    // The chat window open at the last exit, in its normal state: state; top, left; height,
    // width (twips); open.
    write(folder + QStringLiteral("chat.vlm"), QStringLiteral("0\r\n1500,1500\r\n4500,6000\r\n1\r\n"));
    // The path comes from the program's daily-log naming for this user and now's date. It is both
    // written to and returned as dayLog.
    made.dayLog = core::dailyLogFileName(folder, made.userName, now.date());
    writeDayLog(made.dayLog, made.userName);
    return made;
}

} // namespace bench
