// The reference picker and the reference editor.
#include "SetupFixture.h"

#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmSelect_Reference.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>

namespace {

// Tests the reference picker and the reference editor against a small seeded database: five
// references on three data sources, two species linked to some of them, and one caller row (AEID
// 31) that holds reference 12. The fixture opens the picker filtered on a caller row of tblAE, or
// opens the editor alone on one reference. Tests then drive toolbar positions, the list grid, the
// author search and the species filter, and check the database and the listed keys. Both windows
// are default instances, so a test that shows both sees the editor's Save reach the picker's list.
// Each expected message box is announced through ui before the action that shows it.
class References : public setuptest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Source 2 is unlocked and sources 4 and 7 are locked, so references 12 and 21 open
        // read-only. Authors 20 and 21 hold a literal '%' and '_' for the search cases. Species 45
        // links to 12 and 20, and species 46 to 15.
        db.exec(QStringLiteral(
            "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES"
            " (2, 'User Entered', 16711680, 0), (4, 'Reference Data', 0, 1), (7, 'Verified Data', 32768, 1);"
            "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source,"
            " DataSourceID) VALUES"
            " (12, 'Smith, J.', '1990', 'Mallard diets', 'J. Wildl.', 4),"
            " (15, 'O''Neil, P.', '2001', 'Ducks', 'Auk', 2),"
            " (20, 'Brown 100%', '1985', 'Percent study', 'Misc', 2),"
            " (21, 'Brownsmith_A', '1999', 'Another', 'Misc', 7),"
            " (22, 'Aldersmith', '2005', 'Zebra title', 'Field Notes', 2);"
            "INSERT INTO tblSpecies (SpeciesID, Common) VALUES (45, 'Mallard'), (46, 'Teal');"
            "INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (45, 12), (45, 20), (46, 15);"
            "INSERT INTO tblAE (AEID, ConsumerName, ReferenceID) VALUES (31, 'Mallard', 12);"));
    }

    frmSelect_Reference& picker() { return forms::Default<frmSelect_Reference>(); }
    // Column 0 of this grid is ReferenceID, as DesignOfBothWindows checks; listed() and
    // currentReference() both depend on that.
    forms::Grid* list() { return ctl<forms::Grid>(picker(), "ssCmbSearch"); }

    // The ReferenceIDs the list shows, in order.
    QList<int> listed()
    {
        QList<int> ids;
        // Rows() of zero gives an empty list, which tests compare with {}.
        for (int row = 0; row < list()->Rows(); ++row)
            ids << list()->CellText(row, 0).toInt();
        return ids;
    }
    // Reads the ReferenceID of the grid's current row through column 0's Value, not through the
    // row's place in the list.
    int currentReference() { return list()->Columns(0).Value().toLong(); }

    frmSelect_Reference& shownFor(int32_t recordId, int32_t referenceId)
    {
        // Arguments are the caller's record, the mode, the caller's table and key column, and the
        // reference that row now holds. A record of 0 stands for no caller row, as
        // NoCallerRowSelectsNothing shows.
        picker().Filter(recordId, "Read", "tblAE", "AEID", referenceId);
        picker().Show(forms::vbModeless);
        return picker();
    }

    frmDE_Reference& editorOn(int32_t referenceId)
    {
        auto& editor = forms::Default<frmDE_Reference>();
        // An empty caller table and key open the editor on the reference alone, with no caller row
        // to write into.
        editor.Filter(referenceId, "Read", QString(), QString());
        editor.Show(forms::vbModeless);
        return editor;
    }
};

// The caller's source is highlighted; Select writes the chosen one into the caller's row only.
TEST_F(References, SelectWritesTheChosenSourceIntoTheCallersRow)
{
    picker().Filter(31, "Read", "tblAE", "AEID", 12);
    // Show(vbModal) below blocks, so the checks and clicks must be registered beforehand and run
    // while the picker is modal.
    ui.onModal("frmSelect_Reference", [&](forms::Form& w) {
        EXPECT_EQ(w.Caption(), "Reference");
        EXPECT_EQ(currentReference(), 12);
        ASSERT_EQ(list()->SelBookmarks().Count(), 1);
        EXPECT_EQ(list()->RowOfBookmark(list()->SelBookmarks()(0)), listed().indexOf(12));
        EXPECT_EQ(ctl<QPlainTextEdit>(w, "txtReference")->toPlainText(), "Smith, J. 1990. Mallard diets. J. Wildl.");
        // Position 8 is Help; it records the help id 2575 that is checked at the end.
        EXPECT_TRUE(ui.clickToolbar(w, 8));
        list()->setCurrentRow(static_cast<int>(listed().indexOf(15)));
        // Select writes 15 and unloads the picker, which ends the modal Show.
        EXPECT_TRUE(ui.clickToolbar(w, 4));
    });
    picker().Show(forms::vbModal);
    EXPECT_FALSE(picker().isLoaded());
    EXPECT_EQ(db.scalar("SELECT ReferenceID FROM tblAE WHERE AEID = 31"), "15");
    // ConsumerName is unchanged: Select touched only the ReferenceID column.
    EXPECT_EQ(db.scalar("SELECT ConsumerName FROM tblAE WHERE AEID = 31"), "Mallard");
    EXPECT_EQ(ui.helpIds(), std::vector<int>{2575});
}

TEST_F(References, DesignOfBothWindows)
{
    auto& w = shownFor(31, 12);
    // Each pair gives a toolbar position and the key of the button at that position.
    expectToolbar(w, {{2, "New"}, {4, "Select"}, {6, "Close"}, {8, "Help"}});
    EXPECT_EQ(ctl<forms::Toolbar>(w, "TB_MDI")->toolTip(2), "New record");
    const QStringList columns = {"ReferenceID", "Author", "Title"};
    const QStringList fields = {"ReferenceID", "fldRef_Author", "fldRef_Title"};
    ASSERT_EQ(list()->ColumnCount(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(list()->Columns(c).Caption(), columns[c]);
        EXPECT_EQ(list()->Columns(c).DataField(), fields[c]);
    }
    EXPECT_EQ(ctl<QLabel>(w, "lblPrompt")->text(), "Type last name of first author or select reference from list:");
    EXPECT_EQ(ctl<QGroupBox>(w, "fraFilter")->title(), "Filter");
    EXPECT_EQ(ctl<QCheckBox>(w, "chkSpeciesFilter")->text(), "Filter by species");
    EXPECT_EQ(ctl<QPushButton>(w, "cmdSearch")->text(), "&View All");
    auto* species = ctl<forms::GridCombo>(w, "cboSpecies");
    EXPECT_EQ(species->Columns(0).caption, "SpeciesID");
    EXPECT_EQ(species->Columns(1).caption, "Common Name");

    auto& editor = editorOn(15);
    EXPECT_EQ(editor.Caption(), "Reference");
    expectToolbar(editor, {{2, "New"}, {4, "Save"}, {6, "Select"}, {8, "Close"}, {10, "Help"}});
    const QStringList labels = {"Author:", "Source:", "Title:", "Year:"};
    const QStringList values = {"O'Neil, P.", "Auk", "Ducks", "2001"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ctl<QLabel>(editor, "lblFields", i)->text(), labels[i]);
        EXPECT_EQ(ctl<QLineEdit>(editor, "txtFields", i)->text(), values[i]);
    }
    EXPECT_EQ(ctl<QLabel>(editor, "lblDataSource")->text(), "Data Source");
}

TEST_F(References, NoCallerRowSelectsNothing)
{
    shownFor(0, 0);
    EXPECT_EQ(list()->SelBookmarks().Count(), 0);
    // Sorted by author: Aldersmith 22, Brown 100% 20, Brownsmith_A 21, O'Neil 15, Smith 12.
    EXPECT_EQ(listed(), (QList<int>{22, 20, 21, 15, 12}));   // ordered by author
}

// A failing load shows the description and the number in a plain box; the picker still opens.
TEST_F(References, LoadFailureShowsDescriptionAndNumber)
{
    // Pointing the database path at a file that does not exist makes the picker's load fail.
    gDBPath = db.folder() + QStringLiteral("/Missing.mdb");
    // An empty prefix with flags 0 accepts any box; the flags and the trailing error number are
    // checked on the recorded box below.
    ui.expectBoxStartingWith("", 0);
    auto& w = shownFor(31, 12);
    ASSERT_FALSE(ui.boxes().empty());
    EXPECT_EQ(ui.boxes().back().flags, forms::vbOKOnly);
    EXPECT_TRUE(ui.boxes().back().prompt.endsWith(QStringLiteral(" 3024"))) << ui.boxes().back().prompt.toStdString();
    EXPECT_TRUE(w.isVisible());
}

// Select into a caller row that does not exist reports the database error and writes nothing.
TEST_F(References, SelectWithoutCallerRowReportsAndStaysOpen)
{
    // No tblAE row has AEID 99, so Select has no caller row to write into.
    auto& w = shownFor(99, 0);
    ui.expectBoxStartingWith("Error in routine  frmSelect_Reference.TB_MDI_ButtonClick\r\n\r\n", forms::vbCritical);
    EXPECT_TRUE(ui.clickToolbar(w, 4));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(db.scalar("SELECT ReferenceID FROM tblAE WHERE AEID = 31"), "12");
}

// The typed text is part of an author's name: case does not matter, and quotes and wildcard
// characters match only themselves.
TEST_F(References, SearchFindsAuthorsContainingTheTypedText)
{
    auto& w = shownFor(31, 12);
    struct Case {
        const char* typed;
        QList<int> ids;
    };
    // "smi" matches Aldersmith, Brownsmith_A and Smith, listed by author as 22, 21, 12, in either
    // case. "100%" and "h_A" each match one author, because '%' and '_' count only as themselves.
    // " smith, " lists 12 alone, since the comma rules out 22 and 21. "*", "?", "[" and the quoted
    // text list nothing.
    const Case cases[] = {
        {"smi", {22, 21, 12}}, {"SMI", {22, 21, 12}},  {"o'neil", {15}}, {"100%", {20}},
        {"h_A", {21}},         {" smith, ", {12}},      {"*", {}},        {"?", {}},
        {"[", {}},             {"' or '1'='1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.typeInto(w, "txtInput", c.typed);
        EXPECT_EQ(listed(), c.ids);
    }
    // View All empties the search box and lists all five sources again.
    EXPECT_TRUE(ui.click(w, "cmdSearch"));
    EXPECT_EQ(ctl<QLineEdit>(w, "txtInput")->text(), "");
    EXPECT_EQ(listed(), (QList<int>{22, 20, 21, 15, 12}));
}

TEST_F(References, SpeciesFilterListsTheSpeciesSources)
{
    auto& w = shownFor(31, 12);
    auto* filter = ctl<QCheckBox>(w, "chkSpeciesFilter");
    auto* species = ctl<forms::GridCombo>(w, "cboSpecies");
    EXPECT_TRUE(species->isHidden());
    ui.typeInto(w, "txtInput", "smi");
    // Checking the filter shows the species combo and clears the typed search.
    EXPECT_TRUE(ui.click(filter));
    EXPECT_FALSE(species->isHidden());
    EXPECT_EQ(ctl<QLineEdit>(w, "txtInput")->text(), "");

    EXPECT_TRUE(ui.choose(species, "Mallard"));
    // Mallard (45) links to 12 and 20; author order puts Brown 100% (20) before Smith (12).
    EXPECT_EQ(listed(), (QList<int>{20, 12}));
    EXPECT_TRUE(ui.choose(species, "Teal"));
    EXPECT_EQ(listed(), (QList<int>{15}));

    // Unchecking hides the combo but keeps the Teal list.
    EXPECT_TRUE(ui.click(filter));   // unchecked: the combo goes, the list stays
    EXPECT_TRUE(species->isHidden());
    EXPECT_EQ(listed(), (QList<int>{15}));

    // Typing a search clears the filter.
    EXPECT_TRUE(ui.click(filter));
    // Typing a search unchecks the filter and hides the combo, even with the filter checked.
    ui.typeInto(w, "txtInput", "Brown");
    EXPECT_FALSE(filter->isChecked());
    EXPECT_TRUE(species->isHidden());
}

TEST_F(References, HeadingClickOrdersByThatColumn)
{
    shownFor(31, 12);
    list()->clickHeader(2);
    // Sorted by title: Another 21, Ducks 15, Mallard diets 12, Percent study 20, Zebra title 22.
    EXPECT_EQ(listed(), (QList<int>{21, 15, 12, 20, 22}));   // by title
    // Column 0 holds ReferenceID, so this sorts by key in ascending order.
    list()->clickHeader(0);
    EXPECT_EQ(listed(), (QList<int>{12, 15, 20, 21, 22}));
}

// New stores an empty source of user-entered data before the editor opens, so that it opens
// editable; closing the editor with nothing stored into it removes the source again.
TEST_F(References, NewOpensTheEditorOnAFreshRow)
{
    auto& w = shownFor(31, 12);
    int32_t shownKey = 0;
    ui.onModal("frmDE_Reference", [&](forms::Form& editor) {
        // The new key can be read only while the editor is open, because the row is gone once it
        // closes.
        shownKey = forms::Default<frmDE_Reference>().ReferenceID;
        EXPECT_EQ(forms::Default<frmDE_Reference>().Mode, "DE");
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tblReferences WHERE ReferenceID = %1 AND DataSourceID = 2")
                            .arg(shownKey)),
                  1);
        EXPECT_FALSE(forms::Default<frmDE_Reference>().Vetted());
        // Position 8 closes the editor without storing anything, so the empty row is removed.
        EXPECT_TRUE(ui.clickToolbar(editor, 8));
    });
    EXPECT_TRUE(ui.clickToolbar(w, 2));
    // The new key lies above every seeded key, the largest of which is 22.
    EXPECT_GT(shownKey, 22);
    // The count is back to the five seeded rows: the empty source did not survive the close.
    EXPECT_EQ(count("SELECT count(*) FROM tblReferences"), 5);
}

// What the editor stored becomes the picker's current and highlighted source, so that Select
// writes it; an editor that stored nothing leaves the caller's source current. A source the
// list shown leaves out (an author search) is shown among all the sources.
TEST_F(References, TheSourceStoredInTheEditorIsTheOneSelected)
{
    enum class Open { New, DoubleClick15 };
    enum class Editor { SaveThenClose, TypeThenClose, CloseAtOnce };
    struct Case {
        const char* what;
        const char* search;   // typed into the author search first ("" none)
        const char* species;  // the species filter chosen first ("" none)
        Open open;
        Editor editor;
        int written;          // the ReferenceID Select writes; 0: the new source's
    };
    const Case cases[] = {
        {"New, Save, Close", "", "", Open::New, Editor::SaveThenClose, 0},
        {"New, typed, Close", "", "", Open::New, Editor::TypeThenClose, 0},
        {"New, Close", "", "", Open::New, Editor::CloseAtOnce, 12},
        {"New under an author search, Save", "Brown", "", Open::New, Editor::SaveThenClose, 0},
        {"New under the species filter, Save", "", "Teal", Open::New, Editor::SaveThenClose, 0},
        {"an existing source saved", "", "", Open::DoubleClick15, Editor::SaveThenClose, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous pass's Select may have written another key, so each pass starts with the
        // caller on 12 again.
        db.exec("UPDATE tblAE SET ReferenceID = 12 WHERE AEID = 31");
        const int before = count("SELECT count(*) FROM tblReferences");
        auto& w = shownFor(31, 12);
        // A non-empty search text has a non-zero first character.
        if (*c.search)
            ui.typeInto(w, "txtInput", QString::fromLatin1(c.search));
        auto* filter = ctl<QCheckBox>(w, "chkSpeciesFilter");
        if (*c.species) {
            ASSERT_TRUE(ui.click(filter));
            ASSERT_TRUE(ui.choose(ctl<forms::GridCombo>(w, "cboSpecies"), QString::fromLatin1(c.species)));
        }
        int32_t edited = 0;
        ui.onModal("frmDE_Reference", [&](forms::Form& editor) {
            edited = forms::Default<frmDE_Reference>().ReferenceID;
            // In TypeThenClose the typed author is stored only by the close, just as
            // EditorSaveStoresTheSourceAndRefreshesThePicker shows for a pending edit.
            if (c.editor != Editor::CloseAtOnce)
                ui.typeInto(editor, "txtFields", 0, "Zimmer, K.");
            if (c.editor == Editor::SaveThenClose) {
                EXPECT_TRUE(ui.clickToolbar(editor, 4));
            }
            EXPECT_TRUE(ui.clickToolbar(editor, 8));
        });
        if (c.open == Open::New) {
            EXPECT_TRUE(ui.clickToolbar(w, 2));
        } else {
            list()->setCurrentRow(static_cast<int>(listed().indexOf(15)));
            list()->doubleClick();
        }
        // For example, in "New, Close" 12 is expected; in the New cases that store, the key caught
        // inside the editor is expected.
        const int expected = c.written != 0 ? c.written : edited;
        // A new row remains only when the editor stored into it; an editor closed at once leaves
        // the count unchanged.
        EXPECT_EQ(count("SELECT count(*) FROM tblReferences"), before + (c.written == 0 ? 1 : 0));
        EXPECT_EQ(currentReference(), expected);
        ASSERT_EQ(list()->SelBookmarks().Count(), 1);
        EXPECT_EQ(list()->RowOfBookmark(list()->SelBookmarks()(0)), listed().indexOf(expected));
        // A stored source the filter left out: every source is listed, and the filter shows off.
        EXPECT_FALSE(filter->isChecked());
        // After the editor closes, the filter is off and the combo hidden, even when a search or
        // species filter hid the stored source.
        EXPECT_TRUE(ctl<forms::GridCombo>(w, "cboSpecies")->isHidden());
        EXPECT_TRUE(ui.clickToolbar(w, 4));
        EXPECT_FALSE(w.isLoaded());
        // count() returns the single integer of its query, here the ReferenceID the caller row now
        // holds.
        EXPECT_EQ(count("SELECT ReferenceID FROM tblAE WHERE AEID = 31"), expected);
    }
}

TEST_F(References, DoubleClickOpensTheEditorOnTheRow)
{
    shownFor(31, 12);
    list()->setCurrentRow(static_cast<int>(listed().indexOf(15)));
    ui.onModal("frmDE_Reference", [&](forms::Form& editor) {
        EXPECT_EQ(forms::Default<frmDE_Reference>().ReferenceID, 15);
        EXPECT_EQ(forms::Default<frmDE_Reference>().Mode, "Read");
        EXPECT_EQ(ctl<QLineEdit>(editor, "txtFields", 0)->text(), "O'Neil, P.");
        // Unloading the editor directly ends the modal show without using its toolbar.
        editor.Unload();
    });
    list()->doubleClick();
    // modalShows() lists each window shown modally; only the editor appears here.
    EXPECT_EQ(ui.modalShows(), std::vector<QString>{"frmDE_Reference"});
}

// A vetted source (4 or 7) shows read-only: Save and Select hidden, nothing typed is stored.
TEST_F(References, VettedSourcesAreReadOnly)
{
    // Reference 12 is on source 4 and reference 21 on source 7, both seeded as locked.
    for (int32_t key : {12, 21}) {
        SCOPED_TRACE(key);
        auto& editor = editorOn(key);
        auto* bar = ctl<forms::Toolbar>(editor, "TB_MDI");
        // Positions 4 (Save) and 6 (Select) are hidden, while 8 (Close) stays visible.
        EXPECT_FALSE(bar->buttonVisible(4));
        EXPECT_FALSE(bar->buttonVisible(6));
        EXPECT_TRUE(bar->buttonVisible(8));
        EXPECT_TRUE(ctl<forms::DataCombo>(editor, "cboDataSource")->Locked());
        for (int i = 0; i < 4; ++i) {
            auto* box = ctl<QLineEdit>(editor, "txtFields", i);
            EXPECT_TRUE(box->isReadOnly()) << i;
            // setText goes past the read-only flag; the count after the loop shows the close still
            // stores nothing.
            box->setText("changed");   // even a text put there some other way
        }
        EXPECT_TRUE(ui.clickToolbar(editor, 8));
        EXPECT_FALSE(editor.isLoaded());
    }
    EXPECT_EQ(count("SELECT count(*) FROM tblReferences WHERE 'changed' IN (fldRef_Author, fldRef_Source,"
                    " fldRef_Title, fldRef_Year)"), 0);
}

TEST_F(References, EditorSaveStoresTheSourceAndRefreshesThePicker)
{
    shownFor(31, 12);
    // The picker is shown first, so the editor's Save can be seen refreshing its list.
    auto& editor = editorOn(15);
    auto* bar = ctl<forms::Toolbar>(editor, "TB_MDI");
    EXPECT_EQ(editor.Caption(), "Reference");
    EXPECT_TRUE(bar->buttonVisible(4));
    EXPECT_TRUE(ctl<forms::DataCombo>(editor, "cboDataSource")->Locked());
    EXPECT_EQ(ctl<forms::DataCombo>(editor, "cboDataSource")->Text(), "User Entered");
    ui.typeInto(editor, "txtFields", 0, "Abbott, P.");
    ui.typeInto(editor, "txtFields", 3, "2002");
    EXPECT_TRUE(ui.clickToolbar(editor, 4));
    EXPECT_EQ(db.scalar("SELECT fldRef_Author || '/' || fldRef_Year FROM tblReferences WHERE ReferenceID = 15"),
              "Abbott, P./2002");
    // Abbott sorts before Aldersmith, so 15 moves to the top of the list, which is sorted by
    // author.
    EXPECT_EQ(listed().first(), 15);   // the picker's list shows the new author first

    // Edits typed and then left are stored when the window closes.
    ui.typeInto(editor, "txtFields", 2, "Ducks and geese");
    // Position 10 is Help and stores nothing; the pending title is stored by the close at position
    // 8.
    EXPECT_TRUE(ui.clickToolbar(editor, 10));
    EXPECT_TRUE(ui.clickToolbar(editor, 8));
    EXPECT_EQ(db.scalar("SELECT fldRef_Title FROM tblReferences WHERE ReferenceID = 15"), "Ducks and geese");
    EXPECT_EQ(ui.helpIds(), std::vector<int>{2575});
}

// The editor's New (2) and Select (6) do nothing; closing it puts the mouse pointer back.
TEST_F(References, EditorNewAndSelectDoNothingAndClosingResetsThePointer)
{
    auto& editor = editorOn(15);
    // Positions 2 (New) and 6 (Select) leave the editor open and add no row.
    for (int position : {2, 6})
        EXPECT_TRUE(ui.clickToolbar(editor, position));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(count("SELECT count(*) FROM tblReferences"), 5);
    // The hourglass is set by hand so the test can see that Close turns it off.
    forms::SetHourglass();
    EXPECT_TRUE(ui.clickToolbar(editor, 8));
    EXPECT_FALSE(forms::IsHourglass());
    EXPECT_TRUE(ui.boxes().empty());
}

// Failures of the picker's and the editor's handlers are reported under their names; the
// window stays usable.
TEST_F(References, FailuresAreReportedUnderTheHandlersName)
{
    auto& w = shownFor(31, 12);
    ui.typeInto(w, "txtInput", "nobody by this name");
    // A search that matches no author leaves nothing to open or select.
    ASSERT_TRUE(listed().isEmpty());
    // With nothing listed there is no reference to open or select: the user is asked for one.
    ui.expectBox("Please select a reference.", forms::vbExclamation);
    list()->doubleClick();
    EXPECT_TRUE(ui.modalShows().empty());
    ui.expectBox("Please select a reference.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbar(w, 4));   // Select with nothing listed
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(db.scalar("SELECT ReferenceID FROM tblAE WHERE AEID = 31"), "12");
    EXPECT_TRUE(w.isLoaded());

    // The trigger aborts every update of tblReferences with the message 'kept'.
    db.exec("CREATE TRIGGER keepReferences BEFORE UPDATE ON tblReferences BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    auto& editor = editorOn(15);
    ui.typeInto(editor, "txtFields", 0, "Abbott, P.");
    // The routine's name, the trigger's message and the error number are joined by CRLF.
    ui.expectBox("Error in routine frmDE_Reference.TB_MDI_ButtonClick\r\n\r\nkept\r\n3019", forms::vbCritical);
    EXPECT_TRUE(ui.clickToolbar(editor, 4));
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_EQ(db.scalar("SELECT fldRef_Author FROM tblReferences WHERE ReferenceID = 15"), "O'Neil, P.");
    // The refused edit is still pending: closing tries it once more and says so.
    ui.expectBoxStartingWith("Error in routine dcReference\r\n\r\nkept\r\n", forms::vbCritical);
    // The close retries the pending edit, and this time the failure is reported under dcReference.
    EXPECT_TRUE(ui.clickToolbar(editor, 8));
    EXPECT_EQ(db.scalar("SELECT fldRef_Author FROM tblReferences WHERE ReferenceID = 15"), "O'Neil, P.");
}

TEST_F(References, EditorLoadFailureIsReported)
{
    // The editor's load fails, yet the window still shows, with empty fields.
    gDBPath = db.folder() + QStringLiteral("/Missing.mdb");
    ui.expectBoxStartingWith("Error in routine  frmDE_Reference.FormLoad\r\n\r\n", forms::vbCritical);
    auto& editor = editorOn(15);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(ctl<QLineEdit>(editor, "txtFields", 0)->text(), "");
}

TEST_F(References, Screenshot)
{
    // Screenshots are taken of the picker with the species filter shown, the editor on unlocked
    // source 15, and the editor on locked source 12. processEvents lets each window lay out before
    // it is grabbed.
    auto& w = shownFor(31, 12);
    ui.click(w, "chkSpeciesFilter");
    ui.processEvents();
    EXPECT_FALSE(ui.screenshot(w, "reference_picker.png").isEmpty());
    auto& editor = editorOn(15);
    ui.processEvents();
    EXPECT_FALSE(ui.screenshot(editor, "reference_editor.png").isEmpty());
    // The editor is unloaded before it is opened again on reference 12.
    editor.Unload();
    auto& vetted = editorOn(12);
    ui.processEvents();
    EXPECT_FALSE(ui.screenshot(vetted, "reference_editor_vetted.png").isEmpty());
}

} // namespace
