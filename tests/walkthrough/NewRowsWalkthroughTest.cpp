// New as a new user takes it, in the program started on the sample database: a species added
// (New, typed, Saved, opened again: stored and still editable); New then Close leaves no blank
// species in the lists; a scenario created in the project editor and closed before it was saved
// under a file name is gone with its rows and its link, while a named one stays.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Toolbar.h"
#include "species/frmDE_Species.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace walktest;
using Species = frmDE_Species;

class NewRowsWalkthrough : public ScenarioSteps {
protected:
    // Data Entry > Wildlife Data Entry: the species list.
    frmSelect_Species& SpeciesList()
    {
        EXPECT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWldDE")));
        auto& list = forms::Default<frmSelect_Species>();
        EXPECT_TRUE(list.isVisible());
        return list;
    }
    forms::Grid* ProjectScenarios() { return static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios"))); }
    int SpeciesRows() const { return Count(QStringLiteral("SELECT count(*) FROM tblSpecies")); }
    int ScenarioRows(int id) const
    {
        int rows = 0;
        for (const char* table : {"tblScenario", "tblWildlife", "tblIntakeTOV", "jtblProjectScenario"})
            rows += Count(QStringLiteral("SELECT count(*) FROM %1 WHERE ScenarioID = %2").arg(QString::fromUtf8(table)).arg(id));
        return rows;
    }
};

TEST_F(NewRowsWalkthrough, ASpeciesAddedAsANewUserDoesIsStoredAndStaysEditable)
{
    StartAsKnownUser(QStringLiteral("wendy"));
    auto& list = SpeciesList();
    const int before = SpeciesRows();

    // New, then Close at once: no blank species in the list.
    ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
    auto& w = forms::Default<Species>();
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    EXPECT_EQ(SpeciesRows(), before);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblSpecies WHERE Common IS NULL OR Common = ''")), 0);

    // New, typed, Save: editable at once, stored as the user's own data.
    ASSERT_TRUE(ui.clickToolbarKey(SpeciesList(), QStringLiteral("New")));
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(forms::toolbarKeyVisible(w.TB_MDI, QStringLiteral("Save")));
    EXPECT_FALSE(forms::isLocked(w.txtCommon));
    ui.typeInto(w.txtCommon, QStringLiteral("Water Shrew"));
    ui.typeInto(w.txtLatin, QStringLiteral("Sorex palustris"));
    ASSERT_TRUE(ui.choose(w.cboTaxon, QStringLiteral("Mammals")));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    const int species = w.SpeciesKey();
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    EXPECT_EQ(SpeciesRows(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Common || '|' || Latin || '|' || DataSourceID FROM tblSpecies WHERE SpeciesID = %1")
                         .arg(species)),
              QStringLiteral("Water Shrew|Sorex palustris|2"));

    // Opened again from the list: the names shown, still open for typing, Save shown.
    auto& again = SpeciesList();
    forms::Grid* grid = again.listGrid();
    const int row = RowShowing(grid, frmSelect_Species::ColCommon, QStringLiteral("Water Shrew"));
    ASSERT_GE(row, 0);
    grid->setCurrentRow(row);
    ASSERT_TRUE(ui.clickToolbarKey(again, QStringLiteral("Select")));
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.SpeciesKey(), species);
    EXPECT_EQ(w.txtCommon->text(), QStringLiteral("Water Shrew"));
    EXPECT_TRUE(forms::toolbarKeyVisible(w.TB_MDI, QStringLiteral("Save")));
    EXPECT_FALSE(forms::isLocked(w.txtCommon));
    ui.typeInto(w.txtLatin, QStringLiteral("Sorex palustris brooksi"));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Latin FROM tblSpecies WHERE SpeciesID = %1").arg(species)),
              QStringLiteral("Sorex palustris brooksi"));
    EXPECT_EQ(SpeciesRows(), before + 1);
}

TEST_F(NewRowsWalkthrough, AScenarioCreatedInTheProjectEditorAndClosedUnsavedIsGone)
{
    StartAsKnownUser(QStringLiteral("wendy"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Heron study"), QStringLiteral("Herons")));
    const int unsaved = gScenario->ScenarioID;
    ASSERT_GT(unsaved, 0);
    EXPECT_GT(ScenarioRows(unsaved), 0) << "the editor works on stored rows";
    // The diet record's notes are shown, never stored: the box takes no typing.
    auto* notes = qobject_cast<QPlainTextEdit*>(ui.control(Scenario(), QStringLiteral("txtNotes"), frmTOV::NoteDietRecord));
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isReadOnly());
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_EQ(ScenarioRows(unsaved), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(unsaved)), 0);
    EXPECT_EQ(ProjectScenarios()->Rows(), 0) << "the project lists no scenario without a file";

    // A scenario saved under a file name stays when its editor closes.
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kCreate));
    const int saved = gScenario->ScenarioID;
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("Heron")));
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(saved)), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1").arg(saved)), 1);
    EXPECT_EQ(ProjectScenarios()->Rows(), 1);
}

} // namespace
