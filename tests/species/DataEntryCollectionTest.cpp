// The collection-information editor: what Select stores by kind, and a missing row.
#include "DataEntryFixture.h"

#include "app/NewRows.h"
#include "app/Utilities.h"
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
        // What the kind does not store only shows its column: typing there is not taken.
        w.cboHabitat->setValue("2");
        ui->typeInto(w.txtLocation, "Lake");
        ui->typeInto(w.field(frmSelect_Collection::FldLatitude), "46.0");
        EXPECT_EQ(w.field(frmSelect_Collection::FldLatitude)->text(), "45.1");
        EXPECT_EQ(ui->choose(w.cboFrom, "June"), QByteArray(c.kind) == "Write");
        EXPECT_EQ(ui->choose(w.cboTo, "June"), QByteArray(c.kind) == "Write");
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

// The editor only edits the row it is handed: its Close removes no row, neither a new weight
// handed to it (its caller decides on that one) nor a new weight whose key is that of the diet
// handed to it.
TEST_F(CollectionTest, CloseLeavesTheRowsItWasHanded)
{
    const int32_t weight = NewRows::AddUserRow("tblWeight", "WeightID", "SpeciesID", 12);
    db.exec(QStringLiteral("INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID) VALUES (%1, 12, 2)").arg(weight));
    const struct {
        const char* table;
        const char* key;
    } handed[] = {{"tblWeight", "WeightID"}, {"tblDiet", "DietID"}};
    for (const auto& h : handed) {
        SCOPED_TRACE(h.table);
        auto& w = forms::Default<frmSelect_Collection>();
        w.Filter(weight, "Write", h.table, h.key);
        w.Show();
        ASSERT_TRUE(ui->clickToolbarKey(w, "Close"));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE WeightID = %1").arg(weight)), 1);
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblDiet WHERE DietID = %1").arg(weight)), 1);
    }
    EXPECT_TRUE(Utilities::IsNewRecord("tblWeight", weight)) << "still new for the window that added it";
}

} // namespace
} // namespace speciestest
