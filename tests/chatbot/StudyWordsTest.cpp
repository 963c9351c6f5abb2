#include "TestApp.h"

#include "chatbot/ChatBotServices.h"
#include "core/FileLimits.h"
#include "core/TextFile.h"
#include "platform/DataFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <future>
#include <optional>

namespace {

TEST(ExtractWords, RunsOfKatakanaAndKanji) {
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"東京タワーへ行く", {QStringLiteral("東京タワー")}},
        {u"・メニュー", {}},
        {u"ーー", {}},
        {u"ヴァイオリン", {QStringLiteral("ァイオリン")}},
        {u"パソコンとパソコン", {QStringLiteral("パソコン")}},
        {u"ｶﾀｶﾅとひらがなとLatin123", {}},
        {u"", {}},
        {u"天気予報\r\n見る", {QStringLiteral("天気予報")}},
        {u"猫と犬と猫舌", {QStringLiteral("猫舌")}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(chatbot::ExtractWords(QString::fromUtf16(text)), words) << QString::fromUtf16(text).toStdString();
}

using StudyWords = TestApp;

// A full disk loses no word: the file is kept as it was and the words go into the next append.
TEST_F(StudyWords, WordsAFullDiskRefusedGoIntoTheNextAppend) {
    core::writeTextFileAtomically(file(QStringLiteral("DicTemp.vlm")), QStringLiteral("前\r\n"));
    auto& s = chatbot::chatBotState(app());
    {
        const platform::ScopedFileSeam full({[](platform::SaveStep step, const QString&) {
                                                 return step == platform::SaveStep::Sync ? ENOSPC : 0;
                                             },
                                             {}});
        s.GakusyuText = QStringLiteral("今日のニュース");
        chatbot::CollectStudyWords(app());
    }
    EXPECT_EQ(core::readTextFile(file(QStringLiteral("DicTemp.vlm"))), QStringLiteral("前\r\n"));
    s.GakusyuText = QStringLiteral("天気予報");
    chatbot::CollectStudyWords(app());
    EXPECT_EQ(core::readTextFile(file(QStringLiteral("DicTemp.vlm"))),
              QStringLiteral("前\r\n今日\r\nニュース\r\n天気予報\r\n"));
}

TEST_F(StudyWords, LoadKeepsEmptyLinesButNoPhantomLastLine) {
    core::writeTextFileAtomically(file(QStringLiteral("DicTemp.vlm")), QStringLiteral("一\r\n\r\n三\r\n"));
    chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
    EXPECT_EQ(chatbot::chatBotState(app()).studyWords, (QStringList{QStringLiteral("一"), QString(), QStringLiteral("三")}));
    EXPECT_EQ(chatbot::chatBotState(app()).StudyWordsLast, 2);
}

// Its counter is 16 bits wide: a file longer than that keeps its first 32767 words.
TEST(ParseStudyWords, ALongFileKeepsWhatItsCounterHolds) {
    QString text;
    for (int i = 0; i < 32769; ++i) text += QStringLiteral("語%1\r\n").arg(i);
    const QStringList words = chatbot::parseStudyWords(text);
    ASSERT_EQ(words.size(), 32767);
    EXPECT_EQ(words.first(), QStringLiteral("語0"));
    EXPECT_EQ(words.last(), QStringLiteral("語32766"));
}

TEST_F(StudyWords, AMissingFileIsAnEmptyList) {
    chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
    EXPECT_EQ(chatbot::chatBotState(app()).StudyWordsLast, -1);
    EXPECT_TRUE(chatbot::PickTopicWord(app()).isEmpty()); // nothing to pick from, no crash
}

TEST_F(StudyWords, CollectAppendsNewWordsAndShortensALongFile) {
    auto& s = chatbot::chatBotState(app());
    s.GakusyuText = QStringLiteral("今日のニュースと天気予報");
    chatbot::CollectStudyWords(app());
    EXPECT_EQ(core::readTextFile(file(QStringLiteral("DicTemp.vlm"))), QStringLiteral("今日\r\nニュース\r\n天気予報\r\n"));

    QString many;
    for (int i = 0; i < 1002; ++i) many += QStringLiteral("語%1\r\n").arg(i);
    core::writeTextFileAtomically(file(QStringLiteral("DicTemp.vlm")), many);
    chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
    chatbot::CollectStudyWords(app());
    chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
    // The seeds, the newest 101, then the words of the page just read: shortening keeps those.
    EXPECT_EQ(s.StudyWordsLast, 108);
    EXPECT_EQ(s.studyWords[0], QStringLiteral("インターネットで会話データを収集する"));
    EXPECT_EQ(s.studyWords[5], QStringLiteral("語901"));
    EXPECT_EQ(s.studyWords[105], QStringLiteral("語1001"));
    EXPECT_EQ(s.studyWords.mid(106), (QStringList{QStringLiteral("今日"), QStringLiteral("ニュース"), QStringLiteral("天気予報")}));
    // The notebook was saved on the way, without its line breaks.
    EXPECT_EQ(core::readTextFile(file(QStringLiteral("temporary.vlm"))), QStringLiteral("今日のニュースと天気予報\r\n"));
}

// Shortened before the notebook was read, the list reads the notebook as it is: an older
// installation's file stays as it was written, a missing one stays missing.
TEST_F(StudyWords, ShorteningBeforeTheNotebookIsReadLeavesItsFileAlone) {
    QString many;
    for (int i = 0; i < 1002; ++i) many += QStringLiteral("語%1\r\n").arg(i);
    const QByteArray cp932("\x93\x56\x8B\x43\r\n", 6); // 天気 in the old code page
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        QFile::remove(file(QStringLiteral("temporary.vlm")));
        if (present) {
            ASSERT_TRUE(core::writeFileAtomically(file(QStringLiteral("temporary.vlm")), cp932));
        }
        auto& s = chatbot::chatBotState(app());
        s = {};
        core::writeTextFileAtomically(file(QStringLiteral("DicTemp.vlm")), many);
        chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
        chatbot::CollectStudyWords(app());
        EXPECT_EQ(s.GakusyuText, present ? QStringLiteral("天気") : QString());
        QFile f(file(QStringLiteral("temporary.vlm")));
        EXPECT_EQ(f.exists(), present);
        if (present) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), cp932);
        }
    }
}

// A notebook past its limit is not read, and the save at the exit must not put an empty one in
// its place: it is moved aside whole first.
TEST_F(StudyWords, ANotebookPastItsLimitIsKeptAsideNotEmptied) {
    const QString path = file(QStringLiteral("temporary.vlm"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(core::NotebookLimit + 1));
    }
    auto& s = chatbot::chatBotState(app());
    s = {};
    chatbot::LoadNotebook(app());
    EXPECT_TRUE(s.GakusyuText.isEmpty());
    chatbot::SaveNotebook(app(), s.GakusyuText);
    EXPECT_EQ(QFileInfo(core::badCopyPath(path)).size(), core::NotebookLimit + 1);
}

TEST_F(StudyWords, TopicWordsComeFromTheDictionaryOrTheStudyWords) {
    chatbot::DicEntry e;
    e.input = QStringLiteral("ケーキ");
    e.list = {QStringLiteral("プリン"), QStringLiteral("クッキー")};
    core::writeTextFileAtomically(file(QStringLiteral("Dic.vlm")), chatbot::Dictionary::format(e));
    chatbot::LoadAndSearchDic(app(), QString());
    auto& s = chatbot::chatBotState(app());
    s.studyWords = {QStringLiteral("天気")};
    s.StudyWordsLast = 0;
    app().random().script({0, 0, 7, 0, 2, 0});
    EXPECT_EQ(chatbot::PickTopicWord(app()), QStringLiteral("ケーキ")); // dictionary side, entry 1
    EXPECT_EQ(chatbot::PickTopicWord(app()), QStringLiteral("天気"));   // study side, a single word
    EXPECT_EQ(chatbot::PickLinkedTopic(app(), 1), QStringLiteral("クッキー"));
    EXPECT_EQ(chatbot::PickLinkedTopic(app(), 1), QStringLiteral("プリン"));
}

} // namespace

namespace {

TEST_F(StudyWords, ADictionaryPastThirtyTwoThousandEntriesIsFoundAndPickedWhole) {
    QString text;
    for (int i = 1; i <= 40000; ++i) {
        chatbot::DicEntry e;
        e.input = QStringLiteral("語%1").arg(i);
        if (i == 40000) e.list[0] = QStringLiteral("最後の話題");
        text += chatbot::Dictionary::format(e);
    }
    core::writeTextFileAtomically(file(QStringLiteral("Dic.vlm")), text);
    EXPECT_EQ(chatbot::LoadAndSearchDic(app(), QStringLiteral("語40000です")), 40000);
    const auto& s = chatbot::chatBotState(app());
    EXPECT_EQ(s.DicCount, 40000);
    EXPECT_EQ(s.DicFoundIndex, 40000);
    EXPECT_EQ(chatbot::PickLinkedTopic(app(), s.DicFoundIndex), QStringLiteral("最後の話題"));
    app().random().script({0, 39999});
    EXPECT_EQ(chatbot::PickTopicWord(app()), QStringLiteral("語39999"));
}

// The dictionary read ahead from the program's first moment is the one her start reports and
// her chat searches, read from the file once; a missing file reads ahead as not loaded.
using DictionaryAhead = TestApp;

TEST_F(DictionaryAhead, TheTableReadAheadIsTheOneTheChatBotUses) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        QFile::remove(file(QStringLiteral("Dic.vlm")));
        if (present) {
            QString text;
            for (int i = 0; i < 5000; ++i) {
                chatbot::DicEntry e;
                e.input = QStringLiteral("話題%1").arg(i);
                text += chatbot::Dictionary::format(e);
            }
            ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("Dic.vlm")), text));
        }
        chatbot::takeDicAhead(app(), chatbot::readDicAhead(app().programFolder()));
        EXPECT_EQ(chatbot::LoadAndSearchDic(app(), QStringLiteral("今日は話題4999の話")), present ? 5000 : 0);
        EXPECT_EQ(chatbot::chatBotState(app()).dictionaryLoaded, present);
        EXPECT_EQ(chatbot::chatBotState(app()).DicCount, present ? 5000 : 0);
    }
}

// Her start reports the records counted as the program started and reads the table itself once
// her window shows; a file changed after the count is read at once instead, and a missing one is
// reported as not loaded.
TEST_F(DictionaryAhead, TheStartReportsTheCountAndTheTableReadAfterHerWindowAnswers) {
    const auto write = [&](int records) {
        QString text;
        for (int i = 0; i < records; ++i) {
            chatbot::DicEntry e;
            e.input = QStringLiteral("話題%1").arg(i);
            text += chatbot::Dictionary::format(e);
        }
        ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("Dic.vlm")), text));
    };
    struct Case {
        const char* name;
        int counted, atStart; // records when counted, and when her start reaches the step (-1: no file)
    };
    for (const Case& c : {Case{"unchanged", 5000, 5000}, Case{"changed since", 5000, 5001}, Case{"missing", -1, -1}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(file(QStringLiteral("Dic.vlm")));
        if (c.counted >= 0) write(c.counted);
        std::future<chatbot::Dictionary::RecordCount> counted = chatbot::countDicAhead(folder());
        counted.wait();
        if (c.atStart != c.counted) write(c.atStart);
        chatbot::takeDicCountAhead(app(), std::move(counted));
        chatbot::CountDicAtStart(app());
        const chatbot::ChatBotState& s = chatbot::chatBotState(app());
        EXPECT_EQ(s.DicCount, std::max(c.atStart, 0));
        EXPECT_EQ(s.dictionaryLoaded, c.atStart >= 0);
        chatbot::ReadDicAfterStart(app());
        if (c.atStart > 0) {
            EXPECT_EQ(chatbot::LoadAndSearchDic(app(), QStringLiteral("今日は話題4321の話")), 4322);
            EXPECT_EQ(chatbot::LoadAndSearchDic(app(), QStringLiteral("何もない")), 0);
        }
        EXPECT_EQ(s.DicCount, std::max(c.atStart, 0));
    }
}

} // namespace

namespace {

// A page read a piece at a time gives the words of the whole, whichever piece a word straddles;
// read with its line breaks joined it gives the words of the notebook read back.
TEST(WordReader, PiecesGiveTheWordsOfTheWhole) {
    const QString text = QStringLiteral("東京タワーへ行く。ニュー\r\nス速報と東京タワー、天気\n予報・メニュー");
    QString joined = text;
    joined.remove(u'\r').remove(u'\n');
    for (qsizetype piece = 1; piece <= text.size(); ++piece) {
        SCOPED_TRACE(piece);
        chatbot::WordReader separate;
        chatbot::WordReader together(chatbot::WordReader::LineBreaks::Joined);
        for (qsizetype at = 0; at < text.size(); at += piece) {
            separate.read(QStringView(text).sliced(at, std::min(piece, text.size() - at)));
            together.read(QStringView(text).sliced(at, std::min(piece, text.size() - at)));
        }
        EXPECT_EQ(separate.finish(), chatbot::ExtractWords(text));
        EXPECT_EQ(together.finish(), chatbot::ExtractWords(joined));
    }
}

} // namespace
