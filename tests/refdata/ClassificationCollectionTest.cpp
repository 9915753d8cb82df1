// The classification picker's collection view (a row with a life stage and a component): a name
// typed into the life-stage or component box that its list does not hold is refused at Select as
// the six levels' names are, and nothing is written.
#include "RefdataFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmSelect_Classification.h"
#include "support/RowsBefore.h"

using namespace refdatatest;

namespace {

class ClassificationCollectionTest : public RefdataTest {};

TEST_F(ClassificationCollectionTest, AnUnknownLifeStageOrComponentTypedIsRefused)
{
    using C = frmSelect_Classification;
    db.exec("INSERT INTO tblAE (AEID, KingdomID, SubkingdomID, LifestageID, ComponentID) VALUES (1, 1, 11, 7, 4)");
    const struct {
        int level;
        const char* typed;
        const char* box;
    } cases[] = {
        {C::LvLifeStage, "Pupa", "\"Pupa\" is not in the Life Stage list. Please select a name from the list."},
        {C::LvComponent, "Bark", "\"Bark\" is not in the Component list. Please select a name from the list."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto& picker = forms::Default<C>();
        picker.Filter(1, "Write", "tblAE", "AEID", true);
        picker.Show(forms::vbModeless);
        tovtest::RowsBefore before(db);
        ui.typeInto(picker.combo(c.level), QString::fromLatin1(c.typed));
        ui.expectBox(QString::fromLatin1(c.box), forms::vbExclamation);
        ui.clickToolbarKey(picker, "Select");
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_TRUE(picker.isVisible());
        EXPECT_TRUE(before.Unchanged());
        picker.Unload();
    }
}

} // namespace
