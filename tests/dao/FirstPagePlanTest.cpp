// A list's first page keeps the plan of the list it opens: a list whose rows come in the order
// of an index opens on its own statement (a LIMIT made SQLite sort every row of a join it walked
// by index), and only a list SQLite sorts itself reads its first page apart with a LIMIT.
#include "DaoFixture.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "species/frmSearch_LifeHistory.h"
#include "support/StatementsRun.h"
#include "support/TestDatabase.h"

#include <QStringList>

namespace daotest {
namespace {

// 1,200 species over the sample's four taxa, and 600 projects: every list below is longer than
// its first page.
const QString kLongLists = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200)"
    " INSERT INTO tblSpecies (Common, Latin, TaxonID, DataSourceID, Habitat)"
    " SELECT printf('Species %04d', (i * 7919) % 1201), printf('Genus %04d', i), 1 + i % 4, 1,"
    " CASE i % 3 WHEN 0 THEN 'marsh' ELSE 'upland' END FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
    " INSERT INTO tblProject (Name, Author, LastSaved, StateProvinceID)"
    " SELECT printf('Survey %04d', (i * 37) % 601), 'Ann', '2024-03-05', 0 FROM n;");

// The rows of `rs` walked from the first, fields joined by "|".
QStringList Walked(dao::Recordset& rs)
{
    QStringList rows;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i)
            fields << Render(rs.Fields(i).Value());
        rows << fields.join(u'|');
    }
    return rows;
}

// The lines of SQLite's plan for `sql` that sort with a temporary b-tree for its order.
QStringList OrderSorts(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
    EXPECT_EQ(sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr), SQLITE_OK) << sql.toStdString();
    QStringList sorts;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        const QString detail = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        if (detail.contains(QLatin1String("TEMP B-TREE FOR")) && detail.contains(QLatin1String("ORDER BY")))
            sorts << detail;
    }
    sqlite3_finalize(stmt);
    return sorts;
}

frmSearch_LifeHistory::Statement Search(const QString& name, std::optional<int32_t> taxon, const QString& habitat)
{
    frmSearch_LifeHistory::Criteria c;
    c.Name = name;
    c.TaxonID = taxon;
    c.Habitat = habitat;
    return frmSearch_LifeHistory::SearchStatement(c);
}

TEST(FirstPagePlan, AListInIndexOrderOpensOnItsOwnPlanAndAListSQLiteSortsReadsItsPageApart)
{
    tovtest::TestDatabase file(tovtest::TestDatabase::Content::WithSample);
    file.exec(kLongLists);
    const auto db = dao::Database::Open(file.dbPath());

    struct Case {
        const char* what;
        frmSearch_LifeHistory::Statement list;
        bool indexOrder;    // the whole statement comes in the order of an index
    };
    const std::vector<Case> cases = {
        {"life-history search, no criteria", Search({}, {}, {}), true},
        {"life-history search, one taxon", Search({}, 2, {}), true},
        {"life-history search, a habitat", Search({}, {}, QStringLiteral("marsh")), true},
        {"life-history search, a name part", Search(QStringLiteral("Species 0"), {}, {}), true},
        {"project list by name", {QStringLiteral("Select * from tblProject Order by Name"), {}}, true},
        {"project list by author", {QStringLiteral("Select * from tblProject Order by Author"), {}}, false},
        {"species by common name", {QStringLiteral("Select SpeciesID, Common From tblSpecies Order By Common"), {}}, true},
        {"taxa", {QStringLiteral("Select * From tblTaxon Order By Description"), {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db->BeginTrans();   // read whole on the program's connection: the rows and order to keep
        const QStringList whole = Walked(*db->OpenRecordset(c.list.sql, c.list.params));
        db->Rollback();

        tovtest::StatementsRun run(db->handle());
        auto rs = db->OpenRecordset(c.list.sql, c.list.params);
        const QStringList opened = run.statements().filter(QStringLiteral("ORDER BY"), Qt::CaseInsensitive);
        ASSERT_EQ(opened.size(), 1) << run.all().toStdString();
        const QString& page = opened.front();
        EXPECT_EQ(OrderSorts(db->handle(), page).isEmpty(), c.indexOrder) << page.toStdString();
        EXPECT_EQ(page.contains(QLatin1String("LIMIT 256")), !c.indexOrder && whole.size() > 256) << page.toStdString();
        EXPECT_EQ(Walked(*rs), whole);
    }
}

} // namespace
} // namespace daotest
