// Body weights: the Weight tab of species data entry (edited in place) and the body-weight
// window with its explicit save; measured intakes: the species' list and the measured-intake
// window.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "species/frmDE_IntakeMeasured.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace speciestest {
namespace {

using Tab = frmDE_Species;

// Fixture for the weight tests. Species 12 gets weights 1 to 3 with DataSourceID 6, 1 and 7;
// species 13 gets weight 4 with DataSourceID 4; species 14 gets none. The tests below expect row 1
// to be editable and the others locked.
class WeightTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        // Mink: a user-modified weight, a published one and a verified one; Otter one vetted.
        db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarValue, VarianceTypeID, StatusID,"
                " GenderID, DataSourceID, Location, Region) VALUES"
                " (1, 12, 700.0, 600.0, 800.0, 5, 2.5, 1, 2, 4, 6, 'Pond', 'North'),"
                " (2, 12, 650.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL),"
                " (3, 12, 690.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 7, NULL, NULL),"
                " (4, 13, 5000.0, 4000.0, 6000.0, 3, 1.0, 1, 2, 4, 4, 'River', 'West')");
        gTaxon = "Mammals";
        gCommonName = "Mink";
        gLatinName = "Mustela vison";
    }
    // EXPECT_TRUE rather than ASSERT_TRUE, so a failed tab click is recorded but the window is
    // still returned and the caller's checks still run.
    frmDE_Species& OnWeights(int species)
    {
        auto& w = Open(species);
        EXPECT_TRUE(w.ssTabSB->clickTab(Tab::TabWeight));
        return w;
    }
};

TEST_F(WeightTest, TheWeightTabLocksPublishedWeightsAndStoresEditsOfTheOthersWhenMovingOn)
{
    auto& w = OnWeights(12);
    // The navigator counts only the species' own rows. Species 12 has WeightIDs 1, 2 and 3, so row
    // 1 shows as "1 of 3".
    EXPECT_EQ(w.dcWeight->Caption(), "Weight: 1 of 3");
    EXPECT_FALSE(forms::isLocked(w.txtFields(Tab::FldMean)));
    EXPECT_TRUE(forms::isLocked(w.txtReference(Tab::RefBoxWeight)));   // computed: never typed
    // No Save is clicked here: moving the recordset off the row is what writes the typed Mean,
    // which is read back as the real 812.0.
    ui->typeInto(w.txtFields(Tab::FldMean), "812");
    w.dcWeight->Recordset().MoveNext();
    EXPECT_EQ(Scalar("SELECT Mean FROM tblWeight WHERE WeightID = 1"), "812.0");

    EXPECT_EQ(w.dcWeight->Caption(), "Weight: 2 of 3");
    for (int i : {Tab::FldMean, Tab::FldMin, Tab::FldVarValue, Tab::FldWeightLatitude})
        EXPECT_TRUE(forms::isLocked(w.txtFields(i))) << i;
    EXPECT_EQ(forms::appearance(w.txtFields(Tab::FldMean)), 0);
    EXPECT_TRUE(forms::isLocked(w.cboCollection(Tab::ColWeightGender)));
    EXPECT_FALSE(w.cmdRef(Tab::RefWeight)->isEnabled());
    EXPECT_FALSE(forms::toolbarKeyVisible(w.TB_MDI, "Save"));
    EXPECT_FALSE(forms::isLocked(w.cboDataSource(Tab::DsWeight)));
}

// The tab opens on weight 1, which is editable, so Save writes the typed Maximum to that row.
TEST_F(WeightTest, SaveOnTheWeightTabStoresTheWeightShown)
{
    auto& w = OnWeights(12);
    ui->typeInto(w.txtFields(Tab::FldMax), "950");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Scalar("SELECT Max FROM tblWeight WHERE WeightID = 1"), "950.0");
}

// Species 14 has no seeded weights. The empty-state label replaces the measurement, collection and
// reference frames until New inserts a row.
TEST_F(WeightTest, ASpeciesWithoutWeightsSaysSoAndNewAddsOneForIt)
{
    auto& w = OnWeights(14);
    EXPECT_TRUE(w.lblNoRecords(Tab::NoWeights)->isVisible());
    EXPECT_EQ(w.lblNoRecords(Tab::NoWeights)->text(), "No weights: Click the new [blank page] icon to add a weight.");
    EXPECT_FALSE(w.fraMeasurement(0)->isVisible());
    EXPECT_FALSE(w.fraCollection(Tab::FraColWeight)->isVisible());
    EXPECT_FALSE(w.fraReferences(Tab::FraRefWeight)->isVisible());
    // New inserts the row at once rather than on Save, so the count is 1 straight after the click.
    ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
    EXPECT_EQ(Count("SELECT count(*) FROM tblWeight WHERE SpeciesID = 14"), 1);
    EXPECT_TRUE(w.fraMeasurement(0)->isVisible());
    EXPECT_FALSE(w.lblNoRecords(Tab::NoWeights)->isVisible());
    EXPECT_EQ(w.dcWeight->Caption(), "Weight: 1 of 1");
}

TEST_F(WeightTest, SelectShowsByTheModeAndTheLastLoadedRowsSource)
{
    // Mode "Write": never. Mode "Read" on Vole (no weights, no diets): shown.
    EXPECT_FALSE(forms::toolbarKeyVisible(Open(12).TB_MDI, "Select"));
    // The shared instance is unloaded between opens, so each Open loads again with its own mode
    // and species.
    forms::Default<frmDE_Species>().Unload();
    EXPECT_TRUE(forms::toolbarKeyVisible(Open(14, "Read").TB_MDI, "Select"));
    forms::Default<frmDE_Species>().Unload();
    // Otter's first weight is vetted (4, then 7) and it has no diets: hidden.
    for (const char* source : {"4", "7"}) {
        SCOPED_TRACE(source);
        // Otter has no diets and one weight, so only that weight's source decides. Both 4 and 7
        // hide Select in mode "Read".
        db.exec(QStringLiteral("UPDATE tblWeight SET DataSourceID = %1 WHERE WeightID = 4").arg(source));
        EXPECT_FALSE(forms::toolbarKeyVisible(Open(13, "Read").TB_MDI, "Select"));
        forms::Default<frmDE_Species>().Unload();
    }
}

TEST_F(WeightTest, TheWeightWindowShowsAVettedWeightLockedAndNeverLetsTheSourceBeChosen)
{
    // Weight 4 has DataSourceID 4, so every field is locked and Save, Select, New and the
    // reference button are all withheld.
    auto& vetted = Weight(4, "Read");
    EXPECT_EQ(vetted.Caption(), "Weight information");
    for (int i : {frmDE_Weight::FldMean, frmDE_Weight::FldMin, frmDE_Weight::FldLatitude})
        EXPECT_TRUE(forms::isLocked(vetted.field(i))) << i;
    EXPECT_TRUE(forms::isLocked(vetted.txtRegion));
    EXPECT_FALSE(forms::toolbarKeyVisible(vetted.toolbar(), "Save"));
    EXPECT_FALSE(forms::toolbarKeyVisible(vetted.toolbar(), "Select"));
    EXPECT_FALSE(forms::toolbarKeyVisible(vetted.toolbar(), "New"));
    EXPECT_FALSE(vetted.cmdRef(frmDE_Weight::IdxRefButton)->isEnabled());
    vetted.Unload();

    auto& open = Weight(1, "Read");
    EXPECT_FALSE(forms::isLocked(open.field(frmDE_Weight::FldMean)));
    EXPECT_TRUE(forms::isLocked(ui->control(open, "cboDataSource")));
    EXPECT_TRUE(forms::isLocked(open.txtReference(frmDE_Weight::IdxReference)));
    EXPECT_TRUE(forms::toolbarKeyVisible(open.toolbar(), "Save"));
    EXPECT_TRUE(forms::toolbarKeyVisible(open.toolbar(), "Select"));
    // Opened by a weight key, the window holds just that row, hence "1 of 1".
    EXPECT_EQ(open.data()->Caption(), "Species Weight: 1 of 1");
    EXPECT_EQ(open.LblSpeciesInfo(0)->text(), "Taxon: Mammals");
    EXPECT_EQ(open.LblSpeciesInfo(1)->text(), "Common name: Mink");
    EXPECT_EQ(open.LblSpeciesInfo(2)->text(), "Scientific name: Mustela vison");
    auto* measurement = qobject_cast<QGroupBox*>(ui->control(open, "fraMeasurement"));
    ASSERT_NE(measurement, nullptr);
    EXPECT_EQ(measurement->title(), "Measurement");
    EXPECT_TRUE(measurement->isAncestorOf(open.field(frmDE_Weight::FldMean)));
    EXPECT_TRUE(measurement->isAncestorOf(ui->control(open, "cboDataSource")));
    EXPECT_EQ(open.toolbar()->toolTip(open.toolbar()->position("New")), "Add New record");
    // An empty list means no control is clipped by the window's layout.
    EXPECT_EQ(ui->cutControls(open), QStringList());
    ui->screenshot(open, "weight.png");
}

TEST_F(WeightTest, SaveWeightStoresNumbersAndRefusesTextTheColumnsCannotHold)
{
    // One case per row: the three typed values, the expected box text ("" when the save is
    // accepted), and the expected stored value as Mean|Min|Max|typeof(Mean).
    const struct {
        const char* mean;
        const char* min;
        const char* max;
        const char* box;   // "" when the save goes through
        const char* stored;
    } cases[] = {
        {"812.5", "700", "900", "", "812.5|700.0|900.0|real"},
        {"812.5", "", "900", "", "812.5|Null|900.0|real"},   // an empty minimum stores no value
        {"8l2", "700", "900", "Mean must be a number.", "700.0|600.0|800.0|real"},
        {"812,5", "700", "900", "Mean must be a number.", "700.0|600.0|800.0|real"},
        {"1,812.5", "1,700", "1,900", "", "1812.5|1700.0|1900.0|real"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mean);
        // Each case starts from the same stored row, so a refused save can be checked against the
        // reset values rather than the previous case's result.
        db.exec("UPDATE tblWeight SET Mean = 700.0, Min = 600.0, Max = 800.0 WHERE WeightID = 1");
        // The other columns are captured to show that a save writes only the typed measurement
        // columns.
        const QString others = Scalar("SELECT quote(Location) || quote(GenderID) || quote(SpeciesID) FROM tblWeight WHERE WeightID = 1");
        auto& w = Weight(1, "Read");
        ui->typeInto(w.field(frmDE_Weight::FldMean), c.mean);
        ui->typeInto(w.field(frmDE_Weight::FldMin), c.min);
        ui->typeInto(w.field(frmDE_Weight::FldMax), c.max);
        if (QByteArray(c.box).startsWith("3421"))
            ui->expectBoxStartingWith(QString::fromUtf8(c.box), forms::vbCritical);
        else if (*c.box)
            ui->expectBox(QString::fromUtf8(c.box), forms::vbExclamation);
        // The box expectation is registered before the click, because the box appears during the
        // click's save.
        ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
        // Zero pending boxes means every expected box was shown and answered.
        EXPECT_EQ(ui->pendingBoxes(), 0);
        if (*c.box)   // the refused values are still typed: the close asks, and No drops them
            ui->expectBox(QStringLiteral("Save the changes to this record?"), forms::vbQuestion, forms::vbNo);
        w.Unload();
        EXPECT_FALSE(w.isLoaded());
        // typeof(Mean) = 'real' checks that text such as "1,812.5" reached the column as a number,
        // not as stored text.
        EXPECT_EQ(Scalar("SELECT Mean || '|' || ifnull(Min, 'Null') || '|' || Max || '|' || typeof(Mean) FROM tblWeight"
                         " WHERE WeightID = 1"),
                  c.stored);
        EXPECT_EQ(Scalar("SELECT quote(Location) || quote(GenderID) || quote(SpeciesID) FROM tblWeight WHERE WeightID = 1"), others);
    }
}

// The lock and Save follow the weight shown, whichever row the window opened on.
TEST_F(WeightTest, TheWeightWindowLocksAndSavesByTheRowShownOnEveryMove)
{
    // A second Otter weight with DataSourceID 2, editable, so the window has a locked row and an
    // open row to move between.
    db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarValue, VarianceTypeID, StatusID,"
            " DataSourceID) VALUES (5, 13, 4500.0, 4000.0, 5000.0, 3, 1.0, 1, 2, 2)");
    // In mode "Browse" the key 13 selects the species, so the window holds both Otter weights,
    // with weight 4 shown first.
    auto& w = Weight(13, "Browse");   // Otter: the vetted weight 4 first, then the editable 5
    EXPECT_TRUE(forms::isLocked(w.field(frmDE_Weight::FldMean)));
    EXPECT_FALSE(forms::toolbarKeyVisible(w.toolbar(), "Save"));

    w.data()->Recordset().MoveNext();
    EXPECT_EQ(w.data()->Caption(), "Species Weight: 2 of 2");
    EXPECT_FALSE(forms::isLocked(w.field(frmDE_Weight::FldMean)));
    EXPECT_TRUE(forms::toolbarKeyVisible(w.toolbar(), "Save"));
    EXPECT_FALSE(w.Vetted());
    ui->typeInto(w.field(frmDE_Weight::FldMean), "4600");
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Scalar("SELECT Mean FROM tblWeight WHERE WeightID = 5"), "4600.0");

    w.data()->Recordset().MovePrevious();
    EXPECT_TRUE(w.Vetted());
    EXPECT_TRUE(forms::isLocked(w.field(frmDE_Weight::FldMean)));
    w.Save();   // a save reaching a vetted row writes nothing
    // Both Mean and DataSourceID of weight 4 are unchanged, so the direct Save call neither writes
    // the value nor relabels the source.
    EXPECT_EQ(Scalar("SELECT Mean || '|' || DataSourceID FROM tblWeight WHERE WeightID = 4"), "5000.0|4");
}

// The body-weight and measured-intake windows store nothing typed when they close: every way
// out with something typed asks first. Yes stores it and closes, No closes with the row as
// stored, Cancel stays with the typed values shown. Nothing typed, or a vetted row, closes
// without a word; a number Yes cannot store keeps the window.
TEST_F(WeightTest, AWayOutThatWouldDropTypedValuesAsksFirst)
{
    // Intake 90 has DataSourceID 6, so its fields are editable and a close with typed values has
    // something to ask about.
    db.exec("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, Mean, Max, DataSourceID) VALUES (90, 12, 4.0, 6.0, 6)");
    struct Window {
        const char* name;
        std::function<DataEntryBase&()> open;
        const char* row;     // the columns typed into, as stored
        bool region;         // a Region box beside Maximum
        bool select;         // Select closes the window
        int maxBox;
    };
    const Window windows[] = {
        {"body weight", [this]() -> DataEntryBase& { return Weight(1, "Read"); },
         "SELECT Region || '|' || Max FROM tblWeight WHERE WeightID = 1", true, true, frmDE_Weight::FldMax},
        {"measured intake", []() -> DataEntryBase& {
             auto& w = forms::Default<frmDE_IntakeMeasured>();
             w.Filter(90, "Read", "tblSpecies", "SpeciesID");
             w.Show();
             return w;
         },
         "SELECT Max FROM tblIntakeMeasured WHERE IntakeMeasuredID = 90", false, false, frmDE_IntakeMeasured::FldMax},
    };
    using Leave = std::function<void(tovtest::FormsHarness&, forms::Form&)>;
    // Each way out runs against the same window state, so all four must ask the same question with
    // the same outcomes.
    const std::pair<const char*, Leave> ways[] = {
        {"toolbar Close", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.clickToolbarKey(w, "Close"); }},
        {"close box", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.closeWindow(w); }},
        {"Escape", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.keyPress(w.widget(), 27); }},
        {"Select", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.clickToolbarKey(w, "Select"); }},
    };
    const QString question = QStringLiteral("Save the changes to this record?");
    for (const Window& win : windows) {
        const QString stored = Scalar(win.row);
        // The expected stored text after Yes, in the row query's format. With a Region box this is
        // "Tundra|950.0", otherwise just "950.0".
        const QString typed = win.region ? QStringLiteral("Tundra|950.0") : QStringLiteral("950.0");
        const auto type = [&](DataEntryBase& w) {
            if (win.region)
                ui->typeInto(w, "txtRegion", "Tundra");
            ui->typeInto(w.field(win.maxBox), "950");
        };
        for (const auto& [how, leave] : ways) {
            // The intake window has no Select that closes it, so that way is skipped for it.
            if (!win.select && QLatin1String(how) == QLatin1String("Select"))
                continue;
            SCOPED_TRACE(std::string(win.name) + ", " + how);
            // Opened and left untouched, every way closes with no box; any unexpected box would be
            // left unanswered by the harness.
            auto& untouched = win.open();
            leave(*ui, untouched);
            EXPECT_FALSE(untouched.isLoaded()) << "nothing typed: closed without a word";

            auto& w = win.open();
            type(w);
            // Cancel keeps the window loaded with "950" still typed and the stored row unchanged.
            ui->expectBox(question, forms::vbQuestion, forms::vbCancel);
            leave(*ui, w);
            EXPECT_TRUE(w.isLoaded());
            EXPECT_EQ(w.field(win.maxBox)->text(), "950");
            EXPECT_EQ(Scalar(win.row), stored);

            // The same window is left again, this time answering No: it closes, and the typed
            // values are dropped.
            ui->expectBox(question, forms::vbQuestion, forms::vbNo);
            leave(*ui, w);
            EXPECT_FALSE(w.isLoaded());
            EXPECT_EQ(Scalar(win.row), stored);

            // A fresh open is needed because the No answer unloaded the window.
            auto& again = win.open();
            type(again);
            ui->expectBox(question, forms::vbQuestion, forms::vbYes);
            leave(*ui, again);
            EXPECT_FALSE(again.isLoaded());
            EXPECT_EQ(Scalar(win.row), typed);
            // Restores the seeded values (North and 800, or 6) so the next way out starts from the
            // same stored row.
            db.exec(win.region ? "UPDATE tblWeight SET Region = 'North', Max = 800 WHERE WeightID = 1"
                               : "UPDATE tblIntakeMeasured SET Max = 6 WHERE IntakeMeasuredID = 90");
            EXPECT_EQ(ui->pendingBoxes(), 0);
        }
        // Yes with a number the row cannot take: told, and the window stays with it.
        auto& refused = win.open();
        ui->typeInto(refused.field(win.maxBox), "lots");
        ui->expectBox(question, forms::vbQuestion, forms::vbYes);
        ui->expectBoxStartingWith(QString(), forms::vbExclamation);
        // The result of this first Close is not asserted, since the window is meant to remain open
        // after the refused save.
        ui->clickToolbarKey(refused, "Close");
        EXPECT_TRUE(refused.isLoaded());
        EXPECT_EQ(refused.field(win.maxBox)->text(), "lots");
        EXPECT_EQ(Scalar(win.row), stored);
        // Answering No on the second Close drops "lots" and closes, leaving the stored row
        // untouched.
        ui->expectBox(question, forms::vbQuestion, forms::vbNo);
        ASSERT_TRUE(ui->clickToolbarKey(refused, "Close"));
        EXPECT_FALSE(refused.isLoaded());
        EXPECT_EQ(Scalar(win.row), stored);
    }
}

TEST_F(WeightTest, SelectNeedsARowAndANewWeightClosedUntouchedGoes)
{
    // In mode "Browse" the key 14 is read as a species key, and species 14 has no weights, so the
    // window opens empty.
    auto& empty = Weight(14, "Browse");   // a species key: Vole has no weights
    EXPECT_TRUE(forms::toolbarKeyVisible(empty.toolbar(), "New"));
    // Select with no row warns and keeps the window open rather than returning nothing.
    ui->expectBox("No records to select.", forms::vbExclamation);
    ASSERT_TRUE(ui->clickToolbarKey(empty, "Select"));
    EXPECT_TRUE(empty.isLoaded());

    ASSERT_TRUE(ui->clickToolbarKey(empty, "New"));
    EXPECT_EQ(Count("SELECT count(*) FROM tblWeight WHERE SpeciesID = 14"), 1);
    EXPECT_EQ(empty.SpeciesKey(), 14);
    EXPECT_EQ(empty.data()->Caption(), "Species Weight: 1 of 1");
    // New switches the window to mode "Write", and Select is hidden in that mode.
    EXPECT_FALSE(forms::toolbarKeyVisible(empty.toolbar(), "Select"));   // now in mode "Write"
    // The key is read before Close, because the window is unloaded afterwards.
    const int32_t key = empty.RecordID;
    ASSERT_TRUE(ui->clickToolbarKey(empty, "Close"));
    EXPECT_FALSE(empty.isLoaded());
    // A row added by New and closed untouched is deleted: neither its key nor species 14 keeps any
    // row.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE WeightID = %1").arg(key)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM tblWeight WHERE SpeciesID = 14"), 0);
}

TEST_F(WeightTest, TheMeasuredIntakeListIsOrderedByIntakeTypeThenGender)
{
    // Species 13's intake must not appear in species 12's list. Its three rows are expected in the
    // order Air/Female, Air/Male, Water/Male.
    db.exec("INSERT INTO tblIntakeType (IntakeTypeID, Description) VALUES (1, 'Air'), (2, 'Water');"
            "INSERT INTO tblIntakeMeasured (SpeciesID, IntakeTypeID, GenderID, Mean) VALUES (12, 2, 4, 1.0), (12, 1, 5, 2.0),"
            " (12, 1, 4, 3.0), (13, 1, 4, 9.0)");
    auto& w = Open(12);
    const QStringList headings = {"IntakeMeasuredID", "IntakeType", "Gender", "Status", "VarianceType", "Units",
                                  "Mean", "Min", "Max", "Sample", "DataSource"};
    ASSERT_EQ(w.ssGridMeasurement->ColumnCount(), headings.size());
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(w.ssGridMeasurement->Columns(c).Caption(), headings[c]);
    QStringList rows;
    // Columns 1 and 2 are IntakeType and Gender, per the headings checked above.
    for (int r = 0; r < w.ssGridMeasurement->Rows(); ++r)
        rows << w.ssGridMeasurement->CellText(r, 1) + "/" + w.ssGridMeasurement->CellText(r, 2);
    EXPECT_EQ(rows, QStringList({"Air/Female", "Air/Male", "Water/Male"}));
}

TEST_F(WeightTest, AMeasuredIntakeSavedWithNothingChosenStoresZerosAndNewAddsNothing)
{
    auto& w = forms::Default<frmDE_IntakeMeasured>();
    // AddRecord inserts the row on open, so the largest IntakeMeasuredID is taken as its key.
    w.AddRecord(12, "Data Entry", "tblIntakeMeasured");
    w.Show();
    const int key = Count("SELECT max(IntakeMeasuredID) FROM tblIntakeMeasured");
    EXPECT_EQ(w.data()->Caption(), "Intake: 1 of 1");
    const int rows = Count("SELECT count(*) FROM tblIntakeMeasured");
    // New on a window that already holds a new row adds nothing: the row count stays the same.
    ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
    EXPECT_EQ(Count("SELECT count(*) FROM tblIntakeMeasured"), rows);
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    // Saving with nothing chosen stores zeros in the chosen and numeric columns rather than NULLs.
    EXPECT_EQ(Row("tblIntakeMeasured", QStringLiteral("IntakeMeasuredID = %1").arg(key)),
              QStringLiteral("%1|12|0|0|0|0|0.0|0.0|0.0|0|0|0.0|NULL|2|NULL").arg(key))
        << "a new measured intake is user-entered data";
    EXPECT_EQ(ui->cutControls(w), QStringList());
    ui->screenshot(w, "intake_measured.png");
    w.Unload();

    // DataSourceID 7 locks the intake's fields, intake type, Save and reference button.
    db.exec("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, Mean, DataSourceID) VALUES (90, 12, 4.0, 7)");
    w.Filter(90, "Read", "tblSpecies", "SpeciesID");
    w.Show();
    EXPECT_TRUE(forms::isLocked(w.field(frmDE_IntakeMeasured::FldMean)));
    EXPECT_TRUE(forms::isLocked(w.cboIntakeType));
    EXPECT_FALSE(forms::toolbarKeyVisible(w.toolbar(), "Save"));
    EXPECT_FALSE(w.cmdRef(frmDE_IntakeMeasured::IdxRefButton)->isEnabled());
    EXPECT_TRUE(ui->clickToolbarKey(w, "Close"));
    EXPECT_FALSE(w.isLoaded());
    // An unknown key with an empty table and field opens on no row, shown as "0 of 0".
    w.Filter(12345, "Read", "", "");
    w.Show();
    EXPECT_EQ(w.data()->Caption(), "Intake: 0 of 0");
}

TEST_F(WeightTest, TheMeasuredIntakeDataSourceIsChosenForRowsThatMayChangeAndSaved)
{
    db.exec("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, Mean, DataSourceID) VALUES"
            " (91, 12, 4.0, 1), (92, 12, 5.0, 4)");
    auto& w = forms::Default<frmDE_IntakeMeasured>();
    w.Filter(91, "Read", "tblSpecies", "SpeciesID");
    w.Show();
    EXPECT_FALSE(forms::isLocked(ui->control(w, "cboDataSource")));
    // Source 1 leaves the combo open; choosing "User modified" stores DataSourceID 6 on Save.
    ASSERT_TRUE(ui->choose(w, "cboDataSource", "User modified"));
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Scalar("SELECT DataSourceID FROM tblIntakeMeasured WHERE IntakeMeasuredID = 91"), "6");
    w.Unload();

    w.Filter(92, "Read", "tblSpecies", "SpeciesID");
    w.Show();
    // Source 4 locks the combo.
    EXPECT_TRUE(forms::isLocked(ui->control(w, "cboDataSource")));
    w.Unload();
}

TEST_F(WeightTest, TheIntakeReferenceButtonStoresTheTypedValuesFirst)
{
    db.exec("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, Mean, DataSourceID) VALUES (90, 12, 4.0, 6)");
    auto& w = forms::Default<frmDE_IntakeMeasured>();
    w.Filter(90, "Read", "tblSpecies", "SpeciesID");
    w.Show();
    ui->typeInto(w.field(frmDE_IntakeMeasured::FldMean), "5");
    // The handler is registered before the click because the picker is modal; unloading it at once
    // returns control to the click.
    ui->onModal("frmSelect_Reference", [](forms::Form& picker) { picker.Unload(); });
    ASSERT_TRUE(ui->click(w.cmdRef(frmDE_IntakeMeasured::IdxRefButton)));
    // The typed Mean is already stored once the picker returns, so the reference button writes the
    // row before opening the picker.
    EXPECT_EQ(Scalar("SELECT Mean FROM tblIntakeMeasured WHERE IntakeMeasuredID = 90"), "5.0");
}

} // namespace
} // namespace speciestest
