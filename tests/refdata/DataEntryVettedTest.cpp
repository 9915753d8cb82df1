// A vetted row (data source 4 or 7) in each exposure-factor data-entry window: the user tries
// every control that takes input (boxes, lookup and grid combos), then leaves with Escape; no
// control takes the change and the row is as it was.
#include "ChangeEveryInput.h"
#include "DataEntryFixture.h"

#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"

#include "platform/runtime/Error.h"

#include <functional>

namespace {

using detest::DataEntryTest;

struct VettedCase {
    const char* name;
    std::function<DataEntryFrame&()> window;
    int32_t key;
};

template <class W>
std::function<DataEntryFrame&()> Window()
{
    return []() -> DataEntryFrame& { return forms::Default<W>(); };
}

TEST_F(DataEntryTest, AVettedRowTakesNoChangeInAnyControl)
{
    // The fixture's rows leave the grid combos empty: give them a value to change from.
    db.exec("UPDATE tblAE SET FoodGroupID = 1 WHERE AEID IN (902, 903);"
            "UPDATE tblWaterConversion SET FoodGroupID = 1, HabitatTypeID = 1 WHERE WaterConversionID = 902;"
            "UPDATE tblTrophicLevel SET HabitatTypeID = 1 WHERE TrophicLevelID = 902;");
    const VettedCase cases[] = {
        {"AE, source 4", Window<frmDE_AE>(), 902},
        {"AE, source 7", Window<frmDE_AE>(), 903},
        {"GE", Window<frmDE_GE>(), 902},
        {"moisture", Window<frmDE_WaterConversion>(), 902},
        {"trophic level", Window<frmDE_TrophicLevel>(), 902},
        {"soil study", Window<frmDE_SoilIngestion>(), 902},
        {"intake model", Window<frmDE_IntakeModel>(), 902},
    };
    for (const VettedCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataEntryFrame& w = c.window();
        const QString table = w.design().table, key = w.design().keyField;
        const QString columns = value(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                     " FROM pragma_table_info('%1')")
                                          .arg(table));
        const QString row = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(columns, table, key).arg(c.key);
        const QString before = value(row);
        w.Filter(c.key, QStringLiteral("ReadOnly"), table, key, c.key);
        w.Show(forms::vbModeless);
        ASSERT_TRUE(w.Vetted());
        EXPECT_EQ(tovtest::ChangeEveryInput(ui, w.widget()).join(QLatin1Char(' ')), QString());
        ui.keyPress(w.widget(), 27);
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(value(row), before);
        forms::DiscardAllForms();
    }
}

// A window whose lock step fails.
template <class W>
class LockFails : public W {
protected:
    void LockForm(bool locked) override
    {
        (void)locked;
        vb::Raise(5, QStringLiteral("Invalid procedure call or argument"));
    }
};

// The lock step's own box names the window's SetForm; the window still opens on its row.
TEST_F(DataEntryTest, AFailingLockStepShowsItsOwnBox)
{
    const std::pair<std::function<DataEntryFrame&()>, const char*> cases[] = {
        {Window<LockFails<frmDE_AE>>(), "frmDE_AE.SetForm"},
        {Window<LockFails<frmDE_GE>>(), "frmDE_GE.SetForm"},
        {Window<LockFails<frmDE_TrophicLevel>>(), "frmDE_TrophicLevel.SetForm"},
        {Window<LockFails<frmDE_WaterConversion>>(), "frmDE_WaterConversion.SetForm"},
        {Window<LockFails<frmDE_SoilIngestion>>(), "frmDE_SoilIngestion.SetForm"},
    };
    for (const auto& [window, routine] : cases) {
        SCOPED_TRACE(routine);
        DataEntryFrame& w = window();
        w.Filter(901, QStringLiteral("Write"), w.design().table, w.design().keyField, 901);
        ui.expectBox(QStringLiteral("5\r\nInvalid procedure call or argument\r\nError in ") + QString::fromUtf8(routine),
                     forms::vbCritical);
        w.Show(forms::vbModeless);
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.CurrentKey(), 901);
        w.Unload();
    }
}

} // namespace
