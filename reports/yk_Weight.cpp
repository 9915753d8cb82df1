/*
 * Lays out and fills the weight report. The report header shows the scenario stamps and the
 * wildlife row's own figures: species, body weight, comments, status, estimator, source and
 * gender. Beside these it shows the weight record the row points to, with its location, region,
 * sample size, variance, notes, season, habitat and life stage. The detail prints that record's
 * references one per row, under a Reference(s) heading that repeats on every page. At start,
 * dcScenario is bound to one query that joins these tables and swaps each code ID for its
 * description from a lookup table.
 */
#include "reports/yk_Weight.h"

#include "reports/ReportParts.h"

using namespace report;
using namespace reports;

yk_Weight::yk_Weight() : ReportLayout(QStringLiteral("yk_Weight"))
{
    // One format serves both date fields: full month name, day and four-digit year.
    const QString date = QStringLiteral("mmmm d, yyyy");
    setTitle(QStringLiteral("Wildlife Scenario"));
    // Each field reads a column name or AS alias of the start query. The file name and the author
    // stamps arrive through tblScenario.*, so renaming scenario columns breaks these fields.
    setSection(Section::ReportHeader,
               TitleBlock(QStringLiteral("Report Type:  WEIGHT"))
                   + ControlList{report::Line(0.65)}
                   + WidePair(0.75, QStringLiteral("Disk File:"), Field(QStringLiteral("Scenario_FileName"), 0, 0, 0))
                   + LeftPair(1.0, QStringLiteral("Created by:"), Field(QStringLiteral("Scenario_CreatedBy"), 0, 0, 0))
                   + RightPair(1.0, QStringLiteral("Printed on:"), Field(QStringLiteral("=Date()"), 0, 0, 0, date))
                   + LeftPair(1.25, QStringLiteral("Modified by:"), Field(QStringLiteral("Scenario_ModifiedBy"), 0, 0, 0))
                   + RightPair(1.25, QStringLiteral("Last Saved:"), Field(QStringLiteral("Scenario_LastSaved"), 0, 0, 0, date))
                   + ControlList{report::Line(1.5), Heading(QStringLiteral("Weight"), 1.6).Named(QStringLiteral("lblWeightHeading"))}
                   + LeftPair(1.9, QStringLiteral("Wildlife Species:"), Field(QStringLiteral("Common"), 0, 0, 0))
                   + RightPair(1.9, QStringLiteral("Location:"), Field(QStringLiteral("Location"), 0, 0, 0))
                   + LeftPair(2.15, QStringLiteral("Estimator:"), Field(QStringLiteral("Estimator"), 0, 0, 0))
                   + RightPair(2.15, QStringLiteral("Region:"), Field(QStringLiteral("Region"), 0, 0, 0))
                   + LeftPair(2.4, QStringLiteral("Body Weight(g):"), Field(QStringLiteral("Weight"), 0, 0, 0, QStringLiteral("#,##0.0")))
                   + RightPair(2.4, QStringLiteral("Sample Size:"), Field(QStringLiteral("Sample"), 0, 0, 0))
                   // The status prints its description, not its code.
                   + LeftPair(2.65, QStringLiteral("Status:"), Field(QStringLiteral("Status"), 0, 0, 0))
                   + RightPair(2.65, QStringLiteral("Variance Type:"), Field(QStringLiteral("VarianceType"), 0, 0, 0))
                   + LeftPair(2.9, QStringLiteral("Source:"), Field(QStringLiteral("DataSource"), 0, 0, 0))
                   + RightPair(2.9, QStringLiteral("Variance value:"), Field(QStringLiteral("VarValue"), 0, 0, 0))
                   // The notes are the weight record's own.
                   + WidePair(3.15, QStringLiteral("Notes:"), Field(QStringLiteral("Notes"), 0, 0, 0))
                   + WidePair(3.4, QStringLiteral("Comments:"), Field(QStringLiteral("WtComments"), 0, 0, 0))
                   + ControlList{report::Line(3.7), Heading(QStringLiteral("Supporting Information"), 3.8)}
                   + LeftPair(4.1, QStringLiteral("Gender:"), Field(QStringLiteral("WtSex"), 0, 0, 0))
                   + LeftPair(4.35, QStringLiteral("Season:"), Field(QStringLiteral("Season"), 0, 0, 0))
                   + LeftPair(4.6, QStringLiteral("Habitat:"), Field(QStringLiteral("Habitat"), 0, 0, 0))
                   + LeftPair(4.85, QStringLiteral("Lifestage:"), Field(QStringLiteral("Lifestage"), 0, 0, 0)),
               5.15);
    // This heading repeats on each page the references run onto, while the report header above
    // prints only once.
    setSection(Section::PageHeader, {report::Line(0.05), Heading(QStringLiteral("Reference(s)"), 0.12)}, 0.42);
    // Indented 0.2 and narrowed by the same 0.2, so the right edge stays at the page width.
    setSection(Section::Detail, {Field(QStringLiteral("Reference"), 0.2, 0, kPageWidth - 0.2)});
    setSection(Section::PageFooter, PageFooter(QStringLiteral("Page")));
    // The control is only declared here; its query is set at report start, where the current
    // scenario key is read.
    addDataControl(QStringLiteral("dcScenario"));
}

void yk_Weight::ActiveReport_ReportStart()
{
    // Season joins the begin and end month descriptions with a space, read through two aliases of
    // tblMonth. Access's & treats a null as empty, so a missing month still leaves the other one.
    // Every lookup sits on the outer side of its join. A wildlife row with no weight record,
    // status, estimator or data source therefore still gives a row, with those fields null. The
    // only inner join ties tblWildlife to tblScenario. Rows come one per reference of the weight
    // record, ordered by reference text, for the detail section. Body weight, comments and status
    // come from tblWildlife, not from tblWeight.
    Bind(DataControlNamed(QStringLiteral("dcScenario")),
         QStringLiteral("SELECT tblScenario.*, tblWildlife.Common, tblWildlife.Weight, tblWildlife.WtComments,"
                        " tblStatus.Description AS Status,")
             + QStringLiteral(" tblWildlife.WtSex, tblEstimator.Description AS Estimator, tblDataSource.Description AS"
                              " DataSource, tblWeight.Location,")
             + QStringLiteral(" tblWeight.Region, tblWeight.Sample, tblVarianceType.Description AS VarianceType,"
                              " tblWeight.VarValue, tblHabitatType.Description AS Habitat,")
             + QStringLiteral(" tblLifeStage.Description AS Lifestage, [tblMonth].[Description] & ' ' &"
                              " [tblMonth_1].[Description] AS Season, qryReference.Reference, tblWeight.Notes")
             + QStringLiteral(" FROM tblStatus RIGHT JOIN (tblEstimator RIGHT JOIN (tblMonth AS tblMonth_1 RIGHT JOIN"
                              " (tblMonth RIGHT JOIN")
             + QStringLiteral(" ((((tblDataSource RIGHT JOIN (qryReference RIGHT JOIN ((tblScenario INNER JOIN tblWildlife"
                              " ON tblScenario.ScenarioID = tblWildlife.ScenarioID)")
             + QStringLiteral(" LEFT JOIN tblWeight ON tblWildlife.WeightID = tblWeight.WeightID) ON"
                              " qryReference.ReferenceID = tblWeight.ReferenceID) ON")
             + QStringLiteral(" tblDataSource.DataSourceID = tblWildlife.WtDataSourceID) LEFT JOIN tblVarianceType ON"
                              " tblWeight.VarianceTypeID = tblVarianceType.VarianceTypeID)")
             + QStringLiteral(" LEFT JOIN tblLifeStage ON tblWeight.LifeStageID = tblLifeStage.LifestageID) LEFT JOIN"
                              " tblHabitatType ON")
             + QStringLiteral(" tblWeight.HabitatTypeID = tblHabitatType.HabitatTypeID) ON tblMonth.MonthID ="
                              " tblWeight.BegMonthID) ON")
             + QStringLiteral(" tblMonth_1.MonthID = tblWeight.EndMonthID) ON tblEstimator.EstimatorID ="
                              " tblWildlife.WtEstimator) ON tblStatus.StatusID = tblWildlife.WtStatus")
             + QStringLiteral(" WHERE tblScenario.ScenarioID = ") + Key(CurrentScenarioKey())
             + QStringLiteral(" ORDER BY qryReference.Reference"));
}
