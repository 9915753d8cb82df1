// Add Diet Item on the Diet tab, left with nothing typed (Close, Escape, the close box, or Save):
// no unnamed item is left in the scenario's diet. An item given a name, or a value picked into
// it, stays.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Grid.h"

#include <functional>

using namespace editortest;

namespace {

// Checks that a diet item added from the Diet tab through the frmDE_DietItem editor is removed
// when the user leaves it with nothing typed, and is kept once it has a name or a picked value.
// Each test opens a scenario whose diet starts with one item, as the counts below expect.
// AddDietItem registers a script for the modal editor and then clicks the Diet tab's Add Diet Item
// button, and the script runs while the editor is open. Items counts the scenario's rows in
// tblWildlifeDietItems and Grid returns the Diet tab grid, so each case checks both the stored
// rows and the rows shown. The last test drives the editor modeless on the existing item.
class DietItemNewRowTest : public DietTest {
protected:
    int Diet() { return OpenCopiedDiet(); }
    int Items(int id) { return Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)); }
    forms::Grid* Grid() { return DietGrid(); }
    void AddDietItem(std::function<void(forms::Form&)> script)
    {
        // The script has to be registered before the click, because the click opens the editor
        // modally and the script must already be waiting to run inside it.
        ui->onModal(QStringLiteral("frmDE_DietItem"), std::move(script));
        ui->click(Editor(), QStringLiteral("cmdEdit"), frmTOV::AddDietItem);
    }
};

TEST_F(DietItemNewRowTest, AnItemLeftWithNothingTypedIsNotAdded)
{
    const int id = Diet();
    // The data source is kept so the end of the test can show that the abandoned adds did not mark
    // the diet as changed.
    const QString source = Wildlife(id, "DietDataSourceID");
    const std::pair<const char*, std::function<void(tovtest::FormsHarness&, forms::Form&)>> ways[] = {
        {"Close", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.clickToolbarKey(f, QStringLiteral("Close")); }},
        {"Save", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.clickToolbarKey(f, QStringLiteral("Save")); }},
        {"Escape", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.keyPress(f.widget(), 27); }},
        {"close box", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.closeWindow(f); }},
    };
    // The ways run in turn on one scenario, and each abandoned item must be removed, so the count
    // is back to 1 every time. A leaked row would show as 2, then 3.
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        AddDietItem([this, id, leave](forms::Form& f) {
            // The editor works on a row that already exists, so while it is open the diet holds
            // the original item plus the new one: 2.
            EXPECT_EQ(Items(id), 2) << "the item exists while the editor shows it";
            leave(*ui, f);
        });
        EXPECT_EQ(Items(id), 1);
        EXPECT_EQ(Grid()->Rows(), 1);
    }
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), source) << "the diet is not marked changed by the user";
}

TEST_F(DietItemNewRowTest, AnItemNamedOrGivenAValueStays)
{
    const int id = Diet();
    // Every way out is the editor's Close, which stores what was typed.
    const std::pair<const char*, std::function<void(tovtest::FormsHarness&, forms::Form&)>> ways[] = {
        {"Close", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.clickToolbarKey(f, QStringLiteral("Close")); }},
        {"Escape", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.keyPress(f.widget(), 27); }},
        {"close box", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.closeWindow(f); }},
    };
    // Starts at the one existing item and grows by one for each way, ending at 4 after the three
    // ways.
    int items = 1;
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        // Each way gets its own name, such as "Crayfish by Escape", so the count by Name finds
        // exactly this pass's row.
        const QString name = QStringLiteral("Crayfish by ") + QString::fromUtf8(how);
        AddDietItem([this, leave, name](forms::Form& f) {
            ui->typeInto(f, QStringLiteral("txtDI"), name, frmDE_DietItem::TxtName);
            leave(*ui, f);
            // The editor has really closed, which means the typed name was accepted and not
            // refused.
            EXPECT_FALSE(f.isLoaded());
        });
        EXPECT_EQ(Items(id), ++items);
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1 AND Name = %2")
                            .arg(id)
                            .arg(dao::Quote(name))),
                  1);
        EXPECT_EQ(Grid()->Rows(), items);
    }

    // A value picker wrote into the item: it is the user's now, though no text was typed.
    int32_t picked = 0;
    // picked is captured by reference so the row can be checked after the editor is gone.
    AddDietItem([this, &picked](forms::Form& f) {
        auto& editor = static_cast<frmDE_DietItem&>(f);
        picked = editor.DietItemID;
        // The value is written straight into the item's row, and ValueWritten then tells the
        // editor that the row now holds data even though no text was typed.
        gDB->Execute(QStringLiteral("UPDATE tblWildlifeDietItems SET GrossEnergyID = 1 WHERE DietItemID = ?"),
                     {vb::Variant(editor.DietItemID)}, dao::dbFailOnError);
        editor.ValueWritten(QStringLiteral("tblWildlifeDietItems"), editor.DietItemID);
        // The close box is used with nothing typed, yet the row must stay, so the expected count
        // is items + 1.
        ui->closeWindow(f);
    });
    EXPECT_EQ(Items(id), items + 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE DietItemID = %1 AND GrossEnergyID = 1").arg(picked)), 1);
    EXPECT_EQ(Grid()->Rows(), items + 1);
}

// The close box of an item's editor is its Close: a rename is stored, and a proportion that
// cannot be stored is told and keeps the editor open with what was typed.
TEST_F(DietItemNewRowTest, TheCloseBoxStoresARenameAndARefusedProportionKeepsTheEditor)
{
    const int id = Diet();
    // Count is used to read the DietItemID of the diet's single item rather than to count rows.
    const int32_t item = Count(QStringLiteral("SELECT DietItemID FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id));
    auto& editor = forms::Default<frmDE_DietItem>();
    // Filter points the editor at that existing row, so this test edits an item and adds none.
    editor.Filter(item, QStringLiteral("TOV"), QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID"));
    editor.Show(forms::vbModeless);
    ui->typeInto(editor, QStringLiteral("txtDI"), QStringLiteral("Night crawler"), frmDE_DietItem::TxtName);
    ui->typeInto(editor, QStringLiteral("txtDI"), QStringLiteral("1,5"), frmDE_DietItem::TxtWet);
    // The box is expected when the editor is closed, not when the text is typed, because it is
    // registered after the typing.
    ui->expectBox(QStringLiteral("The proportion in wet weight must be a number from 0 to 1.0."), forms::vbExclamation);
    ui->closeWindow(editor);
    // ASSERT is used because the steps that follow type into this same editor.
    ASSERT_TRUE(editor.isLoaded());
    // The refused close stored nothing, not even the rename, so the old name is still in the
    // table.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE Name = 'Earthworm'")), 1);
    // 0.5 lies inside 0 to 1, so the next close stores both the name and the proportion.
    ui->typeInto(editor, QStringLiteral("txtDI"), QStringLiteral("0.5"), frmDE_DietItem::TxtWet);
    ui->closeWindow(editor);
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE DietItemID = %1 AND ScenarioID = %2"
                                   " AND Name = 'Night crawler' AND Wet_Proportion = 0.5")
                        .arg(item)
                        .arg(id)),
              1);
    EXPECT_EQ(Items(id), 1);
}

} // namespace
