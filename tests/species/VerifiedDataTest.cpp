// Verified data (data source 7) is read-only in species data entry and the body-weight window,
// as the reference data of source 4 is: the species, its weight and its diet open locked, Save
// is not offered, and nothing typed reaches the file.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Toolbar.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"
#include "support/RowsBefore.h"

#include <QLineEdit>

namespace speciestest {
namespace {

using Tab = frmDE_Species;

class VerifiedDataTest : public SpeciesTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        // Marten: the species, its only weight and its only diet of the data source under test.
        db.exec(QStringLiteral(
                    "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES"
                    " (19, 'Marten', 'Martes americana', 2, %1);"
                    "INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, DataSourceID, Region) VALUES"
                    " (902, 19, 900.0, 800.0, 1000.0, 3, %1, 'Boreal');"
                    "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, Region) VALUES (902, 19, %1, 'Taiga');")
                    .arg(GetParam()));
        gTaxon = "Mammals";
        gCommonName = "Marten";
        gLatinName = "Martes americana";
    }
};

TEST_P(VerifiedDataTest, TheSpeciesItsWeightAndItsDietOpenLocked)
{
    tovtest::RowsBefore before(db);
    auto& w = Open(19);
    EXPECT_TRUE(forms::isLocked(w.txtCommon));
    EXPECT_TRUE(forms::isLocked(w.txtRef(Tab::RefHabitat)));
    EXPECT_FALSE(forms::toolbarKeyVisible(w.TB_MDI, "Save"));
    ui->typeInto(w.txtCommon, "Pine marten");
    EXPECT_FALSE(ui->clickToolbarKey(w, "Save"));

    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabWeight));
    EXPECT_TRUE(forms::isLocked(w.txtFields(Tab::FldMean)));
    EXPECT_TRUE(forms::isLocked(w.txtRegion(Tab::OnWeight)));
    EXPECT_FALSE(forms::toolbarKeyVisible(w.TB_MDI, "Save"));

    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabDiet));
    EXPECT_TRUE(forms::isLocked(w.txtRegion(Tab::OnDiet)));
    EXPECT_FALSE(forms::toolbarKeyVisible(w.TB_MDI, "Save"));
    w.Unload();

    auto& weight = Weight(902, "Read");
    for (int i = frmDE_Weight::FldMean; i <= frmDE_Weight::FldVarValue; ++i)
        EXPECT_TRUE(forms::isLocked(weight.field(i))) << i;
    EXPECT_TRUE(forms::isLocked(weight.txtRegion));
    ui->typeInto(weight.field(frmDE_Weight::FldMean), "950");
    ui->clickToolbarKey(weight, "Save");
    weight.Unload();
    EXPECT_TRUE(before.Unchanged());
}

INSTANTIATE_TEST_SUITE_P(LockedSources, VerifiedDataTest, ::testing::Values(4, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Source" + std::to_string(info.param); });

} // namespace
} // namespace speciestest
