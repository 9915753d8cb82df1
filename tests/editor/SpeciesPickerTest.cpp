// The species picker: its list, taxon filter and sorting, Select for the scenario editor (the
// species goes into the scenario through the editor's loader) and for the Data Entry menu (the
// species opens in data entry), the double click, New, Browse, and the picker opened modally by
// the editor while a copy is still open from the menu.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "species/frmDE_Species.h"
#include "species/frmSearch_LifeHistory.h"

#include <QList>
#include <QRadioButton>

namespace editortest {
namespace {

class SpeciesPickerTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Beside the fixture's mammals: birds, an amphibian, a reptile and a species whose taxon
        // has no row (never listed).
        db.exec(QStringLiteral("INSERT INTO tblTaxon (TaxonID, Description) VALUES (3, 'Amphibians'), (4, 'Reptiles');"
                               "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES"
                               " (30, 'Mallard', 'Anas platyrhynchos', 1, 3), (31, 'Bullfrog', 'Rana catesbeiana', 3, 3),"
                               " (32, 'Box turtle', 'Terrapene carolina', 4, 3), (33, 'Ghost', 'Nullus', 9, 3),"
                               " (34, 'Avocet', 'Recurvirostra', 1, 3);"));
    }
    frmSelect_Species& Picker() { return forms::Default<frmSelect_Species>(); }
    frmSelect_Species& ShownFromMenu()
    {
        Picker().Caller = QStringLiteral("Menu");
        Picker().Filter(0, QStringLiteral("Write"), QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID"));
        Picker().Show(forms::vbModeless);
        return Picker();
    }
    QList<int> Listed()
    {
        QList<int> keys;
        forms::Grid* grid = Picker().listGrid();
        for (int row = 0; row < grid->Rows(); ++row)
            keys << grid->CellText(row, frmSelect_Species::ColSpeciesID).toInt();
        return keys;
    }
    void Choose(int key)
    {
        const int row = static_cast<int>(Listed().indexOf(key));
        ASSERT_GE(row, 0) << key;
        Picker().listGrid()->setCurrentRow(row);
    }
    // The editor's species step opens the picker; `user` acts in it.
    void SelectFromEditor(std::function<void(frmSelect_Species&)> user)
    {
        ui->onModal(QStringLiteral("frmSelect_Species"),
                    [user](forms::Form& form) { user(static_cast<frmSelect_Species&>(form)); });
        ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    }
};

TEST_F(SpeciesPickerTest, ListsEverySpeciesWithATaxonByCommonNameAndFiltersByTaxonKey)
{
    ShownFromMenu();
    EXPECT_EQ(Picker().Caption(), QStringLiteral("Select Existing Species"));
    EXPECT_EQ(Listed(), (QList<int>{34, 32, 31, 30, 12, 15, 20}));
    for (int index = frmSelect_Species::OptBirds; index <= frmSelect_Species::OptReptiles; ++index)
        EXPECT_FALSE(qobject_cast<QRadioButton*>(ui->control(Picker(), QStringLiteral("optSpec"), index))->isChecked());

    // The option's index gives the taxon key, whatever its place on screen.
    struct Case {
        int option;
        QList<int> keys;
    };
    const Case cases[] = {
        {frmSelect_Species::OptBirds, {34, 30}},
        {frmSelect_Species::OptMammals, {12, 15, 20}},
        {frmSelect_Species::OptAmphibians, {31}},
        {frmSelect_Species::OptReptiles, {32}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui->click(Picker(), QStringLiteral("optSpec"), c.option));
        EXPECT_EQ(Listed(), c.keys) << c.option;
    }
}

TEST_F(SpeciesPickerTest, AHeadingClickListsEverySpeciesAgainSortedByThatColumn)
{
    ShownFromMenu();
    ASSERT_TRUE(ui->click(Picker(), QStringLiteral("optSpec"), frmSelect_Species::OptReptiles));
    // Taxon sorts by the taxon's description (Amphibians, Birds, Mammals, Reptiles), not its key.
    Picker().listGrid()->clickHeader(frmSelect_Species::ColTaxon);
    const QList<int> byTaxon = Listed();
    ASSERT_EQ(byTaxon.size(), 7);
    EXPECT_EQ(byTaxon.first(), 31);
    EXPECT_EQ(byTaxon.last(), 32);
    Picker().listGrid()->clickHeader(frmSelect_Species::ColLatin);
    EXPECT_EQ(Listed(), (QList<int>{30, 15, 20, 12, 31, 34, 32}));
}

// The picker holds no species of the caller's to find again: opened for the editor over a long
// list, neither the opening nor a heading click reads the list past the rows on screen.
TEST_F(SpeciesPickerTest, OverALongListOpeningAndAHeadingClickReadOnlyTheFirstRows)
{
    constexpr int kMany = 3000;
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID)"
                           " SELECT 1000 + i, 'Species ' || ((i * 7919) % 3001), 'Genus ' || ((i * 1031) % 3011), 1, 4 FROM n;")
                .arg(kMany));
    Picker().Caller = QStringLiteral("TOV");
    Picker().Filter(1, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID"));
    tovtest::RowsRead read(gDB->handle());
    Picker().Show(forms::vbModeless);
    ui->processEvents();
    for (int column : {frmSelect_Species::ColLatin, frmSelect_Species::ColTaxon, frmSelect_Species::ColCommon}) {
        SCOPED_TRACE(column);
        read.reset();
        Picker().listGrid()->clickHeader(column);
        ui->processEvents();
        EXPECT_LT(Picker().listData()->currentRecordset()->StoredRowCount(), kMany / 4);
        EXPECT_LT(read.count(), kMany / 4);
    }
    Picker().listGrid()->clickHeader(frmSelect_Species::ColLatin);
    EXPECT_EQ(Listed().size(), kMany + 7) << "the whole list is still there to scroll to";
}

TEST_F(SpeciesPickerTest, SelectFromTheEditorLoadsTheSpeciesIntoTheScenarioAndWritesNoRowItself)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    ui->expectBox(QStringLiteral("Do you want to overwrite the existing file? "), forms::vbOKOnly, forms::vbNo);
    SelectFromEditor([this](frmSelect_Species& picker) {
        EXPECT_EQ(picker.Caller, QStringLiteral("TOV"));
        EXPECT_EQ(picker.Mode, QStringLiteral("ReadOnly"));
        Choose(15);
        ui->clickToolbarKey(picker, QStringLiteral("Select"));
    });
    EXPECT_FALSE(Picker().isLoaded());
    EXPECT_EQ(Wildlife(id, "SpeciesID"), QStringLiteral("15"));
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Otter"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_Identifier_1 FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("Otter"));
    EXPECT_EQ(Text(QStringLiteral("LblSpeciesInfo"), frmTOV::InfoCommon), QStringLiteral("Common Name: Otter"));
    EXPECT_EQ(Text(QStringLiteral("LblSpeciesInfo"), frmTOV::InfoTaxon), QStringLiteral("Taxon: Mammals"));
    // Declined: the weight and the diet items stay.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)), 3);
    EXPECT_EQ(Wildlife(id, "WeightID"), QStringLiteral("4"));
}

// The species picked brings its data source (Vole: user entered, where Mink was reference data):
// in memory, on the Species tab, in the row and after the toolbar's Save.
TEST_F(SpeciesPickerTest, APickedSpeciesBringsItsDataSource)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    ASSERT_EQ(gScenario->SpeciesDataSourceID, 3);
    ui->expectBox(QStringLiteral("Do you want to overwrite the existing file? "), forms::vbOKOnly, forms::vbNo);
    SelectFromEditor([this](frmSelect_Species& picker) {
        Choose(20);
        ui->clickToolbarKey(picker, QStringLiteral("Select"));
    });
    EXPECT_EQ(gScenario->SpeciesDataSourceID, 2);
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionSpecies), QStringLiteral("Data Source: User entered  "));
    EXPECT_EQ(Wildlife(id, "SpeciesDataSourceID"), QStringLiteral("2"));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Wildlife(id, "SpeciesDataSourceID"), QStringLiteral("2"));
}

TEST_F(SpeciesPickerTest, ASpeciesWithoutADataSourceIsSelectedAsDataSourceNone)
{
    const int id = StoredScenario(QStringLiteral("Mink"), 0, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    db.exec(QStringLiteral("INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID) VALUES (40, 'O''Hara''s shrew',"
                           " 'Sorex', 2)"));
    SelectFromEditor([this](frmSelect_Species& picker) {
        Choose(40);
        ui->clickToolbarKey(picker, QStringLiteral("Select"));
    });
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_EQ(gScenario->SpeciesID, 40);
    EXPECT_EQ(gScenario->SpeciesDataSourceID, 0);
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("O'Hara's shrew"));
    EXPECT_EQ(Wildlife(id, "SpeciesDataSourceID"), QStringLiteral("0"));
}

TEST_F(SpeciesPickerTest, AnEmptyListRefusesSelectAndDoubleClick)
{
    db.exec(QStringLiteral("DELETE FROM tblSpecies WHERE TaxonID = 4"));
    ShownFromMenu();
    ASSERT_TRUE(ui->click(Picker(), QStringLiteral("optSpec"), frmSelect_Species::OptReptiles));
    ASSERT_TRUE(Listed().isEmpty());
    ui->expectBox(QStringLiteral("Please select a record and then continue...!!!"), forms::vbInformation);
    EXPECT_TRUE(ui->clickToolbarKey(Picker(), QStringLiteral("Select")));
    ui->expectBox(QStringLiteral("Please select a record and then continue...!!!"), forms::vbInformation);
    Picker().List_DblClick();
    EXPECT_TRUE(Picker().isLoaded());
    EXPECT_EQ(ui->pendingBoxes(), 0);
}

TEST_F(SpeciesPickerTest, FromTheMenuSelectAndDoubleClickOpenTheSpeciesInDataEntry)
{
    auto& species = forms::Default<frmDE_Species>();
    struct Case {
        const char* command;
        const char* caller;
        int key;
        const char* mode;
    };
    // Select opens data entry unless the editor asked (any other tag, also an empty one); a
    // double click always opens data entry, in the picker's mode.
    const Case cases[] = {
        {"Select", "Menu", 30, "Write"},
        {"Select", "", 31, "Write"},
        {"DblClick", "Menu", 12, "Write"},
    };
    for (const Case& c : cases) {
        Picker().Caller = QString::fromLatin1(c.caller);
        Picker().Filter(0, QString::fromLatin1(c.mode), QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID"));
        Picker().Show(forms::vbModeless);
        Choose(c.key);
        if (QLatin1String(c.command) == QLatin1String("Select"))
            ui->clickToolbarKey(Picker(), QStringLiteral("Select"));
        else
            Picker().List_DblClick();
        EXPECT_FALSE(Picker().isLoaded()) << c.command;
        EXPECT_EQ(species.RecordID, c.key) << c.command;
        EXPECT_EQ(species.Mode, QString::fromLatin1(c.mode)) << c.command;
        EXPECT_EQ(species.Table, QStringLiteral("tblSpecies"));
        EXPECT_EQ(species.KeyField, QStringLiteral("SpeciesID"));
        EXPECT_TRUE(species.isVisible());
        species.Unload();
    }
}

TEST_F(SpeciesPickerTest, NewAddsASpeciesRowAndOpensItForDataEntry)
{
    const int before = Count(QStringLiteral("SELECT max(SpeciesID) FROM tblSpecies"));
    ShownFromMenu();
    EXPECT_TRUE(ui->clickToolbarKey(Picker(), QStringLiteral("New")));
    EXPECT_FALSE(Picker().isLoaded());
    const int added = Count(QStringLiteral("SELECT max(SpeciesID) FROM tblSpecies"));
    EXPECT_GT(added, before);
    auto& species = forms::Default<frmDE_Species>();
    EXPECT_EQ(species.RecordID, added);
    EXPECT_EQ(species.Mode, QStringLiteral("Write"));
    species.Unload();
    // Closed without a save: the new row goes again, leaving no blank species in the lists.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblSpecies WHERE SpeciesID = %1").arg(added)), 0);
}

TEST_F(SpeciesPickerTest, BrowseHandsTheEditorsScenarioToTheSearchAndOnlyBrowsesFromTheMenu)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    auto& search = forms::Default<frmSearch_LifeHistory>();
    // From the menu, with a scenario open: browsing only, the scenario is not the search's.
    ui->onModal(QStringLiteral("frmSearch_LifeHistory"), [](forms::Form& form) { form.Hide(); });
    ShownFromMenu();
    ASSERT_TRUE(ui->click(Picker(), QStringLiteral("cmdBrowseSpecies")));
    EXPECT_FALSE(Picker().isLoaded());
    EXPECT_EQ(search.RecordID, 0);
    EXPECT_EQ(search.Table, QStringLiteral("NA"));
    // From the editor: the search writes its choice into the scenario shown.
    ui->onModal(QStringLiteral("frmSearch_LifeHistory"), [](forms::Form& form) { form.Hide(); });
    SelectFromEditor([this](frmSelect_Species& picker) { ui->click(picker, QStringLiteral("cmdBrowseSpecies")); });
    EXPECT_EQ(search.RecordID, id);
    EXPECT_EQ(search.Table, QStringLiteral("tblWildlife"));
    EXPECT_EQ(search.KeyField, QStringLiteral("ScenarioID"));
}

// A picker left open from the Data Entry menu is loaded afresh when the editor needs it: the
// editor's caller tag, the full list, no taxon option.
TEST_F(SpeciesPickerTest, TheEditorOpensAFreshPickerOverOneOpenFromTheMenu)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    ShownFromMenu();
    ASSERT_TRUE(ui->click(Picker(), QStringLiteral("optSpec"), frmSelect_Species::OptBirds));
    ASSERT_EQ(Listed().size(), 2);
    bool shown = false;
    SelectFromEditor([&](frmSelect_Species& picker) {
        shown = true;
        EXPECT_TRUE(picker.isModal());
        EXPECT_EQ(picker.Caller, QStringLiteral("TOV"));
        EXPECT_EQ(Listed().size(), 7);
        EXPECT_FALSE(qobject_cast<QRadioButton*>(ui->control(picker, QStringLiteral("optSpec"), 0))->isChecked());
        ui->clickToolbarKey(picker, QStringLiteral("Close"));
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Picker().isLoaded());
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_EQ(Wildlife(id, "SpeciesID"), QStringLiteral("12"));
}

TEST_F(SpeciesPickerTest, LooksRight)
{
    ShownFromMenu();
    EXPECT_TRUE(ui->cutControls(Picker()).isEmpty()) << ui->cutControls(Picker()).join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(ui->screenshot(Picker(), QStringLiteral("frmSelect_Species.png")).isEmpty());
}

} // namespace
} // namespace editortest
