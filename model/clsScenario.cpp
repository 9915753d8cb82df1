#include "model/clsScenario.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/ModelSupport.h"
#include "model/Wildlife.h"
#include "model/clsProject.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

namespace {

// Default units of the five intake rows, by IntakeTypeID 1 to 5.
const QString IntakeUnits[] = {
    QStringLiteral("m3/day"), QStringLiteral("L/day"), QStringLiteral("kcal/day"),
    QStringLiteral("% dry wt"), QStringLiteral("g/day"),
};

// An empty updatable set on a table: adding a row needs none of the existing rows.
std::unique_ptr<dao::Recordset> NewRowSet(const QString& table)
{
    return gDB->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1 = 0"),
                              dao::RecordsetType::Dynaset);
}

// The user's display name, or the logon name when the user's row has none or an empty one.
// The logon name is quoted: a name such as O'Hara must not break the criteria.
QString AuthorStamp()
{
    const vb::Variant name = Utilities::Lookup(QStringLiteral("tblUser"), QStringLiteral("Name"),
                                               QStringLiteral("User = ") + dao::Quote(gUserName));
    if (name.text().isEmpty() || (name.isString() && name.rawString() == QLatin1String("not found")))
        return gUserName;
    return name.text();
}

} // namespace

std::function<void()>& clsScenario::ShowEditor()
{
    static std::function<void()> show;
    return show;
}

void clsScenario::Clear()
{
    *this = clsScenario();
    WtSex = QStringLiteral("5");
    WtStatus = 2;
}

void clsScenario::AddNew(const QString& type)
{
    Clear();
    AddScenarioRecords(type);
    Mode = QStringLiteral("Add");
    ScenarioType = type;
    if (type == QLatin1String("Wildlife") && ShowEditor())
        ShowEditor()();
}

void clsScenario::AddScenarioRecords(const QString& type)
{
    const QString stamp = AuthorStamp();
    ModelSupport::Transaction transaction;
    try {
        AddScenarioRow(type, stamp);
        if (type == QLatin1String("Wildlife")) {
            AddWildlifeRow();
            AddIntakeRows();
        }
        AddProjectLink();
        transaction.Commit();
    } catch (...) {
        // The rows are gone again, so the key read from them no longer names a scenario.
        transaction.Rollback();
        ScenarioID = 0;
        throw;
    }
}

void clsScenario::AddScenarioRow(const QString& type, const QString& stamp)
{
    auto rs = NewRowSet(QStringLiteral("tblScenario"));
    rs->AddNew();
    rs->Fields(QStringLiteral("Scenario_Added")) = vb::Variant(vb::Today());
    rs->Fields(QStringLiteral("Scenario_LastSaved")) = vb::Variant(vb::Today());
    rs->Fields(QStringLiteral("Scenario_Type")) = vb::Variant(type);
    rs->Fields(QStringLiteral("Scenario_CreatedBy")) = vb::Variant(stamp);
    rs->Fields(QStringLiteral("Scenario_ModifiedBy")) = vb::Variant(stamp);
    rs->Fields(QStringLiteral("Scenario_Identifier_1")) = vb::Variant(Identifier);
    ScenarioID = vb::CLng(rs->Fields(QStringLiteral("ScenarioID")).Value());
    rs->Update();
    rs->Close();
}

void clsScenario::AddWildlifeRow()
{
    // The wildlife row is keyed by the scenario's own key, so it is inserted with that key
    // rather than given a new one.
    gDB->Execute(QStringLiteral("INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, SpeciesComments,"
                                " WtComments, DietComments) VALUES (?, ?, ?, ?, ?, ?)"),
                 {vb::Variant(ScenarioID), vb::Variant(SpeciesID), vb::Variant(SpeciesDataSourceID),
                  vb::Variant(Wildlife::GetUserComments()), vb::Variant(Wildlife::GetUserComments()),
                  vb::Variant(Wildlife::GetUserComments())},
                 dao::dbFailOnError);
}

void clsScenario::AddIntakeRows()
{
    auto rs = NewRowSet(QStringLiteral("tblIntakeTOV"));
    for (int32_t type = 1; type <= 5; ++type) {
        rs->AddNew();
        rs->Fields(QStringLiteral("ScenarioID")) = vb::Variant(ScenarioID);
        rs->Fields(QStringLiteral("IntakeTypeID")) = vb::Variant(type);
        rs->Fields(QStringLiteral("CategoryID")) = vb::Variant(int32_t{0});
        rs->Fields(QStringLiteral("Derivation")) = vb::Variant(QStringLiteral("Estimated"));
        rs->Fields(QStringLiteral("DataSourceID")) = vb::Variant(int32_t{6});
        rs->Fields(QStringLiteral("Units")) = vb::Variant(IntakeUnits[type - 1]);
        rs->Update();
    }
    rs->Close();
}

void clsScenario::AddProjectLink()
{
    const int32_t project = gProject ? gProject->ProjectID : 0;
    if (project == 0 || ScenarioID == 0)
        return;
    auto rs = NewRowSet(QStringLiteral("jtblProjectScenario"));
    rs->AddNew();
    rs->Fields(QStringLiteral("ProjectID")) = vb::Variant(project);
    rs->Fields(QStringLiteral("ScenarioID")) = vb::Variant(ScenarioID);
    rs->Update();
    rs->Close();
}
