// A scenario created for a project and left as created: the project editor removes it again when
// its editor closes, so that no empty scenario stays in the project's list. What decides is the
// rows themselves, not the way they were written: any save (a step's, a picker's, the diet-item
// editor's, another program's) that stored something into them keeps the scenario.
#include "model/clsScenario.h"

#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"

#include <QStringList>

namespace {

// Every table that holds rows of a scenario, found by its ScenarioID.
const char* const kScenarioTables[] = {"tblScenario",     "tblWildlife",          "tblIntakeTOV",
                                       "tblWildlifeDiet", "tblWildlifeDietItems", "jtblProjectScenario"};

// One row of `table` as one text: each column quoted, so that a number, a text and no value never
// read alike. An empty text reads as no value: a window that stores its empty boxes stores nothing.
QString RowExpression(const QString& table)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {vb::Variant(table)},
                                 dao::RecordsetType::Snapshot);
    QStringList parts;
    for (; !rs->EOF_(); rs->MoveNext())
        parts << QStringLiteral("quote(nullif([%1], ''))").arg(rs->Fields(0).Value().text());
    rs->Close();
    return parts.join(QStringLiteral(" & '|' & "));
}

QString TableRows(const QString& table, int32_t scenarioID)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE ScenarioID = ? ORDER BY 1").arg(RowExpression(table), table),
                                 {vb::Variant(scenarioID)}, dao::RecordsetType::Snapshot);
    QStringList rows;
    for (; !rs->EOF_(); rs->MoveNext())
        rows << rs->Fields(0).Value().text();
    rs->Close();
    return table + QLatin1Char('\n') + rows.join(QLatin1Char('\n'));
}

} // namespace

QString clsScenario::StoredRows(int32_t scenarioID)
{
    QStringList tables;
    for (const char* table : kScenarioTables)
        tables << TableRows(QString::fromLatin1(table), scenarioID);
    return tables.join(QStringLiteral("\n\n"));
}

// Read and removed in one transaction: a row another program writes meanwhile either shows in the
// rows read (the scenario stays) or fails the removal (it stays too).
bool clsScenario::RemoveUntouched(int32_t scenarioID, const QString& asCreated)
{
    if (scenarioID <= 0)
        return false;
    dao::Transaction transaction(*gDB);
    if (StoredRows(scenarioID) != asCreated)
        return false;
    for (const char* table : kScenarioTables)
        gDB->Execute(QStringLiteral("DELETE FROM %1 WHERE ScenarioID = ?").arg(QString::fromLatin1(table)),
                     {vb::Variant(scenarioID)}, dao::dbFailOnError);
    transaction.Commit();
    if (Windows().ScenarioRemoved)
        Windows().ScenarioRemoved(scenarioID);
    return true;
}
