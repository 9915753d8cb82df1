// The program's own schema and sample rows through the layer: every table and saved query opens
// by name, tables are written back by their keys, and the reference list view reads.
#include "DaoFixture.h"
#include "support/TestDatabase.h"

using namespace daotest;

namespace {

// Runs the program's schema and sample rows through the data layer. SchemaObjects lists the names
// of one type of object from sqlite_schema in a snapshot, sorted by name. The first test opens
// each table by its bare name, compares its count with one read through the test file and expects
// it to be updatable, then opens each view. The second test edits a join of a saved query with its
// base table.
QStringList SchemaObjects(dao::Database& db, const char* type)
{
    QStringList names;
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT name FROM sqlite_schema WHERE type = ? AND name NOT LIKE 'sqlite*' ORDER BY name"),
        {vb::Variant(type)}, dao::RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        names << rs->Fields(0).Value().rawString();
    return names;
}

TEST(ProgramSchema, EveryTableAndViewOpensByName)
{
    tovtest::TestDatabase file(tovtest::TestDatabase::Content::WithSample);
    auto db = dao::Database::Open(file.dbPath());
    const QStringList tables = SchemaObjects(*db, "table");
    // A short list fails here, so the loop below cannot pass by checking nothing.
    ASSERT_GT(tables.size(), 40);
    for (const QString& t : tables) {
        auto rs = db->OpenRecordset(t);
        EXPECT_EQ(rs->RecordCount(), file.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)).toInt()) << t.toStdString();
        EXPECT_TRUE(rs->Updatable()) << t.toStdString() << " has no key to write back by";
    }
    for (const QString& v : SchemaObjects(*db, "view")) {
        auto rs = db->OpenRecordset(v, dao::RecordsetType::Snapshot);
        EXPECT_GE(rs->FieldCount(), 1) << v.toStdString();
    }
}

TEST(ProgramSchema, ReferenceListJoinsReadAndWriteTheirBaseTable)
{
    tovtest::TestDatabase file(tovtest::TestDatabase::Content::WithSample);
    auto db = dao::Database::Open(file.dbPath());
    auto rs = db->OpenRecordset(
        "SELECT tblReferences.*, qryReference.Reference FROM qryReference RIGHT JOIN tblReferences ON "
        "qryReference.ReferenceID = tblReferences.ReferenceID ORDER BY tblReferences.ReferenceID");
    ASSERT_GT(rs->RecordCount(), 0);
    EXPECT_FALSE(rs->Fields("Reference").Value().rawString().isEmpty());
    rs->Edit();
    // The saved query's field refuses the write with 3164, while the edit stays open for the base
    // table's field.
    EXPECT_EQ(ErrorOf([&] { rs->Fields("Reference") = vb::Variant("x"); }), 3164);
    rs->Fields("fldRef_Year") = vb::Variant("1999");
    rs->Update();
    // The row's key read after Update finds the same row in the file, where the new year is
    // checked.
    const QString key = vb::CStr(rs->Fields("ReferenceID").Value());
    EXPECT_EQ(file.scalar("SELECT fldRef_Year FROM tblReferences WHERE ReferenceID = " + key), "1999");
}

} // namespace
