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

class DietItemNewRowTest : public DietTest {
protected:
    int Diet()
    {
        const int id = FoodScenario(100.0);
        db.exec(QStringLiteral("INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID) VALUES (%1, 31, 3)").arg(id));
        AddItem(id, QStringLiteral("Earthworm"), 101, 0.6, 0.4, 1, 1, 75.0, 2.0, 1);
        Open(id);
        gScenario->DietID = 31;
        return id;
    }
    int Items(int id) { return Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)); }
    forms::Grid* Grid() { return qobject_cast<forms::Grid*>(Control(QStringLiteral("ssGrdDietItems"))); }
    void AddDietItem(std::function<void(forms::Form&)> script)
    {
        ui->onModal(QStringLiteral("frmDE_DietItem"), std::move(script));
        ui->click(Editor(), QStringLiteral("cmdEdit"), frmTOV::AddDietItem);
    }
};

TEST_F(DietItemNewRowTest, AnItemLeftWithNothingTypedIsNotAdded)
{
    const int id = Diet();
    const QString source = Wildlife(id, "DietDataSourceID");
    const std::pair<const char*, std::function<void(tovtest::FormsHarness&, forms::Form&)>> ways[] = {
        {"Close", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.clickToolbarKey(f, QStringLiteral("Close")); }},
        {"Save", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.clickToolbarKey(f, QStringLiteral("Save")); }},
        {"Escape", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.keyPress(f.widget(), 27); }},
        {"close box", [](tovtest::FormsHarness& ui, forms::Form& f) { ui.closeWindow(f); }},
    };
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        AddDietItem([this, id, leave](forms::Form& f) {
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
    // Escape is the editor's Close, which stores what was typed.
    AddDietItem([this](forms::Form& f) {
        ui->typeInto(f, QStringLiteral("txtDI"), QStringLiteral("Crayfish"), frmDE_DietItem::TxtName);
        ui->keyPress(f.widget(), 27);
    });
    EXPECT_EQ(Items(id), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1 AND Name = 'Crayfish'").arg(id)), 1);
    EXPECT_EQ(Grid()->Rows(), 2);

    // A value picker wrote into the item: it is the user's now, though no text was typed.
    int32_t picked = 0;
    AddDietItem([this, &picked](forms::Form& f) {
        auto& editor = static_cast<frmDE_DietItem&>(f);
        picked = editor.DietItemID;
        gDB->Execute(QStringLiteral("UPDATE tblWildlifeDietItems SET GrossEnergyID = 1 WHERE DietItemID = ?"),
                     {vb::Variant(editor.DietItemID)}, dao::dbFailOnError);
        editor.ValueWritten(QStringLiteral("tblWildlifeDietItems"), editor.DietItemID);
        ui->closeWindow(f);
    });
    EXPECT_EQ(Items(id), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE DietItemID = %1 AND GrossEnergyID = 1").arg(picked)), 1);
    EXPECT_EQ(Grid()->Rows(), 3);
}

} // namespace
