/*
 * Lays out and fills the species report. The report header carries the scenario stamps, the
 * species' names, data source, comments and supporting information. The detail prints one
 * reference per row under a Reference(s) heading that repeats on every page. At start, dcScenario
 * is bound to a query joining the scenario, its wildlife row, the species and its references, and
 * is then refreshed. The first row's data-source ID is then turned into text for fldSource,
 * because the query returns only the ID.
 */
#include "reports/yk_Species.h"

#include "app/Functions.h"
#include "platform/dao/Recordset.h"
#include "reports/ReportParts.h"

using namespace report;
using namespace reports;

yk_Species::yk_Species() : ReportLayout(QStringLiteral("yk_Species"))
{
    const QString date = QStringLiteral("mmmm d, yyyy");
    setTitle(QStringLiteral("Wildlife Scenario"));
    // The report header fields take the species columns, which stay the same across rows that
    // differ only in Reference.
    setSection(Section::ReportHeader,
               TitleBlock(QStringLiteral("Report Type:  SPECIES"))
                   + ControlList{report::Line(0.65)}
                   + WidePair(0.75, QStringLiteral("Disk File:"), Field(QStringLiteral("File"), 0, 0, 0))
                   + LeftPair(1.0, QStringLiteral("Created by:"), Field(QStringLiteral("CreatedBy"), 0, 0, 0))
                   + RightPair(1.0, QStringLiteral("Printed on:"), Field(QStringLiteral("=Date()"), 0, 0, 0, date))
                   + LeftPair(1.25, QStringLiteral("Modified by:"), Field(QStringLiteral("ModifiedBy"), 0, 0, 0))
                   + RightPair(1.25, QStringLiteral("Last Saved:"), Field(QStringLiteral("Scenario_LastSaved"), 0, 0, 0, date))
                   + ControlList{report::Line(1.5), Heading(QStringLiteral("Species"), 1.6)}
                   + LeftPair(1.9, QStringLiteral("Common Name:"), Field(QStringLiteral("Common"), 0, 0, 0))
                   + RightPair(1.9, QStringLiteral("Scientific Name:"), Field(QStringLiteral("Latin"), 0, 0, 0).Italic())
                   + WidePair(2.15, QStringLiteral("Source:"), TextField(QStringLiteral("fldSource"), 0, 0, 0))
                   + WidePair(2.4, QStringLiteral("Comments:"), Field(QStringLiteral("SpeciesComments"), 0, 0, 0))
                   + ControlList{report::Line(2.7), Heading(QStringLiteral("Supporting Information"), 2.8)}
                   + WidePair(3.1, QStringLiteral("Distribution:"), Field(QStringLiteral("Distribution"), 0, 0, 0))
                   + WidePair(3.35, QStringLiteral("Habitat:"), Field(QStringLiteral("Habitat"), 0, 0, 0))
                   + WidePair(3.6, QStringLiteral("General Diet:"), Field(QStringLiteral("GenDiet"), 0, 0, 0))
                   + WidePair(3.85, QStringLiteral("Related Species"), Field(QStringLiteral("Related"), 0, 0, 0)),
               4.15);
    setSection(Section::PageHeader, {report::Line(0.05), Heading(QStringLiteral("Reference(s)"), 0.12)}, 0.42);
    // Indented 0.2 and narrowed by the same 0.2, so the right edge stays at the page width.
    setSection(Section::Detail, {Field(QStringLiteral("Reference"), 0.2, 0, kPageWidth - 0.2)});
    setSection(Section::PageFooter, PageFooter(QStringLiteral("Page")));
    addDataControl(QStringLiteral("dcScenario"));
}

void yk_Species::ActiveReport_ReportStart()
{
    // The author stamps hold display names: a stamp that names no logon prints as stored.
    DataControl& dc = DataControlNamed(QStringLiteral("dcScenario"));
    // File joins path and name with a slash. tblWildlife is kept by a RIGHT JOIN to tblSpecies and
    // a LEFT JOIN to the reference link, so a species with no references still gives one row with
    // a null Reference. The INNER JOIN to tblScenario drops wildlife rows with no scenario.
    Bind(dc, QStringLiteral("SELECT [Scenario_FilePath] & '/' & [Scenario_FileName] AS File,"
                            " Nz(tblUser_1.Name, tblScenario.Scenario_CreatedBy) AS CreatedBy,"
                            " Nz(tblUser.Name, tblScenario.Scenario_ModifiedBy) AS ModifiedBy,"
                            " tblScenario.Scenario_LastSaved, tblSpecies.Common, tblSpecies.Latin,"
                            " tblWildlife.SpeciesComments, tblWildlife.SpeciesDataSourceID, tblSpecies.Distribution,"
                            " tblSpecies.Habitat, tblSpecies.GenDiet, tblSpecies.Related, qryReference.Reference,"
                            " tblWildlife.ScenarioID")
                 + QStringLiteral(
                       " FROM ((tblScenario LEFT JOIN tblUser ON tblScenario.Scenario_ModifiedBy = tblUser.User) LEFT JOIN"
                       " tblUser AS tblUser_1 ON tblScenario.Scenario_CreatedBy = tblUser_1.User) INNER JOIN (qryReference"
                       " RIGHT JOIN ((tblSpecies RIGHT JOIN tblWildlife ON tblSpecies.SpeciesID = tblWildlife.SpeciesID)"
                       " LEFT JOIN jtblSpeciesReference ON tblSpecies.SpeciesID = jtblSpeciesReference.SpeciesID) ON"
                       " qryReference.ReferenceID = jtblSpeciesReference.ReferenceID) ON tblScenario.ScenarioID ="
                       " tblWildlife.ScenarioID")
                 + QStringLiteral(" Where tblWildlife.ScenarioID = ") + Key(CurrentScenarioKey())
                 + QStringLiteral(" ORDER BY qryReference.Reference;"));
    // Runs the bound query here so the start code can read the data-source ID from its first row.
    dc.Refresh();
    dao::Recordset* rs = dc.Recordset();
    // With no recordset or no rows (no wildlife row for this scenario), fldSource keeps whatever
    // text it already had.
    if (!rs || rs->EOF_())
        return;
    // No species chosen yet (no data source, or 0 for none): no source to describe.
    const vb::Variant source = rs->Fields(QStringLiteral("SpeciesDataSourceID")).Value();
    if (source.isNull() || vb::CLng(source) == 0)
        return;
    // Only the first row is read, because rows that differ only by reference carry the same
    // SpeciesDataSourceID.
    Controls(QStringLiteral("fldSource")).text = Functions::GetDataSourceDescription(vb::CLng(source));
}
