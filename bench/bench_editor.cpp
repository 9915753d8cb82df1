// The scenario editor on a stored scenario with 1,000 diet items (TOV_BENCH_ITEMS sets another
// count, such as a reference diet's 10,004): opening it (load, binding to
// the scenario, the steps shown) and changing through its four tabs (each tab left saves its
// step), beside the raw SQLite statements that read and write the same rows on the same
// connection. Goal: opening <= 100 ms, each tab change <= 20 ms, within 2x of the raw work.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "editor/frmTOV.h"
#include "model/Diet.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kDefaultItems = 1000;
constexpr int kScenario = 1;
// The rows a list reads when it opens (the data layer's first page).
constexpr int kListFirstRows = 256;

using benchsupport::Exec;
using benchsupport::RawStatement;

int ItemCount()
{
    const char* count = std::getenv("TOV_BENCH_ITEMS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : kDefaultItems;
}

// A user with comment headings, the data sources, a species, and scenario 1 with its wildlife
// row, five intake rows and its diet items.
void FillDatabase(sqlite3* db)
{
    std::string sql =
        "BEGIN;"
        "INSERT INTO tblUser (UserID, User, Name) VALUES (1, 'bench', 'Bench User');"
        "INSERT INTO tblComments (UserID, Comment) VALUES (1, 'Rationale'), (1, 'Quality');"
        "INSERT INTO tblDataSource VALUES (2, 'User entered', 16711680, 0), (3, 'Reference', 32768, 1),"
        " (6, 'User modified', 255, 0);"
        "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals');"
        "INSERT INTO tblEstimator (EstimatorID, Description) VALUES (1, 'Mean');"
        "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES (12, 'Mink', 'Mustela vison', 2, 3);"
        "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName, Scenario_FilePath, Comments)"
        " VALUES (1, 'Wildlife', 'Bench.TOV', '/tmp', 'A scenario to measure');"
        "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Latin, Taxon, WeightID, Weight,"
        " WtEstimator, WtSex, WtDataSourceID, DietID, DietType, DietSeason, DietSex, DietHabitat, DietDataSourceID,"
        " SpeciesComments, WtComments, DietComments) VALUES (1, 12, 3, 'Mink', 'Mustela vison', 'Mammals', 4, 850.5, 1,"
        " 'Male', 3, 3, 1, 'Summer', 'Both', 'Marsh', 3, 'species', 'weight', 'diet');"
        "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate, BaseRate, DataSourceID, CategoryID, Units,"
        " Units_CF, Measured_CF) VALUES (1, 1, 0.35, 0.35, 3, 7, 'm3/day', 1, 1), (1, 2, 0.08, 0.08, 3, 8, 'L/day', 1, 1),"
        " (1, 3, 277.0685, 250, 6, 9, 'kcal/day', 1.5, 1), (1, 4, 2.5, 2.5, 6, 0, '% dry wt', 1, 1),"
        " (1, 5, 1.2, 1.2, 2, 0, 'g/day', 1, 1);";
    for (int i = 1, items = ItemCount(); i <= items; ++i) {
        const std::string n = std::to_string(i);
        sql += "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
               " TrophicLevel, DataSourceID) VALUES (1, " + n + ", 3, 'Item " + n + "', 0.001, 0.001, " +
               std::to_string(2 + i % 3) + ".0, 3);";
    }
    // A second scenario like the first (without items), to switch to.
    sql += "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName) VALUES (2, 'Wildlife', 'Other.TOV');"
           "INSERT INTO tblWildlife SELECT 2, SpeciesID, SpeciesDataSourceID, SpeciesComments, ScenarioComments, Common,"
           " Taxon, Latin, WeightID, Weight, WtStatus, WtSex, WtEstimator, WtComments, WtDataSourceID, DietID, DietType,"
           " DietSeason, DietHabitat, DietSex, DietComments, DietDataSourceID FROM tblWildlife WHERE ScenarioID = 1;"
           "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate, DataSourceID, Units) SELECT 2, IntakeTypeID,"
           " AdjustedRate, DataSourceID, Units FROM tblIntakeTOV WHERE ScenarioID = 1;";
    Exec(db, sql + "COMMIT;");
}

void SetUpDatabase()
{
    benchsupport::OpenDatabase(FillDatabase, {.editor = true});
}

// The scenario as the project editor opens it.
void OpenScenario()
{
    gScenario->Clear();
    gScenario->ScenarioID = kScenario;
    gScenario->FileName = QStringLiteral("Bench.TOV");
    gScenario->FilePath = QStringLiteral("/tmp");
    gScenario->Mode = QStringLiteral("Edit");
    auto& editor = forms::Default<frmTOV>();
    editor.ShowScenario();
    forms::ActivateForm(editor);
}

// Closed without the closing steps (they would save and reopen the project).
void DiscardEditor()
{
    forms::DiscardAllForms();
}

void BM_OpenEditor(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        OpenScenario();
        state.PauseTiming();
        DiscardEditor();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

// The editor open already, shown for another scenario: the rows read and shown again (the
// window's widgets are built once); `drawn`: until the window is laid out and drawn again as
// well, what a user waits for.
void RebindEditor(benchmark::State& state, bool drawn)
{
    OpenScenario();
    int other = 2;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        gScenario->ScenarioID = other;
        forms::Default<frmTOV>().ShowScenario();
        if (drawn)
            QCoreApplication::processEvents();
        other = other == 2 ? kScenario : 2;
    }
    DiscardEditor();
}

void BM_RebindEditor(benchmark::State& state) { RebindEditor(state, false); }
BENCHMARK(BM_RebindEditor)->Unit(benchmark::kMillisecond);

void BM_RebindEditorDrawn(benchmark::State& state) { RebindEditor(state, true); }
BENCHMARK(BM_RebindEditorDrawn)->Unit(benchmark::kMillisecond);

// The reads that show a stored scenario, each once, for the same two scenarios in turn: the
// scenario's row joined with its intake rows (which the Intake tab shows as well), the taxa of
// the taxon box, the items' average trophic level, the description, the weight with its
// estimator, the diet record's notes, the user's default comments, the data sources (a small
// table, read whole) and the first rows of the item list: its sorted statement stepped for them,
// or (`firstPage`) the statement with a LIMIT, as the list reads its first page apart.
void OpenEditorRawSql(benchmark::State& state, bool firstPage)
{
    RawStatement join("SELECT tblWildlife.*, tblIntakeTOV.* FROM tblWildlife INNER JOIN tblIntakeTOV ON"
                      " tblWildlife.ScenarioID = tblIntakeTOV.ScenarioID WHERE tblIntakeTOV.ScenarioID = ?1");
    RawStatement taxa("SELECT * FROM tblTaxon");
    RawStatement level("SELECT Avg(TrophicLevel) FROM tblWildlifeDietItems WHERE ScenarioID = ?1");
    RawStatement description("SELECT Comments FROM tblScenario WHERE ScenarioID = ?1");
    RawStatement weight("SELECT tblWildlife.WeightID, tblWildlife.Weight, tblWildlife.WtComments, tblWildlife.WtSex,"
                        " tblEstimator.Description, tblWildlife.WtDataSourceID FROM tblWildlife LEFT JOIN tblEstimator ON"
                        " tblEstimator.EstimatorID = tblWildlife.WtEstimator WHERE tblWildlife.ScenarioID = ?1");
    RawStatement notes("SELECT CollectionNotes FROM tblWildlifeDiet WHERE ScenarioID = ?1");
    RawStatement comments("SELECT Comment FROM tblComments WHERE UserID = 1 ORDER BY rowid");
    RawStatement sources("SELECT DataSourceID, ForeColor, IsLocked, Description FROM tblDataSource");
    // The editor's own item statement, its scenario key a parameter.
    QString itemSql = Diet::GetDietItemsSQL(QStringLiteral("User"), 0);
    itemSql.replace(QStringLiteral("tblWildlifeDietItems.ScenarioID = 0"), QStringLiteral("tblWildlifeDietItems.ScenarioID = ?1"));
    if (firstPage)
        itemSql += QStringLiteral("\nLIMIT ") + QString::number(kListFirstRows);
    RawStatement items(itemSql);
    RawStatement* const byScenario[] = {&join, &level, &description, &weight, &notes, &items};
    int scenario = kScenario;
    for (auto _ : state) {
        for (RawStatement* statement : byScenario)
            statement->Bind(1, scenario);
        size_t bytes = join.Run() + taxa.Run() + level.Run() + description.Run() + weight.Run() + notes.Run()
                       + comments.Run() + sources.Run() + items.Run(kListFirstRows);
        benchmark::DoNotOptimize(bytes);
        scenario = scenario == 2 ? kScenario : 2;
    }
}

void BM_OpenEditor_RawSql(benchmark::State& state) { OpenEditorRawSql(state, false); }
BENCHMARK(BM_OpenEditor_RawSql)->Unit(benchmark::kMillisecond);

void BM_OpenEditor_RawSqlFirstPage(benchmark::State& state) { OpenEditorRawSql(state, true); }
BENCHMARK(BM_OpenEditor_RawSqlFirstPage)->Unit(benchmark::kMillisecond);

// The item list alone, for the two scenarios in turn, as the Diet tab opens it: the data layer's
// list on the connection it reads on (a reader of its own, with its own page cache), its first
// rows read, the list shown before let go once the next one is open.
void BM_ItemList(benchmark::State& state)
{
    std::shared_ptr<dao::Recordset> shown;
    int scenario = kScenario;
    for (auto _ : state) {
        std::shared_ptr<dao::Recordset> rs = gDB->OpenRecordset(Diet::GetDietItemsSQL(QStringLiteral("User"), scenario));
        if (!rs->EOF_())
            rs->MoveFirst();
        shown = std::move(rs);
        scenario = scenario == 2 ? kScenario : 2;
    }
}
BENCHMARK(BM_ItemList)->Unit(benchmark::kMillisecond);

// The same statement raw, its first page, on the program's connection.
void BM_ItemList_RawSql(benchmark::State& state)
{
    QString itemSql = Diet::GetDietItemsSQL(QStringLiteral("User"), 0);
    itemSql.replace(QStringLiteral("tblWildlifeDietItems.ScenarioID = 0"), QStringLiteral("tblWildlifeDietItems.ScenarioID = ?1"));
    RawStatement items(itemSql);
    int scenario = kScenario;
    for (auto _ : state) {
        items.Bind(1, scenario);
        benchmark::DoNotOptimize(items.Run(kListFirstRows));
        scenario = scenario == 2 ? kScenario : 2;
    }
}
BENCHMARK(BM_ItemList_RawSql)->Unit(benchmark::kMillisecond);

// The same raw statement on a second connection of the file, kept open as the data layer keeps
// its readers: what a page cache apart from the program connection's costs.
void BM_ItemList_RawSqlOwnConnection(benchmark::State& state)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(gDBPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        state.SkipWithError("cannot open a second connection");
        return;
    }
    QString itemSql = Diet::GetDietItemsSQL(QStringLiteral("User"), 0);
    itemSql.replace(QStringLiteral("tblWildlifeDietItems.ScenarioID = 0"), QStringLiteral("tblWildlifeDietItems.ScenarioID = ?1"));
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, itemSql.toUtf8().constData(), -1, &stmt, nullptr);
    int scenario = kScenario;
    for (auto _ : state) {
        sqlite3_reset(stmt);
        sqlite3_bind_int(stmt, 1, scenario);
        size_t chars = 0;
        for (int rows = 0; rows < kListFirstRows && sqlite3_step(stmt) == SQLITE_ROW; ++rows)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                if (const unsigned char* text = sqlite3_column_text(stmt, c))
                    chars += QString::fromUtf8(reinterpret_cast<const char*>(text)).size();
        benchmark::DoNotOptimize(chars);
        scenario = scenario == 2 ? kScenario : 2;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_ItemList_RawSqlOwnConnection)->Unit(benchmark::kMillisecond);

// One round through the four tabs: four tab changes, each saving or checking the step left.
void BM_TabChanges(benchmark::State& state)
{
    OpenScenario();
    auto* tabs = qobject_cast<forms::TabControl*>(forms::FindControl(forms::Default<frmTOV>().widget(),
                                                                      QStringLiteral("ssTabSB")));
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        for (int tab : {frmTOV::TabWeight, frmTOV::TabDiet, frmTOV::TabIntake, frmTOV::TabSpecies})
            tabs->setTab(tab);
    }
    DiscardEditor();
}
BENCHMARK(BM_TabChanges)->Unit(benchmark::kMillisecond);

// The writes of the same round: the weight and diet columns, the species columns with the
// scenario row, each in its own transaction.
void BM_TabChanges_RawSql(benchmark::State& state)
{
    RawStatement weight("UPDATE tblWildlife SET WeightID = 4, Weight = 850.5, WtStatus = 2, WtSex = 'Male',"
                        " WtEstimator = 1, WtComments = 'weight', WtDataSourceID = 3 WHERE ScenarioID = 1");
    RawStatement diet("UPDATE tblWildlife SET DietID = 3, DietType = 1, DietComments = 'diet', DietSeason = 'Summer',"
                      " DietHabitat = 'Marsh', DietSex = 'Both', DietDataSourceID = 3 WHERE ScenarioID = 1");
    RawStatement user("SELECT Name FROM tblUser WHERE User = 'bench'");
    RawStatement scenario("UPDATE tblScenario SET Scenario_FilePath = '/tmp', Scenario_FileName = 'Bench.TOV',"
                          " Scenario_ModifiedBy = 'Bench User', Scenario_LastSaved = date('now'),"
                          " Scenario_Identifier_1 = 'Mink', Comments = 'A scenario to measure' WHERE ScenarioID = 1");
    RawStatement species("UPDATE tblWildlife SET ScenarioComments = 'A scenario to measure', SpeciesID = 12,"
                         " Common = 'Mink', Taxon = 'Mammals', Latin = 'Mustela vison', SpeciesComments = 'species',"
                         " SpeciesDataSourceID = 3 WHERE ScenarioID = 1");
    auto transaction = [](RawStatement& a, RawStatement* b) {
        sqlite3_exec(gDB->handle(), "BEGIN", nullptr, nullptr, nullptr);
        a.Run();
        if (b)
            b->Run();
        sqlite3_exec(gDB->handle(), "COMMIT", nullptr, nullptr, nullptr);
    };
    for (auto _ : state) {
        transaction(weight, nullptr);
        transaction(diet, nullptr);
        user.Run();
        transaction(scenario, &species);
    }
}
BENCHMARK(BM_TabChanges_RawSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_editor", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
