#include "chatbot/PhraseTable.h"

#include <QDateTime>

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

TEST(PhraseTable, ClockPatterns) {
    const QDateTime at(QDate(2026, 3, 8), QTime(7, 5, 9)); // a Sunday
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"・・・ええと・・・・・h時n分です", u"・・・ええと・・・・・7時5分です"},
        {u"今日ですか？・・・・m月d日aaaaです", u"今日ですか？・・・・3月8日日曜日です"},
        {u"ちょっとお待ち下さい・・・・aaaaです", u"ちょっとお待ち下さい・・・・日曜日です"},
        {u"aaaa・aaaa", u"日曜日・日曜日"},
    };
    for (auto [pattern, line] : cases)
        EXPECT_EQ(chatbot::clockLine(QString::fromUtf16(pattern), at), QString::fromUtf16(line));
}

} // namespace
