// The species window's data-source lists (the species and its weights): a vetted source (4 or 7)
// picked for the user's own row is asked about first, since the row can never be changed again.
// No keeps the row's source, and the save stores it with the rest of what was typed.
#include "DataEntryFixture.h"

#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "species/frmDE_Species.h"

using namespace speciestest;

namespace {

QString Question(const QString& source)
{
    return QStringLiteral("Rows marked %1 can no longer be changed. Mark this row as %1?").arg(source);
}

constexpr int kAsked = forms::vbQuestion;   // with Yes and No, No the default

TEST_F(SpeciesTest, AVettedSourceForTheSpeciesIsAskedAboutAndNoKeepsItsSource)
{
    auto& w = Open(12);
    ui->typeInto(w.txtCommon, "American mink");
    ui->expectBox(Question("Verified"), kAsked, forms::vbNo);
    ASSERT_TRUE(ui->choose(w.cboDataSource(frmDE_Species::DsSpecies), "Verified"));
    EXPECT_EQ(w.cboDataSource(frmDE_Species::DsSpecies)->Text(), "User modified");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Scalar("SELECT Common || '|' || DataSourceID FROM tblSpecies WHERE SpeciesID = 12"), "American mink|6");

    ui->expectBox(Question("Reference"), kAsked, forms::vbYes);
    ASSERT_TRUE(ui->choose(w.cboDataSource(frmDE_Species::DsSpecies), "Reference"));
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Scalar("SELECT DataSourceID FROM tblSpecies WHERE SpeciesID = 12"), "4");
    EXPECT_EQ(ui->pendingBoxes(), 0);
}

TEST_F(SpeciesTest, AVettedSourceForANewWeightIsAskedAboutAndNoKeepsUserEntered)
{
    auto& w = Open(12);
    ASSERT_TRUE(w.ssTabSB->clickTab(frmDE_Species::TabWeight));
    ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
    ui->typeInto(w.txtFields(frmDE_Species::FldMean), "1050");
    ui->expectBox(Question("Verified"), kAsked, forms::vbNo);
    ASSERT_TRUE(ui->choose(w.cboDataSource(frmDE_Species::DsWeight), "Verified"));
    EXPECT_EQ(w.cboDataSource(frmDE_Species::DsWeight)->Text(), "User entered");
    // Another source than a vetted one is taken without a question.
    ASSERT_TRUE(ui->choose(w.cboDataSource(frmDE_Species::DsWeight), "User modified"));
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Scalar("SELECT Mean || '|' || DataSourceID FROM tblWeight WHERE SpeciesID = 12"), "1050.0|6");
    EXPECT_EQ(ui->boxes().size(), 1u);
}

} // namespace
