// Printing as a user does: a project with a wildlife scenario built from the sample data, every
// report of the scenario through the report chooser (as the scenario editor's Print opens it),
// and the project summary from the project editor's Print. Each report's first page is drawn to
// a PNG (TOV_SCREENSHOT_DIR, else /tmp/walk) for looking at.
#include "app/Globals.h"
#include "model/Diet.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Pages.h"
#include "platform/report/Preview.h"
#include "ProgramFixture.h"
#include "reports/frmReports.h"

#include <QDir>
#include <QImage>
#include <QListWidget>

namespace {

using namespace walktest;

// Fixture that captures report previews instead of showing them: CatchPreviews swaps in a
// collector, and TearDown puts back whatever presenter was there before, so later tests get the
// normal one.
class ReportsWalkthrough : public ProgramTest {
protected:
    void TearDown() override
    {
        // Restores the presenter saved by CatchPreviews before the base teardown; when
        // CatchPreviews never ran, previous is still default-constructed and that value is set.
        report::setPreviewPresenter(previous);
        ProgramTest::TearDown();
    }
    void CatchPreviews()
    {
        // Each preview request is appended to previews in the order it is presented. The test
        // indexes them that way: the six chooser reports at 0–5, the project summary at 6.
        previous = report::setPreviewPresenter([this](const report::PreviewRequest& r) { previews.push_back(r); });
    }
    // A saved project "Wetlands" open in the project editor.
    void SaveProject()
    {
        ASSERT_TRUE(ui.clickToolbar(List(), 2));   // New
        ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Wetlands"));
        ui.typeInto(Editor(), QStringLiteral("txtProject"), 1, QStringLiteral("Exposure of robins"));
        // Registered before Save is clicked, so it answers the file-name dialog that Save opens;
        // "Wetlands" becomes the pointer file's name and cmdControl 0 confirms.
        ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
            ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("Wetlands"));
            ui.click(dialog, QStringLiteral("cmdControl"), 0);
        });
        // The "saved" box is expected before the click because it appears while Save runs.
        ui.expectBox(kSaved, forms::vbInformation);
        ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
        // A zero ProjectID means the save never reached the database.
        ASSERT_NE(gProject->ProjectID, 0);
    }
    // A wildlife scenario of the project, with the choices the scenario editor's steps store:
    // the American Robin, a body weight, a reference diet (copied), an FMR model and a soil study.
    int BuildScenario()
    {
        // The ShowEditor hook is null only while AddNew runs and is put back right after, so the
        // stored hook stays in place for the rest of the program.
        auto show = clsScenario::ShowEditor();
        clsScenario::ShowEditor() = nullptr;
        gScenario->AddNew(QStringLiteral("Wildlife"));
        clsScenario::ShowEditor() = show;
        const int id = gScenario->ScenarioID;
        // Writes straight to the rows what the editor's steps would store. Scenario_FilePath is
        // db.folder(), so the species report's File field is expected as that folder plus
        // "/ROBIN.TOV".
        db.exec(QStringLiteral(
                    "UPDATE tblScenario SET Scenario_FileName = 'ROBIN.TOV', Scenario_FilePath = '%2',"
                    " Scenario_Identifier_1 = 'American Robin', Comments = 'Robins on farmland' WHERE ScenarioID = %1;"
                    "UPDATE tblWildlife SET SpeciesID = 1, SpeciesDataSourceID = 4, Common = 'American Robin', Weight = 77.3,"
                    " WtSex = 'Female', WtStatus = 2, WtEstimator = 1, WtDataSourceID = 4,"
                    " WeightID = (SELECT min(WeightID) FROM tblWeight WHERE SpeciesID = 1), DietType = 1 WHERE ScenarioID = %1;"
                    "UPDATE tblIntakeTOV SET IntakeModelID = 5, Units_CF = 1, AdjustedRate = 50.25, BaseRate = 50.25,"
                    " IntakeEquation = 'kcal/day = 2.45 * Wt(g)^ 0.69', EstimatorID = 1 WHERE ScenarioID = %1 AND IntakeTypeID = 3;"
                    "UPDATE tblIntakeTOV SET SoilIngestionID = 1, BaseRate = 9.6, EstimatorID = 1 WHERE ScenarioID = %1"
                    " AND IntakeTypeID = 4")
                    .arg(id)
                    .arg(db.folder()));
        // The in-memory scenario gets the same diet type and id before CopyWildlifeDiet(1) copies
        // reference diet 1.
        gScenario->DietType = 1;
        gScenario->DietID = 1;
        EXPECT_TRUE(Diet::CopyWildlifeDiet(1));
        db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 1, DietSeason = 'Summer', DietDataSourceID = 4 WHERE ScenarioID = %1")
                    .arg(id));
        return id;
    }
    void Look(const report::PreviewRequest& request, const QString& name)
    {
        // The PNG goes to the TOV_SCREENSHOT_DIR folder, created if missing, named 5_report_ plus
        // the given name, e.g. 5_report_yk_Diet.png.
        QString dir = qEnvironmentVariable("TOV_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        const report::Document doc = report::Paginate(request.run);
        const QString path = dir + QStringLiteral("/5_report_") + name + QStringLiteral(".png");
        // Only page 0 of the paginated run is rendered; a failed save fails the test and prints
        // the path.
        EXPECT_TRUE(report::RenderPage(doc, 0, 100).save(path)) << path.toStdString();
    }

    // Filled by the collector from CatchPreviews; previous holds the presenter it replaced.
    std::vector<report::PreviewRequest> previews;
    report::PreviewPresenter previous;
};

TEST_F(ReportsWalkthrough, EveryReportOfAScenarioAndTheProjectSummary)
{
    StartAsKnownUser(QStringLiteral("ann"));
    SaveProject();
    const int scenario = BuildScenario();
    ASSERT_NE(scenario, 0);
    // Capture starts only after the project and scenario exist, so the first captured request is
    // the first chooser report.
    CatchPreviews();

    // Print in the scenario editor opens the chooser for the current scenario.
    const QStringList entries{"Wildlife Scenario", "Wildlife Species", "Wildlife Weight",
                              "Wildlife Diet",     "Wildlife Intake",  "Wildlife Calculations"};
    // Set up before ShowChooser opens the chooser modally. Each choose plus double-click presents
    // one report while the chooser stays open; TbClose then ends it.
    ui.onModal(QStringLiteral("frmReports"), [&](forms::Form& chooser) {
        ui.screenshot(chooser, QStringLiteral("5_chooser.png"));
        auto* list = qobject_cast<QListWidget*>(ui.control(chooser, QStringLiteral("lstReports")));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), entries.size());
        for (const QString& entry : entries) {
            ASSERT_TRUE(ui.choose(list, entry));
            ASSERT_TRUE(ui.dblClick(list));
            EXPECT_TRUE(chooser.isVisible());
        }
        ASSERT_TRUE(ui.clickToolbar(chooser, frmReports::TbClose));
    });
    frmReports::ShowChooser();
    ASSERT_EQ(previews.size(), 6u);
    for (const auto& p : previews)
        EXPECT_TRUE(p.modal);
    // Report names in the same order as entries, e.g. "Wildlife Intake" gives yk_intake.
    const QStringList layouts{"yk_Scenario", "yk_Species", "yk_Weight", "yk_Diet", "yk_intake", "yk_calc"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(previews[static_cast<size_t>(i)].run->name, layouts[i]);
        Look(previews[static_cast<size_t>(i)], layouts[i]);
    }
    // Each captured run is paginated again and a named field's text is read; e.g. lblFMR shows the
    // 50.25 AdjustedRate written in BuildScenario.
    const report::Document overview = report::Paginate(previews[0].run);
    EXPECT_EQ(overview.text(QStringLiteral("ScenarioDescription")), QStringLiteral("Robins on farmland"));
    const report::Document species = report::Paginate(previews[1].run);
    EXPECT_EQ(species.text(QStringLiteral("Latin")), QStringLiteral("Turdus migratorius"));
    EXPECT_EQ(species.text(QStringLiteral("File")), db.folder() + QStringLiteral("/ROBIN.TOV"));
    // The two trailing blanks are part of the expected text.
    EXPECT_EQ(species.text(QStringLiteral("fldSource")), QStringLiteral("Reviewed literature  "));
    EXPECT_EQ(report::Paginate(previews[2].run).text(QStringLiteral("Weight")), QStringLiteral("77.3"));
    const report::Document diet = report::Paginate(previews[3].run);
    EXPECT_FALSE(diet.texts(QStringLiteral("Name")).isEmpty());
    EXPECT_EQ(diet.text(QStringLiteral("DIType")), QStringLiteral("Wet weight"));
    const report::Document intake = report::Paginate(previews[4].run);
    // texts returns every occurrence, so five IntakeType rows are expected.
    EXPECT_EQ(intake.texts(QStringLiteral("IntakeType")).size(), 5);
    EXPECT_FALSE(intake.text(QStringLiteral("fldLower95")).isEmpty());
    EXPECT_FALSE(intake.text(QStringLiteral("fldBRSoilGrams")).isEmpty());
    const report::Document calc = report::Paginate(previews[5].run);
    EXPECT_FALSE(calc.texts(QStringLiteral("Name")).isEmpty());
    EXPECT_TRUE(calc.text(QStringLiteral("lblFMR")).contains(QStringLiteral("= 50.25 kcal / d")));

    // The project editor's Print: the summary, modeless, with the scenario as an entry.
    ASSERT_TRUE(Editor().isVisible());
    // Print in the project editor adds a seventh, modeless preview, and the editor stays open.
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Print")));
    ASSERT_EQ(previews.size(), 7u);
    EXPECT_FALSE(previews[6].modal);
    const report::Document summary = report::Paginate(previews[6].run);
    EXPECT_EQ(summary.text(QStringLiteral("Name")), QStringLiteral("Wetlands"));
    // A one-item list: the summary has exactly one scenario entry.
    EXPECT_EQ(summary.texts(QStringLiteral("Scenario_FileName")), QStringList{"ROBIN.TOV"});
    EXPECT_EQ(summary.texts(QStringLiteral("Scenario_Identifier_1")), QStringList{"American Robin"});
    Look(previews[6], QStringLiteral("ProjectSummary"));
    EXPECT_TRUE(Editor().isVisible());
}

} // namespace
