// The diet-item editor: opened from the Diet tab (modal) on the scenario's own item, and from
// species data entry on a reference item; what Save writes, when the diet becomes user-modified,
// the proportion boxes, the value texts and the value pickers it opens.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmTOV.h"
#include "model/clsDietItem.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "refdata/frmSelect_GE.h"
#include "support/StatementsRun.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace editortest;

namespace {

// Tests of frmDE_DietItem, opened modally through the Diet tab's cmdEdit buttons. InEditor queues
// what to do in the editor before ModifyRow or the Add click opens it.
class DietItemEditorTest : public DietTest {
protected:
    // A scenario with a copied diet (diet row of source 3) holding Earthworm 101 and Snail 103.
    int CopiedDiet()
    {
        const int id = FoodScenario(100.0);
        db.exec(QStringLiteral("INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID) VALUES (%1, 31, 3)").arg(id));
        AddItem(id, QStringLiteral("Earthworm"), 101, 0.6, 0.4, 1, 1, 75.0, 2.0, 1);
        // No dry proportion and no trophic level: checks that an empty proportion is kept empty
        // and not shown as zero.
        AddItem(id, QStringLiteral("Snail"), 103, 0.1, std::nullopt, 0, 0, 80.0, std::nullopt, 3);
        // AddItem has no TrophicLevelID parameter, so it is set here for the trophic-level text of
        // item 101.
        db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET TrophicLevelID = 1 WHERE DietItemID = 101"));
        return id;
    }
    forms::Grid* Grid() { return DietGrid(); }
    // The next item editor: the script runs while it is shown, then Save closes it.
    void InEditor(std::function<void(forms::Form&)> script, const QString& button = QStringLiteral("Save"))
    {
        // The script runs first and then the named toolbar key is clicked. "Save" writes the item,
        // and other tests pass "Close".
        ui->onModal(QStringLiteral("frmDE_DietItem"), [this, script, button](forms::Form& f) {
            script(f);
            ui->clickToolbarKey(f, button);
        });
    }
    // The editor's boxes form the control array txtDI, indexed by the frmDE_DietItem Txt
    // constants.
    QString Box(forms::Form& f, int index) { return forms::ControlText(ui->control(f, QStringLiteral("txtDI"), index)); }
    void TypeBox(forms::Form& f, int index, const QString& text) { ui->typeInto(f, QStringLiteral("txtDI"), text, index); }
    // Selecting the row before the click picks the item to edit. The click opens the modal editor,
    // so InEditor must be called before this.
    void ModifyRow(int row)
    {
        Grid()->setCurrentRow(row);
        ui->click(Editor(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem);
    }
};

TEST_F(DietItemEditorTest, ChangingTheNotesMarksTheDietUserModifiedAndRefreshesTheTab)
{
    const int id = CopiedDiet();
    Open(id);
    std::map<int, QString> shown;
    InEditor([this, &shown](forms::Form& f) {
        // Reads all boxes before typing, to check the values as the item was opened.
        for (int box : {1, 3, 4, 5, 6, 8, 9, 10, 11})
            shown[box] = Box(f, box);
        TypeBox(f, frmDE_DietItem::TxtNotes, QStringLiteral("Adults only"));
    });
    ModifyRow(0);
    EXPECT_EQ(shown[frmDE_DietItem::TxtName], "Earthworm");
    // Proportions open with three decimals and no leading zero: 0.6 shows as ".600".
    EXPECT_EQ(shown[frmDE_DietItem::TxtWet], ".600");
    EXPECT_EQ(shown[frmDE_DietItem::TxtDry], ".400");
    EXPECT_EQ(shown[frmDE_DietItem::TxtNotes], "");
    EXPECT_EQ(shown[frmDE_DietItem::TxtGrossEnergy], "Item: Earthworm Wet: 0.9 Dry:  4.5");
    EXPECT_EQ(shown[frmDE_DietItem::TxtAE], "Shrew eating Earthworm - 80");
    EXPECT_TRUE(shown[frmDE_DietItem::TxtWater].startsWith("Item:  Earthworm Percent Water:  75")) << shown[8].toStdString();
    EXPECT_TRUE(shown[frmDE_DietItem::TxtTrophicLevel].startsWith("Item: Earthworm Trophic Level:")) << shown[9].toStdString();

    EXPECT_EQ(Item(id, 101, "Comments"), "Adults only");
    EXPECT_EQ(Item(id, 101, "Wet_Proportion"), "0.6");
    // 6 is the user-modified source that the tab label below shows as "User modified".
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "6");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(id)), "6");
    EXPECT_EQ(gScenario->DietDataSourceID, 6);
    EXPECT_EQ(forms::ControlText(Control(QStringLiteral("LbLDataSource"), frmTOV::SectionDiet)),
              "Data Source: User modified  ");
    EXPECT_EQ(Grid()->CellText(0, 12), "Adults only");
    // ItemChanged is expected to be false again after the save that marked the diet.
    EXPECT_FALSE(forms::Default<frmDE_DietItem>().ItemChanged) << "cleared once the diet was marked";
}

// Notes end their lines with CR LF, as every multi-line box stores them: a note typed over two
// lines is stored so, and a stored note saved untouched stays byte for byte and is not written.
TEST_F(DietItemEditorTest, NotesAreStoredWithCrLfAndAnUntouchedNoteIsNotWrittenAgain)
{
    const int id = CopiedDiet();
    Open(id);
    // The box's plain "\n" line end is expected to be stored as CR LF.
    InEditor([this](forms::Form& f) { TypeBox(f, frmDE_DietItem::TxtNotes, QStringLiteral("Adults only\nin spring")); });
    ModifyRow(0);
    EXPECT_EQ(Item(id, 101, "Comments"), "Adults only\r\nin spring");

    // SQLite's char(13, 10) stores a real CR LF in the note of the second item.
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET Comments = 'Shells' || char(13, 10) || 'crushed'"
                           " WHERE DietItemID = 103"));
    QString shown;
    // Records every statement run on the connection from here on, to prove the untouched note is
    // never rewritten.
    tovtest::StatementsRun run(gDB->handle());
    InEditor([this, &shown](forms::Form& f) { shown = Box(f, frmDE_DietItem::TxtNotes); });
    ModifyRow(1);
    // The box shows the stored CR LF as "\n".
    EXPECT_EQ(shown, "Shells\ncrushed");
    EXPECT_EQ(Item(id, 103, "Comments"), "Shells\r\ncrushed");
    // Any statement that changes Comments fails the test, even one that writes the same text.
    for (const QString& sql : run.statements())
        EXPECT_FALSE(sql.startsWith(QStringLiteral("UPDATE")) && sql.contains(QStringLiteral("Comments"))) << sql.toStdString();
}

TEST_F(DietItemEditorTest, SavingUnchangedMarksNothing)
{
    const int id = CopiedDiet();
    Open(id);
    // Close instead of Save: leaving the editor unchanged must not mark the diet.
    InEditor([](forms::Form&) {}, QStringLiteral("Close"));
    ModifyRow(1);   // Snail: no dry proportion
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "3");
    // NULL is read back as an empty string.
    EXPECT_EQ(Item(id, 103, "Dry_Proportion"), QString()) << "an empty proportion stays empty";
    EXPECT_EQ(Item(id, 103, "Wet_Proportion"), "0.1");
}

// Copies of one reference item in two scenarios share the DietItemID: each is its own.
TEST_F(DietItemEditorTest, EditingOneScenariosCopyLeavesTheOthersAlone)
{
    // Both scenarios get DietItemID 101, so the update must be keyed by scenario as well as by
    // item.
    const int other = CopiedDiet();
    const int id = CopiedDiet();
    Open(id);
    InEditor([this](forms::Form& f) {
        TypeBox(f, frmDE_DietItem::TxtName, QStringLiteral("Night crawler"));
        TypeBox(f, frmDE_DietItem::TxtWet, QStringLiteral(".5"));
    });
    ModifyRow(0);
    EXPECT_EQ(Item(id, 101, "Name"), "Night crawler");
    EXPECT_EQ(Item(id, 101, "Wet_Proportion"), "0.5");
    EXPECT_EQ(Item(other, 101, "Name"), "Earthworm");
    EXPECT_EQ(Wildlife(other, "DietDataSourceID"), "3");

    QString wet;
    InEditor([this, &wet](forms::Form& f) { wet = Box(f, frmDE_DietItem::TxtWet); });
    ModifyRow(0);
    // The stored 0.5 opens again as ".500".
    EXPECT_EQ(wet, ".500");
}

// A change of any one box marks the diet user-modified (6) in memory, on the Diet tab and in the
// saved rows, the wet proportion alone included; each case on a scenario of its own whose copied
// diet is of source 3.
TEST_F(DietItemEditorTest, AChangeOfAnyOneBoxMarksTheDietUserModified)
{
    const struct {
        int box;
        const char* typed;
    } cases[] = {
        {frmDE_DietItem::TxtWet, ".65"},
        {frmDE_DietItem::TxtDry, ".45"},
        {frmDE_DietItem::TxtName, "Night crawler"},
        {frmDE_DietItem::TxtNotes, "Adults only"},
    };
    // A new scenario for each case, so every case starts from source 3 and a single change marks
    // the diet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int id = CopiedDiet();
        Open(id);
        ASSERT_EQ(gScenario->DietDataSourceID, 3);
        InEditor([this, c](forms::Form& f) { TypeBox(f, c.box, QString::fromLatin1(c.typed)); });
        ModifyRow(0);
        EXPECT_EQ(gScenario->DietDataSourceID, 6);
        EXPECT_EQ(forms::ControlText(Control(QStringLiteral("LbLDataSource"), frmTOV::SectionDiet)),
                  "Data Source: User modified  ");
        EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "6");
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(id)), "6");
        // The editor's Save key on frmTOV must keep the mark, not write source 3 back.
        ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
        EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "6");
    }
}

// Proportions are kept to three decimals: stored so, and shown so when the item is opened again.
TEST_F(DietItemEditorTest, TypedProportionsKeepThreeDecimals)
{
    // Rounded to three decimals: .3336 becomes .334, .0626 becomes .063 and .9994 becomes .999. A
    // whole 1 opens as "1.000", but the other values drop the leading zero.
    const struct {
        const char* wet;
        const char* dry;
        double storedWet;
        double storedDry;
        const char* shownWet;
        const char* shownDry;
    } cases[] = {
        {".125", "0.3336", 0.125, 0.334, ".125", ".334"},
        {"0.0626", ".9994", 0.063, 0.999, ".063", ".999"},
        {"1", "0.001", 1.0, 0.001, "1.000", ".001"},
    };
    const int id = CopiedDiet();
    Open(id);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wet);
        InEditor([this, c](forms::Form& f) {
            TypeBox(f, frmDE_DietItem::TxtWet, QString::fromLatin1(c.wet));
            TypeBox(f, frmDE_DietItem::TxtDry, QString::fromLatin1(c.dry));
        });
        ModifyRow(0);
        // Compared with a tolerance because the stored text of a double may not be the short
        // literal.
        EXPECT_NEAR(Item(id, 101, "Wet_Proportion").toDouble(), c.storedWet, 1e-7);
        EXPECT_NEAR(Item(id, 101, "Dry_Proportion").toDouble(), c.storedDry, 1e-7);
        QString wet, dry;
        InEditor([this, &wet, &dry](forms::Form& f) {
            wet = Box(f, frmDE_DietItem::TxtWet);
            dry = Box(f, frmDE_DietItem::TxtDry);
        });
        ModifyRow(0);
        EXPECT_EQ(wet, QString::fromLatin1(c.shownWet));
        EXPECT_EQ(dry, QString::fromLatin1(c.shownDry));
    }
}

// The test expects Close as well as Save to check a typed proportion. After the refusal the editor
// stays open, and the name typed before it is saved later.
TEST_F(DietItemEditorTest, AProportionThatIsNoNumberIsRefusedAndTheEditorStays)
{
    const int id = CopiedDiet();
    Open(id);
    bool stayed = false;
    ui->onModal(QStringLiteral("frmDE_DietItem"), [this, &stayed](forms::Form& f) {
        TypeBox(f, frmDE_DietItem::TxtDry, QStringLiteral("abc"));
        TypeBox(f, frmDE_DietItem::TxtName, QStringLiteral("Renamed"));
        // Queued before the Close click, which is expected to show this message.
        ui->expectBox(QStringLiteral("The proportion in dry weight must be a number from 0 to 1.0."), forms::vbExclamation);
        ui->clickToolbarKey(f, QStringLiteral("Close"));
        stayed = f.isVisible();
        // An empty box passes the check, so this Save closes the editor and stores NULL.
        TypeBox(f, frmDE_DietItem::TxtDry, QString());
        ui->clickToolbarKey(f, QStringLiteral("Save"));
    });
    ModifyRow(0);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Item(id, 101, "Name"), "Renamed");
    EXPECT_EQ(Item(id, 101, "Dry_Proportion"), QString()) << "an emptied box stores no proportion";
}

// A proportion is a typed number from 0 to 1: a decimal comma, a value outside the range or
// text that is no number is refused with the editor's message and the item keeps its value.
TEST_F(DietItemEditorTest, TypedProportionsAreReadAsTypedNumbersFromZeroToOne)
{
    // Each case answers whether the typed text is read as a number from 0 to 1. Decimal commas,
    // grouping, values above 1 such as 1e3 or 12.5, and negative values are refused, while "5e-1"
    // is accepted as 0.5.
    const struct {
        const char* typed;
        const char* stored;   // Wet_Proportion afterwards ("" for Null); nullptr: refused
    } cases[] = {
        {"1,5", nullptr}, {"0,5", nullptr}, {"1,000", nullptr}, {"1,234.5", nullptr}, {"1.5", nullptr},
        {"1e3", nullptr}, {"-1", nullptr},  {"12.5", nullptr},  {"0.5", "0.5"},      {"5e-1", "0.5"},
        {"0", "0.0"},     {"1", "1.0"},     {"", ""},   // last: the list shows an item without a proportion last
    };
    const int id = CopiedDiet();
    Open(id);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The value is reset to 0.6 before each case, so a refused case shows that 0.6 was kept.
        db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET Wet_Proportion = 0.6 WHERE DietItemID = 101"));
        bool stayed = false;
        InEditor([this, c, &stayed](forms::Form& f) {
            TypeBox(f, frmDE_DietItem::TxtWet, QString::fromLatin1(c.typed));
            if (c.stored)
                return;   // the editor's Save stores it
            // A refused value: the message is expected and Save is clicked inside the script. Then
            // 0.6 is typed again, so the closing Save from InEditor succeeds and stores the same
            // 0.6.
            ui->expectBox(QStringLiteral("The proportion in wet weight must be a number from 0 to 1.0."),
                          forms::vbExclamation);
            ui->clickToolbarKey(f, QStringLiteral("Save"));
            stayed = f.isVisible();
            TypeBox(f, frmDE_DietItem::TxtWet, QStringLiteral("0.6"));
        });
        ModifyRow(0);
        EXPECT_EQ(stayed, c.stored == nullptr);
        // Every message queued was shown, and valid cases showed none.
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(Item(id, 101, "Wet_Proportion"), QString::fromLatin1(c.stored ? c.stored : "0.6"));
    }
}

TEST_F(DietItemEditorTest, AddFromTheTabAddsAnItemToThisScenariosDiet)
{
    const int id = CopiedDiet();
    Open(id);
    // The new item is expected to join the diet named here, 31.
    gScenario->DietID = 31;
    QString name, notes;
    InEditor([this, &name, &notes](forms::Form& f) {
        name = Box(f, frmDE_DietItem::TxtName);
        notes = Box(f, frmDE_DietItem::TxtNotes);
        TypeBox(f, frmDE_DietItem::TxtName, QStringLiteral("Crayfish"));
        TypeBox(f, frmDE_DietItem::TxtWet, QStringLiteral("0.3"));
    });
    // The Add button of the cmdEdit array opens the editor empty: no name and no notes.
    ui->click(Editor(), QStringLiteral("cmdEdit"), frmTOV::AddDietItem);
    EXPECT_EQ(name, "");
    EXPECT_EQ(notes, "");
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1 AND DietID = 31"
                                   " AND Name = 'Crayfish' AND Wet_Proportion = 0.3")
                        .arg(id)),
              1);
    // Two copied items plus the added one.
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(gDietItem->Mode, "New");
}

// A reference item belongs to no scenario: editing it marks no open scenario's diet.
TEST_F(DietItemEditorTest, AReferenceItemFromSpeciesDataEntryMarksNoScenario)
{
    const int id = CopiedDiet();
    Open(id);
    auto& editor = forms::Default<frmDE_DietItem>();
    // Opens the editor on reference item 101 of tblDietItem, as species data entry does, without
    // going through the Diet tab. Its notes are the reference "Whole worms", not the scenario
    // copy's.
    editor.Filter(101, QStringLiteral("Data Entry"), QStringLiteral("tblDietItem"), QStringLiteral("DietItemID"));
    EXPECT_EQ(Box(editor, frmDE_DietItem::TxtNotes), "Whole worms");
    TypeBox(editor, frmDE_DietItem::TxtName, QStringLiteral("Lumbricus"));
    ui->clickToolbarKey(editor, QStringLiteral("Save"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Name FROM tblDietItem WHERE DietItemID = 101")), "Lumbricus");
    // The scenario's copy of 101 and its diet source stay as they were.
    EXPECT_EQ(Item(id, 101, "Name"), "Earthworm");
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "3");
    EXPECT_FALSE(editor.isLoaded());
}

TEST_F(DietItemEditorTest, ValueTextsOfMissingRowsAreEmpty)
{
    auto& editor = forms::Default<frmDE_DietItem>();
    struct Case {
        bool ge;
        vb::Variant key;
        const char* text;
    };
    // A gross-energy row with no item name and no dry value, to see how missing parts of a row are
    // shown.
    db.exec(QStringLiteral("INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG) VALUES (9, NULL, 2.25)"));
    const Case cases[] = {
        {true, vb::Variant(1), "Item: Earthworm Wet: 0.9 Dry:  4.5"},
        {true, vb::Variant(9), "Item:  Wet: 2.25 Dry:  "},
        {false, vb::Variant(2), "Shrew eating Grasshopper - 70"},
        {false, vb::Variant(77), ""},
        {true, vb::Variant(vb::Null), ""},
    };
    // ge true asks for the gross-energy text of the key, and false for the AE text. Key 77 matches
    // no row, and Null returns "".
    for (const Case& c : cases)
        EXPECT_EQ(editor.Get_AEGE(c.ge, c.key), c.text);
}

TEST_F(DietItemEditorTest, DoubleClickZoomsNameAndNotesEditableTheValuesReadOnly)
{
    const int id = CopiedDiet();
    Open(id);
    std::vector<std::pair<QString, bool>> zooms;
    InEditor([this, &zooms](forms::Form& f) {
        for (int box : {frmDE_DietItem::TxtName, frmDE_DietItem::TxtGrossEnergy}) {
            ui->onModal(QStringLiteral("frmZoom"), [this, &zooms](forms::Form& zoom) {
                auto* text = qobject_cast<QPlainTextEdit*>(ui->control(zoom, QStringLiteral("txtZoom")));
                zooms.emplace_back(text->toPlainText(), text->isReadOnly());
                EXPECT_EQ(zoom.Caption(), "Modify Text");
                ui->clickToolbarKey(zoom, QStringLiteral("Close"));
            });
            // Double-clicking an element of the txtDI array opens the zoom for that box.
            ui->dblClick(f, QStringLiteral("txtDI"), box);
        }
    });
    ModifyRow(0);
    ASSERT_EQ(zooms.size(), 2u);
    // The name opens editable, and the gross-energy text opens read-only.
    EXPECT_EQ(zooms[0], std::make_pair(QString("Earthworm"), false));
    EXPECT_EQ(zooms[1], std::make_pair(QString("Item: Earthworm Wet: 0.9 Dry:  4.5"), true));
}

// The gross-energy button opens its list to pick a value for this very item.
TEST_F(DietItemEditorTest, AValueButtonOpensItsPickerOnTheItem)
{
    const int id = CopiedDiet();
    Open(id);
    struct Seen {
        int32_t record = 0, assigned = 0;
        QString table, mode;
        bool select = false;
    } seen;
    InEditor([this, &seen](forms::Form& f) {
        ui->onModal(QStringLiteral("frmSelect_GE"), [this, &seen](forms::Form& picker) {
            auto& ge = static_cast<frmSelect_GE&>(picker);
            // Copies the picker's fields while it is shown: the item, the GE it now has, the table
            // of the scenario copy, and the mode flags.
            seen = {ge.RecordID, ge.AssignedID, ge.Table, ge.Mode, ge.SelectMode};
            ui->clickToolbarKey(picker, QStringLiteral("Close"));
        });
        // CmdGrossEnergy is the index of the gross-energy button in the cmdSelectDD array.
        ui->click(f, QStringLiteral("cmdSelectDD"), frmDE_DietItem::CmdGrossEnergy);
    });
    ModifyRow(0);
    EXPECT_EQ(seen.record, 101);
    // The AssignedID is the item's GE before the pick, key 1.
    EXPECT_EQ(seen.assigned, 1);
    EXPECT_EQ(seen.table, "tblWildlifeDietItems");
    EXPECT_EQ(seen.mode, "ReadOnly");
    EXPECT_TRUE(seen.select);
}

// A gross energy picked for the item: written into this scenario's copy only, shown at once and
// the diet marked as changed by the user.
TEST_F(DietItemEditorTest, AValuePickedIsShownAndMarksTheDiet)
{
    const int other = CopiedDiet();
    const int id = CopiedDiet();
    Open(id);
    QString shown;
    InEditor([this, &shown](forms::Form& f) {
        ui->onModal(QStringLiteral("frmSelect_GE"), [this](forms::Form& picker) {
            auto& ge = static_cast<frmSelect_GE&>(picker);
            forms::Grid* list = ge.listGrid();
            // Leaves the last row whose first cell is Grasshopper as the current row before
            // Select.
            for (int row = 0; row < list->Rows(); ++row)
                if (list->CellText(row, 0) == QLatin1String("Grasshopper"))
                    list->setCurrentRow(row);
            ui->clickToolbarKey(picker, QStringLiteral("Select"));
        });
        ui->click(f, QStringLiteral("cmdSelectDD"), frmDE_DietItem::CmdGrossEnergy);
        // Read after the picker closes but while the editor is still open, so it shows the picked
        // value before the item is saved. A dry value of 5.0 shows as "5".
        shown = Box(f, frmDE_DietItem::TxtGrossEnergy);
    });
    ModifyRow(0);
    EXPECT_EQ(shown, "Item: Grasshopper Wet: 1.6 Dry:  5");
    EXPECT_EQ(Item(id, 101, "GrossEnergyID"), "2");
    // The other scenario's copy of item 101 keeps GE 1, and its diet keeps source 3.
    EXPECT_EQ(Item(other, 101, "GrossEnergyID"), "1");
    EXPECT_EQ(Wildlife(id, "DietDataSourceID"), "6");
    EXPECT_EQ(Wildlife(other, "DietDataSourceID"), "3");
}

} // namespace
