/*
 * Two report layouts for the current scenario. yk_DietItems puts the scenario, diet and supporting
 * details in its report header and prints one reference per detail row. ykc_detail is a landscape
 * intake-details report with a scenario page header, eight captioned detail columns and a comments
 * footer. Each constructor places controls by offsets within their sections and registers one
 * named data control. ActiveReport_ReportStart then binds that control to a query keyed on
 * CurrentScenarioKey() and fills the text fields that no query column feeds.
 */
#include "reports/DormantLayouts.h"

#include "app/Functions.h"
#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"
#include "reports/ReportParts.h"

using namespace report;
using namespace reports;

yk_DietItems::yk_DietItems() : ReportLayout(QStringLiteral("yk_DietItems"))
{
    // Each Field name here matches a column or alias of the query bound in
    // ActiveReport_ReportStart, such as Season, Notes or Habitat_Type. fldSource is a TextField
    // instead, because no column feeds it and ReportStart sets its text.
    const QString date = QStringLiteral("mmmm d, yyyy");
    setTitle(QStringLiteral("Wildlife Scenario"));
    // Rows run down the header mostly in steps of 0.25, from 0.75 to 4.1, with rules and headings
    // between the groups. The section height of 4.4 leaves room below the last pair.
    setSection(Section::ReportHeader,
               TitleBlock(QStringLiteral("Report Type:  DIET ITEMS"))
                   + ControlList{report::Line(0.65)}
                   + LeftPair(0.75, QStringLiteral("Disk File:"), Field(QStringLiteral("Scenario_FileName"), 0, 0, 0))
                   + RightPair(0.75, QStringLiteral("Printed on:"), Field(QStringLiteral("=Date()"), 0, 0, 0, date))
                   + RightPair(1.0, QStringLiteral("Last Saved:"), Field(QStringLiteral("Scenario_LastSaved"), 0, 0, 0))
                   + ControlList{report::Line(1.25), Heading(QStringLiteral("Diet"), 1.35)}
                   + LeftPair(1.65, QStringLiteral("Wildlife Species:"), Field(QStringLiteral("Common"), 0, 0, 0))
                   + LeftPair(1.9, QStringLiteral("Season:"), Field(QStringLiteral("Season"), 0, 0, 0))
                   + RightPair(1.9, QStringLiteral("Habitat:"), Field(QStringLiteral("Habitat_Type"), 0, 0, 0))
                   + LeftPair(2.15, QStringLiteral("Source:"), TextField(QStringLiteral("fldSource"), 0, 0, 0))
                   + RightPair(2.15, QStringLiteral("Sex:"), Field(QStringLiteral("Gender_Description"), 0, 0, 0))
                   + WidePair(2.4, QStringLiteral("Notes:"), Field(QStringLiteral("Notes"), 0, 0, 0))
                   + WidePair(2.65, QStringLiteral("Comments:"), Field(QStringLiteral("DietComments"), 0, 0, 0))
                   + ControlList{report::Line(2.95), Heading(QStringLiteral("Supporting Information"), 3.05)}
                   + WidePair(3.35, QStringLiteral("Location:"), Field(QStringLiteral("Location"), 0, 0, 0), kPageWidth, 2.0)
                   + WidePair(3.6, QStringLiteral("Basis of Measurement:"), Field(QStringLiteral("Measure_Description"), 0, 0, 0),
                              kPageWidth, 2.0)
                   + WidePair(3.85, QStringLiteral("Means of Investigation:"), Field(QStringLiteral("fldDIET_Context"), 0, 0, 0),
                              kPageWidth, 2.0)
                   + WidePair(4.1, QStringLiteral("Method of Analysis:"), Field(QStringLiteral("Analysis_Description"), 0, 0, 0),
                              kPageWidth, 2.0),
               4.4);
    setSection(Section::PageHeader, {Heading(QStringLiteral("Reference(s)"), 0.05)}, 0.35);
    // One detail row per query row prints its Reference. It is indented 0.2 and is 0.2 narrower,
    // so it ends at kPageWidth.
    setSection(Section::Detail, {Field(QStringLiteral("Reference"), 0.2, 0, kPageWidth - 0.2)});
    setSection(Section::PageFooter, PageFooter(QStringLiteral("Page")));
    // The name must match the one ActiveReport_ReportStart looks up.
    addDataControl(QStringLiteral("dcScenario"));
}

// Built on the columns of the reference diet record as the database holds them.
void yk_DietItems::ActiveReport_ReportStart()
{
    DataControl& dc = DataControlNamed(QStringLiteral("dcScenario"));
    // tblWildlife is inner-joined to the scenario, so a scenario with no wildlife row yields no
    // record. Every other table is a left join, and tblMonth is joined twice under two names to
    // build Season from the begin and end month descriptions.
    Bind(dc, QStringLiteral("SELECT tblScenario.ScenarioID, tblScenario.Scenario_FileName, tblScenario.Scenario_LastSaved,"
                            " tblScenario.Scenario_CreatedBy, tblScenario.Scenario_ModifiedBy,"
                            " [tblMonth].[Description] & ' - ' & [tblMonth_1].[Description] AS Season, tblSpecies.Common,"
                            " tblDiet.DataSourceID, tblDiet.CollectionNotes AS Notes, tblDiet.Location,"
                            " tblWildlife.DietComments, tblGender.Description AS Gender_Description,"
                            " tblHabitatType.Type AS Habitat_Type, qryReference.Reference,"
                            " tblMeasureTerm.Description AS Measure_Description, tblDiet.AnalysisNotes AS Analysis_Description,"
                            " tblDataType.Description AS fldDIET_Context"
                            " FROM (((((((((tblScenario INNER JOIN tblWildlife ON tblScenario.ScenarioID = tblWildlife.ScenarioID)"
                            " LEFT JOIN tblSpecies ON tblSpecies.SpeciesID = tblWildlife.SpeciesID)"
                            " LEFT JOIN tblDiet ON tblDiet.DietID = tblWildlife.DietID)"
                            " LEFT JOIN qryReference ON qryReference.ReferenceID = tblDiet.ReferenceID)"
                            " LEFT JOIN tblHabitatType ON tblDiet.HabitatTypeID = tblHabitatType.HabitatTypeID)"
                            " LEFT JOIN tblMeasureTerm ON tblDiet.MeasureTermID = tblMeasureTerm.MeasureTermID)"
                            " LEFT JOIN tblGender ON tblDiet.GenderID = tblGender.GenderID)"
                            " LEFT JOIN tblMonth ON tblMonth.MonthID = tblDiet.BegMonthID)"
                            " LEFT JOIN tblMonth AS tblMonth_1 ON tblMonth_1.MonthID = tblDiet.EndMonthID)"
                            " LEFT JOIN tblDataType ON tblDataType.DataTypeID = tblDiet.DataTypeID"
                            " WHERE tblScenario.ScenarioID = ")
                 + Key(CurrentScenarioKey()));
    // Refresh runs the new SQL before the recordset is read.
    dc.Refresh();
    dao::Recordset* rs = dc.Recordset();
    // With no recordset or no row, fldSource keeps whatever text it had.
    if (!rs || rs->EOF_())
        return;
    const vb::Variant source = rs->Fields(QStringLiteral("DataSourceID")).Value();
    // fldSource gets the description for the row's DataSourceID; a Null source leaves it unset.
    if (!source.isNull())
        Controls(QStringLiteral("fldSource")).text = Functions::GetDataSourceDescription(vb::CLng(source));
}

ykc_detail::ykc_detail() : ReportLayout(QStringLiteral("ykc_detail"))
{
    setTitle(QStringLiteral("Wildlife Scenario"));
    // The wide page width W is used for the title block and for every rule, so both span the
    // landscape page.
    setLandscape(true);
    const double W = kWidePageWidth;
    // Each of the eight columns starts at i * 1.25 and is 1.2 wide, leaving 0.05 between columns:
    // the last, Notes, spans 8.75 to 9.95. Captions sit at 0 and their text fields at 0.45 within
    // the 0.7-high detail.
    const char* const heads[] = {"Type of Intake", "Base Intake Rate", "Units", "Source", "Estimator", "Basis",
                                 "Correction Factor (1-10)", "Notes"};
    Control pageNumber = TextField(QStringLiteral("fldPageNumber"), 0, 0, 0);
    // The Page field shows the page number as a summary rather than bound data.
    pageNumber.summary = Summary::PageNumber;
    ControlList header = TitleBlock(QStringLiteral("Report Type:  INTAKE DETAILS"), W)
                      + ControlList{report::Line(0.65, 0, W)}
                      + LeftPair(0.75, QStringLiteral("Disk File:"), TextField(QStringLiteral("fldFile"), 0, 0, 0))
                      + LeftPair(1.0, QStringLiteral("Created By:"), TextField(QStringLiteral("fldCreatedBy"), 0, 0, 0))
                      + LeftPair(1.25, QStringLiteral("Last Modified by:"), TextField(QStringLiteral("fldLastModifiedBy"), 0, 0, 0))
                      + RightPair(0.75, QStringLiteral("Printed on:"), Field(QStringLiteral("=Date()"), 0, 0, 0, QStringLiteral("mmmm d, yyyy")))
                      + RightPair(1.0, QStringLiteral("Last Saved:"), TextField(QStringLiteral("fldLastSaved"), 0, 0, 0))
                      + RightPair(1.25, QStringLiteral("Page:"), pageNumber)
                      + ControlList{report::Line(1.5, 0, W), Heading(QStringLiteral("Intake"), 1.6)};
    setSection(Section::PageHeader, header, 1.9);
    ControlList detail;
    for (int i = 0; i < 8; ++i) {
        const QString caption = QString::fromLatin1(heads[i]);
        detail.push_back(report::Label(caption, caption, i * 1.25, 0, 1.2).Bold());
        detail.push_back(TextField(QStringLiteral("fldDetail") + QString::number(i), i * 1.25, 0.45, 1.2));
    }
    setSection(Section::Detail, detail, 0.7);
    // The footer has two halves at x 0 and x 5, each 4 wide. Each half repeats the five medium
    // labels down from 0.3 in steps of 0.2, the last at 1.1, inside the 1.35 footer.
    ControlList footer{Heading(QStringLiteral("Comments"), 0.05, 0, 4), Heading(QStringLiteral("Supporting Information"), 0.05, 5, 4)};
    const char* const kinds[] = {"Air:", "Water:", "Food:", "Soil:", "Sediments:"};
    for (int i = 0; i < 5; ++i) {
        const QString caption = QString::fromLatin1(kinds[i]);
        footer.push_back(report::Label(caption, caption, 0, 0.3 + i * 0.2, 1.0));
        footer.push_back(report::Label(caption, caption, 5, 0.3 + i * 0.2, 1.0));
    }
    setSection(Section::PageFooter, footer, 1.35);
    addDataControl(QStringLiteral("dcIntakeRates"));
}

void ykc_detail::ActiveReport_ReportStart()
{
    try {
        // The key string is built once and used in both queries.
        const QString key = Key(CurrentScenarioKey());
        const QString sql = QStringLiteral("SELECT * FROM tblScenario WHERE ScenarioID = ") + key;
        // A snapshot of the scenario row fills the four header text fields. When no row matches
        // they are left as they were, and the recordset is closed either way.
        auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
        if (!rs->EOF_()) {
            Controls(QStringLiteral("fldFile")).text = rs->Fields(QStringLiteral("Scenario_FileName")).Value().text();
            Controls(QStringLiteral("fldLastModifiedBy")).text = rs->Fields(QStringLiteral("Scenario_ModifiedBy")).Value().text();
            Controls(QStringLiteral("fldCreatedBy")).text = rs->Fields(QStringLiteral("Scenario_CreatedBy")).Value().text();
            Controls(QStringLiteral("fldLastSaved")).text = rs->Fields(QStringLiteral("Scenario_LastSaved")).Value().text();
        }
        rs->Close();
        DataControl& dc = DataControlNamed(QStringLiteral("dcIntakeRates"));
        // Intake rows of the scenario come in IntakeTypeID order, with type, data source and
        // estimator descriptions from left joins.
        Bind(dc, QStringLiteral("SELECT tblIntakeTOV.ScenarioID, tblIntakeType.Description AS IntakeType, tblIntakeTOV.Units,"
                                " tblIntakeTOV.BaseRate, tblIntakeTOV.AdjustedRate, tblIntakeTOV.Derivation,"
                                " tblIntakeTOV.Measured_CF, tblDataSource.Description AS DataSource, tblIntakeTOV.Comments,"
                                " tblEstimator.Description AS Estimator FROM ((tblIntakeTOV LEFT JOIN tblIntakeType ON"
                                " tblIntakeTOV.IntakeTypeID = tblIntakeType.IntakeTypeID) LEFT JOIN tblDataSource ON"
                                " tblIntakeTOV.DataSourceID = tblDataSource.DataSourceID) LEFT JOIN tblEstimator ON"
                                " tblIntakeTOV.EstimatorID = tblEstimator.EstimatorID WHERE tblIntakeTOV.ScenarioID = ")
                     + key + QStringLiteral(" ORDER BY tblIntakeTOV.IntakeTypeID"));
        dc.Refresh();
    } catch (const vb::Error& e) {
        // An error from either query or from the binding is caught and reported through
        // ShowProcedureError instead of propagating.
        Utilities::ShowProcedureError(e, QStringLiteral("yk_Intake.ActiveReport_ReportStart"));
    }
}
