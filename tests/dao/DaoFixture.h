#pragma once
// A small database of our own, made with the raw SQLite API in a temporary folder, in the
// shape the program's schema uses (AutoNumber keys, NOCASE text, REAL measures, BOOLEAN 0/1
// with type CHECKs, ISO dates, a composite-key link table, a view).
#include "platform/dao/Database.h"
#include "platform/runtime/Error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace daotest {

inline const char* kSchema = R"sql(
CREATE TABLE tblUnits (
    UnitsID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE,
    Factor      REAL DEFAULT 1);
CREATE TABLE tblSpecies (
    SpeciesID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name      TEXT COLLATE NOCASE,
    Weight    REAL DEFAULT 0 CHECK (Weight IS NULL OR typeof(Weight) IN ('real', 'integer')),
    UnitsID   INTEGER DEFAULT 0 CHECK (UnitsID IS NULL OR typeof(UnitsID) = 'integer'),
    IsModel   BOOLEAN NOT NULL DEFAULT 0 CHECK (IsModel IN (0, 1)),
    Flag      BOOLEAN,
    Added     DATE,
    Saved     DATETIME);
CREATE TABLE tblComments (
    CommentID INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID    INTEGER DEFAULT 0,
    Comment   TEXT COLLATE NOCASE);
CREATE TABLE jtblLink (
    ProjectID  INTEGER NOT NULL,
    ScenarioID INTEGER NOT NULL,
    PRIMARY KEY (ProjectID, ScenarioID));
CREATE TABLE tblAE (AEID INTEGER PRIMARY KEY AUTOINCREMENT, ConsumerName TEXT COLLATE NOCASE, Mean REAL);
CREATE TABLE tblWater (WaterID INTEGER PRIMARY KEY AUTOINCREMENT, Item TEXT COLLATE NOCASE, Mean REAL);
CREATE VIEW qryUnits (UnitsID, Label) AS SELECT UnitsID, Description || ' x' || Factor FROM tblUnits;

INSERT INTO tblUnits VALUES (1, 'g', 1), (2, 'kg', 1000), (3, 'mg', 0.001);
INSERT INTO tblSpecies VALUES
    (1, 'Mallard', 1.1, 2, 1, -1, '2024-03-05', '2024-03-05 14:07:09'),
    (2, 'american robin', 0.077, 2, 0, 0, NULL, NULL),
    (3, 'Zebra finch', NULL, 1, 0, NULL, NULL, NULL),
    (4, 'beaver', 20.5, 2, 1, 2, '2023-12-31', NULL);
INSERT INTO tblComments VALUES (1, 1, 'first'), (2, 2, 'other user'), (3, 1, 'second');
INSERT INTO jtblLink VALUES (1, 10), (1, 11), (2, 10);
INSERT INTO tblAE VALUES (1, 'duck', 80), (2, 'Robin', 75);
INSERT INTO tblWater VALUES (1, 'seeds', 80.5), (2, 'Insects', 70);
)sql";

// Runs SQL on a raw connection; fails the test on error.
inline void RawExec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
}

// Creates the file at `path` with the test schema, in WAL mode as the program's files are.
inline void CreateDatabase(const QString& path, const char* schema = kSchema)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    RawExec(db, "PRAGMA journal_mode=WAL");
    RawExec(db, schema);
    sqlite3_close(db);
}

// A value as one comparable text: "Null", "Empty", numbers by CStr, dates in ISO form.
inline QString Render(const vb::Variant& v)
{
    switch (v.type()) {
    case vb::VarType::Null: return QStringLiteral("Null");
    case vb::VarType::Empty: return QStringLiteral("Empty");
    case vb::VarType::Date: return v.rawDate().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: return vb::CStr(v);
    }
}

// The rows of a recordset, fields joined by "|", rows by ";".
inline QString RowsText(dao::Recordset& rs)
{
    QStringList rows;
    if (rs.RecordCount() == 0)
        return QString();
    rs.MoveFirst();
    while (!rs.EOF_()) {
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i)
            fields << Render(rs.Fields(i).Value());
        rows << fields.join(u'|');
        rs.MoveNext();
    }
    return rows.join(u';');
}

// The error number a step raises; 0 when it raises none.
template <typename F>
int ErrorOf(F&& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

class DaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("test.db"));
        CreateDatabase(path);
        db = dao::Database::Open(path);
    }

    QString Rows(const QString& sql)
    {
        auto rs = db->OpenRecordset(sql);
        return RowsText(*rs);
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;
};

} // namespace daotest
