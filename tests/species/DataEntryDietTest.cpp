// Species data entry, tab "Diet": the diets of a species one at a time, their items, the lock
// rule, the item commands and the delete rule; the current scenario's diet is never touched.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "model/clsDietItem.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Toolbar.h"
#include "species/frmDE_Species.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace speciestest {
namespace {

using Tab = frmDE_Species;

// Diets 1 and 3 have DataSourceID 6 (user modified) and diet 2 has source 1 (published). Only
// diets 1 and 2 have items.
class DietTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        // Diets of Mink: 1 (user modified, two items), 2 (published), 3 (user modified, no item).
        db.exec("INSERT INTO tblAE (AEID, Mean, FoodName) VALUES (5, 85.0, 'Fish eaters');"
                "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean) VALUES (8, 'Fish', 72.46);"
                "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, Region) VALUES (1, 12, 6, 'North'), (2, 12, 1, 'South'),"
                " (3, 12, 6, 'East');"
                "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, DataSourceID, AEID, WaterConversionID) VALUES"
                " (11, 1, 'Fish', 0.3333, 6, 5, 8), (12, 1, 'Frogs', 0.5, 1, NULL, NULL), (21, 2, 'Crayfish', 1.0, 1, NULL, NULL)");
    }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // that return void.
    frmDE_Species& OnDiet(int species)
    {
        auto& w = Open(species);
        EXPECT_TRUE(w.ssTabSB->clickTab(Tab::TabDiet));
        return w;
    }
    // Reads column 0 of each grid row, in the order the grid shows them.
    QStringList ItemNames(frmDE_Species& w)
    {
        QStringList names;
        for (int r = 0; r < w.ssGrdDietItems->Rows(); ++r)
            names << w.ssGrdDietItems->CellText(r, 0);
        return names;
    }
};

TEST_F(DietTest, ASpeciesWithoutDietsSaysSoAndNewAddsOneOfUserEnteredData)
{
    // Species 14 has none of the diets inserted in SetUp.
    auto& w = OnDiet(14);
    EXPECT_TRUE(w.lblNoRecords(Tab::NoDiets)->isVisible());
    EXPECT_EQ(w.lblNoRecords(Tab::NoDiets)->text(), "No diets: Click the new [blank page] icon to add a diet.");
    for (QWidget* frame : {static_cast<QWidget*>(w.fraDiet.data()), static_cast<QWidget*>(w.fraCollection(Tab::FraColDiet)),
                           static_cast<QWidget*>(w.fraReferences(Tab::FraRefDiet)), static_cast<QWidget*>(w.fraDietItems.data())})
        EXPECT_FALSE(frame->isVisibleTo(w.widget())) << frame->objectName().toStdString();

    ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
    EXPECT_EQ(Count("SELECT count(*) FROM tblDiet WHERE SpeciesID = 14"), 1);
    EXPECT_EQ(w.dcDiet->Caption(), "Species Diet: 1 of 1");
    EXPECT_FALSE(w.lblNoRecords(Tab::NoDiets)->isVisible());
    // A new diet gets data source 2. After "User modified" is chosen below, it is saved as 6.
    EXPECT_EQ(Scalar("SELECT DataSourceID FROM tblDiet WHERE SpeciesID = 14"), "2");
    EXPECT_FALSE(forms::isLocked(w.txtRegion(Tab::OnDiet))) << "a new diet opens for typing";
    EXPECT_TRUE(forms::toolbarKeyVisible(w.TB_MDI, "Save"));

    ASSERT_TRUE(ui->choose(w.cboDataSource(Tab::DsDiet), "User modified"));
    // Leaving the tab and coming back must not lock the region again once the source has been
    // changed.
    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabSpecies));
    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabDiet));
    EXPECT_FALSE(forms::isLocked(w.txtRegion(Tab::OnDiet)));
    ui->typeInto(w.txtRegion(Tab::OnDiet), "Lake shore");
    // The toolbar Save is the only save in this test, and it also stores the region typed on the
    // diet tab.
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));   // stores the diet shown too
    EXPECT_EQ(Scalar("SELECT Region || '|' || DataSourceID FROM tblDiet WHERE SpeciesID = 14"), "Lake shore|6");
}

TEST_F(DietTest, MovingBetweenDietsShowsEachDietsItemsAndLeavesTheScenarioAlone)
{
    // The scenario is given diet 99 so that any write to it by the species window would show.
    gScenario->ScenarioID = 40;
    gScenario->DietID = 99;
    auto& w = OnDiet(12);
    EXPECT_EQ(w.dcDiet->Caption(), "Species Diet: 1 of 3");
    EXPECT_EQ(ItemNames(w), QStringList({"Fish", "Frogs"}));
    // Moving the diet recordset updates both the caption and the item grid.
    w.dcDiet->Recordset().MoveNext();
    EXPECT_EQ(w.dcDiet->Caption(), "Species Diet: 2 of 3");
    EXPECT_EQ(w.CurrentDietID(), 2);
    EXPECT_EQ(ItemNames(w), QStringList({"Crayfish"}));
    EXPECT_EQ(gScenario->DietID, 99);
}

TEST_F(DietTest, TheItemGridShowsItsCaptionsAndFormats)
{
    auto& w = OnDiet(12);
    const QStringList captions = {"Diet Item", "Prop of Diet  (0-1) wet", "Gross Energy (Kcal / g wet wt)",
                                  "Prop of Diet  (0-1) dry", "Gross Energy (Kcal / g dry wt)", "H2O %",
                                  "Gross Energy Food Type", "Assignment Category for GE", "Assim Eff. (0-1)",
                                  "Predator-Prey Relationship for AE", "LifeStage", "Component", "Notes",
                                  "AE Reference", "GE Reference"};
    ASSERT_EQ(w.ssGrdDietItems->ColumnCount(), captions.size());
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(w.ssGrdDietItems->Columns(c).Caption(), captions[c]) << c;
    // Formatting: wet proportion 0.3333 shows as ".333", water conversion 72.46 as "72.5", and AE
    // 85.0 as "85". Column 9 shows FoodName from tblAE row 5.
    EXPECT_EQ(w.ssGrdDietItems->CellText(0, 1), ".333");
    EXPECT_EQ(w.ssGrdDietItems->CellText(0, 5), "72.5");
    EXPECT_EQ(w.ssGrdDietItems->CellText(0, 8), "85");
    EXPECT_EQ(w.ssGrdDietItems->CellText(0, 9), "Fish eaters");
}

TEST_F(DietTest, APublishedDietIsShownOnly)
{
    auto& w = OnDiet(12);
    // Diet 2 is the published one.
    w.dcDiet->Recordset().MoveNext();
    EXPECT_TRUE(forms::isLocked(w.txtRegion(Tab::OnDiet)));
    EXPECT_TRUE(forms::isLocked(w.cboDietType));
    EXPECT_EQ(forms::appearance(w.txtAnalysisNotes), 0);
    EXPECT_FALSE(w.sscboMeasureTerm->isEnabled());
    EXPECT_FALSE(w.cmdEdit(Tab::EditAddDietItem)->isVisibleTo(w.widget()));
    EXPECT_FALSE(w.cmdEdit(Tab::EditModifyDietItem)->isEnabled());
    EXPECT_FALSE(w.cmdRef(Tab::RefDiet)->isEnabled());
    EXPECT_FALSE(forms::toolbarKeyVisible(w.TB_MDI, "Save"));
    // The data source stays changeable, even on a published diet.
    EXPECT_FALSE(forms::isLocked(w.cboDataSource(Tab::DsDiet)));

    // Its items do not open in the item editor either (no modal window is expected).
    ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
    // A double click on a published item opens no editor: modalShows stays empty.
    w.ssGrdDietItems->doubleClick();
    EXPECT_TRUE(ui->modalShows().empty());
}

TEST_F(DietTest, AddDietItemAddsAReferenceItemToTheDietShownOnly)
{
    gScenario->ScenarioID = 40;
    gScenario->DietID = 99;
    auto& w = OnDiet(12);
    ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
    // The editor shows the new item; closed with nothing stored into it, the item goes again.
    ui->onModal("frmDE_DietItem", [this](forms::Form& editor) {
        // While the editor is open, diet 1 has a third item that belongs to no scenario. Key > 21
        // picks it, since the fixture's highest key is 21.
        EXPECT_EQ(Count("SELECT count(*) FROM tblDietItem WHERE DietID = 1"), 3);
        EXPECT_EQ(Count("SELECT count(*) FROM tblDietItem WHERE DietID = 1 AND ScenarioID IS NULL"), 3);
        EXPECT_EQ(Scalar("SELECT DataSourceID FROM tblDietItem WHERE DietID = 1 AND DietItemID > 21"), "6");
        editor.Unload();
    });
    ASSERT_TRUE(ui->click(w.cmdEdit(Tab::EditAddDietItem)));
    // With nothing stored, the editor's close removes the new item again, and the grid is back to
    // 2 rows.
    EXPECT_EQ(Count("SELECT count(*) FROM tblDietItem WHERE DietID = 1"), 2);
    EXPECT_EQ(w.ssGrdDietItems->Rows(), 2);
    EXPECT_EQ(gDietItem->Mode, "New");
    EXPECT_EQ(gScenario->DietID, 99);

    // An item stored in the editor stays.
    ui->onModal("frmDE_DietItem", [this](forms::Form& editor) {
        // TxtName picks one box of the editor's txtDI control array.
        ui->typeInto(editor, QStringLiteral("txtDI"), frmDE_DietItem::TxtName, QStringLiteral("Crayfish"));
        ui->clickToolbarKey(editor, QStringLiteral("Save"));
        editor.Unload();
    });
    ASSERT_TRUE(ui->click(w.cmdEdit(Tab::EditAddDietItem)));
    EXPECT_EQ(Count("SELECT count(*) FROM tblDietItem WHERE DietID = 1 AND Name = 'Crayfish'"), 1);
    // The grid is refreshed and now lists the stored item as a third row.
    EXPECT_EQ(w.ssGrdDietItems->Rows(), 3);
}

TEST_F(DietTest, EditingAReferenceItemLeavesAnOpenScenarioWithACopyOfItAlone)
{
    const int scenario = OpenScenario(12);
    // The open scenario holds its own copy of diet 1, with item 11 still named "Fish".
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 1, DietDataSourceID = 1 WHERE ScenarioID = %1;"
                           "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID) VALUES (%1, 1, 1);"
                           "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, DataSourceID)"
                           " VALUES (%1, 11, 1, 'Fish', 0.3333, 6)")
                .arg(scenario));
    gScenario->DietID = 1;
    gScenario->DietDataSourceID = 1;
    auto& w = OnDiet(12);
    ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
    w.ssGrdDietItems->setCurrentRow(0);
    ui->onModal("frmDE_DietItem", [this](forms::Form& editor) {
        ui->typeInto(editor, "txtDI", frmDE_DietItem::TxtName, "Perch");
        ui->clickToolbarKey(editor, "Save");
    });
    ASSERT_TRUE(ui->click(w.cmdEdit(Tab::EditModifyDietItem)));
    EXPECT_EQ(Scalar("SELECT Name FROM tblDietItem WHERE DietItemID = 11"), "Perch");
    // After the rename, "Perch" is listed after "Frogs"; both checks of ItemNames show items in
    // name order.
    EXPECT_EQ(ItemNames(w), QStringList({"Frogs", "Perch"}));
    // The scenario's copy and the globals keep data source 1 and the old item name.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)), "1");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(scenario)), "1");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Name FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(scenario)), "Fish");
    EXPECT_EQ(gScenario->DietDataSourceID, 1);
    EXPECT_EQ(gScenario->DietID, 1);
}

// An item's data source emptied in the list: the item editor could not describe an item without
// one (its water content names the item's data source), so the save is refused naming the field,
// the stored source stays and the item still opens. A diet without items has no item to refuse.
TEST_F(DietTest, AnEmptiedItemDataSourceIsRefusedAsRequiredAndTheItemStillOpens)
{
    auto& w = OnDiet(12);
    ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
    w.ssGrdDietItems->setCurrentRow(0);
    // Row 0 of diet 1 is item 11, Fish.
    ASSERT_EQ(w.dcDietItem->Recordset()[QStringLiteral("DietItemID")].toLong(), 11);
    forms::DataCombo* source = w.cboDataSource(Tab::DsDietItem);
    ui->typeInto(source, QString());
    // Another item clicked: the emptied row is written as the list moves.
    ui->expectBox("Please add a value for all required field(s)-(Diet item data source)", forms::vbExclamation);
    // Moving to row 1 writes the emptied row, so the box must be registered before the move.
    w.ssGrdDietItems->setCurrentRow(1);
    EXPECT_EQ(ui->pendingBoxes(), 0);
    // quote() returns "NULL" for a null value, so "6" shows that the stored source was neither
    // emptied nor nulled.
    EXPECT_EQ(Scalar("SELECT quote(DataSourceID) FROM tblDietItem WHERE DietItemID = 11"), "6");
    // After the refusal the cursor stays on item 11, and focus goes back to the source combo.
    EXPECT_EQ(w.dcDietItem->Recordset()[QStringLiteral("DietItemID")].toLong(), 11);
    EXPECT_EQ(w.widget()->focusWidget(), source);

    // "User modified" sets the item back to its stored source, 6, so the Save goes through.
    ASSERT_TRUE(ui->choose(source, "User modified"));
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    bool opened = false;
    ui->onModal("frmDE_DietItem", [&](forms::Form& editor) {
        opened = true;
        editor.Unload();
    });
    ASSERT_TRUE(ui->click(w.cmdEdit(Tab::EditModifyDietItem)));
    EXPECT_TRUE(opened);
    EXPECT_EQ(Scalar("SELECT DataSourceID FROM tblDietItem WHERE DietItemID = 11"), "6");

    // Saving diet 3, which has no items, shows no box.
    w.dcDiet->Recordset().MoveLast();   // diet 3, no items
    ASSERT_EQ(w.ssGrdDietItems->Rows(), 0);
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(ui->pendingBoxes(), 0);
}

TEST_F(DietTest, ModifyWithoutItemsSaysThereIsNothingToEdit)
{
    auto& w = OnDiet(12);
    // Diet 3 has no items, so Modify has no row to open.
    w.dcDiet->Recordset().MoveLast();
    ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
    ui->expectBox("No record to edit.", forms::vbExclamation);
    ASSERT_TRUE(ui->click(w.cmdEdit(Tab::EditModifyDietItem)));
}

TEST_F(DietTest, DeleteRemovesOnlyItemsChangedByTheUserAndOnlyOnYes)
{
    const struct {
        int row;          // grid row of diet 1: 0 Fish (source 6), 1 Frogs (source 1)
        int answer;
        int itemsLeft;
    } cases[] = {{0, forms::vbNo, 2}, {1, forms::vbYes, 2}, {0, forms::vbYes, 1}};
    auto& w = OnDiet(12);
    ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        w.ssGrdDietItems->setCurrentRow(c.row);
        ui->expectBox("Are you sure you want to delete this record ?", forms::vbQuestion, c.answer);
        // The Delete key is sent to the grid's own view, which is where the key handler is
        // triggered.
        ui->keyDown(w.ssGrdDietItems->view(), forms::vbKeyDelete);
        EXPECT_EQ(Count("SELECT count(*) FROM tblDietItem WHERE DietID = 1"), c.itemsLeft);
    }
    const auto& box = ui->boxes().back();
    // The last question offers Yes and No, with the second button, No, as the default.
    EXPECT_EQ(box.flags, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
    EXPECT_EQ(ItemNames(w), QStringList({"Frogs"}));
}

} // namespace
} // namespace speciestest
