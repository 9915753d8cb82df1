/*
 * Prints the current project's summary: a page header with the project's fields, then one detail
 * block per scenario linked to the project. The constructor lays out the sections with the shared
 * helpers in ReportParts. It registers a data control named "dcProjectSummary".
 * ActiveReport_ReportStart then binds that control to a query filtered on the current project's
 * key. Both methods must use the same control name.
 */
#include "reports/ProjectSummary.h"

#include "reports/ReportParts.h"

using namespace report;
using namespace reports;

ProjectSummary::ProjectSummary() : ReportLayout(QStringLiteral("ProjectSummary"))
{
    const QString date = QStringLiteral("mmmm d, yyyy");
    setTitle(QStringLiteral("Project Summary"));
    // The fields are passed at 0, 0, 0 because each pair helper sets their position and width. For
    // example, LeftPair at 0.75 puts the "Disk File:" caption from 0 to 1.4 and its field at 1.45,
    // 3.0 wide. The 3.6-inch header ends with the scenario column headings at 3.32.
    setSection(Section::PageHeader,
               TitleBlock(QStringLiteral("Report Type:  Project Summary"))
                   + ControlList{report::Line(0.65)}
                   + LeftPair(0.75, QStringLiteral("Disk File:"), Field(QStringLiteral("File"), 0, 0, 0))
                   + RightPair(0.75, QStringLiteral("Printed on:"), Field(QStringLiteral("=Date()"), 0, 0, 0, date))
                   + RightPair(1.0, QStringLiteral("Last Saved:"), Field(QStringLiteral("LastSaved"), 0, 0, 0, date))
                   + ControlList{report::Line(1.25)}
                   + WidePair(1.35, QStringLiteral("Project Name:"), Field(QStringLiteral("Name"), 0, 0, 0))
                   + WidePair(1.6, QStringLiteral("Description"), Field(QStringLiteral("Purpose"), 0, 0, 0))
                   + LeftPair(1.85, QStringLiteral("Project Location:"), Field(QStringLiteral("Location"), 0, 0, 0))
                   + RightPair(1.85, QStringLiteral("State/Province:"), Field(QStringLiteral("State"), 0, 0, 0))
                   + LeftPair(2.1, QStringLiteral("Latitude:"), Field(QStringLiteral("Latitude"), 0, 0, 0))
                   + RightPair(2.1, QStringLiteral("Longitude:"), Field(QStringLiteral("Longitude"), 0, 0, 0))
                   + WidePair(2.35, QStringLiteral("Project Author:"), Field(QStringLiteral("Author"), 0, 0, 0))
                   + WidePair(2.6, QStringLiteral("Comments:"), Field(QStringLiteral("Comments"), 0, 0, 0))
                   + ControlList{report::Line(2.9), Heading(QStringLiteral("Associated Scenarios"), 2.97), report::Line(3.25),
                              report::Label(QStringLiteral("Scenario Type"), QStringLiteral("Scenario Type"), 0, 3.32, 1.4).Bold(),
                              report::Label(QStringLiteral("Scenaro File Name"), QStringLiteral("Scenaro File Name"), 1.5, 3.32, 2.2).Bold(),
                              report::Label(QStringLiteral("Species"), QStringLiteral("Species"), 3.8, 3.32, 2.0).Bold(),
                              report::Label(QStringLiteral("Date Last Modified"), QStringLiteral("Date Last Modified"), 5.9, 3.32, 1.6).Bold()},
               3.6);
    // These columns sit under the header labels, at the same x positions (0, 1.5, 3.8, 5.9) and
    // widths. The scenario's comments take a second line from 0.3 to the page edge (7.2 wide). A
    // rule at 0.56 closes each 0.62-inch block.
    setSection(Section::Detail,
               {Field(QStringLiteral("Scenario_Type"), 0, 0.05, 1.4), Field(QStringLiteral("Scenario_FileName"), 1.5, 0.05, 2.2),
                Field(QStringLiteral("Scenario_Identifier_1"), 3.8, 0.05, 2.0),
                Field(QStringLiteral("Scenario_LastSaved"), 5.9, 0.05, 1.6, QStringLiteral("d-mmm-yyyy")),
                Field(QStringLiteral("TOVComments"), 0.3, 0.3, kPageWidth - 0.3), report::Line(0.56)},
               0.62);
    // An empty page footer: this report prints no page numbers.
    setSection(Section::PageFooter, {}, 0.25);
    // ActiveReport_ReportStart finds this control by the same name, so the two strings must stay
    // equal.
    addDataControl(QStringLiteral("dcProjectSummary"));
}

void ProjectSummary::ActiveReport_ReportStart()
{
    // The pieces are joined with no spaces added. "tblProject." plus "FileName AS File" forms a
    // single column, so the spaces at each piece's ends are part of the SQL. Every row repeats the
    // project's columns. With no current project the key is 0, and the filter matches only a
    // project whose key is 0.
    Bind(DataControlNamed(QStringLiteral("dcProjectSummary")),
         QStringLiteral("SELECT tblProject.Name, tblProject.Purpose, tblProject.Author, tblProject.Location,"
                        " tblProject.Latitude, tblProject.Longitude, tblProject.Comments, tblProject.")
             + QStringLiteral("FileName AS File, tblProject.LastSaved, tblScenario.Scenario_Type, tblStateProvince.Description"
                              " AS State, tblScenario.Scenario_FileName, tblScenario.Scenario_LastSaved,")
             + QStringLiteral(" tblScenario.Scenario_Identifier_1, tblScenario.Comments AS TOVComments") + QStringLiteral("\r\n")
             // One row per link of the project (the design's RIGHT JOIN of tblScenario keeps every
             // link), joined from the project so that each scenario is found by its key.
             + QStringLiteral("FROM ((tblProject LEFT JOIN tblStateProvince ON tblProject.StateProvinceID"
                              " = tblStateProvince.StateProvinceID) LEFT JOIN jtblProjectScenario ON")
             + QStringLiteral(" tblProject.ProjectID = jtblProjectScenario.ProjectID) LEFT JOIN tblScenario ON"
                              " tblScenario.ScenarioID = jtblProjectScenario.ScenarioID")
             + QStringLiteral("\r\n") + QStringLiteral(" WHERE tblProject.ProjectID = ") + Key(CurrentProjectKey()));
}
