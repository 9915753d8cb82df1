// The data control: refresh and reposition order, write-back of bound edits (row move, refresh,
// unload, never after End), read-only binding, shared record sets, the ADO search.
#include "DataFixture.h"

#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using datactltest::DataFixture;
using forms::BindMode;
using forms::DataControl;

namespace {

// A small window: one data control over the species and three bound boxes.
class frmDataTest : public forms::Form {
public:
    frmDataTest() : Form(QStringLiteral("frmDataTest")) {}
    // Must be set before Load, because Form_Load reads it to point the data control at its
    // database.
    QString dbPath;
    // Held in QPointer, so it reads as null once the widget is destroyed instead of dangling.
    QPointer<DataControl> dcSpecies;
    QPointer<QLineEdit> txtCommon, txtLatin, txtWeight;
    QPointer<QCheckBox> chkVetted;

protected:
    // Every widget is parented to top, so the form's widget tree owns them. The object names
    // matter: the error text seen later names the routine after the control, as in "Error in
    // routine dcSpecies".
    void buildWidgets(QWidget* top) override
    {
        auto* layout = new QVBoxLayout(top);
        dcSpecies = new DataControl(top);
        dcSpecies->setObjectName(QStringLiteral("dcSpecies"));
        txtCommon = new QLineEdit(top);
        txtCommon->setObjectName(QStringLiteral("txtCommon"));
        txtLatin = new QLineEdit(top);
        txtLatin->setObjectName(QStringLiteral("txtLatin"));
        txtWeight = new QLineEdit(top);
        txtWeight->setObjectName(QStringLiteral("txtWeight"));
        chkVetted = new QCheckBox(QStringLiteral("Vetted"), top);
        chkVetted->setObjectName(QStringLiteral("chkVetted"));
        // The casts give the initializer list a single element type, QWidget*, because each
        // QPointer member holds a different widget type.
        for (QWidget* w : {static_cast<QWidget*>(txtCommon.data()), static_cast<QWidget*>(txtLatin.data()),
                           static_cast<QWidget*>(txtWeight.data()),
                           static_cast<QWidget*>(chkVetted.data()), static_cast<QWidget*>(dcSpecies.data())})
            layout->addWidget(w);
    }
    // Source and refresh come before the bindings, so each Bind finds a current row to show.
    // Write-back on unload is registered after all four boxes are bound.
    void Form_Load() override
    {
        dcSpecies->setDatabaseName(dbPath);
        dcSpecies->setRecordSource(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
        dcSpecies->Refresh();
        forms::Bind(txtCommon, dcSpecies, QStringLiteral("Common"));
        forms::Bind(txtLatin, dcSpecies, QStringLiteral("Latin"));
        forms::Bind(chkVetted, dcSpecies, QStringLiteral("Vetted"));
        // The label passed here is what the refusal message uses, giving "Weight must be a
        // number." for text such as "2,5".
        forms::BindNumber(txtWeight, dcSpecies, QStringLiteral("Weight"), QStringLiteral("Weight"));
        dcSpecies->writeBackOnUnload(*this);
    }
};

// Sets the path before Load because Form_Load reads it. Tests call this again after Unload or End
// to get the window loaded anew over the same database.
frmDataTest& testWindow(const QString& dbPath)
{
    auto& f = forms::Default<frmDataTest>();
    f.dbPath = dbPath;
    f.Load();
    return f;
}

// The test window shown and active, with one unbound box more, which has the focus.
QLineEdit* focusedExtraBox(frmDataTest& f)
{
    // Shown first, because a hidden widget cannot hold the focus.
    f.Show();
    auto* box = new QLineEdit(f.widget());
    box->setObjectName(QStringLiteral("txtGroup"));
    f.widget()->layout()->addWidget(box);
    box->show();
    // Focus only lands in a widget of the active window, so the window is activated before
    // setFocus.
    QApplication::setActiveWindow(f.widget()->window());
    box->setFocus();
    return box;
}

} // namespace

// Descending by Common, the rows run Robin, Mink, Mallard. The Reposition handler seeing Robin
// proves the box was filled before the signal was raised. AbsolutePosition counts from 0.
TEST_F(DataFixture, RefreshShowsTheFirstRowBeforeRaisingReposition)
{
    DataControl dc;
    QLineEdit txtCommon;
    forms::Bind(&txtCommon, &dc, QStringLiteral("Common"));
    QStringList seen;
    QObject::connect(&dc, &DataControl::Reposition, [&] { seen << txtCommon.text(); });
    dc.setDatabaseName(db.dbPath());
    dc.setRecordSource(QStringLiteral("Select * from tstSpecies Order By Common DESC"));
    dc.Refresh();
    EXPECT_EQ(seen, QStringList{QStringLiteral("Robin")});
    EXPECT_EQ(dc.Recordset().AbsolutePosition(), 0);

    // A source without rows: BOF and EOF, empty boxes, and Reposition all the same.
    dc.setRecordSource(QStringLiteral("Select * from tstSpecies Where SpeciesID = 0"));
    dc.Refresh();
    // The second Reposition sees an empty box: on a source with no rows the bound box is cleared
    // rather than left showing Robin.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Robin"), QString()}));
    EXPECT_TRUE(dc.Recordset().BOF());
    EXPECT_TRUE(dc.Recordset().EOF_());
}

TEST_F(DataFixture, BoxesShowNumbersNullsAndFlagsOfTheCurrentRow)
{
    // The bindings below are made after the refresh, and they fill their boxes from the current
    // row at once.
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtWeight, txtTaxon;
    QCheckBox chkVetted;
    forms::Bind(&txtWeight, dc.get(), QStringLiteral("weight"));   // field names regardless of case
    forms::Bind(&txtTaxon, dc.get(), QStringLiteral("TaxonID"));
    forms::Bind(&chkVetted, dc.get(), QStringLiteral("Vetted"));
    // Row 1's REAL 1.082 shows as that text, TaxonID 1 shows "1", and Vetted 1 ticks the box.
    EXPECT_EQ(txtWeight.text(), QStringLiteral("1.082"));
    EXPECT_EQ(txtTaxon.text(), QStringLiteral("1"));
    EXPECT_TRUE(chkVetted.isChecked());
    // The last row is Robin, seeded with Weight NULL.
    dc->Recordset().MoveLast();
    EXPECT_EQ(txtWeight.text(), QString());                        // Null shows empty
    dc->Recordset().MoveNext();                                     // EOF: nothing to show
    EXPECT_EQ(txtTaxon.text(), QString());
    // Clearing the boxes at EOF is not an edit, so nothing is left pending to write.
    EXPECT_FALSE(forms::BindingOf(&txtTaxon)->DataChanged());
}

// Only columns whose box was edited go into the write. That is why a Latin change made meanwhile
// by another writer survives the move.
TEST_F(DataFixture, EditsAreWrittenWhenTheRowChangesAndOnlyTheEditedColumns)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtCommon, txtLatin;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
    forms::Bind(&txtLatin, dc.get(), QStringLiteral("Latin"));
    ui.typeInto(&txtCommon, QStringLiteral("Mallard duck"));
    EXPECT_TRUE(forms::BindingOf(&txtCommon)->DataChanged());
    EXPECT_FALSE(forms::BindingOf(&txtLatin)->DataChanged());
    // Another writer changes a column this window shows but did not edit.
    db.exec(QStringLiteral("UPDATE tstSpecies SET Latin = 'Anas p.' WHERE SpeciesID = 1"));
    // Before leaving row 1, the move writes "Mallard duck" to it. It then shows Mink in the box
    // and clears the changed flag.
    dc->Recordset().MoveNext();
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard duck"));
    EXPECT_EQ(stored("Latin", 1), QStringLiteral("Anas p."));       // not overwritten
    EXPECT_EQ(txtCommon.text(), QStringLiteral("Mink"));
    EXPECT_FALSE(forms::BindingOf(&txtCommon)->DataChanged());
}

// Setting the row's own value from code leaves DataChanged false. A different value set from code
// counts as an edit, just like typing.
TEST_F(DataFixture, CodeSettingABoxCountsAsAnEditButShowingTheSameTextDoesNot)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtCommon;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
    txtCommon.setText(QStringLiteral("Mallard"));                 // the same text: nothing to write
    EXPECT_FALSE(forms::BindingOf(&txtCommon)->DataChanged());
    txtCommon.setText(QStringLiteral("Green-winged teal"));       // a zoom editor writing back
    dc->Refresh();                                                 // a refresh writes first
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Green-winged teal"));
    // After the write, the refresh reads row 1 back, so the box shows the stored text.
    EXPECT_EQ(txtCommon.text(), QStringLiteral("Green-winged teal"));
}

// An emptied box stores different things by column type. The REAL Weight column gets Null, while
// the TEXT Latin column gets an empty string, and SQLite's typeof tells the two apart.
TEST_F(DataFixture, EmptiedBoxStoresNullInNumbersAndEmptyTextInText)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtWeight, txtLatin;
    forms::Bind(&txtWeight, dc.get(), QStringLiteral("Weight"));
    forms::Bind(&txtLatin, dc.get(), QStringLiteral("Latin"));
    ui.typeInto(&txtWeight, QString());
    ui.typeInto(&txtLatin, QString());
    // UpdateRecord writes the pending edits with no row move to trigger it. ASSERT is used because
    // the typeof check means nothing if the write failed.
    ASSERT_TRUE(dc->UpdateRecord());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT typeof(Weight) || '/' || typeof(Latin) FROM tstSpecies WHERE SpeciesID = 1")),
              QStringLiteral("null/text"));
}

// Three kinds of column must never take a typed value: a ReadOnly binding (Common), a column from
// the joined table (Taxon, the alias of tstTaxon.Description), and the key SpeciesID.
TEST_F(DataFixture, ReadOnlyBindingsAndJoinedColumnsAreNeverWritten)
{
    auto dc = control(QStringLiteral("SELECT tstSpecies.SpeciesID, tstSpecies.Common, tstTaxon.Description AS Taxon"
                                     " FROM tstSpecies INNER JOIN tstTaxon ON tstSpecies.TaxonID = tstTaxon.TaxonID"
                                     " ORDER BY tstSpecies.SpeciesID"));
    QLineEdit txtCommon, txtTaxon, txtKey;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"), BindMode::ReadOnly);
    forms::Bind(&txtTaxon, dc.get(), QStringLiteral("Taxon"));
    forms::Bind(&txtKey, dc.get(), QStringLiteral("SpeciesID"));
    ui.typeInto(&txtCommon, QStringLiteral("changed"));
    ui.typeInto(&txtTaxon, QStringLiteral("Fish"));
    ui.typeInto(&txtKey, QStringLiteral("99"));
    dc->Recordset().MoveNext();
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Description FROM tstTaxon WHERE TaxonID = 1")), QStringLiteral("Birds"));
    // A typed key of 99 must not create or renumber a row, so no row with that key appears.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tstSpecies WHERE SpeciesID = 99")), QStringLiteral("0"));
    // The skipped columns are dropped without any message; the test expects no box at all.
    EXPECT_TRUE(ui.boxes().empty());
}

// Weight is a REAL column of a STRICT table, bound with plain Bind, so "heavy" reaches the
// database and is refused there. The error box names the control, dcWeight, as the routine.
TEST_F(DataFixture, RefusedWriteShowsTheErrorBoxAndKeepsTheRowAndItsEdit)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"), QStringLiteral("dcWeight"));
    QLineEdit txtWeight;
    forms::Bind(&txtWeight, dc.get(), QStringLiteral("Weight"));
    int repositions = 0;
    QObject::connect(dc.get(), &DataControl::Reposition, [&] { ++repositions; });
    ui.typeInto(&txtWeight, QStringLiteral("heavy"));
    // The expected box is declared before the move that raises it.
    ui.expectBoxStartingWith(QStringLiteral("Error in routine dcWeight\r\n\r\n"), forms::vbCritical);
    // The refused write stops the move entirely: there is no Reposition, the position stays 0, the
    // typed text keeps its changed flag, and 1.082 stays stored.
    dc->Recordset().MoveNext();
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(repositions, 0);
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 0);
    EXPECT_EQ(txtWeight.text(), QStringLiteral("heavy"));
    EXPECT_TRUE(forms::BindingOf(&txtWeight)->DataChanged());
    EXPECT_EQ(stored("Weight", 1), QStringLiteral("1.082"));
    // Corrected, the move goes through and stores the value.
    ui.typeInto(&txtWeight, QStringLiteral("1.5"));
    // With 1.5 the write succeeds, the move completes, and Reposition fires for the first time.
    dc->Recordset().MoveNext();
    EXPECT_EQ(repositions, 1);
    EXPECT_EQ(stored("Weight", 1), QStringLiteral("1.5"));
}

TEST_F(DataFixture, UnloadWritesPendingEditsButEndWritesNothing)
{
    // Unload writes the typed Common and the unticked Vetted to row 1.
    auto& f = testWindow(db.dbPath());
    ui.typeInto(f.txtCommon, QStringLiteral("Mallard (wild)"));
    ui.click(f.chkVetted);                                  // 1 -> 0
    ASSERT_TRUE(f.Unload());
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard (wild)"));
    EXPECT_EQ(stored("Vetted", 1), QStringLiteral("0"));

    // A second load of the window, moved to row 2, takes an edit that End must discard.
    auto& g = testWindow(db.dbPath());
    g.dcSpecies->Recordset().MoveNext();
    ui.typeInto(g.txtLatin, QStringLiteral("lost on End"));
    // End runs with an empty terminator swapped in. Afterwards the previous terminator and the
    // application state are put back, so later tests start from a reset state.
    auto previous = forms::setTerminator([] {});
    forms::End();
    forms::setTerminator(previous);
    forms::ResetApplicationState();
    // Row 2 still holds its seeded Latin, so the edit typed before End was never written.
    EXPECT_EQ(stored("Latin", 2), QStringLiteral("Neovison vison"));
}

// Text a number box refuses keeps the window on unload, as it keeps the row on a move: every
// typed value stays, the box has the focus, nothing is stored until the number is fixed. A row
// the database refuses is reported and the window goes (the refusal may be for good).
TEST_F(DataFixture, UnloadWithARefusedNumberKeepsTheWindowAndEveryTypedValue)
{
    auto& f = testWindow(db.dbPath());
    ui.typeInto(f.txtCommon, QStringLiteral("Mallard (wild)"));
    // "2,5" uses a comma, which the number binding rejects, naming its label Weight.
    ui.typeInto(f.txtWeight, QStringLiteral("2,5"));
    ui.expectBox(QStringLiteral("Weight must be a number."), forms::vbExclamation);
    // The refused number makes Unload return false. The window stays loaded, Common's typed text
    // is not stored either, and the focus goes to the rejected box.
    EXPECT_FALSE(f.Unload());
    EXPECT_EQ(ui.pendingBoxes(), 0);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.txtCommon->text(), QStringLiteral("Mallard (wild)"));
    EXPECT_EQ(f.txtWeight->text(), QStringLiteral("2,5"));
    EXPECT_EQ(f.widget()->focusWidget(), f.txtWeight.data());
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard"));
    EXPECT_EQ(stored("Weight", 1), QStringLiteral("1.082"));

    ui.typeInto(f.txtWeight, QStringLiteral("2.5"));
    // Once the number is fixed, the same Unload stores both typed values and closes.
    ASSERT_TRUE(f.Unload());
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard (wild)"));
    EXPECT_EQ(stored("Weight", 1), QStringLiteral("2.5"));

    // A TaxonID box bound at run time with plain Bind passes "birds" to the INTEGER column of the
    // STRICT table, and the database refuses it. Unlike the number box, this refusal lets the
    // window close, and TaxonID keeps 1.
    auto& g = testWindow(db.dbPath());
    auto* txtTaxon = new QLineEdit(g.widget());
    forms::Bind(txtTaxon, g.dcSpecies, QStringLiteral("TaxonID"));
    ui.typeInto(txtTaxon, QStringLiteral("birds"));
    ui.expectBoxStartingWith(QStringLiteral("Error in routine dcSpecies\r\n\r\n"), forms::vbCritical);
    EXPECT_TRUE(g.Unload());
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("1"));
}

// A handler that refreshes the rows as the focus leaves its box, reached from inside the unload's
// write-back (the refused number takes the focus): the rows being written stay, and so does
// every typed value; the next close stores them.
TEST_F(DataFixture, ARefreshAskedFromInsideTheWriteBackLeavesTheRowsAndTheTypedValues)
{
    auto& f = testWindow(db.dbPath());
    QLineEdit* txtGroup = focusedExtraBox(f);
    ASSERT_TRUE(txtGroup->hasFocus());
    int refreshes = 0;
    // The handler runs when the extra box loses focus. During Unload, the refused number taking
    // the focus is what fires it, from inside the write-back.
    QObject::connect(txtGroup, &QLineEdit::editingFinished, txtGroup, [&] {
        ++refreshes;
        f.dcSpecies->Refresh();
    });
    // The record set pointer is kept to check that the refresh asked from inside the write-back
    // did not replace the rows.
    const dao::Recordset* shown = f.dcSpecies->currentRecordset();
    ui.typeInto(txtGroup, QStringLiteral("Grp5"));
    ui.typeInto(f.txtCommon, QStringLiteral("Mallard (wild)"));
    ui.typeInto(f.txtWeight, QStringLiteral("2,5"));
    ui.expectBox(QStringLiteral("Weight must be a number."), forms::vbExclamation);
    EXPECT_FALSE(f.Unload());
    // The handler ran exactly once, yet the control still shows the same record set and the typed
    // values.
    EXPECT_EQ(refreshes, 1);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.dcSpecies->currentRecordset(), shown);
    EXPECT_EQ(f.txtCommon->text(), QStringLiteral("Mallard (wild)"));
    EXPECT_EQ(f.txtWeight->text(), QStringLiteral("2,5"));
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard"));

    ui.typeInto(f.txtWeight, QStringLiteral("2.5"));
    ASSERT_TRUE(f.Unload());
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard (wild)"));
    EXPECT_EQ(stored("Weight", 1), QStringLiteral("2.5"));
    ui.processEvents();
}

// The same handler run outside the write-back waits: not while the close is refused (the window
// stores nothing then and keeps every typed value), then once, after the close that stores the
// row, or at once when the user leaves its box again.
TEST_F(DataFixture, AHandlerRunOutsideTheWriteBackWaitsUntilTheRowIsStored)
{
    // In the first case the deferred work first runs after the close that stores the fixed row, so
    // it sees 2.5. In the second case leaving the box again runs it before the close, so it sees
    // the seeded 1.082.
    const struct {
        const char* name;
        bool leftAgain;          // the user goes back into the box and leaves it before closing
        const char* weightSeen;  // the stored weight when the handler ran
    } cases[] = {{"closed once the number is fixed", false, "2.5"}, {"its box left again", true, "1.082"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from the seed values, because the first pass stores "Mallard (wild)"
        // and 2.5 into row 1.
        db.exec(QStringLiteral("UPDATE tstSpecies SET Weight = 1.082, Common = 'Mallard' WHERE SpeciesID = 1"));
        auto& f = testWindow(db.dbPath());
        QLineEdit* txtGroup = focusedExtraBox(f);
        ASSERT_TRUE(txtGroup->hasFocus());
        QStringList seen;
        QObject::connect(txtGroup, &QLineEdit::editingFinished, txtGroup, [&] {
            // The work reads the stored weight when it actually runs, so seen records when it ran
            // relative to the write.
            forms::RunOutsideWriteBack(txtGroup, QStringLiteral("txtGroup_LostFocus"), [&] {
                seen << stored("Weight", 1);
                f.dcSpecies->Refresh();
            });
        });
        ui.typeInto(txtGroup, QStringLiteral("Grp5"));
        ui.typeInto(f.txtCommon, QStringLiteral("Mallard (wild)"));
        ui.typeInto(f.txtWeight, QStringLiteral("2,5"));
        ui.expectBox(QStringLiteral("Weight must be a number."), forms::vbExclamation);
        EXPECT_FALSE(f.Unload());
        EXPECT_TRUE(seen.isEmpty()) << "nothing runs while the close is refused";
        EXPECT_EQ(f.txtCommon->text(), QStringLiteral("Mallard (wild)"));
        EXPECT_EQ(f.txtWeight->text(), QStringLiteral("2,5"));
        EXPECT_EQ(stored("Weight", 1), QStringLiteral("1.082"));

        ui.typeInto(f.txtWeight, QStringLiteral("2.5"));
        // With the number fixed, leaving the box again runs the deferred work at once. The seen
        // list then holds a single entry, so it does not run a second time at the close.
        if (c.leftAgain) {
            ui.focusIn(txtGroup);
            ui.typeInto(txtGroup, QStringLiteral("Grp6"));
            ui.focusOut(txtGroup);
        }
        ASSERT_TRUE(f.Unload());
        EXPECT_EQ(seen, QStringList{QString::fromLatin1(c.weightSeen)});
        EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard (wild)"));
        EXPECT_EQ(stored("Weight", 1), QStringLiteral("2.5"));
        ui.processEvents();
    }
}

// A refresh after a refused write-back, whether the box refused its text or the database the
// row, is skipped: the rows shown stay, on their row, with every typed value, and nothing is
// stored.
TEST_F(DataFixture, ARefreshAfterARefusedWriteBackKeepsTheTypedValues)
{
    const struct {
        const char* name;
        bool numberBox;
        const char* box;
    } cases[] = {{"the box refuses", true, "Weight(g) must be a number."},
                 {"the database refuses", false, "Error in routine dcMain\r\n\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
        QLineEdit txtWeight, txtCommon;
        if (c.numberBox)
            forms::BindNumber(&txtWeight, dc.get(), QStringLiteral("Weight"), QStringLiteral("Weight(g)"));
        else
            forms::Bind(&txtWeight, dc.get(), QStringLiteral("Weight"));
        forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
        // Moved to row 2 (Mink, 0.8756), so the test can see the refresh does not go back to the
        // first row.
        dc->Recordset().MoveNext();
        const dao::Recordset* shown = dc->currentRecordset();
        ui.typeInto(&txtCommon, QStringLiteral("Mink (ranch)"));
        ui.typeInto(&txtWeight, QStringLiteral("heavy"));
        if (c.numberBox)
            ui.expectBox(QString::fromLatin1(c.box), forms::vbExclamation);
        else
            ui.expectBoxStartingWith(QString::fromLatin1(c.box), forms::vbCritical);
        // This refresh follows a refused write-back and is skipped. No further box comes, position
        // 1 stays, and both typed values and Common's changed flag survive.
        dc->Refresh();
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(dc->currentRecordset(), shown);
        EXPECT_EQ(dc->Recordset().AbsolutePosition(), 1);
        EXPECT_EQ(txtCommon.text(), QStringLiteral("Mink (ranch)"));
        EXPECT_EQ(txtWeight.text(), QStringLiteral("heavy"));
        EXPECT_TRUE(forms::BindingOf(&txtCommon)->DataChanged());
        EXPECT_EQ(stored("Common", 2), QStringLiteral("Mink"));
        EXPECT_EQ(stored("Weight", 2), QStringLiteral("0.8756"));
    }
}

// A refresh whose statement fails leaves the rows shown as they were: the same rows, the same
// current row, the bound boxes showing it, no Reposition; the next refresh that works replaces them.
TEST_F(DataFixture, AFailedRefreshKeepsTheRowsShownWhereTheyWere)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtCommon;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
    dc->Recordset().MoveNext();
    const dao::Recordset* shown = dc->currentRecordset();
    int repositions = 0, reloads = 0;
    QObject::connect(dc.get(), &DataControl::Reposition, [&] { ++repositions; });
    QObject::connect(dc.get(), &DataControl::rowsReloaded, [&] { ++reloads; });

    // tstMissing does not exist, so Refresh throws vb::Error. The throw leaves the record set,
    // position 1 and Mink in place, and raises neither signal.
    dc->setRecordSource(QStringLiteral("Select * from tstMissing"));
    EXPECT_THROW(dc->Refresh(), vb::Error);
    EXPECT_EQ(dc->currentRecordset(), shown);
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 1);
    EXPECT_EQ(txtCommon.text(), QStringLiteral("Mink"));
    EXPECT_EQ(repositions + reloads, 0);

    // A working statement then replaces the rows: descending by Common starts at Robin, and
    // Reposition fires once.
    dc->setRecordSource(QStringLiteral("Select * from tstSpecies Order By Common Desc"));
    dc->Refresh();
    EXPECT_EQ(txtCommon.text(), QStringLiteral("Robin"));
    EXPECT_EQ(repositions, 1);
}

TEST_F(DataFixture, ValidateMayDeclineTheWrite)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtCommon;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
    std::vector<int> actions;
    // Validate receives the action and a save flag by reference. Setting save to false drops the
    // pending write, but the move still goes ahead, so the box shows Robin.
    QObject::connect(dc.get(), &DataControl::Validate, [&](int action, bool& save) {
        actions.push_back(action);
        save = false;
    });
    ui.typeInto(&txtCommon, QStringLiteral("not stored"));
    dc->Recordset().MoveLast();
    EXPECT_EQ(actions, std::vector<int>{forms::vbDataActionMoveLast});
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard"));
    EXPECT_EQ(txtCommon.text(), QStringLiteral("Robin"));
}

TEST_F(DataFixture, AddNewThroughTheControlGivesTheKeyAndStoresTheRowOnMove)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtCommon, txtKey;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
    forms::Bind(&txtKey, dc.get(), QStringLiteral("SpeciesID"));
    int repositions = 0;
    QObject::connect(dc.get(), &DataControl::Reposition, [&] { ++repositions; });
    // AddNew raises Reposition and fills the new key: AUTOINCREMENT after keys 1 to 3 gives 4, and
    // the unset Common box shows empty.
    dc->Recordset().AddNew();
    EXPECT_EQ(repositions, 1);
    const int key = dc->Recordset().Fields(QStringLiteral("SpeciesID")).Value().toLong();
    EXPECT_EQ(key, 4);
    EXPECT_EQ(txtKey.text(), QStringLiteral("4"));
    EXPECT_EQ(txtCommon.text(), QString());
    ui.typeInto(&txtCommon, QStringLiteral("Heron"));
    // Moving off the new row stores it, so the row count goes from 3 to 4.
    dc->Recordset().MoveFirst();
    EXPECT_EQ(stored("Common", key), QStringLiteral("Heron"));
    EXPECT_EQ(dc->Recordset().RecordCount(), 4);
}

TEST_F(DataFixture, CancelUpdateShowsTheStoredRowAgainAndWritesNothingLater)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtCommon;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
    // Edit, then typing, then CancelUpdate throws the typed text away. The box shows Mallard
    // again, and the later move has nothing to write.
    dc->Recordset().Edit();
    ui.typeInto(&txtCommon, QStringLiteral("abandoned"));
    dc->Recordset().CancelUpdate();
    EXPECT_EQ(txtCommon.text(), QStringLiteral("Mallard"));
    dc->Recordset().MoveNext();
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard"));
}

TEST_F(DataFixture, UpdateThroughTheControlTakesTheBoundEditsWithIt)
{
    // The source is a bare table name rather than a query.
    auto dc = control(QStringLiteral("tstSpecies"));
    QLineEdit txtCommon;
    forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
    dc->Recordset().Edit();
    ui.typeInto(&txtCommon, QStringLiteral("Typed"));
    dc->Recordset().Fields(QStringLiteral("Latin")).setValue(vb::Variant("By code"));
    // Update stores both the box's typed Common and the Latin set by code through Fields, then
    // clears the box's changed flag.
    dc->Recordset().Update();
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Typed"));
    EXPECT_EQ(stored("Latin", 1), QStringLiteral("By code"));
    EXPECT_FALSE(forms::BindingOf(&txtCommon)->DataChanged());
}

TEST_F(DataFixture, FieldsBoundAtRunTimeShowAtOnceAndUnboundOnesKeepTheirText)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QLineEdit txtField;
    // Bound with an empty field name, the box stays empty. Naming a field fills it at once.
    auto* binding = forms::Bind(&txtField, dc.get(), QString());
    EXPECT_EQ(txtField.text(), QString());
    binding->setDataField(QStringLiteral("Latin"));
    EXPECT_EQ(txtField.text(), QStringLiteral("Anas platyrhynchos"));
    // Clearing the field name unbinds the box, so its text survives moves and is never written to
    // Latin.
    binding->setDataField(QString());
    ui.typeInto(&txtField, QStringLiteral("free text"));
    dc->Recordset().MoveNext();
    EXPECT_EQ(txtField.text(), QStringLiteral("free text"));
    EXPECT_EQ(stored("Latin", 1), QStringLiteral("Anas platyrhynchos"));
}

TEST_F(DataFixture, ControlsSharingARecordSetFollowOneCurrentRow)
{
    auto dcSearch = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"), QStringLiteral("dcSearch"));
    DataControl dcBrowser;
    QLineEdit txtShown;
    forms::Bind(&txtShown, &dcBrowser, QStringLiteral("Common"));
    int searchMoves = 0, browserMoves = 0;
    QObject::connect(dcSearch.get(), &DataControl::Reposition, [&] { ++searchMoves; });
    QObject::connect(&dcBrowser, &DataControl::Reposition, [&] { ++browserMoves; });
    dcSearch->Recordset().MoveNext();
    // Once dcBrowser is handed dcSearch's own record set, a move through either control raises
    // Reposition on both.
    dcBrowser.setRecordset(dcSearch->Recordset());          // the very object, not a copy
    // Taking over the record set counts as one Reposition for the browser.
    EXPECT_EQ(browserMoves, 1);
    EXPECT_EQ(txtShown.text(), QStringLiteral("Mink"));       // opens at the search's row
    dcBrowser.Recordset().MoveNext();
    EXPECT_EQ(dcSearch->Recordset().Fields(QStringLiteral("Common")).Value().text(), QStringLiteral("Robin"));
    // searchMoves is 2: one for dcSearch's earlier MoveNext, and one for the browser's MoveNext on
    // the shared set, which lands on row 3, Robin.
    EXPECT_EQ(searchMoves, 2);
    EXPECT_EQ(browserMoves, 2);
}

TEST_F(DataFixture, NavigationBarStopsAtTheFirstAndLastRows)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    auto buttons = dc->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 4);                            // first, previous, next, last
    // Previous on the first row stays at position 0.
    buttons[1]->click();
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 0);
    buttons[3]->click();
    // Last reaches position 2, and Next there stays at 2 instead of going to EOF.
    buttons[2]->click();
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 2);
    EXPECT_FALSE(dc->Recordset().EOF_());
    dc->setCaption(QStringLiteral("Record: 3 of 3"));
    EXPECT_EQ(dc->Caption(), QStringLiteral("Record: 3 of 3"));
}

TEST_F(DataFixture, AdoFlavourTakesThePathFromTheConnectionStringAndFindsForward)
{
    forms::DataControl dcCategory;
    // The database path is taken from the Data Source part of the connection string.
    dcCategory.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + db.dbPath()
                                   + QStringLiteral(";Persist Security Info=False"));
    EXPECT_EQ(dcCategory.DatabaseName(), db.dbPath());
    dcCategory.setRecordSource(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    dcCategory.Refresh();
    auto rs = dcCategory.Recordset();
    rs.Find(QStringLiteral("SpeciesID = 1"));                // the current row itself matches
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    rs.MoveLast();
    rs.Find(QStringLiteral("SpeciesID = 2"));                // behind the current row: not found
    EXPECT_TRUE(rs.EOF_());
    rs.MoveFirst();
    // From the first row, Find moves forward to the first row with TaxonID 2, which is Mink.
    rs.Find(QStringLiteral("TaxonID = 2"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Common")).Value().text(), QStringLiteral("Mink"));
}

TEST_F(DataFixture, FailedFindKeepsTheRowAndRaisesNoReposition)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    int repositions = 0;
    QObject::connect(dc.get(), &DataControl::Reposition, [&] { ++repositions; });
    // A matching FindFirst moves to key 3, at position 2, and raises Reposition once.
    dc->Recordset().FindFirst(QStringLiteral("SpeciesID = 3"));
    EXPECT_EQ(repositions, 1);
    // With no row matching key 42, NoMatch is set, the row stays at position 2, and no Reposition
    // follows.
    dc->Recordset().FindFirst(QStringLiteral("SpeciesID = 42"));
    EXPECT_TRUE(dc->Recordset().NoMatch());
    EXPECT_EQ(repositions, 1);
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 2);
}

TEST_F(DataFixture, RecordsetBeforeAnyRefreshRaisesObjectNotSet)
{
    DataControl dc;
    try {
        // Before any Refresh there is no record set, so even MoveFirst throws error 91.
        dc.Recordset().MoveFirst();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 91);
    }
    dc.setDatabaseName(db.folder() + QStringLiteral("/missing.mdb"));
    dc.setRecordSource(QStringLiteral("tstSpecies"));
    EXPECT_THROW(dc.Refresh(), vb::Error);                   // opened, never created
}

TEST_F(DataFixture, ADifferentDatabaseNameOpensThatFile)
{
    tovtest::TestDatabase other;
    // The second database has its own tstSpecies with the single row Heron. Row counts of 1 and 3
    // show which file each refresh opened.
    other.exec(QStringLiteral("CREATE TABLE tstSpecies (SpeciesID INTEGER PRIMARY KEY, Common TEXT) STRICT;"
                              "INSERT INTO tstSpecies VALUES (1, 'Heron');"));
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    EXPECT_EQ(dc->Recordset().Fields(QStringLiteral("Common")).Value().text(), QStringLiteral("Mallard"));
    dc->setDatabaseName(other.dbPath());
    dc->Refresh();
    EXPECT_EQ(dc->Recordset().RecordCount(), 1);
    EXPECT_EQ(dc->Recordset().Fields(QStringLiteral("Common")).Value().text(), QStringLiteral("Heron"));
    dc->setDatabaseName(db.dbPath());
    dc->Refresh();
    EXPECT_EQ(dc->Recordset().RecordCount(), 3);
}

TEST_F(DataFixture, ADisabledControlTakesNoNavigationButCodeStillMoves)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    dc->show();
    // Disabling the control blocks its bar but not code.
    dc->setEnabled(false);
    auto buttons = dc->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 4);
    // The click on Last is refused and the position stays 0, while the code's MoveLast reaches 2.
    EXPECT_FALSE(ui.click(buttons[3]));                      // Last
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 0);
    dc->Recordset().MoveLast();
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 2);
    dc->setVisible(false);                                    // the bar hidden: rows still there
    EXPECT_EQ(dc->Recordset().RecordCount(), 3);
}
