// The measured-data tabs of the life-history browser: each states its options, its columns and
// its statement; the shared builder makes the page (LifeHistoryTabs.h). The statements are
// chains of joins from the measured table, every column named, so that a column keeps its name
// whatever the joins; the lookups a row must have are inner joins, the others outer ones.
#include "species/frmLifeHistory.h"

#include "app/Globals.h"
#include "model/Diet.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using LifeHistory::MeasuredTabDesign;

namespace {

// Formats a key as decimal text for the statement, so species 42 becomes "42". Keys are pasted
// straight into the SQL, not passed as parameters.
QString Key(int32_t value) { return QString::number(value); }

// The option chosen in group `g` (-1 when none or when the group is missing).
int Chosen(const std::vector<int>& chosen, size_t g) { return g < chosen.size() ? chosen[g] : -1; }

// " AND <column> = <code>" for the gender options Male, Female, Both (index 0 to 2); "" for All.
QString GenderClause(const QString& column, int option)
{
    // Indexed by the option value: option 0 gives 4, option 1 gives 5, option 2 gives 1. Any value
    // outside 0 to 2 adds no clause, so every gender is listed. That covers -1, the weights tab's
    // "All" (3) and the diets tab's "All" (6).
    static const int codes[] = {4, 5, 1};
    // Checked before indexing `codes`, so an out-of-range option never reads past the three
    // entries.
    if (option < 0 || option > 2)
        return {};
    // For example, GenderClause("tblWeight.GenderID", 1) gives " AND tblWeight.GenderID = 5".
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + Key(codes[option]);
}

// ---- Body size: specific weights ----
QString SpecificWeightsSQL(int32_t species, const std::vector<int>& chosen)
{
    // Every lookup except the reference is an inner join. A weight that lacks any of gender,
    // status, either month, habitat, variance type or life stage is left out. A weight without a
    // reference stays, with a null Reference. tblLifeStage is joined only so the life-stage filter
    // below can test its Description; none of its columns is selected.
    QString sql = QStringLiteral(
        "SELECT tblGender.Description AS Gender, tblStatus.Description AS Status, tblMonth.Description AS BegMonth,"
        " tblMonth_1.Description AS EndMonth, tblWeight.Mean AS Mean, tblWeight.Min AS Min, tblWeight.Max AS Max,"
        " tblWeight.Location AS Location, tblHabitatType.Type AS Type, tblWeight.Sample AS Sample,"
        " tblVarianceType.Description AS Variance, qryReference.Reference AS Reference"
        " FROM tblWeight INNER JOIN tblGender ON tblWeight.GenderID = tblGender.GenderID"
        " INNER JOIN tblStatus ON tblWeight.StatusID = tblStatus.StatusID"
        " INNER JOIN tblMonth ON tblMonth.MonthID = tblWeight.BegMonthID"
        " INNER JOIN tblMonth AS tblMonth_1 ON tblMonth_1.MonthID = tblWeight.EndMonthID"
        " INNER JOIN tblHabitatType ON tblWeight.HabitatTypeID = tblHabitatType.HabitatTypeID"
        " INNER JOIN tblVarianceType ON tblWeight.VarianceTypeID = tblVarianceType.VarianceTypeID"
        " INNER JOIN tblLifeStage ON tblWeight.LifestageID = tblLifeStage.LifeStageID"
        " LEFT JOIN qryReference ON qryReference.ReferenceID = tblWeight.ReferenceID"
        " WHERE tblWeight.SpeciesID = ") + Key(species);
    // Group 0 is the gender group; a missing group gives -1 and so no clause.
    sql += GenderClause(QStringLiteral("tblWeight.GenderID"), Chosen(chosen, 0));
    // Group 1 is the life stage, matched by the description text 'adult'. Option 2 ("All") or a
    // missing group adds nothing.
    if (Chosen(chosen, 1) == 0)
        sql += QStringLiteral(" AND tblLifeStage.Description = 'adult'");
    else if (Chosen(chosen, 1) == 1)
        sql += QStringLiteral(" AND tblLifeStage.Description <> 'adult'");
    // Group 2 is the status: option 0 ("Captive") keeps StatusID 1, option 1 ("Wild") keeps
    // StatusID 2, and anything else keeps both.
    if (Chosen(chosen, 2) == 0)
        sql += QStringLiteral(" AND tblWeight.StatusID = 1");
    else if (Chosen(chosen, 2) == 1)
        sql += QStringLiteral(" AND tblWeight.StatusID = 2");
    // Ordering by the key keeps the rows in a fixed order between reloads.
    return sql + QStringLiteral(" ORDER BY tblWeight.WeightID");
}

// ---- Factors of tblPOPDENS: growth rates (rows kept without life stage or factor) and intake
// and metabolic rates (rows need both) ----
QString FactorSQL(int32_t species, int32_t factor, bool needLifeStage)
{
    // One choice sets both the factor join and the life-stage join. Inner joins drop rows that
    // lack either lookup; outer joins keep them with null Factor or Lifestage. The variance type,
    // gender and reference stay outer joins in both cases.
    const QString join = needLifeStage ? QStringLiteral(" INNER JOIN ") : QStringLiteral(" LEFT JOIN ");
    // Selects every tblPOPDENS column and adds the looked-up descriptions under their own names,
    // so the grid columns can name either kind.
    return QStringLiteral(
               "SELECT tblPOPDENS.*, tblFactor.description AS Factor, tblLifeStage.Description AS Lifestage,"
               " tblGender.Description AS Gender, tblVarianceType.Description AS VarianceType,"
               " qryReference.Reference AS Reference FROM tblPOPDENS")
           + join + QStringLiteral("tblFactor ON tblFactor.FactorID = tblPOPDENS.FactorID") + join
           + QStringLiteral("tblLifeStage ON tblLifeStage.LifeStageID = tblPOPDENS.LifestageID"
                            " LEFT JOIN tblVarianceType ON tblVarianceType.VarianceTypeID = tblPOPDENS.VarianceTypeID"
                            " LEFT JOIN tblGender ON tblGender.GenderID = tblPOPDENS.GenderID"
                            " LEFT JOIN qryReference ON qryReference.ReferenceID = tblPOPDENS.ReferenceID"
                            " WHERE tblPOPDENS.SpeciesID = ")
           + Key(species) + QStringLiteral(" AND tblPOPDENS.FactorID = ") + Key(factor)
           + QStringLiteral(" ORDER BY tblPOPDENS.PopDensID");
}

// Maps an option value to a factor code by position. For example, FactorOf({8, 6, 7, 10}, 2) gives
// 7. A value of -1 or past the end gives 0, so the statement then filters on FactorID = 0.
int32_t FactorOf(const std::vector<int>& codes, int option)
{
    return option >= 0 && option < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(option)] : 0;
}

QString GrowthRatesSQL(int32_t species, const std::vector<int>& chosen)
{
    // Growth rates keep rows without a factor or life stage (outer joins). The four options map in
    // order to the codes listed.
    return FactorSQL(species, FactorOf({8, 6, 7, 10}, Chosen(chosen, 0)), false);
}

QString IntakeRatesSQL(int32_t species, const std::vector<int>& chosen)
{
    // Intake and metabolic rates need both lookups (inner joins). The five options map in order to
    // the codes listed.
    return FactorSQL(species, FactorOf({3, 4, 5, 11, 2}, Chosen(chosen, 0)), true);
}

// ---- Reference diets (the items are Diet::GetDietItemsSQL's) ----
QString SpecificDietsSQL(int32_t species, const std::vector<int>& chosen)
{
    // Every lookup is an outer join, so a diet with missing details is still listed, with nulls in
    // those columns. DietID is selected so the item loader can read the current diet's key.
    QString sql = QStringLiteral(
        "SELECT tblMonth.Description AS BegMonth, tblMonth_1.Description AS EndMonth,"
        " tblStateProvince.Description AS State, tblMaterialAnalyzed.Description AS Analysis,"
        " tblLifeStage.Description AS Lifestage, tblGender.Description AS Gender,"
        " tblMaterialAnalyzed.Means AS Method, tblMeasureTerm.Term AS Term, tblDiet.DietID AS DietID,"
        " qryReference.Reference AS Reference"
        " FROM tblDiet LEFT JOIN tblMeasureTerm ON tblDiet.MeasureTermID = tblMeasureTerm.MeasureTermID"
        " LEFT JOIN tblMaterialAnalyzed ON tblDiet.MaterialAnalyzedID = tblMaterialAnalyzed.MaterialAnalyzedID"
        " LEFT JOIN tblGender ON tblDiet.GenderID = tblGender.GenderID"
        " LEFT JOIN tblLifeStage ON tblDiet.LifestageID = tblLifeStage.LifeStageID"
        " LEFT JOIN tblMonth ON tblMonth.MonthID = tblDiet.BegMonthID"
        " LEFT JOIN tblMonth AS tblMonth_1 ON tblMonth_1.MonthID = tblDiet.EndMonthID"
        " LEFT JOIN tblStateProvince ON tblDiet.StateProvinceID = tblStateProvince.StateProvinceID"
        " LEFT JOIN qryReference ON qryReference.ReferenceID = tblDiet.ReferenceID"
        " WHERE tblDiet.SpeciesID = ") + Key(species);
    // Life stage is matched here by key 7 rather than by description. A diet without a life stage
    // has a null LifeStageID, which passes neither the = nor the <> test. Such a diet appears only
    // under "All".
    if (Chosen(chosen, 1) == 0)
        sql += QStringLiteral(" AND tblLifeStage.LifeStageID = 7");
    else if (Chosen(chosen, 1) == 1)
        sql += QStringLiteral(" AND tblLifeStage.LifeStageID <> 7");
    // Group 0 is the gender group. Its "All" option has value 6, which GenderClause turns into no
    // clause.
    sql += GenderClause(QStringLiteral("tblDiet.GenderID"), Chosen(chosen, 0));
    // Ordering by DietID fixes the order the diet navigator steps through.
    return sql + QStringLiteral(" ORDER BY tblDiet.DietID");
}

// ---- Population size and range ----
QString PopulationSpecificSQL(int32_t species, const std::vector<int>& chosen)
{
    // The WHERE test on tblPOPSIZEselect.POPSIZE_class drops rows without a matching
    // tblPOPSIZEselect row despite the LEFT JOIN, because their class is null. Only option 0
    // selects 'POPDYN'; any other value, including -1 for a missing group, selects 'RANGE'.
    return QStringLiteral(
               "SELECT tblPOPDENS.*, tblPOPSIZEselect.POPSIZE_Type AS POPSIZE_Type, tblFactor.description AS Factor,"
               " tblLifeStage.Description AS Lifestage, tblGender.Description AS Gender,"
               " qryReference.Reference AS Reference, tblPOPSIZEselect.POPSIZE_ID AS POPSIZE_ID"
               " FROM tblPOPDENS LEFT JOIN tblPOPSIZEselect ON tblPOPDENS.Popsize_id = tblPOPSIZEselect.POPSIZE_ID"
               " LEFT JOIN tblGender ON tblGender.GenderID = tblPOPDENS.GenderID"
               " LEFT JOIN tblLifeStage ON tblLifeStage.LifeStageID = tblPOPDENS.LifestageID"
               " LEFT JOIN tblFactor ON tblPOPDENS.FactorID = tblFactor.FactorID"
               " LEFT JOIN qryReference ON qryReference.ReferenceID = tblPOPDENS.ReferenceID"
               " WHERE (tblPOPDENS.SpeciesID = ")
           + Key(species) + QStringLiteral(") AND (tblPOPSIZEselect.POPSIZE_class = ")
           + (Chosen(chosen, 0) == 0 ? QStringLiteral("'POPDYN'") : QStringLiteral("'RANGE'"))
           + QStringLiteral(") ORDER BY tblPOPDENS.PopDensID");
}

// ---- Seasonal activities ----
QString SeasonalSpecificSQL(int32_t species, const std::vector<int>& chosen)
{
    // -1 when the group is missing; it then falls to the last case below.
    const int option = Chosen(chosen, 0);
    // Option 0 gives 'reproduction' and 1 gives 'dispersal'. Every other value, including -1,
    // gives 'tempreg/develop'.
    const QString activityClass = option == 0   ? QStringLiteral("'reproduction'")
                                  : option == 1 ? QStringLiteral("'dispersal'")
                                                : QStringLiteral("'tempreg/develop'");
    // As on the population tab, the WHERE test on tblActivity drops seasons without a matching
    // activity, despite the LEFT JOIN.
    return QStringLiteral("SELECT tblSEASON.*, tblActivity.Activity_type AS Activity_type,"
                          " qryReference.Reference AS Reference"
                          " FROM tblSEASON LEFT JOIN qryReference ON qryReference.ReferenceID = tblSEASON.ReferenceID"
                          " LEFT JOIN tblActivity ON tblSEASON.Activity_ID = tblActivity.ACTIVITY_ID"
                          " WHERE (tblSEASON.SpeciesID = ")
           + Key(species) + QStringLiteral(") AND (tblActivity.Acitivity_class = ") + activityClass
           + QStringLiteral(") ORDER BY tblSEASON.SeasonID");
}

// The weights tab's gender group. Its option values 0 to 2 map through GenderClause, and its "All"
// value, 3, adds no clause.
const LifeHistory::OptionGroup kGender{"optBodySizeSex", "Gender", {{0, "Male"}, {1, "Female"}, {2, "Both"}, {3, "All"}}, 3};

// The factor grids share their columns but for the order of the last ones.
forms::GridColumns FactorColumns(bool varianceTypeFirst)
{
    // Each entry gives a caption, a column of the statement's result and a width. "Factor",
    // "Gender" and "Lifestage" are the aliases FactorSQL gives; the others are tblPOPDENS columns
    // reached through tblPOPDENS.*.
    forms::GridColumns columns = {{"Factor", "Factor", 1500},    {"Gender", "Gender", 900},
                                  {"Lifestage", "Lifestage", 1000}, {"Season", "fldMonthSeason", 1000},
                                  {"Habitat", "fldHabitat", 1200},  {"Location", "location", 1400},
                                  {"Units", "units", 900},          {"Mean", "mean", 800},
                                  {"Min", "min", 800},              {"Max", "max", 800}};
    // Growth rates (true) list the variance type before the variance. Intake rates (false) list it
    // after, captioned "Variance Type".
    if (varianceTypeFirst) {
        columns.push_back({"VarianceType", "VarianceType", 1200});
        columns.push_back({"Variance", "sd_se", 900});
    } else {
        columns.push_back({"Variance", "sd_se", 900});
        columns.push_back({"Variance Type", "VarianceType", 1200});
    }
    // Notes and status close both layouts.
    columns.push_back({"Notes", "notes", 2000});
    columns.push_back({"Status", "condition_id", 900});
    return columns;
}

// Indexed directly by tab number in MeasuredSQL, buildMeasuredPage and buildSpecificDietsPage. The
// entries must therefore stay in the order of the Measured* tab indexes named in the comments. The
// diets entry has no reference box here because buildSpecificDietsPage builds its own, bound to
// the diet navigator.
const MeasuredTabDesign kTabs[] = {
    // MeasuredWeights
    {.data = "dcBodySizeSpecificWeights",
     .grid = "SSDBGrid2",
     .reference = "Text2",
     .options = {kGender,
                 {"optBodySizeLS", "Lifestage", {{0, "Adult"}, {1, "Non-adult"}, {2, "All"}}, 2},
                 {"optBodySizeStatus", "Status", {{0, "Captive"}, {1, "Wild"}, {2, "All"}}, 2}},
     .columns = {{"Gender", "Gender", 900}, {"Status", "Status", 900}, {"Start Month", "BEGMONTH", 1250},
                 {"End Month", "ENDMONTH", 1250}, {"Mean (g)", "Mean", 900}, {"Min (g)", "Min", 900},
                 {"Max (g)", "Max", 900}, {"Location", "Location", 2300}, {"Habitat", "Type", 1400},
                 {"N", "Sample", 600}, {"Variance", "Variance", 1200}},
     .statement = SpecificWeightsSQL},
    // MeasuredGrowth
    {.data = "dcBodySizeGrowthRate",
     .grid = "ssGrdBodySizeGrowthRate",
     .reference = "txtBodySizeGrowthRate",
     .options = {{"optBodySizeGrowthRate", nullptr,
                  {{0, "Growth Rate"}, {1, "Surface Area"}, {2, "Body Fat"}, {3, "Body Length"}}, 0}},
     .columns = FactorColumns(true),
     .statement = GrowthRatesSQL},
    // MeasuredDiets: the items of the current diet (the diets have their own navigator)
    {.data = "dcFoodHabitsSpecific_DI",
     .grid = "ssGrdDietItems",
     .options = {{"optSex", "Gender", {{0, "Male"}, {1, "Female"}, {2, "Both"}, {6, "All"}}, 6},
                 {"optLS", "Lifestage", {{0, "Adult"}, {1, "Non-adult"}, {2, "All"}}, 2}},
     .columns = {{"Diet Item", "Name", 1800},
                 {"Prop of Diet  (0-1) wet", "WET_Proportion", 2200, "#.###"},
                 {"Gross Energy (Kcal / g wet wt)", "WET_WT_KCALG", 2800},
                 {"Prop of Diet  (0-1) dry", "DRY_Proportion", 2200, "#.###"},
                 {"Gross Energy (Kcal / g dry wt)", "DRY_WT_KCALG", 2800},
                 {"H2O %", "WaterPercent", 800, "00.#"},
                 {"Gross Energy Food Type", "GEFoodGroup", 2200},
                 {"Assignment Category for GE", "AEFoodGroup", 2500},
                 {"Assim Eff. (0-1)", "Mean", 1500},
                 {"Predator-Prey Relationship for AE", "PredatorType", 3000},
                 {"LifeStage", "Lifestage", 1000},
                 {"Component", "CompDesc", 1000},
                 {"Notes", "Comments", 1600},
                 {"AE Reference", "AEReference", 2000},
                 {"GE Reference", "GEReference", 2000}},
     .statement = SpecificDietsSQL},
    // MeasuredIntake
    {.data = "dcIntakeAndMetabolicRates",
     .grid = "SSDBGrid3",
     .reference = "Text3",
     .options = {{"optIntakeAndMetabolicRates", nullptr,
                  {{0, "Food Ingestion Rate"}, {1, "Water Ingestion Rate"}, {2, "Inhalation Rate"},
                   {3, "Sediment Ingestion Rate"}, {4, "Metabolic Rate"}}, 0}},
     .columns = FactorColumns(false),
     .statement = IntakeRatesSQL},
    // MeasuredPopulation
    {.data = "dcPopulationDensitySpecific",
     .grid = "ssGrdPopDensitySpecific",
     .reference = "txtPopulationHabitat",
     .options = {{"optPopulationHabitatSpecific", nullptr, {{0, "Pop Dynamics"}, {1, "Range and Territory"}}, 0}},
     .columns = {{"Factor", "POPSIZE_Type", 1850}, {"Gender", "Gender", 900}, {"Lifestage", "LifeStage", 1000},
                 {"Season", "fldMonthSeason", 1000}, {"Habitat", "fldHabitat", 1200}, {"Location", "location", 2300},
                 {"Units", "units", 900}, {"Mean", "mean", 800}, {"Min", "min", 800}, {"Max", "max", 800},
                 {"Variance", "sd_se", 900}, {"Variance Type", "minmaxtype", 1350}, {"Notes", "notes", 2000},
                 {"Status", "condition_id", 900}},
     .statement = PopulationSpecificSQL},
    // MeasuredSeasonal
    {.data = "dcSeasonalActivitySpecific",
     .grid = "SSDBGrid1",
     .reference = "txtSeasonalActivitySpecific",
     .options = {{"optSeasonActivitySpecific", nullptr,
                  {{0, "Breed/Social"}, {1, "Dispersal"}, {2, "Temp Reg/Development"}}, 0}},
     .columns = {{"Activity", "Activity_type", 1800}, {"Begin Season", "begmonth_code", 1400},
                 {"Peak Season", "peakmonth_code", 1400}, {"End Season", "endmonth_code", 1400},
                 {"Location", "location", 2300}, {"Notes", "notes", 3000}},
     .statement = SeasonalSpecificSQL},
};

} // namespace

// Tab must be a valid index into kTabs; there is no bounds check. The entry's builder gets the
// species key and the chosen option values, read by group position.
QString frmLifeHistory::MeasuredSQL(int Tab, int32_t SpeciesID, const std::vector<int>& chosen)
{
    return kTabs[Tab].statement(SpeciesID, chosen);
}

// Reads the current option values of the tab's groups, in the order the tab declares them. The
// statement builders read them back by that same position.
std::vector<int> frmLifeHistory::ChosenOptions(int Tab) const
{
    return LifeHistory::ChosenOptions(measured_[static_cast<size_t>(Tab)].options);
}

// Builds the options first, then the grid bound to the tab's data control. The callback passed
// with the options reloads this tab from its current options.
QWidget* frmLifeHistory::buildMeasuredPage(QWidget* page, int Tab)
{
    auto* layout = new QVBoxLayout(page);
    auto& tab = measured_[static_cast<size_t>(Tab)];
    // The lambda captures Tab by value, so each page reloads only itself.
    LifeHistory::BuildMeasuredOptions(page, layout, kTabs[Tab], tab, page, [this, Tab] { LoadMeasured(Tab); });
    LifeHistory::BuildMeasuredGrid(page, layout, kTabs[Tab], tab);
    // The population tab's reference box is the fourth of the topic's boxes.
    if (Tab == MeasuredPopulation)
        forms::setControlName(tab.reference, QStringLiteral("txtPopulationHabitat"), 3);
    return page;
}

// The diets of the species, one at a time with their fields and reference, over the grid of the
// current diet's items.
QWidget* frmLifeHistory::buildSpecificDietsPage(QWidget* page)
{
    // The options callback reloads the diets, not the items; the items follow from the navigator's
    // move.
    auto* layout = new QVBoxLayout(page);
    auto& tab = measured_[MeasuredDiets];
    LifeHistory::BuildMeasuredOptions(page, layout, kTabs[MeasuredDiets], tab, page, [this] { LoadSpecificDiets(); });

    // The diet navigator. Its reposition handler reloads the item grid and the position caption,
    // so every move between diets refreshes both.
    dcFoodHabitsSpecific = forms::Make<forms::DataControl>(page, QStringLiteral("dcFoodHabitsSpecific"));
    forms::Handle(dcFoodHabitsSpecific.data(), &forms::DataControl::Reposition, page,
                  QStringLiteral("dcFoodHabitsSpecific_Reposition"), [this] { dcFoodHabitsSpecific_Reposition(); });
    layout->addWidget(dcFoodHabitsSpecific);

    // Where one diet field goes: its slot in txtDIFoodHabitsSpecific, its label, the navigator
    // column it shows, and its grid cell.
    struct Field {
        int index;
        const char* caption;
        const char* column;
        int row, col;
    };
    // Three rows of label-and-box pairs, with labels in columns 0, 2 and 4 and boxes in the column
    // after each label.
    const Field fields[] = {
        {DietBegMonth, "Start Month:", "BEGMONTH", 0, 0},    {DietEndMonth, "End Month:", "ENDMONTH", 0, 2},
        {DietState, "Province:", "State", 0, 4},             {DietGender, "Gender:", "Gender", 1, 0},
        {DietLifestage, "Lifestage:", "Lifestage", 1, 2},    {DietTerm, "Basis of Measurement:", "TERM", 1, 4},
        {DietMethod, "Method of Analysis:", "Method", 2, 0}, {DietAnalysis, "Analysis Details:", "Analysis", 2, 2},
    };
    auto* grid = new QGridLayout;
    // Each box is added to the control array at its own index, locked, and bound read-only to the
    // diet navigator. It therefore changes with the current diet and never writes back.
    for (const Field& f : fields) {
        auto* box = txtDIFoodHabitsSpecific.add(f.index, new QLineEdit(page), QStringLiteral("txtDIFoodHabitsSpecific"));
        forms::setLocked(box, true);
        forms::Bind(box, dcFoodHabitsSpecific, QString::fromLatin1(f.column), forms::BindMode::ReadOnly);
        grid->addWidget(new QLabel(QString::fromLatin1(f.caption), page), f.row, f.col);
        // Only the analysis details box spans three columns, from column 3 to column 5, filling
        // the last row.
        grid->addWidget(box, f.row, f.col + 1, 1, f.index == DietAnalysis ? 3 : 1);
    }
    // Stretches only the box columns, so the labels keep their width.
    for (int col : {1, 3, 5})
        grid->setColumnStretch(col, 1);
    layout->addLayout(grid);
    // The reference box is bound to the diet navigator, so it shows the current diet's reference
    // rather than an item's.
    txtReference = LifeHistory::BuildReferenceBox(page, layout, QStringLiteral("txtReference"), dcFoodHabitsSpecific);

    // The item grid uses the tab's own data control, which LoadDietItems fills.
    LifeHistory::BuildMeasuredGrid(page, layout, kTabs[MeasuredDiets], tab);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Loaders

void frmLifeHistory::LoadMeasured(int Tab)
{
    // The statement is built and run inside Trap.
    LifeHistory::Trap([this, Tab] {
        const QString sql = MeasuredSQL(Tab, CurrentSpeciesID(), ChosenOptions(Tab));
        // The diets tab's statement goes to the diet navigator. Its refresh moves to a diet, and
        // the reposition handler then loads that diet's items into the grid's data control.
        forms::DataControl* data = Tab == MeasuredDiets ? dcFoodHabitsSpecific.data()
                                                        : measured_[static_cast<size_t>(Tab)].data.data();
        data->setRecordSource(sql);
        data->Refresh();   // the diets: their move loads the items
    });
}

// Loads the items before setting the caption, so the grid and the caption describe the same diet.
void frmLifeHistory::dcFoodHabitsSpecific_Reposition()
{
    LoadDietItems();
    const forms::DataRecordset diets = dcFoodHabitsSpecific->Recordset();
    // A diet is current only when the recordset exists and is on a row, not at BOF or EOF.
    const bool current = diets.isSet() && !diets.BOF() && !diets.EOF_();
    // AbsolutePosition counts from 0, hence the +1. For example, the third of five diets shows
    // "Diet Item: 3 of 5", and an empty or unset recordset shows "Diet Item: 0 of 0".
    dcFoodHabitsSpecific->setCaption(QStringLiteral("Diet Item: ")
                                     + QString::number(current ? diets.AbsolutePosition() + 1 : 0)
                                     + QStringLiteral(" of ") + QString::number(diets.isSet() ? diets.RecordCount() : 0));
}

// Runs inside Trap, like the other loaders.
void frmLifeHistory::LoadDietItems()
{
    LifeHistory::Trap([this] {
        const forms::DataRecordset diets = dcFoodHabitsSpecific->Recordset();
        // Without a current diet, the item statement for key 0 is wrapped with "WHERE 0". The grid
        // then gets no rows but keeps that statement's columns.
        const bool current = diets.isSet() && !diets.BOF() && !diets.EOF_();
        // Without a diet the grid shows no rows.
        const QString items = current ? Diet::GetDietItemsSQL(QStringLiteral("Perm"), vb::CLng(diets[QStringLiteral("DietID")]))
                                      : QStringLiteral("SELECT * FROM (") + Diet::GetDietItemsSQL(QStringLiteral("Perm"), 0)
                                            + QStringLiteral(") WHERE 0");
        // The items go to the tab's data control, which BuildMeasuredGrid bound to the grid, not
        // to the diet navigator.
        forms::DataControl* data = measured_[MeasuredDiets].data;
        data->setRecordSource(items);
        data->Refresh();
    });
}
