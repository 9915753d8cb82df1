// The user's main path through the scenario editor, in the program started on the sample
// database: a project, a wildlife scenario created for it, its description and comments, intake
// rates typed, the first save with its pointer file, closing, and reopening from the project's
// list with the same values shown.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Variant.h"

#include <QFile>
#include <QImage>

namespace {

using namespace walktest;

class ScenarioWalkthrough : public ScenarioSteps {
protected:
    void TypeBox(const char* name, int index, const QString& text)
    {
        ui.typeInto(Scenario(), QString::fromLatin1(name), text, index);
    }
};

TEST_F(ScenarioWalkthrough, AScenarioFromCreatedToReopened)
{
    StartAsKnownUser(QStringLiteral("ann"));
    // A project to hold the scenario.
    ASSERT_NO_FATAL_FAILURE(NewProject(QStringLiteral("Heron study"), QStringLiteral("HeronStudy")));

    // Create a wildlife scenario for it: the editor opens on the Species tab.
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kCreate));
    ASSERT_TRUE(Scenario().isVisible());
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1").arg(id)), 1);
    EXPECT_TRUE(Box("txtNotes", frmTOV::NoteSpecies).startsWith(QStringLiteral("Rationale: ")));
    Shot(Scenario(), QStringLiteral("5_scenario_new"));

    // The scenario's description and comments.
    TypeBox("txtNotes", frmTOV::NoteScenario, QStringLiteral("Great blue herons of the lower river"));
    TypeBox("txtNotes", frmTOV::NoteSpecies, QStringLiteral("Adults only"));

    // Intake rates, typed on the Intake tab's inner tabs (each change of tab saves them).
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    TypeBox("txtIntakeRate", frmTOV::TabAir, QStringLiteral("0.35"));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabFood));
    TypeBox("txtIntakeRate", frmTOV::TabFood, QStringLiteral("280.5"));
    TypeBox("txtNotes", frmTOV::NoteFood, QStringLiteral("From the FMR of similar birds"));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabSediment));
    TypeBox("txtIntakeRate", frmTOV::TabSediment, QStringLiteral("1.2"));
    Shot(Scenario(), QStringLiteral("5_scenario_intake"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AdjustedRate FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 3").arg(id)),
              QStringLiteral("280.5"));

    // Save: the first save asks for the pointer file's name.
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("Heron")));
    const QString file = db.folder() + QStringLiteral("/ann/Scenario/Heron.TOV");
    QFile pointer(file);
    ASSERT_TRUE(pointer.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(pointer.readAll()),
              QStringLiteral("Scenario ID: %1, File Name: Heron.TOV, Date Last Modified: %2,\r\n").arg(id).arg(vb::ShortDate(vb::Today())));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("Great blue herons of the lower river"));

    // Close: the intake rows are saved, and the project editor lists the scenario.
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_FALSE(Scenario().isLoaded());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AdjustedRate || '|' || DataSourceID || '|' || Units FROM tblIntakeTOV"
                                    " WHERE ScenarioID = %1 AND IntakeTypeID = 5").arg(id)),
              QStringLiteral("1.2|2|g/day"));
    ASSERT_TRUE(Editor().isVisible());
    ui.activate(Editor());
    auto* list = qobject_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios")));
    ASSERT_EQ(list->Rows(), 1);
    EXPECT_EQ(list->CellText(0, 3), QStringLiteral("Heron.TOV"));
    Shot(Editor(), QStringLiteral("5_project_with_scenario"));

    // Reopen from the list: the same values.
    list->setCurrentRow(0);
    list->doubleClick();
    ASSERT_TRUE(Scenario().isVisible());
    ui.activate(Scenario());
    EXPECT_EQ(gScenario->ScenarioID, id);
    EXPECT_EQ(gScenario->FileName, QStringLiteral("Heron.TOV"));
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteScenario), QStringLiteral("Great blue herons of the lower river"));
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteSpecies), QStringLiteral("Adults only"));
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabAir), QStringLiteral("0.3500"));
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabFood), QStringLiteral("280.5000"));
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteFood), QStringLiteral("From the FMR of similar birds"));
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabSediment), QStringLiteral("1.2000"));
    Shot(Scenario(), QStringLiteral("5_scenario_reopened"));
    Shot(Main(), QStringLiteral("5_main_with_scenario"));
}

} // namespace
