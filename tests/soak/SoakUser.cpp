/*
 * Supplies the soak's simulated user: the strings she types, her menu picks and dialog answers,
 * and the files she is offered. Each of these draws from the one UserRandom passed in, so which
 * draw lands where depends on the order in which the program opens popups and dialogs.
 * RandomPopups clicks one offered leaf item or a forced one, and RandomDialogs answers and counts
 * each modal call. RandomDialogs keeps references to its corpus and file lists, so both must
 * outlive it.
 */
#include "SoakUser.h"

#include "chatbot/PhraseTable.h"
#include "platform/Menu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace soak {

// Built fresh on each call in a fixed order, so an index drawn by UserRandom names the same string
// in every run.
QStringList hostileStrings() {
    QStringList out{
        QString(),
        QStringLiteral(" "),
        QStringLiteral("　"),
        QString(5000, u'あ'),
        QString(70000, u'x'),
        QStringLiteral("tab\there\r\nnew line\x01\x02\x1b[31m"),
        QString(1, QChar(0)) + QStringLiteral("nul"),
        QStringLiteral("\"quoted\" 'single' \"\"\"\",,,\"\""),
        QStringLiteral("a,b,\"c\",d\r\n\"e"),
        QStringLiteral("../../etc/passwd"),
        QStringLiteral("C:\\*?\"<>|"),
        QStringLiteral("%s%n%x{name}{{}}"),
        QStringLiteral("😀🎉 emoji and \u200b zero width \u202e reversed"),
        // The characters whose CP932 mapping differs between the tables.
        QStringLiteral("\u301C\uFF5E\u2016\u2225\u2212\uFF0D\u00AC\uFFE2\u00A2\uFFE0\u00A3\uFFE1\u2014\u2015"),
        QStringLiteral("波ダッシュ〜と全角チルダ～、‖と∥、−と－、¬と￢"),
        // The NEC special row and the NEC-selected and IBM extensions, whose codes name the
        // same characters twice.
        QStringLiteral("①②③⑳ⅠⅡⅩ㍉㌔㌢㍍㎜㎝㎞㎡№㏍℡㊤㊥㊦㊧㊨㈱㈲㈹㍾㍽㍼≒≡∫∮∑√⊥∠∟⊿∵∩∪"),
        QStringLiteral("ⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹ￤＇＂纊褜鍈銈蓜俉炻昱棈鋹曻彅丨仡仼伀伃伹佖侒侊侚侔俍偀倢俿倞偆偰偂傔僴僘兊"),
        QStringLiteral("髙﨑德神"),
        QStringLiteral("\uFFFD\uFFFE"),
    };
    // A lone high surrogate with no low half after it, so this string is not valid UTF-16.
    out << QString(QChar(0xD800)) + QStringLiteral("half a pair");
    return out;
}

QStringList typedCorpus() {
    QStringList out;
    // Phrases first, then hostile strings, then everyday inputs; RandomDialogs::input picks by
    // index, so changing this order changes what a seed types.
    for (const chatbot::PhraseGroup& g : chatbot::phraseGroups())
        out += chatbot::phrasesOf(g);
    out += hostileStrings();
    out += QStringList{QStringLiteral("こんにちは"),
                       QStringLiteral("今日はいい天気ですね"),
                       QStringLiteral("パソコンが遅い"),
                       QStringLiteral("https://www.example.org/mirune/"),
                       QStringLiteral("mailto:someone@example.org"),
                       QStringLiteral("12:30"),
                       QStringLiteral("2026/12/24"),
                       QStringLiteral("-1"),
                       QStringLiteral("99999999999")};
    return out;
}

namespace {

// Every item the user could pick: visible, enabled, not a separator, reached through visible
// and enabled submenus.
void offered(platform::Menu& menu, std::vector<platform::Menu*>& out) {
    for (const auto& item : menu.items()) {
        if (!item->visible || !item->enabled || item->isSeparator()) continue;
        // A submenu with items is walked instead of offered, so only leaves are clicked; the check
        // above has already dropped hidden or disabled submenus along with everything below them.
        if (item->count() > 0)
            offered(*item, out);
        else
            out.push_back(item.get());
    }
}

} // namespace

void RandomPopups::popup(platform::Menu& menu, QWidget*, std::optional<QPoint>, platform::PopupAlign) {
    ++opened;
    // The force is cleared before the item is checked, so it serves one opening only: a missing,
    // hidden or disabled item falls through to the random pick.
    if (!forcedMenu_.isEmpty() && menu.name() == forcedMenu_) {
        platform::Menu* item = menu.find(forcedItem_);
        forcedMenu_.clear();
        if (item && item->visible && item->enabled) {
            ++picked;
            item->click();
            return;
        }
    }
    std::vector<platform::Menu*> items;
    offered(menu, items);
    // The 8% dismissal is drawn only when there are items, since || stops at the first true; a
    // dismissal leaves picked behind opened.
    if (items.empty() || random_.chance(0.08)) return;
    ++picked;
    items[static_cast<size_t>(random_.index(int(items.size())))]->click();
}

platform::MsgResult RandomDialogs::message(QWidget*, const QString&, platform::MsgButtons buttons, platform::MsgIcon,
                                           const QString&) {
    ++answered;
    using platform::MsgResult;
    // Ok draws nothing, each two-button set draws one chance, and YesNoCancel draws one index over
    // three.
    switch (buttons) {
    case platform::MsgButtons::Ok:
        return MsgResult::Ok;
    case platform::MsgButtons::OkCancel:
        return random_.chance(0.5) ? MsgResult::Ok : MsgResult::Cancel;
    case platform::MsgButtons::YesNo:
        return random_.chance(0.5) ? MsgResult::Yes : MsgResult::No;
    case platform::MsgButtons::YesNoCancel: {
        const MsgResult r[] = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
        return r[random_.index(3)];
    }
    case platform::MsgButtons::RetryCancel:
        return random_.chance(0.3) ? MsgResult::Retry : MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

std::optional<QString> RandomDialogs::input(QWidget*, const QString&, const QString&, const QString& preset) {
    ++answered;
    // 15% cancel; of the rest, 10% return the preset unchanged; otherwise a corpus string, which
    // may be empty, null or huge.
    if (random_.chance(0.15)) return std::nullopt;
    if (random_.chance(0.1)) return preset;
    return random_.pick(corpus_);
}

std::optional<platform::FontChoice> RandomDialogs::font(QWidget*, const platform::FontChoice& current) {
    ++answered;
    if (random_.chance(0.5)) return std::nullopt;
    platform::FontChoice f = current;
    f.name = random_.chance(0.5) ? QStringLiteral("IPAGothic") : QStringLiteral("No Such Font ✕");
    // index(30) gives sizes 6..35, and index(1 << 24) any colour value 0..16777215.
    f.size = 6 + random_.index(30);
    f.bold = random_.chance(0.5);
    f.italic = random_.chance(0.5);
    f.color = static_cast<quint32>(random_.index(1 << 24));
    return f;
}

std::optional<QString> RandomDialogs::openFile(QWidget*, const QString&, const QString&, const QString&) {
    ++answered;
    if (files_.isEmpty() || random_.chance(0.2)) return std::nullopt;
    return random_.pick(files_);
}

std::optional<QString> RandomDialogs::saveFile(QWidget*, const QString&, const QString&, const QString& folder) {
    ++answered;
    if (files_.isEmpty() || random_.chance(0.3)) return std::nullopt;
    // Saves go beside files_.first() as saved-0.txt to saved-3.txt, so repeated saves overwrite
    // one of four files.
    return QFileInfo(files_.first()).absolutePath() + QStringLiteral("/saved-%1.txt").arg(random_.index(4));
}

namespace {

// A mono 16-bit PCM WAVE at 22050 Hz: each sample's low byte is 0 and its high byte flips between
// 0x20 and 0xe0 every 20 samples. wav(4000) holds 8000 data bytes, and its RIFF size is 36 + 8000
// = 8036.
QByteArray wav(int samples) {
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        data[2 * i + 1] = static_cast<char>((i / 20) % 2 ? 0x20 : 0xe0);
    QByteArray out("RIFF");
    auto u32 = [&out](quint32 v) {
        for (int k = 0; k < 4; ++k)
            out += static_cast<char>((v >> (8 * k)) & 0xff);
    };
    auto u16 = [&out](quint16 v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    // 36 is 'WAVE', the 8-byte fmt header with its 16-byte body, and the 8-byte data header.
    u32(36 + quint32(data.size()));
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    out += "data";
    u32(quint32(data.size()));
    return out + data;
}

QByteArray picture(const char* format) {
    QImage image(48, 64, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

QStringList makePickableFiles(const QString& folder) {
    QDir().mkpath(folder);
    // Each good payload is built once: the cut files are its prefixes (30 bytes of the WAV, 40 of
    // the BMP, half the PNG), and the liar files swap WAV and BMP bytes between the two
    // extensions.
    const QByteArray goodWav = wav(4000), goodBmp = picture("BMP"), goodPng = picture("PNG");
    const std::pair<const char*, QByteArray> files[] = {
        {"good.wav", goodWav},
        {"good.bmp", goodBmp},
        {"good.png", goodPng},
        {"good.txt", QByteArrayLiteral("メモの中身\r\n二行目\r\n")},
        {"cut.wav", goodWav.left(30)},
        {"cut.bmp", goodBmp.left(40)},
        {"cut.png", goodPng.left(goodPng.size() / 2)},
        {"empty.wav", QByteArray()},
        {"empty.bmp", QByteArray()},
        {"liar.wav", goodBmp},
        {"liar.bmp", goodWav},
        {"huge-header.wav", QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt \xff\xff\xff\x7f", 20) + QByteArray(64, '\xff')},
        {"huge-header.bmp",
         QByteArray("BM\xff\xff\xff\x7f\0\0\0\0\x36\0\0\0\x28\0\0\0\xff\xff\xff\x7f\xff\xff\xff\x7f", 26)},
        {"nonsense.mid", QByteArray("MThd\0\0\0\x06\0\x01\0\x01\x01\xe0MTrk\xff\xff\xff\xff", 22)},
        {"波〜ダッシュ.wav", goodWav},
        {"space name.bmp", goodBmp},
        {"run.exe", QByteArrayLiteral("MZ\x90\0not really")},
    };
    QStringList made;
    // Names are appended to folder as is, so folder must end with a separator; a path is listed
    // even when its file could not be written.
    for (const auto& [name, bytes] : files) {
        const QString path = folder + QString::fromUtf8(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        made << path;
    }
    // A folder where a file is expected.
    QDir().mkpath(folder + QStringLiteral("folder.wav"));
    made << folder + QStringLiteral("folder.wav");
    made << folder + QStringLiteral("missing.wav");
    return made;
}

} // namespace soak
