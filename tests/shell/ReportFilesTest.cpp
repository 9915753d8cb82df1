// Printing a report to a PDF file proposes the user's report folder and a name made of the
// report and what it reports on.
#include "support/ProgramState.h"
#include "app/ReportFiles.h"
#include "platform/report/Preview.h"
#include "platform/report/PrintFile.h"
#include "platform/report/Report.h"
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A layout with nothing but its name and title, as the print dialog sees a report.
class yk_Diet : public report::ReportLayout {
public:
    // Only the layout name and title are set: the preview test below shows this layout and expects
    // the name built from "yk_Diet", just as the "yk_Diet" case does.
    yk_Diet() : ReportLayout(QStringLiteral("yk_Diet")) { setTitle(QStringLiteral("Wildlife Scenario")); }
};

// Builds a run that carries nothing but a layout name and a title. ProposedFile works from these
// two and from the current scenario and project globals set in SetUp.
report::ReportRun RunOf(const char* layout, const char* title)
{
    report::ReportRun run;
    run.name = QString::fromLatin1(layout);
    run.title = QString::fromLatin1(title);
    return run;
}

class ReportFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::ResetGlobals();
        // User 1 gets a stored report folder inside the test database's folder. The key and name
        // must match the OpenDatabaseAs call below, so that this row is the one whose PathReport
        // is read.
        db.exec("INSERT INTO tblUser (UserID, User, PathReport) VALUES (1, 'tester', '" + db.folder() + "/reports')");
        apptest::OpenDatabaseAs(db.dbPath(), QStringLiteral("tester"), 1);
        apptest::NewProjectAndScenario();
        // The folder must exist on disk: the next test shows that a stored folder which is not
        // there is passed over.
        QDir().mkpath(db.folder() + "/reports");
        // Scenario key 4 names an unsaved scenario. The file name "Mink.TOV" gives "Mink", without
        // its extension.
        gScenario->ScenarioID = 4;
        gScenario->FileName = QStringLiteral("Mink.TOV");
        // The slash and blanks here show project names being cleaned: "Lake / Study" becomes "Lake
        // - Study".
        gProject->Name = QStringLiteral("Lake / Study");
    }
    void TearDown() override
    {
        // Puts the print-file namer back to none, so that a namer installed during one test does
        // not carry into the next.
        report::setPrintFileNamer(nullptr);
        apptest::StopProgram();
    }
    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db};
};

TEST_F(ReportFilesTest, TheNameIsTheReportAndTheScenarioOrProjectInTheUsersReportFolder)
{
    const QString reports = db.folder() + "/reports/";
    const struct {
        const char* layout;
        const char* title;
        QString file;
    } cases[] = {
        {"yk_Diet", "Wildlife Scenario", reports + "Wildlife Diet - Mink.pdf"},
        {"yk_calc", "Wildlife Scenario", reports + "Wildlife Calculations - Mink.pdf"},
        {"yk_Scenario", "Wildlife Scenario", reports + "Wildlife Scenario - Mink.pdf"},
        {"ProjectSummary", "Project Summary", reports + "Project Summary - Lake - Study.pdf"},
    };
    // Scenario layouts end in the scenario's file name without its extension. "ProjectSummary"
    // ends in the project name instead. The layout name, not the title, gives the first part:
    // "yk_calc" becomes "Wildlife Calculations".
    for (const auto& c : cases)
        EXPECT_EQ(ReportFiles::ProposedFile(RunOf(c.layout, c.title)), c.file) << c.layout;

    // A scenario not saved to a file yet is named by its key.
    gScenario->FileName.clear();
    EXPECT_EQ(ReportFiles::ProposedFile(RunOf("yk_intake", "Wildlife Scenario")), reports + "Wildlife Intake - Scenario 4.pdf");
}

TEST_F(ReportFilesTest, AStoredFolderThatIsNotThereGivesTheUsersOwnReportFolderOrHome)
{
    db.exec("UPDATE tblUser SET PathReport = '" + db.folder() + "/gone' WHERE UserID = 1");
    // The stored folder is missing and "<folder>/tester/Report" does not exist yet, so the home
    // folder is proposed. The empty title changes nothing, because the name comes from the layout.
    EXPECT_EQ(ReportFiles::ProposedFile(RunOf("yk_Diet", "")), QDir::homePath() + "/Wildlife Diet - Mink.pdf");
    // Once a folder named after the user exists under the database folder, it wins over the home
    // folder.
    QDir().mkpath(db.folder() + "/tester/Report");
    EXPECT_EQ(ReportFiles::ProposedFile(RunOf("yk_Diet", "")), db.folder() + "/tester/Report/Wildlife Diet - Mink.pdf");
}

TEST_F(ReportFilesTest, AFileNameNeverLeavesItsFolder)
{
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"Wildlife Diet - Mink", "Wildlife Diet - Mink"}, {"../../etc/x", "..-..-etc-x"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i"},     {"  two   blanks\t", "two blanks"},
        {"", "Report"},                                    {"..", "Report"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportFiles::SafeFileName(QString::fromLatin1(c.name)), QString::fromLatin1(c.safe)) << c.name;
}

TEST_F(ReportFilesTest, ThePreviewHandsTheProposedFileToThePrintDialog)
{
    ReportFiles::Install();
    QString proposed;
    // The presenter only records the print file of the request; no preview window opens. The
    // previous presenter is kept so that it can be put back.
    const auto previous = report::setPreviewPresenter([&](const report::PreviewRequest& r) { proposed = r.printFile; });
    yk_Diet layout;
    report::Show(layout, forms::vbModal);
    // Restored before the check, so that the lambda holding a reference to the local `proposed` is
    // never left installed after this test returns.
    report::setPreviewPresenter(previous);
    EXPECT_EQ(proposed, db.folder() + "/reports/Wildlife Diet - Mink.pdf");
}

} // namespace
