// The user's paths where the program once stored or showed the wrong thing, in the program
// started on the sample database: species data entry opened on another species while a scenario
// is open, then the editor closed (the scenario keeps its own species' names); a comment typed
// on the Soil tab of a new scenario before a soil study is picked (the tab shows the study, the
// comment stays); a new scenario worked on by its steps only, never saved, then closed (it stays
// in the project with what the steps stored); and species data entry saving beside another
// program on the same file (what the other saved into the columns the user did not change stays).
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "projects/frmProject.h"
#include "species/frmDE_Species.h"
#include "support/OtherProgram.h"

#include <QLineEdit>

namespace {

using namespace walktest;

class ScenarioSavesWalkthrough : public ScenarioSteps {};

TEST_F(ScenarioSavesWalkthrough, SpeciesDataEntryOnAnotherSpeciesLeavesTheScenariosNames)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field study"), QStringLiteral("OldField")));
    const int id = gScenario->ScenarioID;
    NameScenarioFile(QStringLiteral("DeerMouse"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    const QString stored = QStringLiteral("SELECT SpeciesID || '|' || Common || '|' || Latin || '|' || Taxon FROM tblWildlife"
                                          " WHERE ScenarioID = %1").arg(id);
    const QString deerMouse = Scalar(stored);
    ASSERT_TRUE(deerMouse.startsWith(QStringLiteral("5|Deer Mouse|"))) << deerMouse.toStdString();

    // Data Entry > Wildlife Data Entry: the mallard looked at, and closed again.
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWldDE")));
    auto& list = forms::Default<frmSelect_Species>();
    ASSERT_TRUE(list.isVisible());
    const int row = RowShowing(list.listGrid(), frmSelect_Species::ColCommon, QStringLiteral("Mallard"));
    ASSERT_GE(row, 0);
    list.listGrid()->setCurrentRow(row);
    list.List_DblClick();
    auto& species = forms::Default<frmDE_Species>();
    ASSERT_TRUE(species.isVisible());
    EXPECT_EQ(species.txtCommon->text(), QStringLiteral("Mallard"));
    ASSERT_TRUE(ui.clickToolbarKey(species, QStringLiteral("Close")));

    // Back in the scenario editor, which is closed: its closing save keeps the deer mouse.
    ui.activate(Scenario());
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_FALSE(Scenario().isLoaded());
    EXPECT_EQ(Scalar(stored), deerMouse);
}

TEST_F(ScenarioSavesWalkthrough, ASoilStudyPickedAfterACommentShowsOnTheSoilTab)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field study"), QStringLiteral("OldField")));
    const int id = gScenario->ScenarioID;
    ASSERT_EQ(gScenario->Mode, QStringLiteral("Add"));

    // A comment typed on the Soil tab of the new scenario, then the deer mouse study picked.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    ui.typeInto(Scenario(), QStringLiteral("txtNotes"), QStringLiteral("Soil on the seeds they eat."), frmTOV::NoteSoil);
    ASSERT_NO_FATAL_FAILURE(PickSoilStudy(QStringLiteral("Deer Mouse")));
    EXPECT_EQ(IntakeRow(id, 4, "SoilIngestionID || '|' || AdjustedRate || '|' || DataSourceID"), QStringLiteral("4|2.3|4"));

    // The tab shows the study stored, and the comment typed.
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabSoil), QStringLiteral("2.3"));
    EXPECT_EQ(Box("LblAssignedSpecies"), QStringLiteral("Deer Mouse"));
    EXPECT_EQ(Box("LblEstimator", frmTOV::TabSoil), QStringLiteral("Measured"));
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteSoil), QStringLiteral("Soil on the seeds they eat."));
    EXPECT_EQ(gScenario->SoilDataSourceID, 4);
}

// A scenario created for the project, a hypothetical air rate typed and its box left, then Close
// without a Save: the scenario stays in the project's list, and Edit shows the rate stored.
TEST_F(ScenarioSavesWalkthrough, ACreatedScenarioWorkedOnlyByItsStepsStaysInTheProject)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field study"), QStringLiteral("OldField")));
    const int id = gScenario->ScenarioID;
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabAir));
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::HypotheticalIntake));
    ui.typeInto(Scenario(), QStringLiteral("txtIntakeRate"), QStringLiteral("12"), frmTOV::TabAir);
    ui.focusOut(ui.control(Scenario(), QStringLiteral("txtIntakeRate"), frmTOV::TabAir));
    ASSERT_EQ(IntakeRow(id, 1, "AdjustedRate || '|' || DataSourceID"), QStringLiteral("12.0|2"));

    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_FALSE(Scenario().isLoaded());
    ui.activate(Editor());
    auto* linked = static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios")));
    ASSERT_EQ(linked->Rows(), 1);
    EXPECT_EQ(linked->CellValue(0, 4).toLong(), id);
    linked->setCurrentRow(0);
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), frmProject::CmdEdit));
    ASSERT_TRUE(Scenario().isVisible());
    EXPECT_EQ(Scenario().boundScenarioID(), id);
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabAir), QStringLiteral("12.0000"));
}

// Two assessors on one database: the other saves a species' scientific name and distribution
// while species data entry shows it; the user corrects the common name and saves.
TEST_F(ScenarioSavesWalkthrough, SpeciesDataEntryBesideAnotherProgramKeepsItsSave)
{
    StartAsKnownUser(QStringLiteral("ann"));
    db.exec(QStringLiteral("UPDATE tblSpecies SET DataSourceID = 6 WHERE SpeciesID = 2"));
    auto& species = forms::Default<frmDE_Species>();
    species.Filter(2, QStringLiteral("Write"), QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"));
    species.Show(forms::vbModeless);
    ASSERT_EQ(species.txtLatin->text(), QStringLiteral("Anas platyrhynchos"));
    tovtest::OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.save("UPDATE tblSpecies SET Latin = 'Anas platyrhynchos platyrhynchos', Distribution = 'Holarctic'"
                           " WHERE SpeciesID = 2"));
    ui.typeInto(species.txtCommon, QStringLiteral("Mallard duck"));
    ASSERT_TRUE(ui.clickToolbarKey(species, QStringLiteral("Save")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Common || '|' || Latin || '|' || Distribution FROM tblSpecies WHERE SpeciesID = 2")),
              QStringLiteral("Mallard duck|Anas platyrhynchos platyrhynchos|Holarctic"));
    ASSERT_TRUE(ui.clickToolbarKey(species, QStringLiteral("Close")));
}

} // namespace
