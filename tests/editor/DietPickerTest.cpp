// The diet picker: the species' diets one by one with their items, the one diet of More
// Information, Select copying a diet into the scenario, and the picker's life beside the editor.
// Also the species diet list.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmFind_Diet.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Toolbar.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace editortest;

namespace {

// Tests frmSelect_Diet, the picker over a species' reference diets, and frmFind_Diet's species
// diet list. Picker filters the default picker form in "Read" mode and shows it, either on the
// species' whole list (id 0) or on one DietID. Diets and Items return the picker's record
// navigator and item grid, and Names and PickerText read them back as text. Select asks the
// kOverwrite question, which the tests answer ahead of time with expectBox. The tests then check
// the rows copied into tblWildlifeDietItems and tblWildlifeDiet, gScenario's fields and the
// editor's Diet tab. The picker belongs to the open editor and is unloaded along with it.
const QString kOverwrite = QStringLiteral("Do you want to overwrite existing Diet ?");

class DietPickerTest : public DietTest {
protected:
    // Filter comes before Show on the one default form, so calling Picker again re-reads the
    // loaded picker rather than opening a second one.
    frmSelect_Diet& Picker(int32_t dietID = 0)
    {
        auto& picker = forms::Default<frmSelect_Diet>();
        picker.Filter(dietID, QStringLiteral("Read"));
        picker.Show();
        return picker;
    }
    forms::DataControl* Diets(frmSelect_Diet& p)
    {
        return qobject_cast<forms::DataControl*>(ui->control(p, QStringLiteral("dcDiet")));
    }
    forms::Grid* Items(frmSelect_Diet& p)
    {
        return qobject_cast<forms::Grid*>(ui->control(p, QStringLiteral("ssGrdDietItems")));
    }
    // Column 0 holds the item name, so the result lists the names in grid order.
    QStringList Names(forms::Grid* grid)
    {
        QStringList names;
        for (int r = 0; r < grid->Rows(); ++r)
            names << grid->CellText(r, 0);
        return names;
    }
    // An index of -1 fetches a plain control. Control arrays such as cboCollection need the
    // element index, for example CboGender.
    QString PickerText(frmSelect_Diet& p, const char* name, int index = -1)
    {
        return forms::ControlText(ui->control(p, QString::fromLatin1(name), index));
    }
};

TEST_F(DietPickerTest, TheSpeciesDietsAreBrowsedOneByOneWithTheirItems)
{
    Open(FoodScenario(100.0));
    auto& p = Picker();
    forms::DataControl* diets = Diets(p);
    EXPECT_EQ(diets->Caption(), "Record: 1 of  3");
    EXPECT_TRUE(diets->isVisible());
    EXPECT_TRUE(forms::toolbarKeyVisible(qobject_cast<forms::Toolbar*>(ui->control(p, QStringLiteral("TB_MDI"))),
                                         QStringLiteral("Select")));
    EXPECT_EQ(Names(Items(p)), (QStringList{"Earthworm", "Grasshopper", "Snail"}));
    EXPECT_EQ(PickerText(p, "txtTL"), "2.50");
    EXPECT_EQ(PickerText(p, "cboFrom"), "March");
    EXPECT_EQ(PickerText(p, "cboCollection", frmSelect_Diet::CboGender), "Female");
    EXPECT_EQ(PickerText(p, "sscboMeasureTerm"), "Wet mass");
    EXPECT_EQ(PickerText(p, "txtReference", frmSelect_Diet::TxtDietReference), "Smith. 1990. Worms.");

    // Moving the recordset refills the item grid and the text boxes for the second diet.
    diets->Recordset().MoveNext();
    EXPECT_EQ(diets->Caption(), "Record: 2 of  3");
    EXPECT_EQ(Names(Items(p)), (QStringList{"Beetle", "Fly"}));
    EXPECT_EQ(PickerText(p, "txtTL"), "3.50");

    // Everything is locked: the user only looks and selects.
    for (const char* name : {"txtTL", "txtAnalysisNotes", "txtLocation"})
        EXPECT_TRUE(forms::isLocked(ui->control(p, QString::fromLatin1(name)))) << name;
    EXPECT_TRUE(forms::isLocked(ui->control(p, QStringLiteral("cboDietType"))));
    EXPECT_FALSE(ui->control(p, QStringLiteral("sscboMeasureTerm"))->isEnabled());
    ui->clickToolbarKey(p, QStringLiteral("Close"));
    // Closing the picker leaves the reference item's name as it was in tblDietItem.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Name FROM tblDietItem WHERE DietItemID = 201")), "Beetle");
}

TEST_F(DietPickerTest, OneDietForMoreInformationHidesSelectAndNavigation)
{
    Open(FoodScenario(100.0));
    // 32 names a single diet, so the navigator is hidden and the Select key cannot be clicked,
    // which makes clickToolbarKey return false.
    auto& p = Picker(32);
    EXPECT_FALSE(Diets(p)->isVisible());
    EXPECT_FALSE(ui->clickToolbarKey(p, QStringLiteral("Select")));
    EXPECT_EQ(Names(Items(p)), (QStringList{"Beetle", "Fly"}));
    EXPECT_TRUE(ui->clickToolbarKey(p, QStringLiteral("Help")));
    EXPECT_EQ(ui->helpIds(), (std::vector<int>{1006}));
    EXPECT_TRUE(ui->clickToolbarKey(p, QStringLiteral("Close")));
    EXPECT_FALSE(p.isLoaded());
}

TEST_F(DietPickerTest, ASpeciesWithoutDietsShowsNoneAndSelectChangesNothing)
{
    const int id = StoredScenario(QStringLiteral("Otter"), 15, {{3, 100.0}});
    Open(id);
    // The species is set after Open so that it holds when the picker loads its list.
    gScenario->SpeciesID = 15;
    auto& p = Picker();
    EXPECT_EQ(Diets(p)->Caption(), "Record: 0 of 0");
    EXPECT_EQ(Items(p)->Rows(), 0);
    // Select is clickable but has no diet to copy. The picker stays open, and no diet rows exist
    // outside the fixture's neighbour scenario.
    EXPECT_TRUE(ui->clickToolbarKey(p, QStringLiteral("Select")));
    EXPECT_TRUE(p.isLoaded());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE ScenarioID <> %1").arg(neighbour)), 0);
}

TEST_F(DietPickerTest, SelectCopiesTheDietIntoTheScenarioAndFillsTheTab)
{
    const int id = MinkScenario();
    Open(id);
    auto& p = Picker();
    // Answering No keeps the picker open and leaves the scenario's own three items, with Fish as
    // item 1, untouched.
    ui->expectBox(kOverwrite, forms::vbQuestion, forms::vbNo);
    ui->clickToolbarKey(p, QStringLiteral("Select"));
    EXPECT_TRUE(p.isLoaded()) << "declined: the picker stays";
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)), 3);
    EXPECT_EQ(Item(id, 1, "Name"), "Fish");

    ui->expectBox(kOverwrite, forms::vbQuestion, forms::vbYes);
    ui->clickToolbarKey(p, QStringLiteral("Select"));
    EXPECT_FALSE(p.isLoaded());
    // The old item 1 is gone. The reference items come in under their own ids, such as 101 and
    // 103.
    EXPECT_EQ(Item(id, 1, "Name"), QString());
    EXPECT_EQ(Item(id, 101, "Name"), "Earthworm");
    EXPECT_EQ(Item(id, 103, "WaterPercent"), "80.0");
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE ScenarioID = %1 AND DietID = 31").arg(id)), 1);
    EXPECT_EQ(gScenario->DietID, 31);
    EXPECT_EQ(gScenario->DietType, 1) << "a wet basis of measurement is stored as 1";
    EXPECT_EQ(gScenario->DietDataSourceID, 3);
    EXPECT_EQ(Text(QStringLiteral("txtDietSeason")), "March - June");
    EXPECT_EQ(Text(QStringLiteral("txtDietSex")), "Female");
    EXPECT_EQ(Text(QStringLiteral("txtDietHabitat")), "Marsh");
    EXPECT_EQ(Text(QStringLiteral("txtDietTL")), "2.50");
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteDietRecord), "Stomach contents");
    auto* grid = qobject_cast<forms::Grid*>(Control(QStringLiteral("ssGrdDietItems")));
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->CellText(0, 0), "Earthworm");
}

// A picked diet brings its own data source: the scenario's earlier diet was user-modified (6),
// the reference diet is of source 3, and 3 is what memory, the Diet tab and the saved rows hold.
TEST_F(DietPickerTest, APickedDietBringsItsDataSource)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    // This sets up a scenario whose diet source is 6, both in tblWildlife and in a tblWildlifeDiet
    // row, so the copy has an earlier source to replace.
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = 6 WHERE ScenarioID = %1;"
                           "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID) VALUES (%1, 3, 6);")
                .arg(id));
    Open(id, QStringLiteral("Mink.TOV"));
    ASSERT_EQ(gScenario->DietDataSourceID, 6);
    auto& p = Picker();
    ui->expectBox(kOverwrite, forms::vbQuestion, forms::vbYes);
    ui->clickToolbarKey(p, QStringLiteral("Select"));
    ASSERT_FALSE(p.isLoaded());
    EXPECT_EQ(gScenario->DietDataSourceID, 3);
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionDiet), "Data Source: Reference  ");
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "3");
    // Saving the editor must keep source 3 and not write back the 6 that was loaded.
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "3");
    EXPECT_EQ(Wildlife(id, "DietID"), "31");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWildlifeDiet WHERE ScenarioID = %1 AND DietID = 31").arg(id)), "3");
}

// The basis of the copy: wet by its term, dry otherwise, also for a diet without any term.
TEST_F(DietPickerTest, TheBasisOfMeasurementGivesTheDietType)
{
    // Each case pairs a DietID with the expected DietType: 31 gives 1, while 32 and 33 both give
    // 0.
    const std::pair<int, int16_t> cases[] = {{31, 1}, {32, 0}, {33, 0}};
    for (const auto& [diet, type] : cases) {
        const int id = FoodScenario(100.0);
        Open(id);
        // 5 is a value none of the cases expect, so each assertion proves that Select wrote the
        // type.
        gScenario->DietType = 5;
        auto& p = Picker();
        // The recordset is stepped forward until the current record is the wanted diet.
        while (vb::CLng(Diets(p)->Recordset()[QStringLiteral("DietID")]) != diet)
            Diets(p)->Recordset().MoveNext();
        ui->clickToolbarKey(p, QStringLiteral("Select"));
        SCOPED_TRACE(diet);
        EXPECT_FALSE(p.isLoaded());
        EXPECT_EQ(gScenario->DietType, type);
        EXPECT_EQ(gScenario->DietID, diet);
        // The editor is closed so the next case opens a fresh scenario with its own picker.
        CloseEditor();
    }
}

// The picker belongs to the scenario the editor shows.
TEST_F(DietPickerTest, ThePickerClosesWithTheEditorAndWithAnotherScenario)
{
    const int first = FoodScenario(100.0);
    const int second = FoodScenario(100.0);
    Open(first);
    auto& p = Picker();
    CloseEditor();
    EXPECT_FALSE(p.isLoaded());

    Open(first);
    Picker();
    // Opening a second scenario unloads the first scenario's picker, and nothing is copied into
    // either scenario.
    Open(second);
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID <> %1").arg(neighbour)), 0);

    // Filter and show read afresh: the list, then the one diet.
    Picker();
    // Moving off the first record checks that filtering again on diet 31 starts from that diet
    // alone and not from the old list position.
    Diets(p)->Recordset().MoveNext();
    auto& again = Picker(31);
    EXPECT_EQ(Diets(again)->Caption(), "Record: 1 of  1");
    EXPECT_EQ(Names(Items(again)).first(), "Earthworm");
}

TEST_F(DietPickerTest, CellButtonsAndRegionBoxesShowTheirTextsReadOnly)
{
    Open(FoodScenario(100.0));
    auto& p = Picker();
    forms::Grid* grid = Items(p);
    // The first row, Earthworm, is selected so the cell buttons act on its item.
    grid->setCurrentRow(0);
    std::vector<std::pair<QString, QString>> zooms;
    // record registers a handler for the next frmZoom. It is called before each click because each
    // click opens its own modal zoom.
    const auto record = [this, &zooms] {
        ui->onModal(QStringLiteral("frmZoom"), [this, &zooms](forms::Form& zoom) {
            auto* text = qobject_cast<QPlainTextEdit*>(ui->control(zoom, QStringLiteral("txtZoom")));
            EXPECT_TRUE(text->isReadOnly());
            zooms.emplace_back(zoom.Caption(), text->toPlainText());
            ui->clickToolbarKey(zoom, QStringLiteral("Close"));
        });
    };
    record();
    // The expected captions show that column 14 opens the reference and column 12 opens the item
    // notes.
    grid->clickButton(14);
    record();
    grid->clickButton(12);
    record();
    ui->dblClick(p, QStringLiteral("txtRegion"), frmSelect_Diet::TxtRegion);
    ASSERT_EQ(zooms.size(), 3u);
    EXPECT_EQ(zooms[0], std::make_pair(QString("GE Reference"), QString("Smith. 1990. Worms.")));
    EXPECT_EQ(zooms[1], std::make_pair(QString("Enter/Modify Diet Item Notes"), QString("Whole worms")));
    EXPECT_EQ(zooms[2], std::make_pair(QString("View Text"), QString("Great Lakes")));
    EXPECT_EQ(PickerText(p, "txtRegion", frmSelect_Diet::TxtRegion), "Great Lakes");
    // The notes zoom was read-only, so the item's Comments in tblDietItem are unchanged.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblDietItem WHERE DietItemID = 101")), "Whole worms");

    // All 15 headers are clicked, but only the clicks listed in the expected vector call help.
    for (int col = 0; col < 15; ++col)
        grid->clickHeader(col);
    EXPECT_EQ(ui->helpIds(), (std::vector<int>{1035, 2508, 1035, 2508, 1037, 2518, 2509, 2519}));
}

TEST_F(DietPickerTest, TheSpeciesDietListListsTheSpeciesDiets)
{
    // Species 12 has three diets and species 0 has none.
    for (const auto& [species, rows] : {std::pair{12, 3}, std::pair{0, 0}}) {
        gScenario->SpeciesID = species;
        auto& list = forms::Default<frmFind_Diet>();
        list.Show();
        auto* grid = qobject_cast<forms::Grid*>(ui->control(list, QStringLiteral("ssGrdMain")));
        EXPECT_EQ(grid->Rows(), rows) << species;
        if (rows) {
            EXPECT_EQ(grid->CellText(0, 1), "Marsh");
            EXPECT_EQ(grid->CellText(0, 5), "Female");
        }
        // New and Select are both clickable, but neither one unloads the list.
        EXPECT_TRUE(ui->clickToolbarKey(list, QStringLiteral("New")));
        EXPECT_TRUE(ui->clickToolbarKey(list, QStringLiteral("Select")));
        EXPECT_TRUE(list.isLoaded());
        EXPECT_TRUE(ui->clickToolbarKey(list, QStringLiteral("Help")));
        EXPECT_TRUE(ui->clickToolbarKey(list, QStringLiteral("Close")));
        EXPECT_FALSE(list.isLoaded());
    }
    // Help is clicked once on each of the two passes, giving the same id twice.
    EXPECT_EQ(ui->helpIds(), (std::vector<int>{2575, 2575}));
}

} // namespace
