// The list of storing windows the contract runs, and the setup of the rows that need their own.
#include "StoringWindows.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmTOV.h"
#include "model/clsDietItem.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/TabControl.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"
#include "shell/frmDE_Reference.h"
#include "species/frmDE_IntakeMeasured.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"
#include "species/frmSelect_Collection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace storing {
namespace {

// An opener for a window whose own design names its table and key field: the function it returns
// shows the default instance on row `key` in Write mode and passes `key` again as the last Filter
// argument.
template <class W>
std::function<forms::Form&()> Frame(int32_t key)
{
    // The work is kept in a lambda because the list is built once as a static; each run calls
    // forms::Default at that moment instead of keeping a window made when the list was built.
    return [key]() -> forms::Form& {
        auto& w = forms::Default<W>();
        w.Filter(key, QStringLiteral("Write"), w.design().table, w.design().keyField, key);
        w.Show(forms::vbModeless);
        return w;
    };
}

// An opener for windows that are given their mode, table and key field; `[=]` copies the three
// pointers, and the rows pass string literals, so these stay valid.
template <class W>
std::function<forms::Form&()> Opened(int32_t key, const char* mode, const char* table, const char* keyField)
{
    return [=]() -> forms::Form& {
        auto& w = forms::Default<W>();
        // Filter gets no fifth argument here, unlike in Frame.
        w.Filter(key, QString::fromUtf8(mode), QString::fromUtf8(table), QString::fromUtf8(keyField));
        w.Show(forms::vbModeless);
        return w;
    };
}

// Species data entry on the user's species 950, on one of its tabs.
std::function<forms::Form&()> SpeciesTab(int tab)
{
    return [tab]() -> forms::Form& {
        auto& w = forms::Default<frmDE_Species>();
        w.Filter(950, QStringLiteral("Write"), QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"));
        w.Show(forms::vbModeless);
        // The tab is set after Show, on the window already opened on species 950.
        w.ssTabSB->setCurrentIndex(tab);
        return w;
    };
}

// The diet-item editor on the user's reference item 950 (species data entry's caller).
std::function<forms::Form&()> DietItem()
{
    return []() -> forms::Form& {
        auto& w = forms::Default<frmDE_DietItem>();
        // Opened in Data Entry mode rather than Write.
        w.Filter(950, QStringLiteral("Data Entry"), QStringLiteral("tblDietItem"), QStringLiteral("DietItemID"));
        w.Show(forms::vbModeless);
        return w;
    };
}

// The window's save stores 0 for each of these columns when its combo is emptied, as designed.
std::vector<std::pair<const char*, const char*>> EmptiedStoresZero(std::initializer_list<const char*> columns)
{
    // A deque, because push_back never moves the strings already in it, so the c_str() pointers
    // from earlier calls stay valid; the static list of windows keeps those pointers for the whole
    // run.
    static std::deque<std::string> names;   // the texts the pairs point at, kept for the run
    std::vector<std::pair<const char*, const char*>> leftOut;
    for (const char* column : columns) {
        // The key is the column with "emptied " in front, so IntakeTypeID gives "emptied
        // IntakeTypeID", the text the emptied-combo case looks up through whyLeftOut.
        names.push_back(std::string("emptied ") + column);
        leftOut.emplace_back(names.back().c_str(), "an emptied combo stores 0, as designed");
    }
    return leftOut;
}

// The user's scenario 950 of a user-entered vole, stored with its pointer file, whose weight, diet
// and air rate are the user's own (data source 2, so every step can be typed over), and the
// scenario editor ready to show it (no project open, so that its close opens no project).
constexpr int32_t kScenario = 950;
// The Scenario folder beside the database file that gDBPath names.
QString ScenarioFolder() { return QFileInfo(gDBPath).absolutePath() + QStringLiteral("/Scenario"); }

// Writes the scenario both into the database and as a pointer file, then readies the globals the
// editor reads.
void ScenarioEditorSetUp(const tovtest::TestDatabase& db)
{
    // The folder must exist before the pointer file is written into it.
    QDir().mkpath(db.folder() + QStringLiteral("/Scenario"));
    // One scenario row, its wildlife row with data source 2 for species, weight and diet, and
    // intake rows for types 1 to 5; the intake-tab row works on type 1, whose rate 0.5 it types
    // over. The folder is quoted with dao::Quote before it goes into the SQL.
    db.exec(QStringLiteral(
                "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_Identifier_1, Scenario_FilePath,"
                " Scenario_FileName, Scenario_LastSaved) VALUES (%1, 'Wildlife', 'Field vole', %2, 'Vole.TOV', '2024-03-05');"
                "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Latin, Taxon, SpeciesComments,"
                " WtComments, DietComments, Weight, WtDataSourceID, WtSex, DietDataSourceID, DietHabitat, DietSeason)"
                " VALUES (%1, 950, 2, 'Field vole', 'Microtus agrestis', 'Mammals', 'species notes', 'weight notes',"
                " 'diet notes', 20, 2, 'Both', 2, 'Meadow', 'Summer');"
                "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate, DataSourceID, CategoryID, Units, Comments,"
                " Units_CF, Measured_CF, Derivation) VALUES"
                " (%1, 1, 0.5, 2, 0, 'm3/day', 'air notes', 1, 1, 'Estimated'),"
                " (%1, 2, 0.25, 2, 0, 'L/day', NULL, 1, 1, 'Estimated'), (%1, 3, 30, 2, 0, 'kcal/day', NULL, 1, 1, 'Estimated'),"
                " (%1, 4, 2.5, 2, 0, '% dry wt', NULL, 1, 1, 'Estimated'), (%1, 5, NULL, 2, 0, 'g/day', NULL, 1, 1, 'Estimated');")
                .arg(kScenario)
                .arg(dao::Quote(db.folder() + QStringLiteral("/Scenario"))));
    // The pointer file names scenario 950 and Vole.TOV on one CRLF-ended line; a failed open is
    // reported, but the setup goes on.
    QFile file(db.folder() + QStringLiteral("/Scenario/Vole.TOV"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Scenario ID: %1, File Name: Vole.TOV, Date Last Modified: 3/5/2024,\r\n").arg(kScenario).toUtf8());
    // Fresh scenario and diet-item globals for the editor to fill, then the scenario editor is
    // installed.
    gScenario = std::make_shared<clsScenario>();
    gDietItem = std::make_shared<clsDietItem>();
    frmTOV::Install();
}

// The scenario editor on that scenario, as the project editor's Edit opens it, on one of its tabs
// (chosen as the user does, so the step save of the Species tab runs before anything is typed).
std::function<forms::Form&()> EditorTab(int tab)
{
    return [tab]() -> forms::Form& {
        // Cleared first so that nothing of an earlier case's scenario is left when the ID, file
        // name, folder and Edit mode are set.
        gScenario->Clear();
        gScenario->ScenarioID = kScenario;
        gScenario->FileName = QStringLiteral("Vole.TOV");
        gScenario->FilePath = ScenarioFolder();
        gScenario->Mode = QStringLiteral("Edit");
        auto& w = forms::Default<frmTOV>();
        w.ShowScenario();
        // The tab control is found by its object name ssTabSB under the editor's widget.
        w.widget()->findChild<forms::TabControl*>(QStringLiteral("ssTabSB"))->clickTab(tab);
        return w;
    };
}

// What the scenario editor's tabs leave out, and why.
std::vector<std::pair<const char*, const char*>> EditorLeftOut()
{
    // The key Escape matches the `how` of the contract's Escape way out, so on each editor tab
    // only that way out is skipped.
    return {{"Escape", "the scenario editor has no key that closes it, as designed"}};
}

} // namespace

// Built once on the first call and kept for the run; the parameterized suite takes its rows from
// this list.
const std::vector<StoringWindow>& StoringWindows()
{
    // Each row follows StoringWindow's field order: name, opener, table, the row's WHERE, the
    // storing key, whether its ways out ask, a plain box and its typed text, a column with an SQL
    // literal that another program stores there, and a number box with its refusal. After these
    // come, where given, the skip reasons for ways out and for New, the number to type, the cases
    // left out and a setup. Rows that stop early keep the defaults, and a Box with name "" and
    // index -1 stands for no box.
    static const std::vector<StoringWindow> windows = {
        {"assimilation efficiency", Frame<frmDE_AE>(901), "tblAE", "AEID = 901", "Save", false,
         {"txtConsumerName", -1, "ConsumerName"}, "Thrush", "Comments", "'other notes'", {"", -1, ""}, nullptr},
        {"gross energy", Frame<frmDE_GE>(901), "tblGrossEnergy", "GrossEnergyID = 901", "Save", false,
         {"txtGE", frmDE_GE::TxtItem, "Item"}, "Pear", "Comments", "'other notes'", {"", -1, ""}, nullptr},
        {"moisture content", Frame<frmDE_WaterConversion>(901), "tblWaterConversion", "WaterConversionID = 901", "Save",
         false, {"txtH2O", frmDE_WaterConversion::TxtItem, "Item"}, "Sedge", "Comments", "'other notes'", {"", -1, ""},
         nullptr},
        {"trophic level", Frame<frmDE_TrophicLevel>(901), "tblTrophicLevel", "TrophicLevelID = 901", "Save", false,
         {"txtTL", frmDE_TrophicLevel::TxtItem, "Item"}, "Stonefly", "Max", "2.9",
         {"txtTL", frmDE_TrophicLevel::TxtMin, "Min"}, "Minimum(g) must be a number."},
        {"soil ingestion", Frame<frmDE_SoilIngestion>(901), "tblSoilIngestion", "SoilIngestionID = 901", "Save", false,
         {"txtSoil", frmDE_SoilIngestion::TxtNotes, "Comments"}, "Scats of adults", "Sample", "25",
         {"txtSoil", frmDE_SoilIngestion::TxtIntakeMean, "IntakeMean"},
         "Estimated % Soil in Diet (x-value) must be a number.", nullptr, nullptr, "7.8",
         {{"emptied VarianceTypeID", "an emptied variance type stores 7, as designed"}}},
        {"intake model", Frame<frmDE_IntakeModel>(903), "tblIntakeModel", "IntakeModelID = 903", "Save", false,
         {"txt_a", -1, "a"}, "0.06", "b", "0.7", {"txtMMF", -1, "MMF"}, "Measure Factor must be a number.", nullptr,
         nullptr, "7.8",
         EmptiedStoresZero({"IntakeTypeID", "TaxonID", "WtUnitsID", "FinalUnitsID", "EqnUnitsID", "ModelDescriptionID",
                            "DataSourceID"})},
        {"statistics editor", Opened<frmDE_Measurement>(901, "AE", "tblAE", "AEID"), "tblAE", "AEID = 901", "Select", true,
         {"txtFields", frmDE_Measurement::TxtMean, "Mean"}, "50.5", "Max", "99",
         {"txtFields", frmDE_Measurement::TxtMin, "Min"}, "Minimum must be a number.", nullptr, nullptr, "7.8",
         {{"emptied VarianceTypeID", "an emptied variance type stores 1, as designed"},
          {"emptied DataSourceID", "an emptied data source stores 6, as designed"}}},
        {"reference", Opened<frmDE_Reference>(901, "Read", "", ""), "tblReferences", "ReferenceID = 901", "Save", false,
         {"txtFields", frmDE_Reference::TxtTitle, "fldRef_Title"}, "Field metabolic rates", "fldRef_Source", "'Oecologia'",
         {"", -1, ""}, nullptr},
        {"body weight", Opened<frmDE_Weight>(950, "Read", "tblWeight", "WeightID"), "tblWeight", "WeightID = 950", "Save",
         true, {"txtRegion", -1, "Region"}, "Tundra", "Notes", "'other notes'",
         {"txtFields", frmDE_Weight::FldMax, "Max"}, "Maximum", nullptr, nullptr, "7.8", {}},
        {"measured intake", Opened<frmDE_IntakeMeasured>(950, "Read", "tblSpecies", "SpeciesID"), "tblIntakeMeasured",
         "IntakeMeasuredID = 950", "Save", true, {"txtFields", frmDE_IntakeMeasured::FldMean, "Mean"}, "5.5", "Max", "7",
         {"txtFields", frmDE_IntakeMeasured::FldMax, "Max"}, "Maximum", nullptr,
         "the emptied box still counts as typed: Close asks \"Save the changes to this record?\"", "7.8",
         EmptiedStoresZero({"IntakeTypeID", "UnitsID", "GenderID", "StatusID", "VarianceTypeID", "DataSourceID"})},
        {"species tab", SpeciesTab(frmDE_Species::TabSpecies), "tblSpecies", "SpeciesID = 950", "Save", false,
         {"txtCommon", -1, "Common"}, "Meadow vole", "Latin", "'Microtus pennsylvanicus'", {"", -1, ""}, nullptr},
        {"species weight tab", SpeciesTab(frmDE_Species::TabWeight), "tblWeight", "WeightID = 950", "Save", false,
         {"txtRegion", frmDE_Species::OnWeight, "Region"}, "Tundra", "Notes", "'other notes'",
         {"txtFields", frmDE_Species::FldMax, "Max"}, "Maximum"},
        {"collection", Opened<frmSelect_Collection>(950, "Write", "tblWeight", "WeightID"), "tblWeight",
         "WeightID = 950", "Select", true, {"txtLocation", -1, "Location"}, "Lake", "BegMonthID", "6", {"", -1, ""}, nullptr,
         nullptr, nullptr, "7.8",
         {{"held file", "its Select closes after a refused save, as designed"},
          {"stores LifestageID", "its Select of kind \"Write\" stores the habitat, location and season only, as designed"},
          {"stores GenderID", "its Select of kind \"Write\" stores the habitat, location and season only, as designed"}}},
        {"diet item", DietItem(), "tblDietItem", "DietItemID = 950", "Save", false,
         {"txtDI", frmDE_DietItem::TxtName, "Name"}, "Weevil", "Comments", "'other notes'",
         {"txtDI", frmDE_DietItem::TxtWet, "Wet_Proportion"}, "The proportion in wet weight must be a number", nullptr,
         nullptr, "0.8", {}},
        {"scenario species tab", EditorTab(frmTOV::TabSpecies), "tblWildlife", "ScenarioID = 950", "Save", false,
         {"txtCommonName", -1, "Common"}, "Meadow vole", "WtComments", "'other notes'", {"", -1, ""}, nullptr, nullptr,
         nullptr, "7.5", EditorLeftOut(), ScenarioEditorSetUp},
        {"scenario weight tab", EditorTab(frmTOV::TabWeight), "tblWildlife", "ScenarioID = 950", "Save", false,
         {"txtWeightWeight", -1, "Weight"}, "25.5", "SpeciesComments", "'other notes'", {"txtWeightWeight", -1, "Weight"},
         "Weight(g) must be a number.", nullptr, nullptr, "7.5", EditorLeftOut(), ScenarioEditorSetUp},
        {"scenario diet tab", EditorTab(frmTOV::TabDiet), "tblWildlife", "ScenarioID = 950", "Save", false,
         {"txtDietHabitat", -1, "DietHabitat"}, "Marsh", "WtComments", "'other notes'", {"", -1, ""}, nullptr, nullptr,
         nullptr, "7.5", EditorLeftOut(), ScenarioEditorSetUp},
        {"scenario intake tab", EditorTab(frmTOV::TabIntake), "tblIntakeTOV", "ScenarioID = 950 AND IntakeTypeID = 1",
         "Save", false, {"txtIntakeRate", frmTOV::TabAir, "AdjustedRate"}, "0.75", "Comments", "'other notes'",
         {"txtIntakeRate", frmTOV::TabAir, "AdjustedRate"}, "Air Intake Rate must be a number.", nullptr,
         "a new scenario's Save asks for its file name before it checks the rate; New twice is run on the weight tab",
         "7.5",
         EditorLeftOut(), ScenarioEditorSetUp},
    };
    return windows;
}

} // namespace storing
