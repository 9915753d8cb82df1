// A file whose later pages are damaged (overwritten by a faulty disk or copy) opens: only its header
// and schema are read then. The first statement that reads a damaged page, whichever it is, fails
// with the damaged-file error that names the file and how to restore a backup, and from then on
// the file takes no write: what was saved before stays, nothing more is stored.
#include "DaoFixture.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/LoadedRow.h"
#include "platform/dao/Recordset.h"

#include <QCryptographicHash>
#include <QFile>
#include <functional>

namespace {

using namespace daotest;

// A small table on the file's first pages, then 1,500 rows of 400 bytes on about 170 pages.
const char* const kDamageSchema = R"sql(
CREATE TABLE tblSmall (SmallID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT);
INSERT INTO tblSmall (Name) VALUES ('kept');
CREATE TABLE tblBulk (BulkID INTEGER PRIMARY KEY AUTOINCREMENT, Text TEXT, N INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)
INSERT INTO tblBulk (Text, N) SELECT printf('%0400d', i), i FROM n;
)sql";

class DamagedPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("TOV.mdb"));
        CreateDatabase(path, kDamageSchema);
        // Pages from two thirds of the file to its last but one: rows of tblBulk only.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        constexpr qint64 kPage = 4096;
        const qint64 pages = file.size() / kPage;
        ASSERT_GT(pages, 100);
        for (qint64 page = pages * 2 / 3; page < pages - 1; ++page) {
            file.seek(page * kPage);
            file.write(QByteArray(kPage, 'x'));
        }
        file.close();
        db = dao::Database::Open(path);
    }
    void TearDown() override
    {
        db.reset();
        dao::Database::CloseAll();
    }

    static vb::Error ErrorFrom(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const vb::Error& e) {
            return e;
        }
        return vb::Error(0, QString());
    }
    void ExpectDamaged(const vb::Error& e) const
    {
        EXPECT_EQ(e.Number(), dao::errDatabaseDamaged);
        EXPECT_EQ(e.Description(), dao::DatabaseDamagedText(path));
        EXPECT_TRUE(dao::IsDatabaseDamaged(e.Number(), e.Description()));
    }
    QByteArray FileHash() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                              : QByteArray();
    }
    // The file closed by the program, then read by a program of its own.
    QString RawScalar(const char* sql)
    {
        db.reset();
        dao::Database::CloseAll();
        sqlite3* raw = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        QString value;
        if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(raw);
        return value;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;
};

// Whatever statement meets the damaged pages says so in the same words: a list read as far as its
// caller goes, a lookup, a count, and a write whose statement reads them.
TEST_F(DamagedPageTest, TheStatementThatMeetsADamagedPageNamesTheFileAndTheWayToRestoreABackup)
{
    EXPECT_TRUE(db->Intact()) << "the header and the schema are sound";
    EXPECT_EQ(db->LookupValue(QStringLiteral("tblSmall"), QStringLiteral("Name"), QStringLiteral("SmallID = 1")).text(),
              QStringLiteral("kept"))
        << "sound pages read as before";

    const struct {
        const char* what;
        std::function<void(dao::Database&)> step;
    } meets[] = {
        {"a list walked to its end",
         [](dao::Database& d) {
             auto rs = d.OpenRecordset(QStringLiteral("SELECT BulkID, Text FROM tblBulk ORDER BY BulkID"));
             rs->MoveLast();
         }},
        {"a lookup", [](dao::Database& d) { d.LookupValue(QStringLiteral("tblBulk"), QStringLiteral("Text"), QStringLiteral("N = 1400")); }},
        {"a count", [](dao::Database& d) { d.OpenRecordset(QStringLiteral("SELECT count(*) FROM tblBulk WHERE N > 0"), dao::RecordsetType::Snapshot); }},
        {"a write that reads them", [](dao::Database& d) { d.Execute(QStringLiteral("UPDATE tblBulk SET N = N + 1"), dao::dbFailOnError); }},
    };
    for (const auto& meet : meets) {
        SCOPED_TRACE(meet.what);
        ExpectDamaged(ErrorFrom([&] { meet.step(*db); }));
    }
}

// After a read met the damage (on a list's own reader), every way of writing is refused with the
// same error and nothing reaches the file: its bytes are those it had before the program opened it.
TEST_F(DamagedPageTest, OnceADamagedPageWasMetNothingIsWrittenIntoTheFile)
{
    const QByteArray before = FileHash();
    {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT BulkID, Text FROM tblBulk ORDER BY BulkID"));
        ExpectDamaged(ErrorFrom([&] { rs->MoveLast(); }));
    }
    const struct {
        const char* what;
        std::function<void(dao::Database&)> step;
    } writes[] = {
        {"an insert into a sound table",
         [](dao::Database& d) { d.Execute(QStringLiteral("INSERT INTO tblSmall (Name) VALUES ('new')"), dao::dbFailOnError); }},
        {"an update with bound values",
         [](dao::Database& d) { d.Execute(QStringLiteral("UPDATE tblSmall SET Name = ? WHERE SmallID = 1"), {vb::Variant("changed")}); }},
        {"a delete", [](dao::Database& d) { d.Execute(QStringLiteral("DELETE FROM tblSmall"), dao::dbFailOnError); }},
        {"a recordset's new row",
         [](dao::Database& d) {
             auto rs = d.OpenRecordset(QStringLiteral("tblSmall"));
             rs->AddNew();
             rs->Fields(QStringLiteral("Name")) = vb::Variant("added");
             rs->Update();
         }},
        {"a row loaded and written back",
         [](dao::Database& d) {
             auto rs = d.OpenRecordset(QStringLiteral("SELECT SmallID, Name FROM tblSmall WHERE SmallID = 1"));
             dao::LoadedRow row;
             row.Write(*rs, {{"Name", vb::Variant("written")}});
         }},
        {"a transaction's insert",
         [](dao::Database& d) {
             d.BeginTrans();
             try {
                 d.Execute(QStringLiteral("INSERT INTO tblSmall (Name) VALUES ('in transaction')"), dao::dbFailOnError);
             } catch (...) {
                 d.Rollback();
                 throw;
             }
             d.CommitTrans();
         }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.what);
        ExpectDamaged(ErrorFrom([&] { write.step(*db); }));
        EXPECT_EQ(db->TransactionDepth(), 0);
    }
    EXPECT_EQ(db->LookupValue(QStringLiteral("tblSmall"), QStringLiteral("Name"), QStringLiteral("SmallID = 1")).text(),
              QStringLiteral("kept"))
        << "sound pages are still read";
    db.reset();
    dao::Database::CloseAll();
    EXPECT_EQ(FileHash(), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
}

// What was saved before the damage was met stays saved; a transaction still open when it is met
// stores nothing of its own at its commit, which says so.
TEST_F(DamagedPageTest, WhatWasSavedBeforeStaysAndATransactionOpenWhenTheDamageIsMetStoresNothing)
{
    db->Execute(QStringLiteral("INSERT INTO tblSmall (Name) VALUES ('saved before')"), dao::dbFailOnError);
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO tblSmall (Name) VALUES ('not committed')"), dao::dbFailOnError);
    ExpectDamaged(ErrorFrom([&] { db->LookupValue(QStringLiteral("tblBulk"), QStringLiteral("Text"), QStringLiteral("N = 1400")); }));
    ExpectDamaged(ErrorFrom([&] { db->CommitTrans(); }));
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(RawScalar("SELECT group_concat(Name, ',') FROM (SELECT Name FROM tblSmall ORDER BY SmallID)"),
              QStringLiteral("kept,saved before"));
}

} // namespace
