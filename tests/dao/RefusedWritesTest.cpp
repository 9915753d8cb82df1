// Writes the file refuses for what it is, not for a value: a disk with no room left, a row
// another program deleted since it was read, and a damaged file. Each is raised with its own
// number and text, so that the boxes say what happened (never a field's conversion error), and
// nothing of the refused write is stored.
#include "DaoFixture.h"

#include "platform/dao/DaoErrors.h"
#include "platform/dao/LoadedRow.h"
#include "platform/dao/Recordset.h"

#include <QFile>
#include <functional>

namespace {

using namespace daotest;

class RefusedWritesTest : public DaoTest {
protected:
    // The file may grow no further: the next write that needs a new page is refused as on a
    // full disk.
    void DiskFull()
    {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db->handle(), "PRAGMA page_count", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const int pages = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        RawExec(db->handle(), QByteArray("PRAGMA max_page_count = " + QByteArray::number(pages)).constData());
    }
    vb::Error ErrorFrom(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const vb::Error& e) {
            return e;
        }
        return vb::Error(0, QString());
    }
};

const QString kLong = QString(20000, QLatin1Char('x'));   // needs pages of its own

TEST_F(RefusedWritesTest, AWriteTheDiskHasNoRoomForSaysSoAndStoresNothing)
{
    const std::pair<const char*, std::function<void(dao::Database&)>> writes[] = {
        {"statement", [](dao::Database& d) { d.Execute("INSERT INTO tblComments (UserID, Comment) VALUES (1, ?)", {vb::Variant(kLong)}); }},
        {"new row",
         [](dao::Database& d) {
             auto rs = d.OpenRecordset("SELECT * FROM tblComments");
             rs->AddNew();
             rs->Fields("Comment") = vb::Variant(kLong);
             rs->Update();
         }},
        {"edited row",
         [](dao::Database& d) {
             auto rs = d.OpenRecordset("SELECT * FROM tblSpecies WHERE SpeciesID = 1");
             rs->Edit();
             rs->Fields("Name") = vb::Variant(kLong);
             rs->Update();
         }},
    };
    const QString before = Rows("SELECT * FROM tblComments") + Rows("SELECT * FROM tblSpecies");
    DiskFull();
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        const vb::Error e = ErrorFrom([&, &write = write] { write(*db); });
        EXPECT_EQ(e.Number(), dao::errDiskFull);
        EXPECT_EQ(e.Description(), "Not enough space on disk.");
        EXPECT_EQ(Rows("SELECT * FROM tblComments") + Rows("SELECT * FROM tblSpecies"), before);
    }
}

// Only a row that was read and is gone is "deleted by another user": a record set that never
// had the row keeps the plain "No current record.".
TEST_F(RefusedWritesTest, ASaveOfARowDeletedSinceItWasReadSaysSo)
{
    auto kept = db->OpenRecordset("SELECT * FROM tblSpecies WHERE SpeciesID = 2");
    dao::LoadedRow loaded(*kept, {"Name"});
    db->Execute("DELETE FROM tblSpecies WHERE SpeciesID IN (1, 2)");   // another program's delete

    const vb::Error kept1 = ErrorFrom([&] {
        kept->Edit();
        kept->Fields("Name") = vb::Variant("Robin");
        kept->Update();
    });
    auto reopened = db->OpenRecordset("SELECT * FROM tblSpecies WHERE SpeciesID = 2");
    const vb::Error reread = ErrorFrom([&] { loaded.Write(*reopened, {{"Name", vb::Variant("Robin")}}); });
    for (const vb::Error& e : {kept1, reread}) {
        EXPECT_EQ(e.Number(), dao::errRecordDeleted);
        EXPECT_EQ(e.Description(), "This record was deleted by another user; your changes cannot be saved.");
        EXPECT_TRUE(dao::IsRowDeleted(e.Number(), e.Description()));
    }
    EXPECT_EQ(Rows("SELECT count(*) FROM tblSpecies WHERE SpeciesID IN (1, 2)"), "0");

    dao::LoadedRow never;
    auto empty = db->OpenRecordset("SELECT * FROM tblSpecies WHERE SpeciesID = 1");
    const vb::Error e = ErrorFrom([&] { never.Write(*empty, {{"Name", vb::Variant("Mallard")}}); });
    EXPECT_EQ(e.Number(), dao::errNoCurrentRecord);
    EXPECT_FALSE(dao::IsRowDeleted(e.Number(), e.Description()));
}

TEST_F(RefusedWritesTest, AFileCutShortIsNotIntact)
{
    RawExec(db->handle(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                          " INSERT INTO tblComments (UserID, Comment) SELECT i, printf('%0500d', i) FROM n;");
    EXPECT_TRUE(db->Intact());
    db->Close();
    db.reset();
    dao::Database::CloseAll();
    ASSERT_FALSE(QFile::exists(path + "-wal"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();

    // Either the opening already meets the damage or the check after it does; a read then
    // says the file is damaged.
    const vb::Error e = ErrorFrom([&] {
        db = dao::Database::Open(path);
        EXPECT_FALSE(db->Intact());
        Rows("SELECT count(*) FROM tblComments WHERE Comment LIKE '%9%'");
    });
    EXPECT_EQ(e.Number(), dao::errDatabaseDamaged);
}

} // namespace
