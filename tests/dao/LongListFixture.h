#pragma once
// A database of 5,000 rows, longer than the rows a recordset reads when it opens, and the names
// in the order of the list that reads them by name.
#include "DaoFixture.h"

#include "platform/dao/Recordset.h"

#include <QStringList>

namespace daotest {

constexpr int kRows = 5000;

// 5,000 rows whose names sort in another order than their keys, with an index on the name as
// the program's lists have.
const char* const kLongSchema = R"sql(
CREATE TABLE tblMany (ManyID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE, N INTEGER);
CREATE INDEX idxMany_Name ON tblMany (Name);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO tblMany (Name, N) SELECT printf('Name %05d', (i * 7919) % 5003), i FROM n;
)sql";

const QString kByName = QStringLiteral("SELECT ManyID, Name, N FROM tblMany ORDER BY Name");

class LongListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("long.db"));
        CreateDatabase(path, kLongSchema);
        db = dao::Database::Open(path);
        // The names in list order, as SQLite itself gives them.
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db->handle(), "SELECT Name FROM tblMany ORDER BY Name", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        ASSERT_EQ(names.size(), kRows);
    }

    static QString Name(dao::Recordset& rs) { return rs.Fields(QStringLiteral("Name")).Value().text(); }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;
    QStringList names;
};

} // namespace daotest
