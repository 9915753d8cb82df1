// Data-bound combo and list, grid combo: BoundText and Value against the list rows, the text a
// user types, the cleared state, Change versus Click, Locked, and write-back through a binding.
#include "DataFixture.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/GridCombo.h"

#include <QLineEdit>

using datactltest::DataFixture;
using forms::DataCombo;
using forms::DataControl;
using forms::GridCombo;

class ComboFixture : public DataFixture {
protected:
    ComboFixture()
    {
        // Ordering by Description fixes the list the tests count on: index 0 Birds, 1 Mammals, 2
        // Reptiles, whose TaxonID keys the checks below show to be 1, 2 and 3.
        dcTaxon = control(QStringLiteral("Select TaxonID, Description from tstTaxon Order By Description"),
                          QStringLiteral("dcTaxon"));
        // Rows ordered by SpeciesID are the rows the bind tests move through and write into; the
        // first carries TaxonID 1 and the second TaxonID 2, as the stored checks and the shown
        // text read them.
        dcSpecies = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"), QStringLiteral("dcSpecies"));
        cboTaxon.setObjectName(QStringLiteral("cboTaxon"));
        // The row source supplies the list rows; ListField names the column shown as items and
        // Text, BoundColumn the one BoundText reports and a binding writes.
        cboTaxon.setRowSource(dcTaxon.get());
        cboTaxon.setListField(QStringLiteral("Description"));
        cboTaxon.setBoundColumn(QStringLiteral("TaxonID"));
        cboTaxon.show();                                    // the user reaches shown controls only
    }
    // Members are destroyed in reverse order of declaration, so cboTaxon goes before the data
    // controls it reads its rows from.
    std::unique_ptr<DataControl> dcTaxon, dcSpecies;
    DataCombo cboTaxon;
};

// Traced: key 2 shows Mammals; typing Reptiles gives 3; typing Fish, which no row names, gives
// empty rather than keeping the last key; setting key 42 empties both Text and BoundText instead
// of leaving either one stale.
TEST_F(ComboFixture, BoundTextFollowsTheChosenRowAndTypedTextThatNamesNoRowGivesEmpty)
{
    EXPECT_EQ(cboTaxon.count(), 3);
    EXPECT_EQ(cboTaxon.BoundText(), QString());           // nothing chosen
    cboTaxon.setBoundText(QStringLiteral("2"));
    EXPECT_EQ(cboTaxon.Text(), QStringLiteral("Mammals"));
    EXPECT_EQ(cboTaxon.BoundText(), QStringLiteral("2")); // integer keys render as "2"
    ui.typeInto(&cboTaxon, QStringLiteral("Reptiles"));
    EXPECT_EQ(cboTaxon.BoundText(), QStringLiteral("3"));
    ui.typeInto(&cboTaxon, QStringLiteral("mammals"));    // names compare regardless of case
    EXPECT_EQ(cboTaxon.BoundText(), QStringLiteral("2"));
    ui.typeInto(&cboTaxon, QStringLiteral("Fish"));
    EXPECT_EQ(cboTaxon.BoundText(), QString());
    cboTaxon.setText(QStringLiteral("Birds"));
    EXPECT_EQ(cboTaxon.BoundText(), QStringLiteral("1"));
    cboTaxon.setBoundText(QStringLiteral("42"));            // a key no row has
    EXPECT_EQ(cboTaxon.Text(), QString());
    EXPECT_EQ(cboTaxon.BoundText(), QString());
}

// Change counts every change of the text, whether code or the user made it; Click counts only a
// choice the user makes from the list, so setText leaves clicks at 0.
TEST_F(ComboFixture, ChangeFiresForCodeAndUserButClickOnlyForTheUsersChoice)
{
    int changes = 0, clicks = 0;
    QObject::connect(&cboTaxon, &DataCombo::Change, [&] { ++changes; });
    QObject::connect(&cboTaxon, &DataCombo::Click, [&] { ++clicks; });
    cboTaxon.setText(QStringLiteral("Mammals"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(ui.choose(&cboTaxon, QStringLiteral("Reptiles")));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clicks, 1);
    dcTaxon->Refresh();                                     // refilling keeps the text: no change
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(cboTaxon.Text(), QStringLiteral("Reptiles"));
}

// With Locked set, the typed Fish and the chosen Mammals are both refused (choose reports false),
// so Text stays Birds and BoundText stays 1.
TEST_F(ComboFixture, LockedComboTakesNoTypingNorChoiceAndStaysReadable)
{
    cboTaxon.setBoundText(QStringLiteral("1"));
    cboTaxon.setLocked(true);
    EXPECT_TRUE(cboTaxon.Locked());
    ui.typeInto(&cboTaxon, QStringLiteral("Fish"));
    EXPECT_FALSE(ui.choose(&cboTaxon, QStringLiteral("Mammals")));
    EXPECT_EQ(cboTaxon.Text(), QStringLiteral("Birds"));
    EXPECT_EQ(cboTaxon.BoundText(), QStringLiteral("1"));
}

// Bind ties the combo's key to the current dcSpecies row: row 1 shows Birds, row 2 Mammals.
// Choosing Reptiles on row 2 and moving off it leaves 3 stored there, while row 1 keeps its 1.
TEST_F(ComboFixture, BoundComboShowsTheRowsKeyAndWritesTheChosenOne)
{
    forms::Bind(&cboTaxon, dcSpecies.get(), QStringLiteral("TaxonID"));
    EXPECT_EQ(cboTaxon.Text(), QStringLiteral("Birds"));
    dcSpecies->Recordset().MoveNext();
    EXPECT_EQ(cboTaxon.Text(), QStringLiteral("Mammals"));
    ASSERT_TRUE(ui.choose(&cboTaxon, QStringLiteral("Reptiles")));
    dcSpecies->Recordset().MoveNext();
    EXPECT_EQ(stored("TaxonID", 2), QStringLiteral("3"));
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("1"));
}

// dcLater is never refreshed before the bind, so its list is still empty when the bound key 1
// arrives; BoundText reports that key anyway, and the later Refresh shows Birds. Leaving the row
// writes nothing, since only the list load, not the user, touched the text.
TEST_F(ComboFixture, ValueShownBeforeTheListIsFilledIsChosenWhenTheRowsArrive)
{
    DataControl dcLater;
    dcLater.setDatabaseName(db.dbPath());
    dcLater.setRecordSource(QStringLiteral("tstTaxon"));
    DataCombo cboLate;
    cboLate.setRowSource(&dcLater);
    cboLate.setListField(QStringLiteral("Description"));
    cboLate.setBoundColumn(QStringLiteral("TaxonID"));
    forms::Bind(&cboLate, dcSpecies.get(), QStringLiteral("TaxonID"));
    EXPECT_EQ(cboLate.BoundText(), QStringLiteral("1"));
    dcLater.Refresh();
    EXPECT_EQ(cboLate.Text(), QStringLiteral("Birds"));
    dcSpecies->Recordset().MoveNext();                       // nothing was edited: nothing written
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("1"));
    EXPECT_FALSE(forms::BindingOf(&cboLate)->DataChanged());
}

// A ListField the row source lacks throws vb::Error straight to the setter's caller and leaves the
// three rows in place. During a Refresh the same fault is shown in a critical box headed with the
// combo's object name, Reposition still fires once and the text stays Mammals. Once the field is
// restored, typing Birds makes Change count 2 (setBoundText, then the typing) and BoundText 1.
TEST_F(ComboFixture, AListFieldTheSourceLacksIsReportedAndTheListKeepsItsRows)
{
    int changes = 0;
    QObject::connect(&cboTaxon, &DataCombo::Change, [&] { ++changes; });
    cboTaxon.setBoundText(QStringLiteral("2"));
    EXPECT_THROW(cboTaxon.setListField(QStringLiteral("Name")), vb::Error);   // reaches the caller
    EXPECT_EQ(cboTaxon.count(), 3);
    // Announced by a refresh, the fault is boxed under the list's name; the refresh goes on.
    ui.expectBoxStartingWith(QStringLiteral("Error in routine cboTaxon\r\n\r\n"), forms::vbCritical);
    int repositions = 0;
    QObject::connect(dcTaxon.get(), &DataControl::Reposition, [&] { ++repositions; });
    EXPECT_NO_THROW(dcTaxon->Refresh());
    EXPECT_EQ(repositions, 1);
    EXPECT_EQ(cboTaxon.Text(), QStringLiteral("Mammals"));
    cboTaxon.setListField(QStringLiteral("Description"));
    ui.typeInto(&cboTaxon, QStringLiteral("Birds"));        // the list still reports its changes
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(cboTaxon.BoundText(), QStringLiteral("1"));
}

// The list works on the same rows as the combo: it starts with empty Text, and Change fires both
// for the user's choice (count 1, key 2) and for setBoundText 3 from code (count 2, Reptiles).
TEST_F(ComboFixture, DataListChoosesByBoundValueAndReportsChanges)
{
    forms::DataList lstTables;
    lstTables.setRowSource(dcTaxon.get());
    lstTables.setListField(QStringLiteral("Description"));
    lstTables.setBoundColumn(QStringLiteral("TaxonID"));
    lstTables.show();
    int changes = 0;
    QObject::connect(&lstTables, &forms::DataList::Change, [&] { ++changes; });
    EXPECT_EQ(lstTables.Text(), QString());
    ASSERT_TRUE(ui.choose(&lstTables, QStringLiteral("Mammals")));
    EXPECT_EQ(lstTables.BoundText(), QStringLiteral("2"));
    EXPECT_EQ(changes, 1);
    lstTables.setBoundText(QStringLiteral("3"));
    EXPECT_EQ(lstTables.Text(), QStringLiteral("Reptiles"));
    EXPECT_EQ(changes, 2);
}

// DataFieldList picks the column Value reports (TaxonID) and DataFieldToDisplay the one Text shows
// (Description). Value starts empty, setValue 3 selects Reptiles without raising Click,
// CellText(1) reads the second column of the chosen row, and an empty setText clears both Value
// and Text.
TEST_F(ComboFixture, GridComboShowsOneColumnAndValuesItsHiddenKey)
{
    GridCombo ssTaxon;
    ssTaxon.setObjectName(QStringLiteral("ssTaxon"));
    ssTaxon.AddColumn(QStringLiteral("Taxon ID"), QStringLiteral("TaxonID"), 900, false);
    ssTaxon.AddColumn(QStringLiteral("Group"), QStringLiteral("Description"), 1800);
    ssTaxon.setDataFieldList(QStringLiteral("TaxonID"));
    ssTaxon.setDataFieldToDisplay(QStringLiteral("Description"));
    ssTaxon.setDataSourceList(dcTaxon.get());
    ssTaxon.show();
    EXPECT_EQ(ssTaxon.Rows(), 3);
    EXPECT_EQ(ssTaxon.Value(), QString());                  // cleared: empty, not "0"
    int clicks = 0;
    QObject::connect(&ssTaxon, &GridCombo::Click, [&] { ++clicks; });
    ASSERT_TRUE(ui.choose(&ssTaxon, QStringLiteral("Mammals")));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ssTaxon.Value(), QStringLiteral("2"));
    EXPECT_EQ(ssTaxon.CellText(1), QStringLiteral("Mammals"));
    ssTaxon.setValue(QStringLiteral("3"));
    EXPECT_EQ(ssTaxon.Text(), QStringLiteral("Reptiles"));
    EXPECT_EQ(clicks, 1);
    ssTaxon.setText(QString());
    EXPECT_EQ(ssTaxon.Value(), QString());
    EXPECT_EQ(ssTaxon.Text(), QString());
    ssTaxon.setTag(QStringLiteral("3"));
    EXPECT_EQ(ssTaxon.Tag(), QStringLiteral("3"));
}

// Unlike the combo test above, the write is driven by UpdateRecord, which must report true for the
// chosen key 3 to be stored in row 1.
TEST_F(ComboFixture, BoundGridComboWritesItsValueIntoTheRow)
{
    GridCombo ssTaxon;
    ssTaxon.AddColumn(QStringLiteral("Taxon ID"), QStringLiteral("TaxonID"), 900, false);
    ssTaxon.AddColumn(QStringLiteral("Group"), QStringLiteral("Description"), 1800);
    ssTaxon.setDataFieldList(QStringLiteral("TaxonID"));
    ssTaxon.setDataSourceList(dcTaxon.get());
    ssTaxon.show();
    forms::Bind(&ssTaxon, dcSpecies.get(), QStringLiteral("TaxonID"));
    EXPECT_EQ(ssTaxon.Text(), QStringLiteral("Birds"));
    ASSERT_TRUE(ui.choose(&ssTaxon, QStringLiteral("Reptiles")));
    ASSERT_TRUE(dcSpecies->UpdateRecord());
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("3"));
}

// As with the data combo: the key 1 set by the binding before dcLater has rows is kept rather than
// read as cleared, and moving to row 2 shows Mammals without writing row 1. Clearing by code,
// unlike the list load, does mark the binding's data as changed.
TEST_F(ComboFixture, GridComboValueShownBeforeItsListRanIsChosenWhenTheRowsArrive)
{
    DataControl dcLater;
    dcLater.setDatabaseName(db.dbPath());
    dcLater.setRecordSource(QStringLiteral("tstTaxon"));
    GridCombo ssTaxon;
    ssTaxon.AddColumn(QStringLiteral("Taxon ID"), QStringLiteral("TaxonID"), 900, false);
    ssTaxon.AddColumn(QStringLiteral("Group"), QStringLiteral("Description"), 1800);
    ssTaxon.setDataFieldList(QStringLiteral("TaxonID"));
    ssTaxon.setDataSourceList(&dcLater);
    forms::Bind(&ssTaxon, dcSpecies.get(), QStringLiteral("TaxonID"));   // the row comes first
    EXPECT_EQ(ssTaxon.Value(), QStringLiteral("1"));        // not read as cleared meanwhile
    dcLater.Refresh();
    EXPECT_EQ(ssTaxon.Text(), QStringLiteral("Birds"));
    EXPECT_EQ(ssTaxon.Value(), QStringLiteral("1"));
    dcSpecies->Recordset().MoveNext();                       // nothing was edited: nothing written
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("1"));
    EXPECT_EQ(ssTaxon.Text(), QStringLiteral("Mammals"));
    ssTaxon.setValue(QString());                             // cleared by code: written as cleared
    EXPECT_TRUE(forms::BindingOf(&ssTaxon)->DataChanged());
}

// Both combos get the same two rows and the value 9; only their names differ, so any difference
// after the walk comes from the prefix.
TEST_F(ComboFixture, AGridComboNamedCboIsClearedAndLockedByTheControlWalk)
{
    QWidget window;
    auto* cboHabitat = new GridCombo(&window);
    cboHabitat->setObjectName(QStringLiteral("cboHabitat"));
    auto* ssHabitat = new GridCombo(&window);
    ssHabitat->setObjectName(QStringLiteral("ssHabitat"));
    for (GridCombo* combo : {cboHabitat, ssHabitat}) {
        combo->AddColumn(QStringLiteral("Habitat Type ID"), QStringLiteral("HabitatTypeID"), 900, false);
        combo->AddColumn(QStringLiteral("Type"), QStringLiteral("Type"));
        combo->setDataFieldToDisplay(QStringLiteral("Type"));
        // AddItem takes one row as tab-separated cells in column order: "7\tWetland" gives
        // HabitatTypeID 7 and Type Wetland.
        combo->AddItem(QStringLiteral("7\tWetland"));
        combo->AddItem(QStringLiteral("9\tForest"));
        combo->setValue(QStringLiteral("9"));
    }
    window.show();
    // The walk reaches "cbo..." only; "ss..." combos stay editable on locked rows.
    const auto walked = forms::ControlsWithPrefix(&window, QStringLiteral("cbo"));
    // Only cboHabitat is collected; ssHabitat shares the prefix "s" but not "cbo".
    ASSERT_EQ(walked.size(), 1);
    for (QWidget* c : walked) {
        forms::setControlText(c, QString());
        forms::setLocked(c, true);
        forms::setAppearance(c, 0);
    }
    // After the walk the cleared, locked combo refuses a choice and keeps its empty Value, while
    // ssHabitat still holds 9 and can be changed to 7.
    EXPECT_EQ(cboHabitat->Value(), QString());           // cleared reports empty, not "0"
    EXPECT_EQ(cboHabitat->Text(), QString());
    EXPECT_FALSE(ui.choose(cboHabitat, QStringLiteral("Wetland")));
    EXPECT_EQ(cboHabitat->Value(), QString());
    EXPECT_EQ(ssHabitat->Value(), QStringLiteral("9"));
    EXPECT_TRUE(ui.choose(ssHabitat, QStringLiteral("Wetland")));
    EXPECT_EQ(ssHabitat->Value(), QStringLiteral("7"));
}

// With no data source the rows come only from AddItem: setValue 9 finds the Forest row,
// CellText(2) reads its third cell, and RemoveAll leaves Value empty since no row is chosen.
TEST_F(ComboFixture, UnboundGridComboRowsFromAddItem)
{
    GridCombo ssHabitat;
    ssHabitat.AddColumn(QStringLiteral("Habitat Type ID"), QStringLiteral("HabitatTypeID"), 900, false);
    ssHabitat.AddColumn(QStringLiteral("Type"), QStringLiteral("Type"));
    ssHabitat.AddColumn(QStringLiteral("Description"), QStringLiteral("Description"));
    ssHabitat.setDataFieldList(QStringLiteral("HabitatTypeID"));
    ssHabitat.setDataFieldToDisplay(QStringLiteral("Type"));
    ssHabitat.AddItem(QStringLiteral("7\tWetland\tMarshes and ponds"));
    ssHabitat.AddItem(QStringLiteral("9\tForest\tDeciduous woods"));
    ssHabitat.setValue(QStringLiteral("9"));
    EXPECT_EQ(ssHabitat.Text(), QStringLiteral("Forest"));
    EXPECT_EQ(ssHabitat.CellText(2), QStringLiteral("Deciduous woods"));
    ssHabitat.RemoveAll();
    EXPECT_EQ(ssHabitat.Value(), QString());
}

// A name typed in another letter case takes the listed row ("malacostraca" is Malacostraca);
// a row spelt exactly as typed comes first, and a part of a name matches nothing.
TEST_F(ComboFixture, TypedNameTakesItsRowWhateverItsLetterCase)
{
    GridCombo ssCmbClass;
    ssCmbClass.AddColumn(QStringLiteral("ClassID"), QStringLiteral("ClassID"), 900, false);
    ssCmbClass.AddColumn(QStringLiteral("Class"), QStringLiteral("Name"));
    ssCmbClass.setDataFieldList(QStringLiteral("ClassID"));
    ssCmbClass.setDataFieldToDisplay(QStringLiteral("Name"));
    ssCmbClass.AddItem(QStringLiteral("31\tMalacostraca"));
    ssCmbClass.AddItem(QStringLiteral("32\tMammalia"));
    ssCmbClass.AddItem(QStringLiteral("33\tAVES"));
    ssCmbClass.AddItem(QStringLiteral("34\tAves"));
    // Traced: "AVES" and "Aves" each match their own exact spelling (33, 34) before any case-blind
    // match; "aves" matches neither exactly, so it takes the first case-blind row, 33. "Mammal" is
    // only part of a name and " mammalia" carries a leading space, so both give empty.
    const std::pair<const char*, const char*> cases[] = {
        {"malacostraca", "31"}, {"MAMMALIA", "32"}, {"Mammalia", "32"}, {"Aves", "34"},
        {"AVES", "33"},         {"aves", "33"},     {"Mammal", ""},     {" mammalia", ""},
    };
    for (const auto& [typed, key] : cases) {
        ui.typeInto(&ssCmbClass, QString::fromLatin1(typed));
        EXPECT_EQ(ssCmbClass.Value(), QString::fromLatin1(key)) << typed;
    }
    // setText from code goes through the same case-blind matching as typing: "mammalia" finds key
    // 32.
    ssCmbClass.setText(QStringLiteral("mammalia"));
    EXPECT_EQ(ssCmbClass.Value(), QStringLiteral("32"));
}
