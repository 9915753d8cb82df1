#pragma once
// Every row of a test database as it was at one moment, to show after a write that the write
// changed only the rows it was meant for: a write that also changes a neighbour (another
// scenario's row, another species, another row of the same reference table), or writes into
// the wrong row, fails the check.
//
// Usage:
//   tovtest::RowsBefore before(db);
//   ... the user's Save ...
//   EXPECT_TRUE(before.UnchangedBut({{"tblWildlife", "ScenarioID = 7"}, {"tblScenario", "ScenarioID = 7"}}));
//
// The picture is a copy of the whole file (its committed rows); the check compares each table
// of the copy with the table now, leaving out the rows a `where` names, in the copy and now
// alike (so a row the write added, deleted or changed there is allowed).
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace tovtest {

class RowsBefore {
public:
    // One table and an SQL condition on its columns naming the rows a write may change.
    using Written = std::pair<QString, QString>;

    explicit RowsBefore(const TestDatabase& db);
    RowsBefore(const RowsBefore&) = delete;
    RowsBefore& operator=(const RowsBefore&) = delete;

    // Success when every row of every table is as it was, except the rows `written` names;
    // else a failure listing each row found only before and only now, by table. A table
    // named with the condition "1" may change whole.
    ::testing::AssertionResult UnchangedBut(const std::vector<Written>& written) const;
    // Every row as it was.
    ::testing::AssertionResult Unchanged() const { return UnchangedBut({}); }
    // The columns of the one row of `table` that `where` names (before and now) whose value
    // differs now, in the table's column order; every column when the row is missing on either
    // side. With UnchangedBut, it shows that a save that should write one box's column wrote
    // that column and no other.
    QStringList ChangedColumns(const QString& table, const QString& where) const;

private:
    QString path_;
    QTemporaryDir dir_;
    QString copy_;
};

} // namespace tovtest
