// The scenario editor's Diet tab: the item grid as the user reads it, the diet's record, the
// Delete key, Modify without a row and Sum Proportions on either basis.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>

using namespace editortest;

namespace {

// Reads the diet tab's grid as displayed text and the stored item proportions, and answers the
// dry/wet dialog that Sum Proportions opens.
class DietTabTest : public DietTest {
protected:
    forms::Grid* Grid() { return DietGrid(); }
    // The grid's column as shown, row by row.
    QStringList Column(int col)
    {
        // Collects the text as the grid formats it, not the stored value, so the tests compare
        // display formats such as ".25".
        QStringList cells;
        for (int r = 0; r < Grid()->Rows(); ++r)
            cells << Grid()->CellText(r, col);
        return cells;
    }
    void AnswerSum(int option, bool cancel = false)
    {
        // Queues the answer for the next dry/wet weight dialog, so it has to be called before the
        // click that opens it. Option 1 chooses wet and 0 dry, as the Case rows use them; cmdOK
        // index 1 instead of 0 is the cancel.
        ui->onModal(QStringLiteral("frmSelect_DryWetWeight"), [this, option, cancel](forms::Form& dialog) {
            ui->click(dialog, QStringLiteral("optDryWeight"), option);
            ui->click(dialog, QStringLiteral("cmdOK"), cancel ? 1 : 0);
        });
    }
    QStringList Proportions(int scenario, const char* column)
    {
        // Items with keys 1, 2 and 3, which the sum tests add as A, B and C, so the list follows
        // key order rather than the grid's.
        QStringList values;
        for (int item : {1, 2, 3})
            values << Item(scenario, item, column);
        return values;
    }
};

TEST_F(DietTabTest, TheGridShowsTheItemsColumnsAndFormatsAsDesigned)
{
    const int id = FoodScenario(100.0);
    AddItem(id, QStringLiteral("grasshopper"), 102, 1.0, 0.5, 2, 2, 8.5);
    AddItem(id, QStringLiteral("Earthworm"), 101, 0.25, std::nullopt, 1, 1, 75.0, 2.0, 1);
    AddItem(id, QStringLiteral("Beetle"), 201, 0.0, 0.0);
    Open(id);
    const QStringList captions = {
        "Diet Item", "Prop of Diet  (0-1) wet", "Gross Energy (Kcal / g wet wt)", "Prop of Diet  (0-1) dry",
        "Gross Energy (Kcal / g dry wt)", "H2O %", "Gross Energy Food Type", "Assignment Category for GE",
        "Assim. Eff. %", "Predator-Prey Relationship for AE", "LifeStage", "Component", "Notes", "AE Reference",
        "GE Reference"};
    // Asserted rather than expected, so the loop never reads past the grid's columns.
    ASSERT_EQ(Grid()->ColumnCount(), captions.size());
    for (int c = 0; c < captions.size(); ++c) {
        EXPECT_EQ(Grid()->Columns(c).Caption(), captions[c]);
        EXPECT_TRUE(Grid()->Columns(c).Visible());
    }
    // Sorted by name regardless of case; proportions "#.###", the listed water content "00.#"
    // (an item without a moisture row shows none).
    EXPECT_EQ(Column(0), (QStringList{"Beetle", "Earthworm", "grasshopper"}));
    // With "#.###", a zero shows as "." and 1 as "1.": Beetle's 0 and grasshopper's 1.0 give
    // those, and Earthworm's 0.25 gives ".25".
    EXPECT_EQ(Column(1), (QStringList{".", ".25", "1."}));
    // Earthworm's missing dry proportion shows as an empty cell, while Beetle's 0.0 still shows
    // ".".
    EXPECT_EQ(Column(3), (QStringList{".", "", ".5"}));
    EXPECT_EQ(Column(5), (QStringList{"", "75.", ""}));
    EXPECT_EQ(Column(8), (QStringList{"", "80", "70"}));
    EXPECT_EQ(Column(13), (QStringList{"", "Smith. 1990. Worms.", ""}));
    // The water column comes from tblWaterConversion, not from the item. Setting row 1's Mean to
    // 8.5 and refilling turns the Earthworm cell (grid row 1) into "08.5" under "00.#".
    db.exec(QStringLiteral("UPDATE tblWaterConversion SET Mean = 8.5 WHERE WaterConversionID = 1"));
    Editor().UpdateDietItems();
    EXPECT_EQ(Grid()->CellText(1, 5), "08.5");
}

TEST_F(DietTabTest, TheDietRecordLoadsWithEmptyValuesAsEmpty)
{
    const int id = MinkScenario(QStringLiteral("MINK.TOV"));
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = NULL, DietSex = NULL, DietComments = NULL"
                           " WHERE ScenarioID = %1")
                .arg(id));
    Open(id, QStringLiteral("MINK.TOV"));
    EXPECT_EQ(Text(QStringLiteral("txtDietSex")), "");
    EXPECT_EQ(Text(QStringLiteral("txtDietSeason")), "Summer");
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteDiet), "");
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteDietRecord), "") << "no diet row: no record notes";
    // A NULL diet data source loads as 0.
    EXPECT_EQ(gScenario->DietDataSourceID, 0);
    EXPECT_EQ(Grid()->Rows(), 3) << "the grid is bound although the data source was empty";
    // The trophic level is the mean of the items that have one: Fish 2.0 and Frogs 3.0 give 2.50,
    // and Grass (NULL) is left out.
    EXPECT_EQ(Text(QStringLiteral("txtDietTL")), "2.50");

    // The new row's DietID 3 matches the mink's DietID. The editor is reopened so the record notes
    // are read again.
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDiet (ScenarioID, DietID, CollectionNotes) VALUES (%1, 3, 'Scats')").arg(id));
    CloseEditor();
    Open(id, QStringLiteral("MINK.TOV"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteDietRecord), "Scats");
}

// The item is this scenario's: the same reference item copied into another scenario stays.
TEST_F(DietTabTest, DeleteKeyRemovesOnlyThisScenariosItemAfterYes)
{
    const int other = MinkScenario();
    // Both scenarios hold items with keys 1 to 3, so deleting key 1 of `id` must leave key 1 of
    // `other` in place.
    const int id = MinkScenario();
    Open(id);
    forms::Grid* grid = Grid();
    grid->setCurrentRow(0);   // Fish, level 2
    ui->expectBox(QStringLiteral("Are you sure you want to delete this record ?"), forms::vbQuestion, forms::vbNo);
    // 46 is the Delete key's code; answering No keeps all three items.
    ui->keyDown(grid->view(), 46);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)), 3);

    ui->expectBox(QStringLiteral("Are you sure you want to delete this record ?"), forms::vbQuestion, forms::vbYes);
    ui->keyDown(grid->view(), 46, 1);   // Shift+Delete deletes as well
    EXPECT_EQ(Item(id, 1, "Name"), QString());
    EXPECT_EQ(Item(other, 1, "Name"), "Fish");
    // With Fish (level 2) gone, the mean is Frogs' 3.0 alone, since Grass without a level still
    // does not count.
    EXPECT_EQ(Text(QStringLiteral("txtDietTL")), "3.00");
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "3") << "deleting marks nothing";

    for (int left = 2; left > 0; --left) {
        // Row 0 is selected again before each press, since the grid shrinks after every delete.
        grid->setCurrentRow(0);
        ui->expectBox(QStringLiteral("Are you sure you want to delete this record ?"), forms::vbQuestion, forms::vbYes);
        ui->keyDown(grid->view(), 46);
    }
    EXPECT_EQ(grid->Rows(), 0);
    // With no items left the level shows "0", not "0.00".
    EXPECT_EQ(Text(QStringLiteral("txtDietTL")), "0");
    ui->keyDown(grid->view(), 45);   // another key does nothing
}

TEST_F(DietTabTest, ModifyWithoutARowSaysSoAndOpensNothing)
{
    Open(FoodScenario(100.0));
    // Modify on cmdEdit and a double-click on the empty grid each give this box, and neither opens
    // a modal window.
    ui->expectBox(QStringLiteral("No record to edit."), forms::vbExclamation);
    ui->click(Editor(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem);
    ui->expectBox(QStringLiteral("No record to edit."), forms::vbExclamation);
    Grid()->doubleClick();
    EXPECT_TRUE(ui->modalShows().empty());
}

// Wet 2, 1, 1 with water 75, 50 and 80 %: wet .5/.25/.25; dry .125/.125/.05 rescaled to sum 1.
// Dry 2, 1, 1: dry .5/.25/.25; wet .5/.75, .25/.5, .25/.2 rescaled.
TEST_F(DietTabTest, SumProportionsRescalesTheNamedBasisAndDerivesTheOther)
{
    struct Case {
        int option;   // 1 wet, 0 dry
        QStringList wet, dry;
    };
    // Sums behind the expected values: wet 2 + 1 + 1 = 4 gives .5/.25/.25; the derived dry .125 +
    // .125 + .05 = .3 gives .417/.417/.167. In the dry case, .5/.25 + .25/.5 + .25/.2 = 2 + .5 +
    // 1.25 = 3.75 gives .533/.133/.333.
    const Case cases[] = {
        {1, {"0.5", "0.25", "0.25"}, {"0.417", "0.417", "0.167"}},
        {0, {"0.533", "0.133", "0.333"}, {"0.5", "0.25", "0.25"}},
    };
    for (const Case& c : cases) {
        // Each case builds its own scenario, so the second case does not start from the first
        // one's rescaled numbers.
        const int id = FoodScenario(100.0);
        AddItem(id, QStringLiteral("A"), 1, 2.0, 2.0, 0, 0, 75.0);
        AddItem(id, QStringLiteral("B"), 2, 1.0, 1.0, 0, 0, 50.0);
        AddItem(id, QStringLiteral("C"), 3, 1.0, 1.0, 0, 0, 80.0);
        Open(id);
        AnswerSum(c.option);
        ui->click(Editor(), QStringLiteral("cmdSumProportions"));
        SCOPED_TRACE(c.option);
        EXPECT_EQ(Proportions(id, "Wet_Proportion"), c.wet);
        EXPECT_EQ(Proportions(id, "Dry_Proportion"), c.dry);
        // Sum Proportions leaves chkIsWet unchecked whichever basis was chosen.
        EXPECT_FALSE(qobject_cast<QCheckBox*>(Control(QStringLiteral("chkIsWet")))->isChecked());
        // After the name sort, row 0 is A; mid(1) drops the leading "0" of "0.5" to match the
        // grid's ".5".
        EXPECT_EQ(Grid()->CellText(0, 1), c.wet[0].mid(1)) << "the grid shows the new proportions";
        // Closed so the next case's Open shows its own scenario.
        CloseEditor();
    }
}

TEST_F(DietTabTest, SumProportionsCancelledChangesNothing)
{
    const int id = FoodScenario(100.0);
    AddItem(id, QStringLiteral("A"), 1, 2.0, 3.0, 0, 0, 75.0);
    AddItem(id, QStringLiteral("B"), 2, 1.0, 1.0, 0, 0, 50.0);
    AddItem(id, QStringLiteral("C"), 3, 1.0, 1.0, 0, 0, 80.0);
    Open(id);
    // Dry is chosen and the dialog is then cancelled with cmdOK index 1.
    AnswerSum(0, true);
    ui->click(Editor(), QStringLiteral("cmdSumProportions"));
    // The stored values read back exactly as inserted, e.g. "2.0", since nothing was rewritten.
    EXPECT_EQ(Proportions(id, "Wet_Proportion"), (QStringList{"2.0", "1.0", "1.0"}));
    EXPECT_EQ(Proportions(id, "Dry_Proportion"), (QStringList{"3.0", "1.0", "1.0"}));
}

TEST_F(DietTabTest, HeaderClicksShowTheColumnsHelp)
{
    Open(MinkScenario());
    for (int col = 0; col < 15; ++col)
        Grid()->clickHeader(col);
    // Fifteen header clicks record only ten help ids, so not every column gives help, and some ids
    // repeat.
    EXPECT_EQ(ui->helpIds(), (std::vector<int>{1035, 2508, 1035, 2508, 1037, 2518, 1036, 2509, 2519, 2519}));
}

} // namespace
