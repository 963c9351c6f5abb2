#include "chatbot/PhraseTable.h"
#include "core/ClockPattern.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include <map>

#include <gtest/gtest.h>

namespace {

using chatbot::PhraseGroup;
using chatbot::PhraseReply;

// The first group in table order that lists the sentence, found the slow way.
const PhraseGroup* scan(const QString& sentence) {
    for (const PhraseGroup& g : chatbot::phraseGroups())
        if (chatbot::phrasesOf(g).contains(sentence)) return &g;
    return nullptr;
}

TEST(PhraseTable, EveryPhraseFindsTheFirstGroupThatListsIt) {
    int phrases = 0;
    for (const PhraseGroup& g : chatbot::phraseGroups())
        for (const QString& p : chatbot::phrasesOf(g)) {
            EXPECT_EQ(chatbot::findPhraseGroup(p), scan(p)) << p.toStdString();
            ++phrases;
        }
    EXPECT_GT(phrases, 100);
}

TEST(PhraseTable, OnlyTheWholeSentenceMatches) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("おはよう"), true},
        {QStringLiteral("おはよう "), false},
        {QStringLiteral("おはよう　"), false},
        {QStringLiteral("オハヨウ"), true},
        {QStringLiteral("ｵﾊﾖｳ"), false},
        {QStringLiteral("ＯＫ"), true},
        {QStringLiteral("OK"), false},
        {QStringLiteral("あ"), true},
        {QStringLiteral("を"), false},
        {QStringLiteral("ああ"), false},
        {QString(), true},
        {QStringLiteral("今日はいい天気ですね、おはよう"), false},
    };
    for (const auto& [sentence, found] : cases)
        EXPECT_EQ(chatbot::findPhraseGroup(sentence) != nullptr, found) << sentence.toStdString();
}

// Every row is whole: phrases, and what its reply needs.
TEST(PhraseTable, TheRowsAreComplete) {
    int tray = 0, goodbye = 0;
    for (const PhraseGroup& g : chatbot::phraseGroups()) {
        const QString first = chatbot::phrasesOf(g).value(0);
        SCOPED_TRACE(first.toStdString());
        switch (g.reply) {
        case PhraseReply::Line:
        case PhraseReply::Clock:
            EXPECT_FALSE(QString::fromUtf16(g.line).isEmpty());
            break;
        case PhraseReply::Random:
            EXPECT_FALSE(g.lines.empty());
            for (const char16_t* l : g.lines)
                EXPECT_FALSE(QString::fromUtf16(l).isEmpty());
            break;
        case PhraseReply::Command:
            EXPECT_NE(g.command, chatbot::ChatCommand::None);
            break;
        case PhraseReply::Tray:
            ++tray;
            break;
        case PhraseReply::Goodbye:
            ++goodbye;
            break;
        }
    }
    EXPECT_EQ(tray, 1);
    EXPECT_EQ(goodbye, 1);
}

// A phrase is answered by one group only: a second listing would be dead and would hide a typo.
TEST(PhraseTable, NoPhraseIsInTwoGroups) {
    QHash<QString, QString> owner; // phrase -> the first phrase of its group
    for (const PhraseGroup& g : chatbot::phraseGroups()) {
        const QStringList phrases = chatbot::phrasesOf(g);
        for (const QString& p : phrases) {
            EXPECT_FALSE(owner.contains(p))
                << p.toStdString() << " also in the group of " << owner.value(p).toStdString();
            owner.insert(p, phrases.first());
        }
    }
}

// Faces, voices and commands are within their lists, captions are not empty, and a brace in a
// line is always the name's splice, never a misspelt one that would be shown as it stands.
TEST(PhraseTable, EveryCodeIsKnown) {
    const auto knownFace = [](stage::Face f) {
        return f == stage::Face::None || (f <= stage::Face::RandomReaction && *stage::faceName(f) != '\0');
    };
    const QRegularExpression braces(QStringLiteral("\\{[^}]*\\}?"));
    const QSet<QString> splices{QStringLiteral("{name}"), QStringLiteral("{name、}")};
    const auto splicesAreKnown = [&](const char16_t* line) {
        const QString text = QString::fromUtf16(line);
        for (const QRegularExpressionMatch& m : braces.globalMatch(text))
            if (!splices.contains(m.captured())) return false;
        return !text.contains(u'}') || text.count(u'}') == text.count(u'{');
    };
    for (const PhraseGroup& g : chatbot::phraseGroups()) {
        SCOPED_TRACE(chatbot::phrasesOf(g).value(0).toStdString());
        EXPECT_TRUE(knownFace(g.lead));
        EXPECT_TRUE(knownFace(g.faceAfter));
        EXPECT_TRUE(g.voice == forms::Voice::None ||
                    (g.voice <= forms::Voice::Gaan && *forms::voiceName(g.voice) != '\0'));
        EXPECT_LE(g.command, chatbot::ChatCommand::MailAuthor);
        EXPECT_EQ(g.command != chatbot::ChatCommand::None, g.reply == PhraseReply::Command);
        if (g.yaaCaption) {
            EXPECT_FALSE(QString::fromUtf16(g.yaaCaption).isEmpty());
        }
        EXPECT_TRUE(splicesAreKnown(g.line)) << QString::fromUtf16(g.line).toStdString();
        for (const char16_t* l : g.lines)
            EXPECT_TRUE(splicesAreKnown(l)) << QString::fromUtf16(l).toStdString();
        // A group that answers with no line of its own leads with no face either.
        if (g.reply == PhraseReply::Command || g.reply == PhraseReply::Tray || g.reply == PhraseReply::Goodbye) {
            EXPECT_EQ(g.lead, stage::Face::None);
        }
    }
}

// A random set has one of the sizes the responder draws over, and every line is its own.
TEST(PhraseTable, RandomSetsAreWhole) {
    int sets = 0;
    for (const PhraseGroup& g : chatbot::phraseGroups()) {
        if (g.reply != PhraseReply::Random) {
            EXPECT_TRUE(g.lines.empty());
            continue;
        }
        ++sets;
        SCOPED_TRACE(chatbot::phrasesOf(g).value(0).toStdString());
        EXPECT_TRUE(g.lines.size() == 10 || g.lines.size() == 12 || g.lines.size() == 20) << g.lines.size();
        QSet<QString> distinct;
        for (const char16_t* l : g.lines) {
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(QString::fromUtf16(l).isEmpty());
            distinct.insert(QString::fromUtf16(l));
        }
        EXPECT_EQ(distinct.size(), static_cast<qsizetype>(g.lines.size()));
    }
    EXPECT_GE(sets, 2);
}

// The whole table: a group lost or a set cut short while editing shows here.
TEST(PhraseTable, TheTableIsWhole) {
    int groups = 0, phrases = 0;
    std::map<size_t, int> sets; // lines in a set -> how many sets
    for (const PhraseGroup& g : chatbot::phraseGroups()) {
        ++groups;
        phrases += static_cast<int>(chatbot::phrasesOf(g).size());
        if (g.reply == PhraseReply::Random) ++sets[g.lines.size()];
    }
    EXPECT_EQ(groups, 329);
    EXPECT_EQ(phrases, 1083);
    EXPECT_EQ(sets, (std::map<size_t, int>{{10, 12}, {12, 4}, {20, 2}}));
}

TEST(PhraseTable, ClockPatterns) {
    const QDateTime at(QDate(2026, 3, 8), QTime(7, 5, 9)); // a Sunday
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"・・・ええと・・・・・h時n分です", u"・・・ええと・・・・・7時5分です"},
        {u"今日ですか？・・・・m月d日aaaaです", u"今日ですか？・・・・3月8日日曜日です"},
        {u"ちょっとお待ち下さい・・・・aaaaです", u"ちょっとお待ち下さい・・・・日曜日です"},
        {u"aaaa・aaaa", u"日曜日・日曜日"},
    };
    for (auto [pattern, line] : cases)
        EXPECT_EQ(core::formatClockPattern(QStringView(pattern), at), QString::fromUtf16(line));
}

} // namespace
