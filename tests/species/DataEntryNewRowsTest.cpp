// Species data entry's New: the rows New adds stay only when something was stored into them (a
// Save, or typing that the closing write-back stores); a close with nothing stored leaves no
// blank species, weight or diet behind. Multi-line texts are stored with CR LF line ends.
#include "DataEntryFixture.h"

#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "species/frmDE_Species.h"

#include <QLineEdit>
#include <functional>

namespace speciestest {
namespace {

using Tab = frmDE_Species;

struct NewRowCase {
    const char* name;
    int species;                                   // 0: a new species
    int tab;                                       // the tab New is pressed on (none on Species)
    std::function<void(tovtest::FormsHarness&, frmDE_Species&)> before;   // what the user does before Close
    int species_left;                              // species rows afterwards, beyond the sample
    int weights_left;                              // weights of the species afterwards
    int diets_left;
};

TEST_F(SpeciesTest, NewThenCloseLeavesOnlyRowsSomethingWasStoredInto)
{
    const auto nothing = [](tovtest::FormsHarness&, frmDE_Species&) {};
    const NewRowCase cases[] = {
        {"a new species closed untouched", 0, Tab::TabSpecies, nothing, 0, 0, 0},
        {"a new species with a weight and a diet closed untouched", 0, Tab::TabWeight,
         [](tovtest::FormsHarness& ui, frmDE_Species& w) {
             ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabDiet));
             ASSERT_TRUE(ui.clickToolbarKey(w, "New"));
         },
         0, 0, 0},
        {"a new species named and closed: the closing write-back stores it", 0, Tab::TabSpecies,
         [](tovtest::FormsHarness& ui, frmDE_Species& w) { ui.typeInto(w.txtCommon, "Heron"); }, 1, 0, 0},
        {"a new species given its taxon and saved", 0, Tab::TabSpecies,
         [](tovtest::FormsHarness& ui, frmDE_Species& w) {
             ASSERT_TRUE(ui.choose(w.cboTaxon.data(), "Mammals"));
             ASSERT_TRUE(ui.clickToolbarKey(w, "Save"));
         },
         1, 0, 0},
        {"a new weight of a stored species closed untouched", 14, Tab::TabWeight, nothing, 0, 0, 0},
        {"a new weight typed into", 14, Tab::TabWeight,
         [](tovtest::FormsHarness& ui, frmDE_Species& w) { ui.typeInto(w.txtFields(Tab::FldMean), "12.5"); }, 0, 1, 0},
        {"a new weight whose Save was refused, then emptied: the refusal stored nothing", 14, Tab::TabWeight,
         [](tovtest::FormsHarness& ui, frmDE_Species& w) {
             ui.typeInto(w.txtFields(Tab::FldMean), "abc");
             ui.expectBox("Mean must be a number.", forms::vbExclamation);
             ASSERT_TRUE(ui.clickToolbarKey(w, "Save"));
             ASSERT_EQ(ui.pendingBoxes(), 0);
             ui.typeInto(w.txtFields(Tab::FldMean), "");
         },
         0, 0, 0},
        {"a new weight whose Save was refused, then corrected", 14, Tab::TabWeight,
         [](tovtest::FormsHarness& ui, frmDE_Species& w) {
             ui.typeInto(w.txtFields(Tab::FldMean), "abc");
             ui.expectBox("Mean must be a number.", forms::vbExclamation);
             ASSERT_TRUE(ui.clickToolbarKey(w, "Save"));
             ui.typeInto(w.txtFields(Tab::FldMean), "12.5");
         },
         0, 1, 0},
        {"a new diet saved", 14, Tab::TabDiet,
         [](tovtest::FormsHarness& ui, frmDE_Species& w) { ASSERT_TRUE(ui.clickToolbarKey(w, "Save")); }, 0, 0, 1},
    };
    const int sample = Count("SELECT count(*) FROM tblSpecies");
    const int last = Count("SELECT max(SpeciesID) FROM tblSpecies");
    for (const NewRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = Open(c.species);
        const int key = w.SpeciesKey();
        if (c.tab != Tab::TabSpecies) {
            ASSERT_TRUE(w.ssTabSB->clickTab(c.tab));
            ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
        }
        c.before(*ui, w);
        ASSERT_TRUE(ui->clickToolbarKey(w, "Close"));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(Count("SELECT count(*) FROM tblSpecies"), sample + c.species_left);
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE SpeciesID = %1").arg(key)), c.weights_left);
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblDiet WHERE SpeciesID = %1").arg(key)), c.diets_left);
        // The next case starts from the sample again.
        db.exec(QStringLiteral("DELETE FROM tblSpecies WHERE SpeciesID > %1; DELETE FROM tblWeight WHERE SpeciesID = 14 OR SpeciesID > %1;"
                               " DELETE FROM tblDiet WHERE SpeciesID = 14 OR SpeciesID > %1")
                    .arg(last));
    }
}

TEST_F(SpeciesTest, MultiLineTextsAreStoredWithCrLfLineEnds)
{
    auto& w = Open(12);
    ui->typeInto(w.txtRef(Tab::RefHabitat), "Lakes\nRivers");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Scalar("SELECT replace(Habitat, char(13), '<CR>') FROM tblSpecies WHERE SpeciesID = 12"), "Lakes<CR>\nRivers");
    // Shown again as two lines, and not written again unchanged.
    ASSERT_TRUE(ui->clickToolbarKey(w, "Close"));
    db.exec("UPDATE tblSpecies SET Habitat = 'Lakes' || char(13) || char(10) || 'Rivers' WHERE SpeciesID = 12");
    auto& again = Open(12);
    EXPECT_EQ(again.txtRef(Tab::RefHabitat)->toPlainText(), "Lakes\nRivers");
}

} // namespace
} // namespace speciestest
