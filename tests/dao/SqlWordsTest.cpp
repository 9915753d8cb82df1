// The words told apart in SQL text: a function called, a word standing whole, the last word. A
// name that only contains one of the words, or a column that bears a function's name without
// calling it, is not that word.
#include "platform/dao/SqlWords.h"

#include <gtest/gtest.h>

using dao::CallsAny;
using dao::EndsWithWord;
using dao::HasWord;

namespace {

struct WordCase {
    const char* sql;
    bool expected;
};

TEST(SqlWords, TheFunctionsThatAnswerWithAConnectionsOwnState)
{
    const WordCase cases[] = {
        {"SELECT last_insert_rowid()", true},
        {"SELECT CHANGES ( ) AS n", true},
        {"SELECT total_changes\n(\n)", true},
        {"SELECT x FROM t WHERE n = changes()", true},
        {"SELECT Changes FROM tblLog", false},           // a column named so
        {"SELECT nchanges(x), changes_made(1) FROM t", false},
        {"SELECT $changes", false},                      // a parameter
        {"SELECT changes", false},                       // the text ends at the name
        {"", false},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(CallsAny(QString::fromUtf8(c.sql), {QLatin1StringView("last_insert_rowid"), QLatin1StringView("changes"),
                                                      QLatin1StringView("total_changes")}),
                  c.expected)
            << c.sql;
}

TEST(SqlWords, AWordStandsWholeInAnyCase)
{
    const WordCase cases[] = {
        {"SELECT CURRENT_TIMESTAMP", true},
        {"WHERE d < current_date", true},
        {"WHERE d<current_time)", true},
        {"SELECT current_times FROM t", false},
        {"SELECT x_current_date FROM t", false},
        {"SELECT Ärzte_current_date FROM t", false},     // a letter outside ASCII is part of the word
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(HasWord(QString::fromUtf8(c.sql), {QLatin1StringView("current_date"), QLatin1StringView("current_time"),
                                                     QLatin1StringView("current_timestamp")}),
                  c.expected)
            << c.sql;
}

TEST(SqlWords, TheLastWordOfAStatement)
{
    const WordCase cases[] = {
        {"SELECT * FROM t ORDER BY Name DESC", true},
        {"SELECT * FROM t ORDER BY Name desc \n\t", true},
        {"DESC", true},
        {"SELECT * FROM t ORDER BY Name, [Value]DESC", true},
        {"SELECT * FROM t ORDER BY NameDESC", false},
        {"SELECT * FROM t ORDER BY Describe", false},
        {"SELECT * FROM t ORDER BY Name DESC, Value", false},
        {"  ", false},
        {"", false},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(EndsWithWord(QString::fromUtf8(c.sql), QLatin1StringView("DESC")), c.expected) << c.sql;
}

} // namespace
