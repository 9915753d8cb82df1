// A diet item added on the Diet tab has no proportion until the user types one: the tab's grid
// shows its proportion cells blank (never a lone "."), its editor shows empty boxes, and a
// proportion typed later is stored and shown. A reference diet's new item starts the same way.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/DietItemGrid.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmTOV.h"
#include "model/clsDietItem.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"

#include <functional>

using namespace editortest;

namespace {

class AddedItemProportionsTest : public DietTest {
protected:
    int Diet()
    {
        const int id = OpenCopiedDiet();
        EXPECT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
        return id;
    }
    forms::Grid* Grid() { return DietGrid(); }
    int RowOf(const QString& name)
    {
        for (int r = 0; r < Grid()->Rows(); ++r)
            if (Grid()->CellText(r, DietItemGrid::ColDietItem) == name)
                return r;
        return -1;
    }
    // The diet-item editor of `command` (Add or Modify), worked in by `script`.
    void ItemEditor(int command, std::function<void(forms::Form&)> script)
    {
        ui->onModal(QStringLiteral("frmDE_DietItem"), std::move(script));
        ui->click(Editor(), QStringLiteral("cmdEdit"), command);
    }
    QString Box(forms::Form& f, int index) { return forms::ControlText(ui->control(f, QStringLiteral("txtDI"), index)); }
};

TEST_F(AddedItemProportionsTest, AnAddedItemShowsBlankProportionsUntilOneIsTyped)
{
    const int id = Diet();
    ItemEditor(frmTOV::AddDietItem, [this](forms::Form& f) {
        EXPECT_EQ(Box(f, frmDE_DietItem::TxtWet), QString());
        EXPECT_EQ(Box(f, frmDE_DietItem::TxtDry), QString());
        ui->typeInto(f, QStringLiteral("txtDI"), QStringLiteral("Beetle"), frmDE_DietItem::TxtName);
        ui->clickToolbarKey(f, QStringLiteral("Close"));
    });
    const QString beetle = QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE ScenarioID = %2 AND Name = 'Beetle'");
    EXPECT_EQ(Scalar(beetle.arg(QStringLiteral("quote(Wet_Proportion) || quote(Dry_Proportion)")).arg(id)),
              QStringLiteral("NULLNULL"));
    int row = RowOf(QStringLiteral("Beetle"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(Grid()->CellText(row, DietItemGrid::ColWetProportion), QString()) << "no lone \".\"";
    EXPECT_EQ(Grid()->CellText(row, DietItemGrid::ColDryProportion), QString());
    EXPECT_EQ(Grid()->CellText(RowOf(QStringLiteral("Earthworm")), DietItemGrid::ColWetProportion), QStringLiteral(".6"));

    // Typed later, a proportion is stored and shown.
    Grid()->setCurrentRow(row);
    ItemEditor(frmTOV::ModifyDietItem, [this](forms::Form& f) {
        EXPECT_EQ(Box(f, frmDE_DietItem::TxtName), QStringLiteral("Beetle"));
        EXPECT_EQ(Box(f, frmDE_DietItem::TxtWet), QString());
        ui->typeInto(f, QStringLiteral("txtDI"), QStringLiteral(".25"), frmDE_DietItem::TxtWet);
        ui->clickToolbarKey(f, QStringLiteral("Close"));
    });
    EXPECT_EQ(Scalar(beetle.arg(QStringLiteral("Wet_Proportion")).arg(id)), QStringLiteral("0.25"));
    EXPECT_EQ(Scalar(beetle.arg(QStringLiteral("quote(Dry_Proportion)")).arg(id)), QStringLiteral("NULL"));
    row = RowOf(QStringLiteral("Beetle"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(Grid()->CellText(row, DietItemGrid::ColWetProportion), QStringLiteral(".25"));
    EXPECT_EQ(Grid()->CellText(row, DietItemGrid::ColDryProportion), QString());
}

// The item object adds a scenario's item and a reference diet's item without proportions.
TEST_F(AddedItemProportionsTest, TheItemObjectAddsItemsWithoutProportions)
{
    const int id = FoodScenario(100.0);
    Open(id);
    for (const char* table : {"tblWildlifeDietItems", "tblDietItem"}) {
        SCOPED_TRACE(table);
        clsDietItem item;
        const int32_t key = item.AddNew(QString::fromLatin1(table), 31);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(Wet_Proportion) || quote(Dry_Proportion) || DietID FROM %1"
                                        " WHERE DietItemID = %2")
                             .arg(QString::fromLatin1(table))
                             .arg(key)),
                  QStringLiteral("NULLNULL31"));
    }
}

} // namespace
