// What follows a refused save in species data entry and the body-weight window: the window keeps
// no half-applied edit. The next Save stores what the boxes show, and only that: a box set back
// to its stored value leaves its column as it was, whatever the refused save had put into the row.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "platform/forms/DataCombo.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"
#include "support/RowsBefore.h"

#include <QLineEdit>

namespace speciestest {
namespace {

using tovtest::RowsBefore;

class AfterRefusalTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarValue, VarianceTypeID, StatusID,"
                " GenderID, DataSourceID, Region, Notes) VALUES"
                " (1, 12, 700.0, 600.0, 800.0, 5, 2.5, 1, 2, 4, 6, 'North', 'old notes')");
        gTaxon = "Mammals";
        gCommonName = "Mink";
        gLatinName = "Mustela vison";
    }
    // The database refuses the next update of `table` (another program holds the row).
    void RefuseUpdates(const char* table)
    {
        db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'row held'); END;")
                    .arg(QLatin1String(table)));
    }
    void Allow() { db.exec(QStringLiteral("DROP TRIGGER refuse;")); }
};

TEST_F(AfterRefusalTest, AfterARefusedWeightSaveTheNextSaveStoresWhatTheBoxesShow)
{
    auto& w = Weight(1, "Read");
    RowsBefore before(db);
    RefuseUpdates("tblWeight");
    ui->typeInto(w.field(frmDE_Weight::FldMean), "712.5");
    ui->typeInto(w.field(frmDE_Weight::FldMax), "815.75");
    ui->expectBoxStartingWith(QString(), forms::vbCritical);
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    ASSERT_EQ(ui->pendingBoxes(), 0);
    EXPECT_TRUE(before.Unchanged());
    Allow();

    // The mean set back to the stored one; only the maximum is still a change.
    ui->typeInto(w.field(frmDE_Weight::FldMean), "700");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(before.ChangedColumns("tblWeight", "WeightID = 1"), QStringList{"Max"});
    EXPECT_EQ(Scalar("SELECT Mean || '|' || Max FROM tblWeight WHERE WeightID = 1"), "700.0|815.75");
    EXPECT_TRUE(before.UnchangedBut({{"tblWeight", "WeightID = 1"}}));
}

TEST_F(AfterRefusalTest, AfterARefusedSpeciesSaveTheNextSaveStoresWhatTheBoxesShow)
{
    auto& w = Open(12);
    RowsBefore before(db);
    ui->typeInto(w.txtCommon, "American Mink");
    ui->typeInto(w.txtLatin, "Neovison vison");
    w.cboTaxon->setBoundText(QString());   // no taxon chosen: refused
    ui->expectBox("Please add a value for all required field(s)-(Taxon)", forms::vbExclamation);
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    ASSERT_EQ(ui->pendingBoxes(), 0);
    EXPECT_TRUE(before.Unchanged());

    // The taxon chosen again and the Latin name set back: the common name alone is a change.
    w.cboTaxon->setBoundText(QStringLiteral("2"));
    ui->typeInto(w.txtLatin, "Mustela vison");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_TRUE(ui->boxes().size() == 1) << ui->boxes().back().prompt.toStdString();
    EXPECT_EQ(before.ChangedColumns("tblSpecies", "SpeciesID = 12"), QStringList{"Common"});
    EXPECT_TRUE(before.UnchangedBut({{"tblSpecies", "SpeciesID = 12"}}));
}

} // namespace
} // namespace speciestest
