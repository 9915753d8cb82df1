// The collection-information editor: what Select stores by kind, and a missing row.
#include "DataEntryFixture.h"

#include "platform/forms/DataCombo.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "species/frmSelect_Collection.h"

#include <QLineEdit>

namespace speciestest {
namespace {

class CollectionTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, DataSourceID, HabitatTypeID, Location, Latitude, BegMonthID,"
                " EndMonthID) VALUES (5, 12, 6, 1, 'Pond', '45.1', 1, 1)");
    }
    QString Stored() const
    {
        return Scalar("SELECT HabitatTypeID || '|' || Location || '|' || Latitude || '|' || BegMonthID || '|' || EndMonthID"
                      " FROM tblWeight WHERE WeightID = 5");
    }
};

TEST_F(CollectionTest, SelectStoresTheColumnsOfItsKindAndCloses)
{
    const struct {
        const char* kind;
        const char* stored;
    } cases[] = {
        {"WT", "2|Lake|45.1|1|1"},
        {"H2O", "2|Pond|45.1|1|1"},
        {"Write", "2|Lake|45.1|6|6"},
        {"X", "1|Pond|45.1|1|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        db.exec("UPDATE tblWeight SET HabitatTypeID = 1, Location = 'Pond', Latitude = '45.1', BegMonthID = 1, EndMonthID = 1");
        auto& w = forms::Default<frmSelect_Collection>();
        w.Filter(5, c.kind, "tblWeight", "WeightID");
        w.Show();
        EXPECT_EQ(w.Caption(), " Collection Information");
        w.cboHabitat->setValue("2");
        ui->typeInto(w.txtLocation, "Lake");
        ui->typeInto(w.field(frmSelect_Collection::FldLatitude), "46.0");
        ASSERT_TRUE(ui->choose(w.cboFrom, "June"));
        ASSERT_TRUE(ui->choose(w.cboTo, "June"));
        ASSERT_TRUE(ui->clickToolbarKey(w, "Select"));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(Stored(), c.stored);
    }
}

TEST_F(CollectionTest, WithoutARowSelectSaysSoAndCloses)
{
    auto& w = forms::Default<frmSelect_Collection>();
    w.Filter(0, "WT", "tblWeight", "WeightID");
    w.Show();
    EXPECT_TRUE(w.txtLocation->text().isEmpty());
    ui->expectBoxStartingWith("Error in routine frmSelect_Collection.SaveCollection", forms::vbCritical);
    ASSERT_TRUE(ui->clickToolbarKey(w, "Select"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(Stored(), "1|Pond|45.1|1|1");
}

} // namespace
} // namespace speciestest
