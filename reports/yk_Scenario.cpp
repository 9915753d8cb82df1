/*
 * Lays out and fills the scenario overview report. The constructor builds a page header holding
 * the title, the file name, the print and last-saved dates and a description heading, followed by
 * one full-width detail field for the description and a page footer. It then adds the data control
 * dcScenario. At report start that control is bound to the tblScenario rows of the current
 * scenario key. The layout's fields read the query's AS aliases, so File and ScenarioDescription
 * must keep matching the names used in the query.
 */
#include "reports/yk_Scenario.h"

#include "reports/ReportParts.h"

using namespace report;
using namespace reports;

yk_Scenario::yk_Scenario() : ReportLayout(QStringLiteral("yk_Scenario"))
{
    // One format serves both date fields: full month name, day and four-digit year.
    const QString date = QStringLiteral("mmmm d, yyyy");
    setTitle(QStringLiteral("Wildlife Scenario"));
    setSection(Section::PageHeader,
               TitleBlock(QStringLiteral("Report Type: OVERVIEW"))
                   + ControlList{report::Line(0.65)}
                   + LeftPair(0.75, QStringLiteral("Disk File:"), Field(QStringLiteral("File"), 0, 0, 0))
                   + RightPair(0.75, QStringLiteral("Printed on:"), Field(QStringLiteral("=Date()"), 0, 0, 0, date))
                   + RightPair(1.0, QStringLiteral("Last Saved:"), Field(QStringLiteral("Scenario_LastSaved"), 0, 0, 0, date))
                   // The author stamps are in the design but not printed.
                   + Hide(LeftPair(1.0, QStringLiteral("Created by:"), Field(QStringLiteral("Scenario_CreatedBy"), 0, 0, 0)))
                   + Hide(LeftPair(1.25, QStringLiteral("Modified by:"), Field(QStringLiteral("Scenario_ModifiedBy"), 0, 0, 0)))
                   + ControlList{report::Line(1.3), Heading(QStringLiteral("Scenario Description:"), 1.4)},
               1.75);
    setSection(Section::Detail, {Field(QStringLiteral("ScenarioDescription"), 0, 0, kPageWidth)});
    setSection(Section::PageFooter, PageFooter(QStringLiteral("Page")));
    addDataControl(QStringLiteral("dcScenario"));
}

void yk_Scenario::ActiveReport_ReportStart()
{
    // The header fields and the description both read this query; its WHERE keeps only rows whose
    // ScenarioID equals the current scenario key as rendered by Key.
    Bind(DataControlNamed(QStringLiteral("dcScenario")),
         QStringLiteral("SELECT tblScenario.Scenario_FileName AS File, tblScenario.Scenario_CreatedBy,"
                        " tblScenario.Scenario_ModifiedBy, tblScenario.Scenario_LastSaved,"
                        " tblScenario.Comments AS ScenarioDescription")
             + QStringLiteral(" FROM tblScenario") + QStringLiteral(" WHERE tblScenario.ScenarioID  = ")
             + Key(CurrentScenarioKey()));
}
