// The user's path through species data entry, in the program started on the sample database:
// a new species from Data Entry > Wildlife Data Entry, its data source, names and taxon, a body
// weight, a diet of two items and a reference; then the species used in a new scenario with
// that weight and diet, up to the calculations; a deleted taxon refused as required.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Toolbar.h"
#include "app/PickerBase.h"
#include "species/frmDE_Species.h"
#include "species/frmReferenceSpecies.h"
#include "support/GridMouse.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

using namespace walktest;
using Species = frmDE_Species;

using tovtest::DoubleClickCurrentRow;

class SpeciesDataEntryWalkthrough : public ScenarioSteps {
protected:
    // A new row's data source chosen, then its tab entered again: its fields open for typing.
    // (User-entered data, 2, would make the species hypothetical: no weight or diet to pick.)
    void MakeEditable(Species& w, int source, int tab)
    {
        ASSERT_TRUE(ui.choose(w.cboDataSource(source), QStringLiteral("User modified")));
        ASSERT_TRUE(w.ssTabSB->clickTab(tab == Species::TabSpecies ? Species::TabWeight : Species::TabSpecies));
        ASSERT_TRUE(w.ssTabSB->clickTab(tab));
    }
    // The reference picker opened by a weight's or diet's reference button: the first source.
    void PickReference(QPushButton* button)
    {
        ui.onModal(QStringLiteral("frmSelect_Reference"), [this](forms::Form& form) {
            auto& picker = static_cast<PickerBase&>(form);
            picker.listGrid()->setCurrentRow(0);
            ui.clickToolbarKey(picker, QStringLiteral("Select"));
        });
        ASSERT_TRUE(ui.click(button));
    }
    void AddItem(Species& w, const QString& name, const QString& wet)
    {
        ui.onModal(QStringLiteral("frmDE_DietItem"), [this, name, wet](forms::Form& editor) {
            ui.typeInto(editor, QStringLiteral("txtDI"), frmDE_DietItem::TxtName, name);
            ui.typeInto(editor, QStringLiteral("txtDI"), frmDE_DietItem::TxtWet, wet);
            ui.clickToolbarKey(editor, QStringLiteral("Save"));
        });
        ASSERT_TRUE(ui.click(w.cmdEdit(Species::EditAddDietItem)));
    }
};

TEST_F(SpeciesDataEntryWalkthrough, ANewSpeciesWithWeightDietAndReferenceIsUsedInANewScenario)
{
    StartAsKnownUser(QStringLiteral("wendy"));

    // Data Entry > Wildlife Data Entry: the species list; New opens an empty species.
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWldDE")));
    auto& list = forms::Default<frmSelect_Species>();
    ASSERT_TRUE(list.isVisible());
    const int before = Count(QStringLiteral("SELECT count(*) FROM tblSpecies"));
    ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
    auto& w = forms::Default<Species>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblSpecies")), before + 1);
    const int species = w.SpeciesKey();
    EXPECT_TRUE(forms::toolbarKeyVisible(w.TB_MDI, QStringLiteral("Save"))) << "a new species opens editable";

    // The species: its source first, then its names and taxon, saved.
    MakeEditable(w, Species::DsSpecies, Species::TabSpecies);
    ui.typeInto(w.txtCommon, QStringLiteral("Marsh Shrew"));
    ui.typeInto(w.txtLatin, QStringLiteral("Sorex palustris"));
    ASSERT_TRUE(ui.choose(w.cboTaxon, QStringLiteral("Mammals")));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Common || '|' || Latin || '|' || DataSourceID FROM tblSpecies WHERE SpeciesID = %1")
                         .arg(species)),
              QStringLiteral("Marsh Shrew|Sorex palustris|6"));

    // A body weight.
    ASSERT_TRUE(w.ssTabSB->clickTab(Species::TabWeight));
    EXPECT_TRUE(w.lblNoRecords(Species::NoWeights)->isVisible());
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
    MakeEditable(w, Species::DsWeight, Species::TabWeight);
    ui.typeInto(w.txtFields(Species::FldMean), QStringLiteral("14.5"));
    ASSERT_TRUE(ui.choose(w.cboStatus(0), QStringLiteral("Wild")));
    ASSERT_TRUE(ui.choose(w.cboCollection(Species::ColWeightGender), QStringLiteral("Female")));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    PickReference(w.cmdRef(Species::RefWeight));
    EXPECT_FALSE(w.txtReference(Species::RefBoxWeight)->text().isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Mean || '|' || DataSourceID FROM tblWeight WHERE SpeciesID = %1").arg(species)),
              QStringLiteral("14.5|6"));

    // A diet of two items.
    ASSERT_TRUE(w.ssTabSB->clickTab(Species::TabDiet));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
    MakeEditable(w, Species::DsDiet, Species::TabDiet);
    ASSERT_TRUE(ui.choose(w.sscboMeasureTerm, QStringLiteral("% wet wt")));
    ui.typeInto(w.txtRegion(Species::OnDiet), QStringLiteral("Adirondacks"));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT MeasureTermID || '|' || Region FROM tblDiet WHERE SpeciesID = %1").arg(species)),
              QStringLiteral("1|Adirondacks"));
    PickReference(w.cmdRef(Species::RefDiet));
    EXPECT_FALSE(w.txtReference(Species::RefBoxDiet)->text().isEmpty());
    ASSERT_TRUE(w.ssTabDiet->clickTab(Species::DietTabItems));
    AddItem(w, QStringLiteral("Caddisfly larvae"), QStringLiteral("0.6"));
    AddItem(w, QStringLiteral("Small fish"), QStringLiteral("0.4"));
    EXPECT_EQ(w.ssGrdDietItems->Rows(), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblDietItem INNER JOIN tblDiet ON tblDiet.DietID = tblDietItem.DietID"
                                   " WHERE tblDiet.SpeciesID = %1").arg(species)),
              2);
    EXPECT_FALSE(QImage(ui.screenshot(w, QStringLiteral("19_species_diet_items.png"))).isNull());
    // An item's data source emptied: moving to the other item is refused naming it, and both
    // items keep their source.
    const QString sources = QStringLiteral("SELECT group_concat(ifnull(tblDietItem.DataSourceID, 'Null')) FROM tblDietItem INNER JOIN"
                                           " tblDiet ON tblDiet.DietID = tblDietItem.DietID WHERE tblDiet.SpeciesID = %1")
                                .arg(species);
    w.ssGrdDietItems->setCurrentRow(0);
    ui.typeInto(w.cboDataSource(Species::DsDietItem), QString());
    const QString itemSourceRequired = QStringLiteral("Please add a value for all required field(s)-(Diet item data source)");
    ui.expectBox(itemSourceRequired, forms::vbExclamation);
    w.ssGrdDietItems->setCurrentRow(1);
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(Scalar(sources), QStringLiteral("6,6"));
    // Left empty while the user goes back to the Species tab and closes: refused the same way,
    // the item's tab shown again with the box to fill in.
    ASSERT_TRUE(w.ssTabSB->clickTab(Species::TabSpecies));
    ui.expectBox(itemSourceRequired, forms::vbExclamation);
    ui.clickToolbarKey(w, QStringLiteral("Close"));
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(w.ssTabSB->Tab(), Species::TabDiet);
    EXPECT_EQ(w.ssTabDiet->Tab(), Species::DietTabItems);
    EXPECT_EQ(Scalar(sources), QStringLiteral("6,6"));
    ASSERT_TRUE(ui.choose(w.cboDataSource(Species::DsDietItem), QStringLiteral("User modified")));

    // A reference for the species.
    ASSERT_TRUE(w.ssTabSB->clickTab(Species::TabSpecies));
    ui.onModal(QStringLiteral("frmReferenceSpecies"), [this](forms::Form& form) {
        auto& refs = static_cast<frmReferenceSpecies&>(form);
        refs.grdReferences(frmReferenceSpecies::Available)->setCurrentRow(0);
        ui.click(refs.cmdAssign);
        EXPECT_EQ(refs.grdReferences(frmReferenceSpecies::Linked)->Rows(), 1);
        ui.click(refs.cmdClose);
    });
    ASSERT_TRUE(ui.click(w.cmdAdd));
    EXPECT_EQ(w.grdReferences->Rows(), 1);
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    list.Unload();

    // A new scenario for a new project, with the species, its weight and its diet.
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Shrew study"), QStringLiteral("Shrews")));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);
    NameScenarioFile(QStringLiteral("Shrew"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Marsh Shrew"), frmSelect_Species::OptMammals));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID FROM tblWildlife WHERE ScenarioID = %1").arg(id)).toInt(), species);

    const int weight = Count(QStringLiteral("SELECT WeightID FROM tblWeight WHERE SpeciesID = %1").arg(species));
    ASSERT_NO_FATAL_FAILURE(PickWeight(weight, -1, [](frmSelect_Weight& picker) { EXPECT_EQ(picker.listGrid()->Rows(), 1); }));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Weight FROM tblWildlife WHERE ScenarioID = %1").arg(id)), QStringLiteral("14.5"));

    ASSERT_NO_FATAL_FAILURE(PickDiet());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(Name || '=' || Wet_Proportion, ', ') FROM"
                                    " (SELECT Name, Wet_Proportion FROM tblWildlifeDietItems WHERE ScenarioID = %1 ORDER BY Name)")
                         .arg(id)),
              QStringLiteral("Caddisfly larvae=0.6, Small fish=0.4"));

    // The calculations: the scenario has diet items; asked for the basis, wet. The items have no
    // assimilation efficiency or gross energy yet, which the calculations say.
    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"),
               [this](forms::Form& dialog) { ui.click(dialog, QStringLiteral("cmdOK"), 0); });
    ui.expectBox(QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done."),
                 forms::vbExclamation);
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Calculations")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// A saved species whose taxon the user deletes: Save and Close both say the taxon is required
// (never the database's conversion box), the stored taxon stays and the typing goes on in the
// combo; another taxon chosen is stored by the close.
TEST_F(SpeciesDataEntryWalkthrough, ADeletedTaxonIsRefusedAsRequiredAndTheStoredTaxonStays)
{
    StartAsKnownUser(QStringLiteral("wendy"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWldDE")));
    auto& list = forms::Default<frmSelect_Species>();
    ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
    auto& w = forms::Default<Species>();
    const int species = w.SpeciesKey();
    MakeEditable(w, Species::DsSpecies, Species::TabSpecies);
    ui.typeInto(w.txtCommon, QStringLiteral("Water Shrew"));
    ui.typeInto(w.txtLatin, QStringLiteral("Sorex palustris"));
    ASSERT_TRUE(ui.choose(w.cboTaxon, QStringLiteral("Mammals")));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    const QString taxon = QStringLiteral("SELECT Description FROM tblTaxon INNER JOIN tblSpecies"
                                         " ON tblSpecies.TaxonID = tblTaxon.TaxonID WHERE SpeciesID = %1").arg(species);
    ASSERT_EQ(Scalar(taxon), QStringLiteral("Mammals"));

    ui.typeInto(w.txtCommon, QStringLiteral("American Water Shrew"));
    ui.typeInto(w.cboTaxon, QString());
    for (const char* key : {"Save", "Close"}) {
        SCOPED_TRACE(key);
        ui.expectBox(QStringLiteral("Please add a value for all required field(s)-(Taxon)"), forms::vbExclamation);
        ASSERT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(key)));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        ASSERT_TRUE(w.isLoaded());
        EXPECT_EQ(w.widget()->focusWidget(), w.cboTaxon.data());
        EXPECT_EQ(Scalar(taxon), QStringLiteral("Mammals"));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Common FROM tblSpecies WHERE SpeciesID = %1").arg(species)),
              QStringLiteral("Water Shrew"));

    ASSERT_TRUE(ui.choose(w.cboTaxon, QStringLiteral("Birds")));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(Scalar(taxon), QStringLiteral("Birds"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Common FROM tblSpecies WHERE SpeciesID = %1").arg(species)),
              QStringLiteral("American Water Shrew"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// A species another program stored without a data source, opened from the species list: a new
// weight with only its mean is saved without a word about the data source nobody touched, and
// the species keeps its empty source.
TEST_F(SpeciesDataEntryWalkthrough, ASpeciesStoredWithoutADataSourceTakesANewWeight)
{
    StartAsKnownUser(QStringLiteral("wendy"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWldDE")));
    auto& list = forms::Default<frmSelect_Species>();
    ASSERT_GT(list.listGrid()->Rows(), 0);
    list.listGrid()->setCurrentRow(0);
    const int species = list.listGrid()->CellText(0, frmSelect_Species::ColSpeciesID).toInt();
    db.exec(QStringLiteral("UPDATE tblSpecies SET DataSourceID = NULL WHERE SpeciesID = %1").arg(species));
    DoubleClickCurrentRow(list.listGrid());
    auto& w = forms::Default<Species>();
    ASSERT_TRUE(w.isLoaded());
    const int weights = Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE SpeciesID = %1").arg(species));

    ASSERT_TRUE(w.ssTabSB->clickTab(Species::TabWeight));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
    ui.typeInto(w.txtFields(Species::FldMean), QStringLiteral("21"));
    const size_t boxes = ui.boxes().size();
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    EXPECT_EQ(ui.boxes().size(), boxes);
    EXPECT_EQ(w.ssTabSB->Tab(), Species::TabWeight);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE SpeciesID = %1 AND Mean = 21").arg(species)), 1);
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE SpeciesID = %1").arg(species)), weights + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(DataSourceID) FROM tblSpecies WHERE SpeciesID = %1").arg(species)),
              QStringLiteral("NULL"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

} // namespace
