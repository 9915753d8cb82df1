#pragma once
// The PDF file a printed report is proposed under: the user's report folder (the Report path of
// the user's settings, else the Report folder in the user's own folder) and a name made of the
// report and what it reports on, "Wildlife Diet - Mink.pdf" for the diet report of the scenario
// in Mink.TOV, "Project Summary - Lake Study.pdf" for a project.
//
// Usage (start-up):
//   ReportFiles::Install();    // every report's print dialog proposes its own file
#include <QString>

namespace report {
struct ReportRun;
}

namespace ReportFiles {

// The proposed file for a run of a report about the current scenario (or, for the project
// summary, the current project).
QString ProposedFile(const report::ReportRun& run);

// A name the file system takes as one file name: no folder separators or characters other
// systems refuse, blanks collapsed, never empty.
QString SafeFileName(const QString& name);

// Makes every print dialog of a report propose ProposedFile.
void Install();

} // namespace ReportFiles
