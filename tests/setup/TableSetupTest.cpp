// The lookup-table editor on the setup window's "Table Setup" tab, switched on by the test as
// nothing in the program does: tables described by tblTableList, browsed and edited one row at
// a time.
#include "SetupFixture.h"

#include "app/Globals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "shell/frmSetup.h"
#include "support/OtherProgram.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Indexes into the cmdTables control array, in the order of the captions checked in
// ListsTheVisibleTablesByName.
enum { CmdNew = 0, CmdEdit = 1, CmdSave = 2, CmdCancel = 3, CmdDelete = 4 };

// The exact text of the box shown when Save finds a required value missing.
const QString kRequired = QStringLiteral("Please add a value for all required fields(ID, Property Name, Property Units)");

// Fixture for the table editor. The inherited constructor lets ShippedTables start from the sample
// database instead of an empty schema.
class TableSetup : public setuptest::WindowTest {
protected:
    using WindowTest::WindowTest;

    void SetUp() override
    {
        WindowTest::SetUp();
        // User 5 owns Locations 1 and 3, and user 9 owns Location 2. "Hidden" is the only entry
        // with L1IsVisible 0, and it is the one missing from the list. Gender has no third field,
        // "Unlabelled" has empty labels, and "Location" names USERID as its third field.
        db.exec(QStringLiteral(
            "INSERT INTO tblLocation (LocationID, Location, USERID) VALUES (1, 'Bay', 5), (2, 'Cove', 9), (3, 'Marsh', 5);"
            "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Male'), (2, 'Female'), (3, 'Unknown');"
            "INSERT INTO tblTableList (TableListID, Name, ActualTableName, Field1, Field2, Field3, Label1, Label2,"
            " Label3, L1IsVisible, L2IsVisible, L3IsVisible, F1IsVisible, F2IsVisible, F3IsVisible) VALUES"
            " (3, 'Gender', 'tblGender', 'GenderID', 'Description', NULL, 'Code:', 'Gender:', NULL, 1, 1, 0, 1, 1, 0),"
            " (12, 'Location', 'tblLocation', 'LocationID', 'Location', 'USERID', 'Id:', 'Location:', 'User:',"
            "  1, 1, 1, 1, 1, 1),"
            " (7, 'Genus', 'tblTaxon', 'TaxonID', 'Description', NULL, 'Id:', 'Genus:', NULL, 1, 1, NULL, 1, 1, 0),"
            " (8, 'Hidden', 'tblComponent', 'ComponentID', 'Description', NULL, 'Id:', 'Part:', NULL, 0, 1, 0, 1, 1, 0),"
            " (10, 'Species', 'tblSpecies', 'SpeciesID', 'Common', NULL, 'Id:', 'Species:', NULL, 1, 1, 0, 1, 1, 0),"
            " (9, 'Unlabelled', 'tblDataType', 'DataTypeID', 'Description', NULL, '', '', NULL, 1, 1, 0, 1, 1, 0);"));
    }

    // Shows the window, switches on the Table Setup tab, selects it and picks a table by the name
    // in LstTables. EXPECT is used instead of ASSERT so a failed step still returns the window.
    frmSetup& chosen(const QString& table)
    {
        auto& w = forms::Default<frmSetup>();
        w.Show(forms::vbModeless);
        ctl<forms::TabControl>(w, "ssTabSetup")->setTabEnabled(frmSetup::TabTables, true);
        EXPECT_TRUE(ui.selectTab(w, "ssTabSetup", frmSetup::TabTables));
        EXPECT_TRUE(ui.choose(w, "LstTables", table));
        return w;
    }

    // Fields are used with indexes 1 to 3. Field 1 holds the key, and fields 2 and 3 hold the
    // second and third columns.
    QLineEdit* field(int index) { return ctl<QLineEdit>(forms::Default<frmSetup>(), "txtFields", index); }
    // The navigator caption reads "Record: n of m" while rows exist and the table's name when none
    // remain.
    QString caption() { return ctl<forms::DataControl>(forms::Default<frmSetup>(), "dcTable")->Caption(); }
    forms::Grid* grid() { return ctl<forms::Grid>(forms::Default<frmSetup>(), "ssGrdTable"); }
    // True when the click on that cmdTables button could be made.
    bool command(int index) { return ui.click(forms::Default<frmSetup>(), "cmdTables", index); }
    bool enabled(int index) { return ctl<QPushButton>(forms::Default<frmSetup>(), "cmdTables", index)->isEnabled(); }

    // Browse mode: the user moves among rows; edit mode: only Save and Cancel, nothing else.
    void expectMode(bool browse)
    {
        auto& w = forms::Default<frmSetup>();
        for (int i : {CmdNew, CmdEdit, CmdDelete})
            EXPECT_EQ(enabled(i), browse) << i;
        for (int i : {CmdSave, CmdCancel})
            EXPECT_EQ(enabled(i), !browse) << i;
        // The field frame can only be typed into while editing. The list, grid and navigator are
        // usable only while browsing.
        EXPECT_EQ(ctl<QGroupBox>(w, "fraTableSetup")->isEnabled(), !browse);
        EXPECT_EQ(ctl<QWidget>(w, "LstTables")->isEnabled(), browse);
        EXPECT_EQ(grid()->isEnabled(), browse);
        EXPECT_EQ(ctl<QWidget>(w, "dcTable")->isEnabled(), browse);
        auto* tabs = ctl<forms::TabControl>(w, "ssTabSetup");
        // Tabs 0 to 3 are locked while editing so the user cannot leave the tab mid-edit. Tab 4 is
        // the one in use.
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(tabs->TabEnabled(tab), browse) << tab;
    }
};

TEST_F(TableSetup, ListsTheVisibleTablesByName)
{
    auto& w = forms::Default<frmSetup>();
    w.Show(forms::vbModeless);
    auto* list = ctl<forms::DataList>(w, "LstTables");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    // The list is sorted by Name, not by TableListID: 3, 7, 12, 10, 9 give Gender, Genus,
    // Location, Species, Unlabelled.
    EXPECT_EQ(names, (QStringList{"Gender", "Genus", "Location", "Species", "Unlabelled"}));
    EXPECT_EQ(ctl<QLabel>(w, "lblSelectTable")->text(), "Select Table:");
    EXPECT_EQ(ctl<QGroupBox>(w, "fraControl")->title(), "Control");
    // The control frame stays disabled until a table is chosen.
    EXPECT_FALSE(ctl<QGroupBox>(w, "fraControl")->isEnabled());
    const QStringList captions = {"&New", "Edit", "&Save", "&Cancel", "&Delete"};
    for (int i = CmdNew; i <= CmdDelete; ++i)
        EXPECT_EQ(ctl<QPushButton>(w, "cmdTables", i)->text(), captions[i]);
}

TEST_F(TableSetup, ChoosingATableShowsItsColumnsAndFirstRow)
{
    auto& w = chosen("Gender");
    // Gender's third field is NULL, so the query names only two columns and has no user filter.
    EXPECT_EQ(gSQL, "Select GenderID, Description from tblGender");
    EXPECT_EQ(ctl<QGroupBox>(w, "fraTableSetup")->title(), "Gender");
    EXPECT_EQ(ctl<QLabel>(w, "LblSetup", 1)->text(), "Code:");
    EXPECT_EQ(ctl<QLabel>(w, "LblSetup", 2)->text(), "Gender:");
    EXPECT_TRUE(ctl<QLabel>(w, "LblSetup", 3)->isHidden());
    EXPECT_TRUE(field(3)->isHidden());
    // The key field is locked and its label's tooltip explains why.
    EXPECT_TRUE(forms::isLocked(field(1)));
    EXPECT_EQ(ctl<QLabel>(w, "LblSetup", 1)->toolTip(), "This field is READ ONLY and is generated by the system");
    EXPECT_EQ(caption(), "Record: 1 of 3");
    EXPECT_EQ(field(1)->text(), "1");
    EXPECT_EQ(field(2)->text(), "Male");

    ASSERT_EQ(grid()->ColumnCount(), 2);
    // Grid captions are the labels without their colon: "Code:" becomes "Code" and "Gender:"
    // becomes "Gender".
    EXPECT_EQ(grid()->Columns(0).Caption(), "Code");
    EXPECT_EQ(grid()->Columns(0).Width(), 907);
    EXPECT_EQ(grid()->Columns(1).Caption(), "Gender");
    EXPECT_EQ(grid()->Columns(1).Width(), 4035);
    EXPECT_EQ(grid()->Rows(), 3);
    expectMode(true);
}

TEST_F(TableSetup, NewEditSaveAndCancelOnGender)
{
    chosen("Gender");
    ASSERT_TRUE(command(CmdNew));
    expectMode(false);
    // New fills in a key at once, before anything is typed.
    EXPECT_FALSE(field(1)->text().isEmpty());   // the key the database gave
    ui.typeInto(field(2), "Other");
    ASSERT_TRUE(command(CmdSave));
    expectMode(true);
    EXPECT_EQ(count("SELECT count(*) FROM tblGender"), 4);
    EXPECT_EQ(db.scalar("SELECT Description FROM tblGender WHERE GenderID = " + field(1)->text()), "Other");
    // The saved row comes fourth after Male, Female and Unknown, and the window stays on it.
    EXPECT_EQ(caption(), "Record: 4 of 4");
    EXPECT_EQ(field(2)->text(), "Other");

    ASSERT_TRUE(command(CmdEdit));
    expectMode(false);
    ui.typeInto(field(2), "Other, edited");
    ASSERT_TRUE(command(CmdSave));
    // The new row took key 4, as the three seeded keys are 1 to 3.
    EXPECT_EQ(db.scalar("SELECT Description FROM tblGender WHERE GenderID = 4"), "Other, edited");

    // Cancel leaves the table as it was, a new row included.
    ASSERT_TRUE(command(CmdNew));
    ui.typeInto(field(2), "Never stored");
    ASSERT_TRUE(command(CmdCancel));
    expectMode(true);
    ASSERT_TRUE(command(CmdEdit));
    ui.typeInto(field(2), "Never stored either");
    ASSERT_TRUE(command(CmdCancel));
    EXPECT_EQ(count("SELECT count(*) FROM tblGender"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM tblGender WHERE Description LIKE 'Never%'"), 0);
    // After both cancels the window shows the stored value again.
    EXPECT_EQ(field(2)->text(), "Other, edited");
}

TEST_F(TableSetup, GenderGenusAndSpeciesRowsAreNeverDeleted)
{
    db.exec("INSERT INTO tblSpecies (SpeciesID, Common) VALUES (45, 'Mallard');");
    for (const char* table : {"Gender", "Genus", "Species"}) {
        SCOPED_TRACE(table);
        // One Anas row is added on every pass, so tblTaxon ends with 3 rows. That shows the Genus
        // pass deleted nothing.
        db.exec("INSERT INTO tblTaxon (Description) VALUES ('Anas');");
        chosen(table);
        ui.expectBox("Cannot delete Gender, Genus and Species records.", forms::vbExclamation);
        EXPECT_TRUE(command(CmdDelete));
        // No pending box means the expected refusal was shown.
        EXPECT_EQ(ui.pendingBoxes(), 0);
        // Unloading makes the next chosen() load the window fresh for the next table.
        forms::Default<frmSetup>().Unload();
    }
    EXPECT_EQ(count("SELECT count(*) FROM tblGender"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM tblTaxon"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM tblSpecies"), 1);
}

TEST_F(TableSetup, GenusSavesLikeTheOtherTables)
{
    chosen("Genus");
    ASSERT_TRUE(command(CmdNew));
    ui.typeInto(field(2), "Aythya");
    ASSERT_TRUE(command(CmdSave));
    expectMode(true);
    // Genus reads tblTaxon, which is empty in the schema-only database. The saved row is its only
    // row.
    EXPECT_EQ(db.scalar("SELECT Description FROM tblTaxon"), "Aythya");
}

TEST_F(TableSetup, LocationIsPerUserAndNewRowsCarryTheUsersKey)
{
    chosen("Location");
    // The third field is USERID, so the query is filtered to the current user. Only Bay and Marsh
    // show.
    EXPECT_EQ(gSQL, "Select LocationID, Location, USERID from tblLocation where USERID = 5");
    EXPECT_EQ(grid()->Rows(), 2);
    ASSERT_EQ(grid()->ColumnCount(), 3);
    EXPECT_EQ(grid()->Columns(2).Caption(), "User");
    EXPECT_EQ(grid()->Columns(2).Width(), 2115);

    // New shows the new row's key at once and fills in the user's key; the row is stored by Save.
    const int before = count("SELECT count(*) FROM tblLocation");
    ASSERT_TRUE(command(CmdNew));
    // New shows the next key without storing a row. The max is 3 here, so field 1 reads 4, and the
    // table count below is unchanged.
    EXPECT_EQ(field(1)->text(), QString::number(db.scalar("SELECT max(LocationID) FROM tblLocation").toInt() + 1));
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation"), before);
    EXPECT_EQ(field(3)->text(), "5");
    ui.typeInto(field(2), "Pond");
    ASSERT_TRUE(command(CmdSave));
    EXPECT_EQ(db.scalar("SELECT USERID FROM tblLocation WHERE Location = 'Pond'"), "5");
    EXPECT_EQ(field(1)->text(), db.scalar("SELECT LocationID FROM tblLocation WHERE Location = 'Pond'"));
    EXPECT_EQ(grid()->Rows(), 3);
    EXPECT_EQ(field(2)->text(), "Pond");

    // Answering No keeps the row. Yes below deletes it.
    ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbNo);
    ASSERT_TRUE(command(CmdDelete));
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation WHERE Location = 'Pond'"), 1);
    ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(command(CmdDelete));
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation WHERE Location = 'Pond'"), 0);
    // The table is back to Bay, Cove and Marsh, and user 5 sees 2 of them.
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation"), 3);
    EXPECT_EQ(grid()->Rows(), 2);
}

// Edit and Cancel on the per-user table: the row as stored comes back, nothing is written.
TEST_F(TableSetup, LocationEditIsSavedOrCancelled)
{
    chosen("Location");
    ASSERT_TRUE(command(CmdEdit));
    expectMode(false);
    ui.typeInto(field(2), "Bay, north shore");
    ASSERT_TRUE(command(CmdSave));
    expectMode(true);
    EXPECT_EQ(db.scalar("SELECT Location FROM tblLocation WHERE LocationID = 1"), "Bay, north shore");
    // Position and count cover only the user's 2 rows.
    EXPECT_EQ(caption(), "Record: 1 of 2");

    ASSERT_TRUE(command(CmdEdit));
    ui.typeInto(field(2), "Not kept");
    ASSERT_TRUE(command(CmdCancel));
    expectMode(true);
    EXPECT_EQ(field(2)->text(), "Bay, north shore");
    EXPECT_EQ(db.scalar("SELECT Location FROM tblLocation WHERE LocationID = 1"), "Bay, north shore");
    // Editing added no row.
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation"), 3);
}

// Choosing another table puts the field pairs, the query and the grid right for it.
TEST_F(TableSetup, AnotherTableReplacesTheFieldsAndColumns)
{
    auto& w = chosen("Location");
    EXPECT_FALSE(field(3)->isHidden());
    ASSERT_TRUE(ui.choose(w, "LstTables", "Gender"));
    EXPECT_EQ(gSQL, "Select GenderID, Description from tblGender");
    // Switching to a table without a third field hides that field and empties it. The hidden field
    // does not block the next Save.
    EXPECT_TRUE(field(3)->isHidden());
    EXPECT_TRUE(ctl<QLabel>(w, "LblSetup", 3)->isHidden());
    EXPECT_EQ(field(3)->text(), "");
    EXPECT_EQ(ctl<QGroupBox>(w, "fraTableSetup")->title(), "Gender");
    ASSERT_EQ(grid()->ColumnCount(), 2);
    EXPECT_EQ(grid()->Columns(1).Caption(), "Gender");
    EXPECT_EQ(caption(), "Record: 1 of 3");

    // The next new row needs only the two shown values.
    ASSERT_TRUE(command(CmdNew));
    ui.typeInto(field(2), "Both");
    ASSERT_TRUE(command(CmdSave));
    EXPECT_EQ(count("SELECT count(*) FROM tblGender WHERE Description = 'Both'"), 1);
}

// Deleting the last row leaves no stale position: the navigator names the table, as it does
// for a table chosen empty.
TEST_F(TableSetup, DeletingTheLastRowLeavesTheTableEmpty)
{
    // Leaves user 5 with only Bay, so deleting it empties the per-user view.
    db.exec("DELETE FROM tblLocation WHERE LocationID = 3;");
    chosen("Location");
    EXPECT_EQ(caption(), "Record: 1 of 1");
    ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(command(CmdDelete));
    // With no rows left, the caption falls back to the table's name and the fields are blank.
    EXPECT_EQ(caption(), "Location");
    EXPECT_EQ(grid()->Rows(), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(field(i)->text(), "") << i;
    ui.expectBox("There are no records to edit.", forms::vbInformation);
    ASSERT_TRUE(command(CmdEdit));
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation"), 1);   // the other user's row stays
}

TEST_F(TableSetup, SaveRequiresEveryShownValue)
{
    chosen("Location");
    struct Case {
        const char* location;
        const char* user;
    };
    // Whitespace-only values count as missing, in either the second or the third field.
    for (const Case& c : {Case{"   ", "5"}, Case{"", "5"}, Case{"Fen", " "}}) {
        SCOPED_TRACE(c.location);
        ASSERT_TRUE(command(CmdNew));
        ui.typeInto(field(2), c.location);
        ui.typeInto(field(3), c.user);
        ui.expectBox(kRequired, forms::vbExclamation);
        ASSERT_TRUE(command(CmdSave));
        // A refused Save stays in edit mode. Cancel then discards the new row.
        expectMode(false);
        ASSERT_TRUE(command(CmdCancel));
    }
    // None of the three attempts stored a row.
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation"), 3);
}

// A save the database refuses (another program holds it) leaves the window editing with what was
// typed, so that the next Save, once the file is free, stores it.
TEST_F(TableSetup, ARefusedSaveKeepsEditingWithTheTypedValues)
{
    const struct {
        int command;
        const char* typed;
    } cases[] = {{CmdEdit, "Male, edited"}, {CmdNew, "Both"}};
    chosen("Gender");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(command(c.command));
        ui.typeInto(field(2), c.typed);
        {
            // Holding the database file from another program makes the Save fail. Any text is
            // accepted as long as the box is critical.
            tovtest::OtherProgram other(db.dbPath());
            ASSERT_TRUE(other.hold());
            ui.expectBoxStartingWith(QString(), forms::vbCritical);
            ASSERT_TRUE(command(CmdSave));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            expectMode(false);
            EXPECT_EQ(field(2)->text(), c.typed);
        }
        // The holder was released at the end of the scope, so this Save succeeds with the values
        // still in the fields.
        ASSERT_TRUE(command(CmdSave));
        expectMode(true);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tblGender WHERE Description = '%1'").arg(c.typed)), 1);
    }
    // The edit stored into its own row, the new row added once.
    EXPECT_EQ(db.scalar("SELECT Description FROM tblGender WHERE GenderID = 1"), "Male, edited");
    // Three seeded rows plus Both gives 4. The refused attempt added nothing.
    EXPECT_EQ(count("SELECT count(*) FROM tblGender"), 4);
}

// A number the table refuses keeps the new row pending with what was typed: New waits until the
// row is saved or cancelled, so nothing typed is dropped and no second row is begun.
TEST_F(TableSetup, ARefusedNumberKeepsTheNewRowAndNewWaits)
{
    chosen("Location");
    ASSERT_TRUE(command(CmdNew));
    ui.typeInto(field(2), "Fen");
    // USERID refuses text, so this Save fails.
    ui.typeInto(field(3), "abc");
    ui.expectBoxStartingWith(QString(), forms::vbCritical);
    ASSERT_TRUE(command(CmdSave));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    expectMode(false);
    // The result is not checked. Whatever New does, the pending row must stay with its typed
    // values.
    command(CmdNew);
    expectMode(false);
    EXPECT_EQ(field(2)->text(), "Fen");
    EXPECT_EQ(field(3)->text(), "abc");
    ui.typeInto(field(3), "9");
    ASSERT_TRUE(command(CmdSave));
    expectMode(true);
    // The row is stored under the typed 9, not the current user's key.
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation WHERE Location = 'Fen' AND USERID = 9"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tblLocation"), 4);
}

TEST_F(TableSetup, AnEmptyTableHasNothingToEditOrDelete)
{
    chosen("Unlabelled");
    // tblDataType is empty in the schema-only database.
    EXPECT_EQ(grid()->Rows(), 0);
    EXPECT_EQ(grid()->Columns(0).Caption(), "");   // an empty label heads an empty caption
    ui.expectBox("There are no records to edit.", forms::vbInformation);
    ASSERT_TRUE(command(CmdEdit));
    expectMode(true);
    ASSERT_TRUE(command(CmdDelete));   // no row: no question, nothing happens
    // Only the box from Edit appeared. Delete on an empty table asks nothing.
    EXPECT_TRUE(ui.boxes().size() == 1u);
}

TEST_F(TableSetup, ClosingWithAPendingRowAsksFirst)
{
    auto& w = chosen("Gender");
    ASSERT_TRUE(command(CmdNew));
    ui.typeInto(field(2), "Pending");
    // Answering No to the question keeps the window loaded with the pending row.
    ui.expectBox("Cancel changes ?", forms::vbQuestion, forms::vbNo);
    ui.closeWindow(w);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(ui.boxes().back().flags, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
    ui.expectBox("Cancel changes ?", forms::vbQuestion, forms::vbYes);
    ui.closeWindow(w);
    // Lets the close finish before checking that the window unloaded.
    ui.processEvents();
    EXPECT_FALSE(w.isLoaded());
    // Closing with Yes discarded the pending row.
    EXPECT_EQ(count("SELECT count(*) FROM tblGender"), 3);
}

// The editor on the database the program ships, for every table it lists, the per-user
// "Location" table (key 12) among them.
class ShippedTables : public TableSetup {
protected:
    ShippedTables() : TableSetup(tovtest::TestDatabase::Content::WithSample) {}
    void SetUp() override
    {
        // Calls WindowTest::SetUp, not TableSetup::SetUp, so the sample database's own
        // tblTableList and tables are used. The key 5 row makes the per-user grid show 1 row.
        setuptest::WindowTest::SetUp();
        db.exec(QStringLiteral("INSERT INTO tblLocation (Location, USERID) VALUES ('Bay', 5), ('Cove', 9);"));
    }
};

TEST_F(ShippedTables, EveryListedTableTakesNewEditedAndDeletedRows)
{
    struct Case {
        const char* name;
        const char* table;
        const char* key;
        const char* second;
        const char* third;   // nullptr: two columns
    };
    const Case cases[] = {
        {"Data Type", "tblDataType", "DataTypeID", "Description", nullptr},
        {"Food Group", "tblFoodGroup", "FoodGroupID", "Description", nullptr},
        {"Habitat Type", "tblHabitatType", "HabitatTypeID", "Type", "Description"},
        {"Location", "tblLocation", "LocationID", "Location", "USERID"},
        {"Material Analyzed", "tblMaterialAnalyzed", "MaterialAnalyzedID", "Means", "Description"},
        {"Variance Type", "tblVarianceType", "VarianceTypeID", "Description", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen(c.name);
        const QString table = QString::fromUtf8(c.table);
        const QString key = QString::fromUtf8(c.key);
        const int before = count("SELECT count(*) FROM " + table);
        // Location is the only case filtered to the current user, and its third field is filled
        // with key 5.
        const bool perUser = table == "tblLocation";
        EXPECT_EQ(grid()->Rows(), perUser ? 1 : before);
        EXPECT_EQ(grid()->ColumnCount(), c.third ? 3 : 2);

        ASSERT_TRUE(command(CmdNew));
        const QString newKey = field(1)->text();
        EXPECT_FALSE(newKey.isEmpty());
        EXPECT_EQ(field(3)->text(), perUser ? "5" : "");
        ui.typeInto(field(2), "Added");
        // The third value is typed only for tables without a user column. For Location the
        // prefilled 5 is kept.
        if (c.third && !perUser)
            ui.typeInto(field(3), "Third value");
        ASSERT_TRUE(command(CmdSave));
        expectMode(true);
        // Save keeps the window on the new row and its key.
        EXPECT_EQ(field(1)->text(), newKey);
        const QString where = " FROM " + table + " WHERE " + key + " = " + newKey;
        EXPECT_EQ(db.scalar("SELECT " + QString::fromUtf8(c.second) + where), "Added");
        if (c.third) {
            EXPECT_EQ(db.scalar("SELECT " + QString::fromUtf8(c.third) + where), perUser ? "5" : "Third value");
        }

        ASSERT_TRUE(command(CmdEdit));
        ui.typeInto(field(2), "Edited");
        ASSERT_TRUE(command(CmdSave));
        EXPECT_EQ(db.scalar("SELECT " + QString::fromUtf8(c.second) + where), "Edited");

        ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbYes);
        ASSERT_TRUE(command(CmdDelete));
        // The delete removed exactly the row added, so the count is back where it started.
        EXPECT_EQ(count("SELECT count(*) FROM " + table), before);
        // Unloading makes the next case's chosen() start from a fresh load.
        forms::Default<frmSetup>().Unload();
    }
}

TEST_F(TableSetup, Screenshot)
{
    auto& w = chosen("Location");
    w.widget()->resize(1000, 420);
    // Lets the window lay out at its new size before the capture.
    ui.processEvents();
    EXPECT_FALSE(ui.screenshot(w, "setup_tab4_location.png").isEmpty());
}

} // namespace
