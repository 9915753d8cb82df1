// Species data entry, tab "Species": load, the lock rule, Save, references, Select into the
// scenario, the zoom editor and the window's look.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmSelect_Classification.h"
#include "platform/forms/GridCombo.h"
#include "species/frmDE_Species.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace speciestest {
namespace {

using Tab = frmDE_Species;

// Reports whether the toolbar button with this key is visible on the species window's toolbar.
bool Shown(frmDE_Species& w, const char* key) { return forms::toolbarKeyVisible(w.TB_MDI, QString::fromUtf8(key)); }

TEST_F(SpeciesTest, LoadShowsTheSpeciesItsLabelsAndTheToolbarOfDataEntry)
{
    auto& w = Open(12);
    // The caption ends with a space, and each name label has two spaces after its colon.
    EXPECT_EQ(w.Caption(), "Wildlife Data Entry ");
    EXPECT_EQ(w.LblSpeciesInfo(0)->text(), "Taxon: Mammals");
    EXPECT_EQ(w.LblSpeciesInfo(1)->text(), "Common Name:  Mink");
    EXPECT_EQ(w.LblSpeciesInfo(2)->text(), "Scientific Name:  Mustela vison");
    EXPECT_EQ(gTaxon, "Mammals");
    EXPECT_EQ(gCommonName, "Mink");
    EXPECT_EQ(gLatinName, "Mustela vison");
    // Only the first 19 characters are compared. They come from Mink's KingdomID 3, which resolves
    // to the seeded "Animalia".
    EXPECT_EQ(w.txtClassification->text().left(19), "Kingdom:  Animalia,");
    EXPECT_FALSE(Shown(w, "New"));
    EXPECT_TRUE(Shown(w, "Save"));
    EXPECT_FALSE(Shown(w, "Select"));   // mode "Write"
    EXPECT_FALSE(Shown(w, "Print"));
    EXPECT_EQ(w.TB_MDI->position("Help"), 10);
    // The Intake tab refuses the click, and the window stays on the Species tab.
    EXPECT_FALSE(w.ssTabSB->clickTab(Tab::TabIntake));
    EXPECT_EQ(w.ssTabSB->Tab(), Tab::TabSpecies);

    // Toolbar button 10 is the Help position checked above, and the help id it raises is recorded
    // by the harness.
    EXPECT_TRUE(ui->clickToolbar(w, 10));
    ASSERT_FALSE(ui->helpIds().empty());
    EXPECT_EQ(ui->helpIds().back(), 2575);
}

TEST_F(SpeciesTest, SaveWritesTheEightSpeciesColumnsOnlyAndSaysNothing)
{
    // FamilyID is set to 9 here so the expected row below can show that Save leaves a column the
    // form does not edit as it was.
    db.exec("UPDATE tblSpecies SET KingdomID = 3, FamilyID = 9 WHERE SpeciesID = 12");
    auto& w = Open(12);
    // Otter's row is captured after the window has loaded, so the comparison below catches any
    // write that Save makes to another species.
    const QString other = Row("tblSpecies", "SpeciesID = 13");
    ui->typeInto(w.txtCommon, "American Mink");
    ui->typeInto(w.txtRef(Tab::RefHabitat), "Lakes");
    EXPECT_TRUE(ui->clickToolbarKey(w, "Save"));
    // Only Common and Habitat differ from the seed. KingdomID 3 and the trailing 9 set above
    // survive the Save.
    EXPECT_EQ(Row("tblSpecies", "SpeciesID = 12"),
              "12|'American Mink'|'Mustela vison'|2|6|'North America'|'Lakes'|'Fish and frogs'|'Otter'|3|NULL|NULL|NULL|NULL|9");
    EXPECT_EQ(Row("tblSpecies", "SpeciesID = 13"), other);
    EXPECT_TRUE(ui->boxes().empty());
}

// Reference data other than vetted (here published, 1) opens locked; its data source may still be
// chosen. A vetted species (Otter, 4) keeps its source: that list is locked with the row.
TEST_F(SpeciesTest, AReferenceSpeciesOpensLockedUntilAnEditableSourceIsChosenAndTheTabEnteredAgain)
{
    // Otter has source 4, so its source combo is locked along with the row. The window is then
    // unloaded so the next Open reloads it.
    EXPECT_TRUE(forms::isLocked(Open(13).cboDataSource(Tab::DsSpecies)));
    forms::Default<frmDE_Species>().Unload();
    db.exec("UPDATE tblSpecies SET DataSourceID = 1 WHERE SpeciesID = 13");
    auto& w = Open(13);
    // The initializer list needs one element type, so each control is cast to QWidget*.
    for (QWidget* c : {static_cast<QWidget*>(w.txtCommon.data()), static_cast<QWidget*>(w.txtLatin.data()),
                       static_cast<QWidget*>(w.cboTaxon.data())}) {
        EXPECT_TRUE(forms::isLocked(c)) << c->objectName().toStdString();
        EXPECT_EQ(forms::appearance(c), 0);
    }
    for (int i = Tab::RefDistribution; i <= Tab::RefRelated; ++i)
        EXPECT_TRUE(forms::isLocked(w.txtRef(i))) << i;
    EXPECT_FALSE(Shown(w, "Save"));
    EXPECT_FALSE(w.cmdAdd->isVisible());
    EXPECT_FALSE(w.cmdClassification->isEnabled());
    EXPECT_FALSE(forms::isLocked(w.cboDataSource(Tab::DsSpecies)));

    // Choosing an editable source does not unlock the row by itself. Leaving the tab and entering
    // it again applies the lock rule anew.
    ASSERT_TRUE(ui->choose(w.cboDataSource(Tab::DsSpecies), "User modified"));
    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabWeight));
    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabSpecies));
    EXPECT_FALSE(forms::isLocked(w.txtCommon));
    EXPECT_EQ(forms::appearance(w.txtCommon), 1);
    EXPECT_TRUE(Shown(w, "Save"));
    EXPECT_TRUE(w.cmdClassification->isEnabled());
}

TEST_F(SpeciesTest, TheReferenceButtonsListTheSourcesFlaggedForTheirTopic)
{
    // Flags stored as the original's True (-1) and as 1 both count.
    db.exec("INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID, IsDistribution, IsHabitat, IsDiet, IsRelated) VALUES"
            " (12, 1, 1, 0, 0, 0), (12, 2, 0, 1, 0, 0), (12, 3, 0, 0, 1, 1), (13, 1, 1, 1, 1, 1)");
    auto& w = Open(12);
    const struct {
        int button;
        QStringList authors;
    } cases[] = {
        {Tab::RefDistribution, {"Adams"}},
        {Tab::RefHabitat, {"Brown"}},
        {Tab::RefGenDiet, {"Clark"}},
        {Tab::RefRelated, {"Clark"}},
        {Tab::RefAll, {"Adams", "Brown", "Clark"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(ui->click(w.cmdRef(c.button)));
        QStringList shown;
        for (int r = 0; r < w.grdReferences->Rows(); ++r)
            shown << w.grdReferences->CellText(r, 1).section('.', 0, 0);
        EXPECT_EQ(shown, c.authors);
    }
}

TEST_F(SpeciesTest, ANewSpeciesIsAddedEmptyAndItsWeightsAndDietsBelongToIt)
{
    const int before = Count("SELECT count(*) FROM tblSpecies");
    // Open(0) inserts the new species row at once, so the count rises before anything is typed or
    // saved.
    auto& w = Open(0);
    EXPECT_EQ(Count("SELECT count(*) FROM tblSpecies"), before + 1);
    const int key = Count("SELECT max(SpeciesID) FROM tblSpecies");
    EXPECT_EQ(w.SpeciesKey(), key);
    EXPECT_TRUE(w.txtCommon->text().isEmpty());
    EXPECT_TRUE(w.cboTaxon->Text().isEmpty());
    EXPECT_TRUE(Shown(w, "Save")) << "a new species is user-entered data, open for typing";
    EXPECT_FALSE(forms::isLocked(w.txtCommon));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblSpecies WHERE SpeciesID = %1").arg(key)), "2");
    EXPECT_FALSE(w.dcWeight->hasCurrentRow());
    EXPECT_FALSE(w.dcDiet->hasCurrentRow());

    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabWeight));
    ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
    ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabDiet));
    ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE SpeciesID = %1").arg(key)), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblDiet WHERE SpeciesID = %1").arg(key)), 1);
    // The navigator caption counts the diet rows of the new species: 1 of 1.
    EXPECT_EQ(w.dcDiet->Caption(), "Species Diet: 1 of 1");
    EXPECT_TRUE(Shown(w, "Save"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblDiet WHERE SpeciesID = %1").arg(key)), "2");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWeight WHERE SpeciesID = %1").arg(key)), "2");
}

// The taxon or the data source emptied: Save and every way out are refused with the one
// required-field message naming the field, nothing of the row written (the stored key stays, never
// Null) and the focus in the combo; an item chosen then stores it with what else was typed.
TEST_F(SpeciesTest, AnEmptiedTaxonOrSourceIsRefusedNamingTheFieldAndTheStoredKeyStays)
{
    const struct {
        const char* field;
        const char* item;      // chosen after the refusal
        const char* stored;    // TaxonID and DataSourceID then
    } fields[] = {{"Taxon", "Birds", "1|2"}, {"Species data source", "User modified", "2|6"}};
    const struct {
        const char* how;
        std::function<void(frmDE_Species&)> act;
    } ways[] = {
        {"Save", [this](frmDE_Species& w) { ui->clickToolbarKey(w, "Save"); }},
        {"toolbar Close", [this](frmDE_Species& w) { ui->clickToolbarKey(w, "Close"); }},
        {"close box", [this](frmDE_Species& w) { ui->closeWindow(w); }},
    };
    // Source 2 makes the row editable, and choosing "User modified" afterwards becomes a real
    // change from 2 to 6.
    db.exec("UPDATE tblSpecies SET DataSourceID = 2 WHERE SpeciesID = 12");
    // Each of the two fields is tried with each of the three ways out, for six runs in all.
    for (const auto& f : fields) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(f.field) + ", " + way.how);
            auto& w = Open(12);
            // The field name picks the combo: "Taxon" selects the taxon combo and anything else
            // the species data-source combo.
            forms::DataCombo* combo = QByteArray(f.field) == "Taxon" ? w.cboTaxon.data() : w.cboDataSource(Tab::DsSpecies);
            const QString before = Row("tblSpecies", "SpeciesID = 12");
            ui->typeInto(w.txtCommon, "Changed");
            // Typing an empty string empties the combo, which is what triggers the refusal.
            ui->typeInto(combo, QString());
            // The message box is queued before the action; pendingBoxes() at 0 afterwards shows it
            // appeared exactly once.
            ui->expectBox(QStringLiteral("Please add a value for all required field(s)-(%1)").arg(QString::fromUtf8(f.field)),
                          forms::vbExclamation);
            way.act(w);
            EXPECT_EQ(ui->pendingBoxes(), 0);
            ASSERT_TRUE(w.isLoaded());
            EXPECT_EQ(Row("tblSpecies", "SpeciesID = 12"), before);
            EXPECT_EQ(w.widget()->focusWidget(), combo);

            // Expected values: Birds stores TaxonID 1 with source 2 ("1|2"), and "User modified"
            // stores source 6 with taxon 2 ("2|6"). Each is followed by the Common typed earlier.
            ASSERT_TRUE(ui->choose(combo, QString::fromUtf8(f.item)));
            ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
            EXPECT_EQ(ui->pendingBoxes(), 0);
            EXPECT_EQ(Scalar("SELECT TaxonID || '|' || DataSourceID || '|' || Common FROM tblSpecies WHERE SpeciesID = 12"),
                      QString::fromUtf8(f.stored) + QStringLiteral("|Changed"));
            // Every form is discarded and Mink's row is restored, so each run starts from the same
            // state.
            forms::DiscardAllForms();
            db.exec("UPDATE tblSpecies SET TaxonID = 2, DataSourceID = 2, Common = 'Mink' WHERE SpeciesID = 12");
        }
    }
}

TEST_F(SpeciesTest, TheZoomEditorEditsAnOpenBoxAndOnlyShowsALockedOne)
{
    auto& w = Open(12);
    // The handler runs when the zoom dialog opens modally. It edits the text and closes the
    // dialog, and the text is copied back into the open box.
    ui->onModal("frmZoom", [this](forms::Form& zoom) {
        auto* box = qobject_cast<QPlainTextEdit*>(ui->control(zoom, "txtZoom"));
        EXPECT_EQ(box->toPlainText(), "Fish and frogs");
        EXPECT_FALSE(forms::isLocked(box));
        ui->typeInto(box, "Fish, frogs and voles");
        ui->clickToolbarKey(zoom, "Close");
    });
    ASSERT_TRUE(ui->dblClick(w.txtRef(Tab::RefGenDiet)));
    EXPECT_EQ(w.txtRef(Tab::RefGenDiet)->toPlainText(), "Fish, frogs and voles");
    w.Unload();

    auto& locked = Open(13);
    // Otter's box is locked, so text forced into the zoom box is not copied back and nothing is
    // stored.
    ui->onModal("frmZoom", [this](forms::Form& zoom) {
        auto* box = qobject_cast<QPlainTextEdit*>(ui->control(zoom, "txtZoom"));
        EXPECT_TRUE(forms::isLocked(box));
        box->setPlainText("Changed anyway");
        ui->clickToolbarKey(zoom, "Close");
    });
    ASSERT_TRUE(ui->dblClick(locked.txtRef(Tab::RefGenDiet)));
    EXPECT_EQ(locked.txtRef(Tab::RefGenDiet)->toPlainText(), "Fish");
    locked.Unload();
    EXPECT_EQ(Scalar("SELECT GenDiet FROM tblSpecies WHERE SpeciesID = 13"), "Fish");
}

TEST_F(SpeciesTest, SelectAnotherSpeciesAsksBeforeReplacingTheScenariosSpecies)
{
    const int scenario = OpenScenario(14);
    ASSERT_EQ(gScenario->SpeciesID, 14);
    // Mode "Read" is what shows the Select button.
    auto& w = Open(12, "Read");
    EXPECT_TRUE(Shown(w, "Select"));

    // Yes: the scenario's other choices go with the old species, and its file is named again.
    ui->expectBox("Do you want to overwrite the existing file? ", 0, forms::vbYes);
    ui->expectBox("Please enter a file name for the scenario file.", forms::vbInformation);
    ui->onModal("frmSearch_File", [this](forms::Form& dialog) {
        ui->typeInto(dialog, "txtSelectedFile", "mink");
        ui->click(dialog, "cmdControl", 0);
    });
    ASSERT_TRUE(ui->clickToolbarKey(w, "Select"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(gScenario->SpeciesID, 12);
    EXPECT_EQ(Count(QStringLiteral("SELECT SpeciesID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)), 12);
    EXPECT_EQ(forms::ControlText(ui->control(forms::Default<frmTOV>(), "txtCommonName")), "Mink");
}

TEST_F(SpeciesTest, SelectOfASpeciesWithoutDataSourceHandsOverZero)
{
    OpenScenario(14);
    // The source is emptied after OpenScenario has already copied 6 into the wildlife row, so only
    // the species row lacks it.
    db.exec("UPDATE tblSpecies SET DataSourceID = NULL WHERE SpeciesID = 14");
    auto& w = Open(14, "Read");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Select"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(gScenario->SpeciesID, 14);
    EXPECT_EQ(gScenario->SpeciesDataSourceID, 0);
}

TEST_F(SpeciesTest, TheClassificationChosenIsStoredInTheSpeciesAndShownWithoutTouchingTheScenario)
{
    const int scenario = OpenScenario(14);
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = 1 WHERE ScenarioID = %1;"
                           "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID) VALUES (%1, 1, 1)")
                .arg(scenario));
    // The scenario's diet source is set both in the database and in the global, so a change to
    // either would show below.
    gScenario->DietDataSourceID = 1;
    auto& w = Open(14);
    // The picker sets kingdom 3 and selects it, as the user would.
    ui->onModal("frmSelect_Classification", [](forms::Form& form) {
        auto& picker = static_cast<frmSelect_Classification&>(form);
        picker.ssCmbKingdom->setValue("3");
        picker.cmdSelect_Click();
    });
    ASSERT_TRUE(ui->click(w.cmdClassification));
    EXPECT_EQ(Scalar("SELECT KingdomID FROM tblSpecies WHERE SpeciesID = 14"), "3");
    EXPECT_TRUE(w.txtClassification->text().startsWith("Kingdom:  Animalia,"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)), "1");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(scenario)), "1");
    EXPECT_EQ(gScenario->DietDataSourceID, 1);
}

TEST_F(SpeciesTest, EveryTabLaysOutWithoutCutControls)
{
    // A weight, a diet and a diet item for Mink give every tab rows to lay out.
    db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, DataSourceID) VALUES (1, 12, 700.0, 6);"
            "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID) VALUES (1, 12, 6);"
            "INSERT INTO tblDietItem (DietID, Name, Wet_Proportion, DataSourceID) VALUES (1, 'Fish', 0.5, 6)");
    auto& w = Open(12);
    // The screenshot names are indexed by tab, which holds only while TabSpecies through TabDiet
    // are 0, 1 and 2.
    const char* names[] = {"species_species.png", "species_weight.png", "species_diet.png"};
    for (int tab = Tab::TabSpecies; tab <= Tab::TabDiet; ++tab) {
        ASSERT_TRUE(w.ssTabSB->clickTab(tab));
        EXPECT_EQ(Shown(w, "New"), tab != Tab::TabSpecies) << tab;
        // Pending events are processed so the layout is settled before controls are checked for
        // clipping.
        ui->processEvents();
        EXPECT_EQ(ui->cutControls(w), QStringList()) << tab;
        ui->screenshot(w, QString::fromUtf8(names[tab]));
    }
    // The diet tab's item sub-tab is laid out and checked separately after the loop.
    ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
    EXPECT_EQ(ui->cutControls(w), QStringList());
    ui->screenshot(w, "species_dietitems.png");
}

} // namespace
} // namespace speciestest
