/*
 * Prints the Diet report for the current scenario. The report header shows the scenario's diet
 * record and supporting information, the detail prints its references, and a sub-report in the
 * report footer prints one block per diet item. ActiveReport_ReportStart binds "dcScenario" first.
 * It then fills the computed text fields and creates a fresh srptDietItems. Next it reads the
 * basis from the bound row and binds the sub-report's "dcDI" to the items query, whose proportion
 * and gross-energy columns follow that basis. WetBasis and the state lookup both read the scenario
 * control's current row, so they depend on the first binding.
 */
#include "reports/yk_Diet.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Calculations.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"
#include "reports/ReportParts.h"

using namespace report;
using namespace reports;

namespace {

// The basis the header names (the scenario row's DietType: 0 dry weight, else wet weight); the
// item figures follow it. Without a row or a basis the items print their wet figures.
bool WetBasis(DataControl& scenario)
{
    // A missing recordset, or one at its end, counts as the wet basis.
    dao::Recordset* rs = scenario.Recordset();
    if (!rs || rs->EOF_())
        return true;
    const vb::Variant type = rs->Fields(QStringLiteral("DietType")).Value();
    // For example, DietType 0 gives false (dry). DietType 1, a null or an empty value gives true
    // (wet).
    return type.isNull() || type.isEmpty() || vb::CDbl(type) != 0;
}

} // namespace

yk_Diet::yk_Diet() : ReportLayout(QStringLiteral("yk_Diet"))
{
    const QString date = QStringLiteral("mmmm d, yyyy");
    setTitle(QStringLiteral("Wildlife Scenario"));
    // The report header prints once and holds every scenario and diet field. The
    // supporting-information pairs widen the caption to 3.3 for the long captions, so their fields
    // start at 3.35 and are 4.15 wide. fldStateProvince and fldAvgTL are unbound text fields that
    // ActiveReport_ReportStart fills.
    setSection(Section::ReportHeader,
               TitleBlock(QStringLiteral("Report Type:  DIET"))
                   + ControlList{report::Line(0.65)}
                   + WidePair(0.75, QStringLiteral("Disk File:"), Field(QStringLiteral("Scenario_FileName"), 0, 0, 0))
                   + LeftPair(1.0, QStringLiteral("Created by:"), Field(QStringLiteral("Scenario_CreatedBy"), 0, 0, 0))
                   + RightPair(1.0, QStringLiteral("Printed on:"), Field(QStringLiteral("=Date()"), 0, 0, 0, date))
                   + LeftPair(1.25, QStringLiteral("Last Modified by:"), Field(QStringLiteral("Scenario_ModifiedBy"), 0, 0, 0))
                   + RightPair(1.25, QStringLiteral("Last Saved:"), Field(QStringLiteral("Scenario_LastSaved"), 0, 0, 0, date))
                   + ControlList{report::Line(1.5), Heading(QStringLiteral("Diet"), 1.6, 0, 0.6),
                              Field(QStringLiteral("DIType"), 0.7, 1.62, 3).Bold()}
                   + LeftPair(1.9, QStringLiteral("Wildlife Species:"), Field(QStringLiteral("Common"), 0, 0, 0))
                   + LeftPair(2.15, QStringLiteral("Season:"), Field(QStringLiteral("DietSeason"), 0, 0, 0))
                   + RightPair(2.15, QStringLiteral("Habitat:"), Field(QStringLiteral("Type"), 0, 0, 0))
                   + LeftPair(2.4, QStringLiteral("Source:"), Field(QStringLiteral("DataSource"), 0, 0, 0))
                   + RightPair(2.4, QStringLiteral("Gender:"), Field(QStringLiteral("DietSex"), 0, 0, 0))
                   + WidePair(2.65, QStringLiteral("Notes:"), Field(QStringLiteral("CollectionNotes"), 0, 0, 0))
                   + WidePair(2.9, QStringLiteral("Comments:"), Field(QStringLiteral("DietComments"), 0, 0, 0))
                   + ControlList{report::Line(3.2), Heading(QStringLiteral("Supporting Information"), 3.3)}
                   + WidePair(3.6, QStringLiteral("Location:"), Field(QStringLiteral("Location"), 0, 0, 0), kPageWidth, 3.3)
                   + WidePair(3.85, QStringLiteral("State/Province:"), TextField(QStringLiteral("fldStateProvince"), 0, 0, 0),
                              kPageWidth, 3.3)
                   + WidePair(4.1, QStringLiteral("Region:"), Field(QStringLiteral("Region"), 0, 0, 0), kPageWidth, 3.3)
                   + WidePair(4.35, QStringLiteral("Measure Term:"), Field(QStringLiteral("Term"), 0, 0, 0), kPageWidth, 3.3)
                   + WidePair(4.6, QStringLiteral("Basis of Measurement:"), Field(QStringLiteral("TermDesc"), 0, 0, 0),
                              kPageWidth, 3.3)
                   + WidePair(4.85, QStringLiteral("Material Analyzed:"),
                              Field(QStringLiteral("AnalysisNotes"), 0, 0, 0).Named(QStringLiteral("txtMethodAnalysis")),
                              kPageWidth, 3.3)
                   + WidePair(5.1, QStringLiteral("Estimated Average Trophic Level of Diet:"),
                              TextField(QStringLiteral("fldAvgTL"), 0, 0, 0), kPageWidth, 3.3)
                   + ControlList{Heading(QStringLiteral("Reference(s)"), 5.45)},
               5.75);
    // One reference prints per row of dcScenario, indented 0.2 and reaching the page edge.
    setSection(Section::Detail, {Field(QStringLiteral("Reference"), 0.2, 0, kPageWidth - 0.2)});
    setSection(Section::PageFooter, PageFooter(QStringLiteral("Page")));
    // The items sub-report sits in the report footer, so its blocks print after all the
    // references.
    setSection(Section::ReportFooter, {SubReportControl(QStringLiteral("srptDietItems"), 0.1)}, 0.2);
    // The name must match the one ActiveReport_ReportStart looks up.
    addDataControl(QStringLiteral("dcScenario"));
}

void yk_Diet::ActiveReport_ReportStart()
{
    try {
        // The key is turned into text once and reused in both queries.
        const QString key = Key(CurrentScenarioKey());
        // 1. The diet record: the scenario's own copy of its diet.
        DataControl& dc = DataControlNamed(QStringLiteral("dcScenario"));
        // The diet record is matched on both DietID and ScenarioID. The nested RIGHT JOINs keep
        // each wildlife row even when the diet record, its data source, measure term, diet type or
        // reference is missing. The INNER JOIN then limits the rows to the scenario. Gender and
        // habitat are LEFT JOINed on the diet record.
        Bind(dc,
             QStringLiteral("SELECT tblScenario.*, tblWildlife.*, tblDietType.Description AS DIType, tblGender.Description"
                            " AS Gender,")
                 + QStringLiteral(" tblHabitatType.Type, tblWildlifeDiet.CollectionNotes, tblWildlifeDiet.Location,"
                                  " tblWildlifeDiet.Region, tblWildlifeDiet.StateProvinceID, tblMeasureTerm.Term,")
                 + QStringLiteral(" tblMeasureTerm.Description AS TermDesc, tblWildlifeDiet.AnalysisNotes,"
                                  " tblDataSource.Description AS DataSource, qryReference.Reference")
                 + QStringLiteral(" FROM ((tblScenario INNER JOIN (qryReference RIGHT JOIN (tblDietType RIGHT JOIN")
                 + QStringLiteral(" (tblMeasureTerm RIGHT JOIN (tblDataSource RIGHT JOIN (tblWildlifeDiet RIGHT JOIN"
                                  " tblWildlife ON")
                 + QStringLiteral(" tblWildlifeDiet.DietID = tblWildlife.DietID AND tblWildlifeDiet.ScenarioID ="
                                  " tblWildlife.ScenarioID) ON tblDataSource.DataSourceID = tblWildlife.DietDataSourceID) ON")
                 + QStringLiteral(" tblMeasureTerm.MeasureTermID = tblWildlifeDiet.MeasureTermID) ON"
                                  " tblDietType.DietTypeID = tblWildlife.DietType) ON")
                 + QStringLiteral(" qryReference.ReferenceID = tblWildlifeDiet.ReferenceID) ON tblScenario.ScenarioID ="
                                  " tblWildlife.ScenarioID) LEFT JOIN")
                 + QStringLiteral(" tblGender ON tblWildlifeDiet.GenderID = tblGender.GenderID) LEFT JOIN tblHabitatType"
                                  " ON tblWildlifeDiet.HabitatTypeID = tblHabitatType.HabitatTypeID")
                 + QStringLiteral(" WHERE tblScenario.ScenarioID = ") + key);
        // 2. The average trophic level.
        Controls(QStringLiteral("fldAvgTL")).text =
            Calculations::GetAvgTrophicLevel(CurrentScenarioKey(), QStringLiteral("tblWildlifeDietItems")).text();
        // 3. A new sub-report for the items.
        auto items = std::make_shared<srptDietItems>();
        // Each run makes a new sub-report and hands it to the control before its data control is
        // bound below.
        Controls(QStringLiteral("srptDietItems")).subReport = items;
        // 4. The items, in name order. A typed trophic level prints when no listed one is
        // linked; the GE assignment is the food group of the item's gross-energy record. The
        // proportion and the gross energy are those of the basis the header names.
        const bool wet = WetBasis(dc);
        // .arg applies only to the first literal, so %1 and %2 must stay in it. For example, the
        // dry basis gives "Dry_Proportion AS DietProportion" and "DRY_WT_KCALG AS GE". Nz takes
        // the linked trophic level when there is one, and the item's own value otherwise.
        Bind(items->DataControlNamed(QStringLiteral("dcDI")),
             QStringLiteral("SELECT tblWildlifeDietItems.Name, tblWildlifeDietItems.%1 AS DietProportion,"
                            " Nz(tblTrophicLevel.TrophicLevel, tblWildlifeDietItems.TrophicLevel) AS TrophicLevel,"
                            " tblComponent.Description AS Component, tblLifeStage.Description AS Lifestage,"
                            " tblWildlifeDietItems.Comments, tblWildlifeDietItems.WaterPercent,"
                            " tblFoodGroup_1.Description AS H2OFoodGroup, tblDataSource_2.Description AS H2ODS,"
                            " qryReference_2.Reference AS H2ORef, tblGrossEnergy.%2 AS GE,")
                     .arg(wet ? QStringLiteral("Wet_Proportion") : QStringLiteral("Dry_Proportion"),
                          wet ? QStringLiteral("WET_WT_KCALG") : QStringLiteral("DRY_WT_KCALG"))
                 + QStringLiteral(" tblFoodGroup_GE.Description AS GEFoodGroup, tblDataSource.Description AS GEDS,"
                            " qryReference_1.Reference AS GERef, tblAE.Mean AS AE, tblAE.ConsumerName, tblAE.FoodName,")
                 + QStringLiteral(" tblFoodGroup.Description AS AEFoodGroup, tblDataSource_1.Description AS AEDS,"
                                  " qryReference.Reference AS AERef, tblKingdom.Name AS Kingdom,")
                 + QStringLiteral(" tblSubkingdom.Name AS Subkingdom, tblPhylum.Name AS Phylum, tblClass.Name AS Class,"
                                  " tblOrder.Name AS [Order], tblFamily.Name AS Family")
                 // Every join keeps each item (in the design, nested RIGHT JOINs with the items on
                 // the preserved side), written as one chain from the items so that the database
                 // finds each related row by its key.
                 + QStringLiteral(
                       " FROM ((((((((((((((((((((tblWildlifeDietItems"
                       " LEFT JOIN tblAE ON tblWildlifeDietItems.AEID = tblAE.AEID)"
                       " LEFT JOIN tblGrossEnergy ON tblWildlifeDietItems.GrossEnergyID = tblGrossEnergy.GrossEnergyID)"
                       " LEFT JOIN tblTrophicLevel ON tblWildlifeDietItems.TrophicLevelID = tblTrophicLevel.TrophicLevelID)"
                       " LEFT JOIN tblComponent ON tblWildlifeDietItems.ComponentID = tblComponent.ComponentID)"
                       " LEFT JOIN tblLifeStage ON tblWildlifeDietItems.LifeStageID = tblLifeStage.LifestageID)"
                       " LEFT JOIN tblWaterConversion ON tblWildlifeDietItems.WaterConversionID ="
                       " tblWaterConversion.WaterConversionID)"
                       " LEFT JOIN tblFoodGroup ON tblAE.FoodGroupID = tblFoodGroup.FoodGroupID)"
                       " LEFT JOIN tblFoodGroup AS tblFoodGroup_GE ON tblGrossEnergy.FoodGroupID = tblFoodGroup_GE.FoodGroupID)"
                       " LEFT JOIN tblDataSource ON tblDataSource.DataSourceID = tblGrossEnergy.DataSourceID)"
                       " LEFT JOIN qryReference ON qryReference.ReferenceID = tblAE.ReferenceID)"
                       " LEFT JOIN qryReference AS qryReference_1 ON qryReference_1.ReferenceID = tblGrossEnergy.ReferenceID)"
                       " LEFT JOIN tblDataSource AS tblDataSource_1 ON tblDataSource_1.DataSourceID = tblAE.DataSourceID)"
                       " LEFT JOIN tblKingdom ON tblWildlifeDietItems.KingdomID = tblKingdom.KingdomID)"
                       " LEFT JOIN tblPhylum ON tblWildlifeDietItems.PhylumID = tblPhylum.PhylumID)"
                       " LEFT JOIN tblClass ON tblWildlifeDietItems.ClassID = tblClass.ClassID)"
                       " LEFT JOIN tblFamily ON tblWildlifeDietItems.FamilyID = tblFamily.FamilyID)"
                       " LEFT JOIN tblSubkingdom ON tblWildlifeDietItems.SubkingdomID = tblSubkingdom.SubkingdomID)"
                       " LEFT JOIN tblOrder ON tblWildlifeDietItems.OrderID = tblOrder.OrderID)"
                       " LEFT JOIN qryReference AS qryReference_2 ON qryReference_2.ReferenceID = tblWaterConversion.ReferenceID)"
                       " LEFT JOIN tblDataSource AS tblDataSource_2 ON tblDataSource_2.DataSourceID ="
                       " tblWildlifeDietItems.WaterPercentDS)"
                       " LEFT JOIN tblFoodGroup AS tblFoodGroup_1 ON tblFoodGroup_1.FoodGroupID = tblWaterConversion.FoodGroupID")
                 + QStringLiteral("\r\n") + QStringLiteral(" WHERE tblWildlifeDietItems.ScenarioID = ") + key
                 + QStringLiteral(" ORDER BY tblWildlifeDietItems.Name"));
        // 5. State or province of the diet record, 6. the material analysed.
        dao::Recordset* rs = dc.Recordset();
        // With no diet row, the state prints a blank space and the method returns, skipping the
        // material check.
        if (!rs || rs->EOF_()) {
            Controls(QStringLiteral("fldStateProvince")).text = QStringLiteral(" ");
            return;
        }
        // A null StateProvinceID prints a space. Otherwise the description is looked up with a
        // criterion such as "StateProvinceID=12".
        const vb::Variant state = rs->Fields(QStringLiteral("StateProvinceID")).Value();
        Controls(QStringLiteral("fldStateProvince")).text =
            state.isNull() ? QStringLiteral(" ")
                           : Utilities::Lookup(QStringLiteral("tblStateProvince"), QStringLiteral("Description"),
                                               QStringLiteral("StateProvinceID=") + vb::CStr(state))
                                 .text();
        // Clearing the data field makes the control print the set space instead of the null
        // column.
        if (rs->Fields(QStringLiteral("AnalysisNotes")).Value().isNull()) {
            Control& material = Controls(QStringLiteral("txtMethodAnalysis"));
            material.dataField.clear();
            material.text = QStringLiteral(" ");
        }
    } catch (const vb::Error& e) {
        // Any vb::Error from the steps above is reported under this routine's name.
        Utilities::ShowProcedureError(e, QStringLiteral("yk_Diet.ActiveReport_ReportStart"));
    }
}

// Lays out the block that yk_Diet's sub-report prints for each item row. yk_Diet binds "dcDI" to
// the items query, whose column aliases these fields name.
srptDietItems::srptDietItems() : ReportLayout(QStringLiteral("srptDietItems"))
{
    // Captions of the left column are long: the block has columns of its own.
    auto pair = [](double y, const QString& caption, const QString& column, double captionX, double captionWidth,
                   double fieldWidth, const QString& format = QString()) {
        // The field starts 0.05 after the caption ends.
        return ControlList{report::Label(caption, caption, captionX, y, captionWidth).Bold(),
                        Field(column, captionX + captionWidth + 0.05, y, fieldWidth, format)};
    };
    auto left = [pair](double y, const QString& caption, const QString& column, const QString& format = QString()) {
        // The left caption takes 0 to 2.4 and its field 2.45 to 4.2, clear of the right captions
        // at 4.3.
        return pair(y, caption, column, 0, 2.4, 1.75, format);
    };
    auto right = [pair](double y, const QString& caption, const QString& column) {
        // The right caption takes 4.3 to 5.6 and its field runs from 5.65, 1.85 wide, to the page
        // edge at 7.5.
        return pair(y, caption, column, 4.3, 1.3, 1.85);
    };
    auto wide = [pair](double y, const QString& caption, const QString& column) {
        // The field runs from 2.45, 7.5 − 2.45 = 5.05 wide, to the page edge.
        return pair(y, caption, column, 0, 2.4, kPageWidth - 2.45);
    };
    // Each item row prints one 3.85-inch block. The proportion prints with three decimals, so 0.25
    // shows as 0.250. Family stands alone at 1.4 because the left column has no row there.
    setSection(Section::Detail,
               ControlList{report::Line(0.05), Heading(QStringLiteral("Diet Item:"), 0.1)}
                   + left(0.4, QStringLiteral("Name:"), QStringLiteral("Name"))
                   + right(0.4, QStringLiteral("Kingdom:"), QStringLiteral("Kingdom"))
                   + left(0.6, QStringLiteral("Diet Proportion:"), QStringLiteral("DietProportion"), QStringLiteral("0.000"))
                   + right(0.6, QStringLiteral("Subkingdom:"), QStringLiteral("Subkingdom"))
                   + left(0.8, QStringLiteral("Trophic Level:"), QStringLiteral("TrophicLevel"))
                   + right(0.8, QStringLiteral("Phylum:"), QStringLiteral("Phylum"))
                   + left(1.0, QStringLiteral("Component:"), QStringLiteral("Component"))
                   + right(1.0, QStringLiteral("Class:"), QStringLiteral("Class"))
                   + left(1.2, QStringLiteral("Lifestage:"), QStringLiteral("LifeStage"))
                   + right(1.2, QStringLiteral("Order:"), QStringLiteral("Order"))
                   + right(1.4, QStringLiteral("Family:"), QStringLiteral("Family"))
                   + wide(1.6, QStringLiteral("Notes:"), QStringLiteral("Comments"))
                   + left(1.85, QStringLiteral("Moisture Content (% H2O):"), QStringLiteral("WaterPercent"))
                   + right(1.85, QStringLiteral("% H2O Type:"), QStringLiteral("H2OFoodGroup"))
                   + wide(2.05, QStringLiteral("% H2O Source:"), QStringLiteral("H2ODS"))
                   + wide(2.25, QStringLiteral("% H2O Reference:"), QStringLiteral("H2ORef"))
                   + left(2.5, QStringLiteral("Gross Energy (GE, kcal/g):"), QStringLiteral("GE"))
                   + right(2.5, QStringLiteral("GE Assignment:"), QStringLiteral("GEFoodGroup"))
                   + wide(2.7, QStringLiteral("GE Source:"), QStringLiteral("GEDS"))
                   + wide(2.9, QStringLiteral("GE Reference:"), QStringLiteral("GERef"))
                   + left(3.15, QStringLiteral("Assimilation Efficiency (AE%):"), QStringLiteral("AE"))
                   + right(3.15, QStringLiteral("AE Consumer:"), QStringLiteral("ConsumerName"))
                   + left(3.35, QStringLiteral("AE Source:"), QStringLiteral("AEDS"))
                   + right(3.35, QStringLiteral("AE Food Item:"), QStringLiteral("FoodName"))
                   + wide(3.55, QStringLiteral("AE Reference:"), QStringLiteral("AERef")),
               3.85);
    // yk_Diet binds this control by name, so the two strings must stay equal.
    addDataControl(QStringLiteral("dcDI"));
}
