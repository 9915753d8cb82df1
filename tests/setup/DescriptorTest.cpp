// The descriptor table editor: property names with units, one row at a time.
#include "SetupFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "shell/frmDE_Descriptor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// These are indices into the cmdControl button array, in the same order as the design captions
// checked below, so each test reaches a button by its position here.
enum { CmdNew = 0, CmdSave = 1, CmdCancel = 2, CmdDelete = 3, CmdClose = 4, CmdHelp = 5, CmdEdit = 6 };

// The helpers look the default frmDE_Descriptor up through forms::Default on each call instead of
// holding a reference to it.
class Descriptor : public setuptest::WindowTest {
protected:
    frmDE_Descriptor& shown()
    {
        auto& w = forms::Default<frmDE_Descriptor>();
        w.Show(forms::vbModeless);
        return w;
    }
    // The rows go in in insert order, so the window opens on Mass as record 1 of 3.
    void addThree()
    {
        db.exec("INSERT INTO tblDescriptor (fldDescriptor, fldUnits) VALUES ('Mass', 'g'), ('Area', 'ha'),"
                " ('Depth', 'm');");
    }
    QLineEdit* box(int index) { return ctl<QLineEdit>(forms::Default<frmDE_Descriptor>(), "txtFields", index); }
    // The data control's caption is the record counter. With rows present it has two spaces before
    // the total ("Record: 1 of  3"); with none it has one ("Record: 0 of 0").
    QString caption() { return ctl<forms::DataControl>(forms::Default<frmDE_Descriptor>(), "dcTable")->Caption(); }
    bool command(int index) { return ui.click(forms::Default<frmDE_Descriptor>(), "cmdControl", index); }
    bool saveEnabled() { return ctl<QPushButton>(forms::Default<frmDE_Descriptor>(), "cmdControl", CmdSave)->isEnabled(); }
};

TEST_F(Descriptor, NewRowIsStoredAndShownLast)
{
    addThree();
    auto& w = shown();
    EXPECT_EQ(w.Caption(), "Maintain Descriptors");
    EXPECT_EQ(caption(), "Record: 1 of  3");
    EXPECT_EQ(box(0)->text(), "Mass");
    // In browse mode Save is disabled and the fraMain frame holding the fields is disabled until
    // New or Edit.
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(ctl<QGroupBox>(w, "fraMain")->isEnabled());

    // New turns on adding mode and enables Save. The saved row is appended, so the counter moves
    // to 4 of 4 and shows Length.
    ASSERT_TRUE(command(CmdNew));
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(w.Adding());
    ui.typeInto(box(0), "Length");
    ui.typeInto(box(1), "mm");
    ASSERT_TRUE(command(CmdSave));
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(w.Adding());
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 4);
    EXPECT_EQ(db.scalar("SELECT fldUnits FROM tblDescriptor WHERE fldDescriptor = 'Length'"), "mm");
    EXPECT_EQ(caption(), "Record: 4 of  4");
    EXPECT_EQ(box(0)->text(), "Length");
}

TEST_F(Descriptor, DesignCaptions)
{
    auto& w = shown();
    EXPECT_EQ(ctl<QLabel>(w, "lblFields", 0)->text(), "Description:");
    EXPECT_EQ(ctl<QLabel>(w, "lblFields", 1)->text(), "Units:");
    EXPECT_EQ(ctl<QGroupBox>(w, "fraControl")->title(), "Control");
    // The captions are in cmdControl order, and the & marks each access key.
    const QStringList captions = {"&New", "&Save", "&Cancel", "&Delete", "C&lose", "Help", "Edit"};
    for (int i = CmdNew; i <= CmdEdit; ++i)
        EXPECT_EQ(ctl<QPushButton>(w, "cmdControl", i)->text(), captions[i]);
    // Browse mode: New, Delete, Close, Edit and Help; Save and Cancel wait for an edit.
    for (int i = CmdNew; i <= CmdEdit; ++i)
        EXPECT_EQ(ctl<QPushButton>(w, "cmdControl", i)->isEnabled(), i != CmdSave && i != CmdCancel) << i;
}

// Help opens the topic the window holds (it sets none); Close unloads.
TEST_F(Descriptor, HelpAndClose)
{
    auto& w = shown();
    ASSERT_TRUE(command(CmdHelp));
    // helpIds records each help request; here there is exactly one, with id 0.
    EXPECT_EQ(ui.helpIds(), std::vector<int>{0});
    ASSERT_TRUE(command(CmdClose));
    EXPECT_FALSE(w.isLoaded());
}

// A failure is reported under the handler's own name and the rest of its work is abandoned.
TEST_F(Descriptor, FailuresAreReportedUnderTheHandlersName)
{
    addThree();
    // The trigger aborts every delete, so the confirmed Delete hits a database error inside
    // cmdControl_Click.
    db.exec("CREATE TRIGGER keepDescriptors BEFORE DELETE ON tblDescriptor BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    shown();
    ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbYes);
    // The error box text begins with the routine's name and a blank line, and the error's own text
    // follows.
    ui.expectBoxStartingWith("Error in routine cmdControl_Click\r\n\r\n", forms::vbCritical);
    ASSERT_TRUE(command(CmdDelete));
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 3);
    // After the failed delete the row count and the current record are unchanged.
    EXPECT_EQ(caption(), "Record: 1 of  3");
    forms::Default<frmDE_Descriptor>().Unload();

    // Pointing gDBPath at a file that does not exist makes Form_Load fail, yet the window is still
    // shown after the error box.
    gDBPath = db.folder() + QStringLiteral("/Missing.mdb");
    ui.expectBoxStartingWith("Error in routine Form_Load\r\n\r\n", forms::vbCritical);
    EXPECT_TRUE(shown().isVisible());
}

TEST_F(Descriptor, BlankDescriptionIsRefused)
{
    addThree();
    shown();
    ASSERT_TRUE(command(CmdNew));
    // A description made only of blanks counts as blank and is refused.
    ui.typeInto(box(0), "   ");
    ui.typeInto(box(1), "kg");
    ui.expectBox("Description cannot be blank...!!!", forms::vbExclamation, forms::vbCancel);
    ASSERT_TRUE(command(CmdSave));
    // The low three bits of the box flags must equal vbOKCancel. Answering Cancel leaves Save
    // enabled, so adding mode continues.
    EXPECT_EQ(ui.boxes().back().flags & 0x7, forms::vbOKCancel);
    EXPECT_TRUE(saveEnabled());
    // Cancel drops the pending row, so the count stays at 3.
    ASSERT_TRUE(command(CmdCancel));
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 3);
}

TEST_F(Descriptor, DeleteAsksAndDefaultsToNo)
{
    addThree();
    shown();
    // Answering No keeps the row, and the flags must make the second button the default.
    ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbNo);
    ASSERT_TRUE(command(CmdDelete));
    EXPECT_EQ(ui.boxes().back().flags & forms::vbDefaultButton2, forms::vbDefaultButton2);
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 3);
    ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(command(CmdDelete));
    // Yes deletes the current row, Mass, and the window moves to the new first of two records.
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor WHERE fldDescriptor = 'Mass'"), 0);
    EXPECT_EQ(caption(), "Record: 1 of  2");
}

TEST_F(Descriptor, AnEmptyTableHasNothingToEditOrDelete)
{
    shown();
    EXPECT_EQ(caption(), "Record: 0 of 0");
    ui.expectBox("There are no records to edit.", forms::vbInformation);
    // Edit on an empty table only shows the notice and does not enable Save.
    ASSERT_TRUE(command(CmdEdit));
    EXPECT_FALSE(saveEnabled());
    ASSERT_TRUE(command(CmdDelete));   // nothing to delete: no question, no error
    // Only the Edit notice was shown.
    EXPECT_EQ(ui.boxes().size(), 1u);
}

// Backspace and Ctrl+C do not start an edit; any other key does.
TEST_F(Descriptor, OnlyRealKeysStartAnEdit)
{
    addThree();
    auto& w = shown();
    ASSERT_TRUE(command(CmdNew));
    // After New, Adding is set but Editing stays false until a qualifying key reaches a box.
    ASSERT_FALSE(w.Editing());
    QTest::keyClick(box(1), Qt::Key_Backspace);
    QTest::keyClick(box(1), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(w.Editing());
    QTest::keyClick(box(1), Qt::Key_A);
    EXPECT_TRUE(w.Editing());
    ASSERT_TRUE(command(CmdCancel));
    // Cancel clears Editing again.
    EXPECT_FALSE(w.Editing());
}

TEST_F(Descriptor, Screenshot)
{
    addThree();
    auto& w = shown();
    ASSERT_TRUE(command(CmdEdit));
    // Events are processed so the edit state is painted before the capture.
    ui.processEvents();
    EXPECT_FALSE(ui.screenshot(w, "descriptor_editor.png").isEmpty());
}

// Closing the window while a new row is pending: an untouched row is dropped, a typed one is
// stored as the data control stores every pending edit.
TEST_F(Descriptor, ClosingDuringNewStoresOnlyATypedRow)
{
    addThree();
    auto& w = shown();
    ASSERT_TRUE(command(CmdNew));
    // closeWindow closes the window itself rather than going through the Close button, and
    // processEvents lets the unload finish before the checks.
    ui.closeWindow(w);
    ui.processEvents();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 3);

    shown();
    ASSERT_TRUE(command(CmdNew));
    ui.typeInto(box(0), "Length");
    ui.closeWindow(w);
    ui.processEvents();
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor WHERE fldDescriptor = 'Length'"), 1);
}

TEST_F(Descriptor, EditStoresTheChangedRow)
{
    addThree();
    shown();
    // Edit enables Save on the current row, Mass.
    ASSERT_TRUE(command(CmdEdit));
    EXPECT_TRUE(saveEnabled());
    ui.typeInto(box(1), "kg");
    ASSERT_TRUE(command(CmdSave));
    EXPECT_EQ(db.scalar("SELECT fldUnits FROM tblDescriptor WHERE fldDescriptor = 'Mass'"), "kg");
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor"), 3);
    EXPECT_FALSE(saveEnabled());

    // Cancel puts the stored values back and writes nothing, not even when the window closes.
    ASSERT_TRUE(command(CmdEdit));
    ui.typeInto(box(0), "Weight");
    ASSERT_TRUE(command(CmdCancel));
    EXPECT_FALSE(saveEnabled());
    // After Cancel the box shows the stored Mass again, and the later Close finds nothing pending
    // to write, so Mass is still stored exactly once.
    EXPECT_EQ(box(0)->text(), "Mass");
    ASSERT_TRUE(command(CmdClose));
    EXPECT_EQ(count("SELECT count(*) FROM tblDescriptor WHERE fldDescriptor = 'Mass'"), 1);
}

} // namespace
