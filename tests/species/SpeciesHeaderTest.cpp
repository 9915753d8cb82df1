// Species data entry: the header above the tabs and the species names the weight and intake
// windows show follow what Save stored.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "platform/forms/DataCombo.h"
#include "species/frmDE_Species.h"

#include <QLabel>
#include <QLineEdit>

namespace speciestest {
namespace {

TEST_F(SpeciesTest, SaveRefreshesTheHeaderLabelsAndTheSpeciesNames)
{
    auto& w = Open(12);
    ui->typeInto(w.txtCommon, "American Mink");
    ui->typeInto(w.txtLatin, "Neovison vison");
    ASSERT_TRUE(ui->choose(w.cboTaxon, "Birds"));
    // Typing alone changes nothing stored: the header still names the stored species.
    EXPECT_EQ(w.LblSpeciesInfo(1)->text(), "Common Name:  Mink");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(w.LblSpeciesInfo(0)->text(), "Taxon: Birds");
    EXPECT_EQ(w.LblSpeciesInfo(1)->text(), "Common Name:  American Mink");
    EXPECT_EQ(w.LblSpeciesInfo(2)->text(), "Scientific Name:  Neovison vison");
    EXPECT_EQ(gTaxon, "Birds");
    EXPECT_EQ(gCommonName, "American Mink");
    EXPECT_EQ(gLatinName, "Neovison vison");
    EXPECT_TRUE(ui->boxes().empty());
}

// At the window's design size a species' names are read whole: room for 30 characters.
TEST_F(SpeciesTest, TheNameBoxesAreWideEnoughForAName)
{
    auto& w = Open(12);
    ui->processEvents();
    for (QLineEdit* box : {w.txtCommon.data(), w.txtLatin.data()})
        EXPECT_GE(box->width(), box->fontMetrics().averageCharWidth() * 30) << box->objectName().toStdString();
    EXPECT_EQ(ui->cutControls(w), QStringList());
}

} // namespace
} // namespace speciestest
