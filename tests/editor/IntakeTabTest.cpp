// The scenario editor's Intake tab: how each intake type's row is shown, which rates are saved
// and how, the tab changes and focus-outs that save, the hypothetical rate, and the data-source
// colours and locks of every section.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editortest {
namespace {

class IntakeTabTest : public EditorTest {
protected:
    // A stored scenario opened in the editor, with a pointer file so that saves ask nothing.
    int OpenWith(const std::vector<IntakeRow>& rows)
    {
        const int id = StoredScenario(QStringLiteral("Mink"), 12, rows, QStringLiteral("Mink.TOV"));
        ui->activate(Open(id, QStringLiteral("Mink.TOV")));
        return id;
    }
    QString Rate(int tab) { return Text(QStringLiteral("txtIntakeRate"), tab); }
    void TypeRate(int tab, const QString& text) { Type(QStringLiteral("txtIntakeRate"), tab, text); }
    void LeaveRate(int tab) { ui->focusOut(Control(QStringLiteral("txtIntakeRate"), tab)); }
    bool Locked(const char* name, int index = -1) { return forms::isLocked(Control(QString::fromLatin1(name), index)); }
    int64_t Colour(const char* name, int index = -1) { return forms::foreColor(Control(QString::fromLatin1(name), index)); }
};

TEST_F(IntakeTabTest, EachTypeShowsItsRateInItsOwnFormat)
{
    OpenWith({{1, 2.5, 6, 7, QString(), QString(), 2.5},
              {2, 0.123456, 6, 8, QString(), QStringLiteral("not found"), 0.1, 1.0, 2.0},
              {3, 277.06854, 6, 9},
              {4, 0.05, 6, 0, QStringLiteral("g/day"), QStringLiteral("not found")},
              {5, 2.5, 6, 0, QStringLiteral("x")}});
    frmTOV& editor = Editor();
    EXPECT_EQ(Rate(frmTOV::TabAir), QStringLiteral("2.5000"));
    EXPECT_EQ(Rate(frmTOV::TabWater), QStringLiteral("0.1235"));
    EXPECT_EQ(Rate(frmTOV::TabFood), QStringLiteral("277.0685"));
    EXPECT_EQ(Rate(frmTOV::TabSoil), QStringLiteral("0.05"));
    EXPECT_EQ(Rate(frmTOV::TabSediment), QStringLiteral("2.5000"));
    EXPECT_EQ(Text(QStringLiteral("txtUCF"), frmTOV::TabWater), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeMeasureCF"), frmTOV::MeasureWater), QStringLiteral("2"));
    // Soil always "% dry wt", sediment always "g/day" and "Estimated".
    EXPECT_EQ(Text(QStringLiteral("txtIntakeUnits"), frmTOV::TabSoil), QStringLiteral("% dry wt"));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeUnits"), frmTOV::TabSediment), QStringLiteral("g/day"));
    EXPECT_EQ(Text(QStringLiteral("LblEstimator"), frmTOV::TabSediment), QStringLiteral("Estimated"));
    // Comments: NULL shows the default text; "not found" is the default only for soil.
    const QString shown = QString(D).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteAir), shown);
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteWater), QStringLiteral("not found"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteSoil), shown);
    EXPECT_EQ(Text(QStringLiteral("LblAssignedSpecies")), QString());
    // The sediment's source is always the user's; the other types take their rows' sources.
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::LabelSediment), QStringLiteral("Data Source: User entered  "));
    EXPECT_EQ(gScenario->SedimentDataSourceID, 2);
    EXPECT_EQ(gScenario->SoilDataSourceID, 6);
    EXPECT_EQ(editor.CurrentIntake.IntakeTypeID, 4);   // the last of types 1 to 4 loaded
    EXPECT_DOUBLE_EQ(editor.CurrentIntake.AdjustedRate, 0.05);
    EXPECT_FALSE(Locked("txtIntakeRate", frmTOV::TabSediment));
}

TEST_F(IntakeTabTest, TheLoaderRoundsTheRecordToFourDecimals)
{
    OpenWith({{1, 0.123456, 6, 7, QString(), QString(), 0.98765}, {2}, {3}, {5}});
    // No soil row: the soil tab keeps what it showed.
    EXPECT_EQ(Rate(frmTOV::TabSoil), QString());
    Editor().PrS_LoadIntakeControls();
    EXPECT_EQ(Editor().CurrentIntake.IntakeTypeID, 3);
    EXPECT_EQ(Rate(frmTOV::TabAir), QStringLiteral("0.1235"));
}

TEST_F(IntakeTabTest, RatesThatAreNoPositiveNumberAreNotSaved)
{
    const int id = OpenWith({{1, 0.5, 6}, {2}, {3}, {4}, {5}});
    for (const char* text : {"", "0", "0.0000", "abc", "-1"}) {
        SCOPED_TRACE(text);
        TypeRate(frmTOV::TabAir, QString::fromLatin1(text));
        const QString comment = QStringLiteral("new comment ") + QString::fromLatin1(text);
        Type(QStringLiteral("txtNotes"), frmTOV::NoteAir, comment);
        if (QByteArray(text) == "abc")   // no number at all: said as the box is left
            ui->expectBox(QStringLiteral("Air Intake Rate must be a number."), forms::vbExclamation);
        LeaveRate(frmTOV::TabAir);
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(Intake(id, 1, "AdjustedRate"), QStringLiteral("0.5"));
        // A comment typed beside no rate is stored on its own; beside a refused rate, nothing.
        if (QByteArray(text) == "abc")
            EXPECT_NE(Intake(id, 1, "Comments"), comment);
        else
            EXPECT_EQ(Intake(id, 1, "Comments"), comment);
    }
}

TEST_F(IntakeTabTest, APositiveRateIsSavedWithItsRowsSource)
{
    const int id = OpenWith({{1, 0.5, 6, 0, QString(), QString(), 0.4}, {2}, {3}, {4}, {5}});
    gScenario->SpeciesID = 12;
    TypeRate(frmTOV::TabAir, QStringLiteral("2.5"));
    LeaveRate(frmTOV::TabAir);
    EXPECT_EQ(Intake(id, 1, "AdjustedRate"), QStringLiteral("2.5"));
    EXPECT_EQ(Intake(id, 1, "DataSourceID"), QStringLiteral("6"));
    EXPECT_EQ(Intake(id, 1, "BaseRate"), QStringLiteral("0.4"));   // not a user-entered row
    EXPECT_EQ(Intake(id, 1, "Units"), QStringLiteral("m3/day"));
    EXPECT_EQ(Intake(id, 1, "Derivation"), QStringLiteral("Estimated"));
    EXPECT_EQ(Intake(id, 1, "TOV_SpeciesID"), QStringLiteral("12"));
    EXPECT_EQ(Intake(id, 1, "Comments"), D);   // an empty box saves the default text... (box shows D)
    // A comment of blanks is kept as it is; an emptied box stores the default text.
    Type(QStringLiteral("txtNotes"), frmTOV::NoteAir, QStringLiteral("  "));
    LeaveRate(frmTOV::TabAir);
    EXPECT_EQ(Intake(id, 1, "Comments"), QStringLiteral("  "));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteAir, QString());
    LeaveRate(frmTOV::TabAir);
    EXPECT_EQ(Intake(id, 1, "Comments"), D);
}

// A typed rate is a number with "." as its decimal point: anything else is refused as the box is
// left, the box named and given the focus back, and the stored rate stays.
TEST_F(IntakeTabTest, ATypedRateThatIsNoNumberIsRefusedWhenItsBoxIsLeft)
{
    const int id = OpenWith({{1, 0.5, 6}, {2, 0.5, 6}, {3}, {4}, {5}});
    const struct {
        const char* typed;
        const char* stored;   // AdjustedRate afterwards; nullptr: refused
    } cases[] = {
        {"1,5", nullptr}, {"0,5", nullptr}, {"2.5 m3", nullptr}, {"7x5", nullptr},
        {"1,000", "1000.0"}, {"1,234.5", "1234.5"}, {"1.5", "1.5"}, {"1e3", "1000.0"},
    };
    QString stored = QStringLiteral("0.5");   // the last rate stored
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeRate(frmTOV::TabWater, QString::fromLatin1(c.typed));
        if (!c.stored)
            ui->expectBox(QStringLiteral("Water Intake Rate must be a number."), forms::vbExclamation);
        LeaveRate(frmTOV::TabWater);
        EXPECT_EQ(ui->pendingBoxes(), 0);
        if (c.stored)
            stored = QString::fromLatin1(c.stored);
        EXPECT_EQ(Intake(id, 2, "AdjustedRate"), stored);
    }
}

TEST_F(IntakeTabTest, TheSedimentRowBecomesUserEnteredOnItsFirstSave)
{
    const int id = OpenWith({{1}, {2}, {3}, {4}, {5, 0.0, 6, 0, QString(), QString(), 0.7, 3.0, 4.0, QStringLiteral("Model")}});
    TypeRate(frmTOV::TabSediment, QStringLiteral("1.2"));
    LeaveRate(frmTOV::TabSediment);
    EXPECT_EQ(Intake(id, 5, "DataSourceID"), QStringLiteral("2"));
    EXPECT_EQ(Intake(id, 5, "Units"), QStringLiteral("g/day"));
    EXPECT_EQ(Intake(id, 5, "Derivation"), QStringLiteral("Estimated"));
    // The first save already makes the typed rate the base rate: nothing of the model stays.
    EXPECT_EQ(Intake(id, 5, "BaseRate"), QStringLiteral("1.2"));
    EXPECT_EQ(Intake(id, 5, "Units_CF"), QStringLiteral("1.0"));
    EXPECT_EQ(Intake(id, 5, "Measured_CF"), QStringLiteral("1.0"));
    EXPECT_EQ(Intake(id, 5, "IntakeModelID"), QStringLiteral("0"));
    EXPECT_EQ(Intake(id, 5, "CategoryID"), QStringLiteral("0"));
    EXPECT_EQ(Intake(id, 5, "IntakeEquation"), QString(""));
    // The sediment comment box saves when it is left.
    Type(QStringLiteral("txtNotes"), frmTOV::NoteSediment, QStringLiteral("mud"));
    ui->focusOut(Control(QStringLiteral("txtNotes"), frmTOV::NoteSediment));
    EXPECT_EQ(Intake(id, 5, "Comments"), QStringLiteral("mud"));
}

TEST_F(IntakeTabTest, AMissingRowIsReportedAndTheOtherTypesAreSaved)
{
    const int id = OpenWith({{1, 0.5, 6}, {2, 0.5, 6}, {3, 0.5, 6}, {5, 0.5, 6}});
    for (int tab : {0, 1, 2, 3, 4})
        TypeRate(tab, QStringLiteral("3"));
    ui->expectBox(SharedErrorBox(QStringLiteral("SaveIntake"), 3021, vb::ErrorText(3021)), forms::vbCritical);
    LeaveRate(frmTOV::TabAir);
    for (int type : {1, 2, 3, 5})
        EXPECT_EQ(Intake(id, type, "AdjustedRate"), QStringLiteral("3.0")) << type;
}

TEST_F(IntakeTabTest, AFailingSaveReportsOnceThoughItsBoxTakesTheFocus)
{
    OpenWith({{1, 0.5, 6}, {2}, {3}, {5}});
    TypeRate(frmTOV::TabSoil, QStringLiteral("3"));
    // The error box takes the focus from the rate box: the focus-out must not save again.
    QWidget* rate = Control(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil);
    int shown = 0;
    auto previous = forms::setMsgBoxPresenter([&](const forms::MsgBoxRequest&) {
        ++shown;
        if (shown < 5)
            ui->focusOut(rate);
        return int(forms::vbOK);
    });
    LeaveRate(frmTOV::TabSoil);
    forms::setMsgBoxPresenter(previous);
    EXPECT_EQ(shown, 1);
}

TEST_F(IntakeTabTest, TheSedimentTabHidesTheStepButtonsAndEveryTabChangeSaves)
{
    const int id = OpenWith({{1, 0.5, 6}, {2}, {3}, {4}, {5}});
    frmTOV& editor = Editor();
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    TypeRate(frmTOV::TabAir, QStringLiteral("0.75"));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabSediment));
    EXPECT_EQ(Intake(id, 1, "AdjustedRate"), QStringLiteral("0.75"));
    for (int index : {frmTOV::SelectIntake, frmTOV::HypotheticalIntake})
        EXPECT_FALSE(Control(QStringLiteral("cmdSelect"), index)->isVisible());
    EXPECT_FALSE(Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreIntake)->isVisible());
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabSediment), 0xFF0000);
    TypeRate(frmTOV::TabAir, QStringLiteral("0.8"));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabWater));
    EXPECT_TRUE(Control(QStringLiteral("cmdSelect"), frmTOV::SelectIntake)->isVisible());
    EXPECT_TRUE(Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreIntake)->isVisible());
    EXPECT_EQ(Intake(id, 1, "AdjustedRate"), QStringLiteral("0.8"));
}

TEST_F(IntakeTabTest, HypotheticalDataForgetsTheModelOfTheRow)
{
    const int id = OpenWith({{1}, {2}, {3, 280.0, 3, 9, QString(), QString(), 250.0, 1.5, 2.0, QStringLiteral("Model")},
                             {4}, {5}});
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET IntakeModelID = 5, IntakeEquation = 'a*W^b', EstimatorID = 2"
                           " WHERE ScenarioID = %1 AND IntakeTypeID = 3").arg(id));
    frmTOV& editor = Editor();
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabFood));
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalIntake));
    const std::pair<const char*, const char*> reset[] = {
        {"IntakeModelID", "0"}, {"CategoryID", "0"}, {"EstimatorID", "0"}, {"Derivation", "Estimated"},
        {"BaseRate", "0.0"}, {"Units_CF", "1.0"}, {"Measured_CF", "1.0"}, {"IntakeEquation", ""}, {"DataSourceID", "2"}};
    for (const auto& [column, value] : reset)
        EXPECT_EQ(Intake(id, 3, column), QString::fromLatin1(value)) << column;
    EXPECT_EQ(gScenario->FoodDataSourceID, 2);
    EXPECT_EQ(gScenario->FoodCategoryID, 0);
    EXPECT_EQ(Text(QStringLiteral("txtUCF"), frmTOV::TabFood), QStringLiteral("1"));
    EXPECT_EQ(Rate(frmTOV::TabFood), QString());
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionFood), QStringLiteral("Data Source: User entered  "));
    EXPECT_FALSE(Locked("txtIntakeRate", frmTOV::TabFood));
    // The rate typed next is the row's base and adjusted rate.
    TypeRate(frmTOV::TabFood, QStringLiteral("310"));
    LeaveRate(frmTOV::TabFood);
    EXPECT_EQ(Intake(id, 3, "AdjustedRate"), QStringLiteral("310.0"));
    EXPECT_EQ(Intake(id, 3, "BaseRate"), QStringLiteral("310.0"));
    // More Information on a user-entered rate has nothing to show.
    ui->expectBox(QStringLiteral("More Information not available for user entered data."), forms::vbInformation);
    Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreIntake)->setVisible(true);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdMoreInfo"), frmTOV::MoreIntake));
}

TEST_F(IntakeTabTest, StepButtonsCheckBeforeAPickerWouldOpen)
{
    const int id = OpenWith({{1}, {2}, {3}, {4}, {5}});
    frmTOV& editor = Editor();
    db.exec(QStringLiteral("INSERT INTO tblCategory (CategoryID, Description) VALUES (7, 'All mammals');"
                           "INSERT INTO tblIntakeModel (IntakeTypeID, TaxonID, CategoryID) VALUES (2, 2, 7);"));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    // Air: no model for the taxon.
    ui->expectBox(QStringLiteral("No data available"), forms::vbInformation);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    // Drinking water has a model: the weight must be there first, whatever the weight box holds.
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabWater));
    for (const char* weight : {"", "0", "-1", "abc"}) {
        forms::setControlText(Control(QStringLiteral("txtWeightWeight")), QString::fromLatin1(weight));
        ui->expectBox(QStringLiteral("Weight not selected. Please select weight and then continue."), forms::vbExclamation);
        ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    }
    // A taxon typed with a quote is a value, not SQL.
    forms::setControlText(Control(QStringLiteral("cboTaxon")), QStringLiteral("Ma'mmals"));
    ui->expectBox(QStringLiteral("No data available"), forms::vbInformation);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    // A user-entered species has no weight or diet records to pick from.
    gScenario->SpeciesDataSourceID = 2;
    ui->expectBox(QStringLiteral("Weight is not available for Hypothetical Species...!!!"), forms::vbExclamation);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
    ui->expectBox(QStringLiteral("Diet is not available for Hypothetical Species...!!!"), forms::vbExclamation);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::SelectDiet));
    gScenario->SpeciesDataSourceID = 3;
    gScenario->SpeciesID = 0;
    ui->expectBox(QStringLiteral("Species not selected/saved. Cannot Proceed...!!!"), forms::vbExclamation);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::SelectDiet));
    gScenario->WeightID = 0;
    gScenario->WtDataSourceID = 3;
    ui->expectBox(QStringLiteral("More Information not available. Please select a record from the database. "),
                  forms::vbInformation);
    Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreWeight)->setVisible(true);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdMoreInfo"), frmTOV::MoreWeight));
    (void)id;
}

// A typed rate keeps its own row's data source, in memory, on the tab and in the row: each
// type's code is distinct, so that one type's code written as another's shows.
TEST_F(IntakeTabTest, ATypedRateKeepsItsOwnTypesDataSource)
{
    db.exec(QStringLiteral("INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES"
                           " (8, 'Estimated by user', 128, 0)"));
    const struct {
        int tab;
        int dataSource;
        const char* label;
        int32_t clsScenario::*member;
    } cases[] = {
        {frmTOV::TabAir, 2, "Data Source: User entered  ", &clsScenario::AirDataSourceID},
        {frmTOV::TabWater, 6, "Data Source: User modified  ", &clsScenario::WaterDataSourceID},
        {frmTOV::TabFood, 8, "Data Source: Estimated by user  ", &clsScenario::FoodDataSourceID},
    };
    const int id = OpenWith({{1, 0.5, 2}, {2, 0.25, 6}, {3, 300.0, 8}, {4}, {5}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        TypeRate(c.tab, QStringLiteral("%1.5").arg(c.tab + 3));
        LeaveRate(c.tab);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(Intake(id, c.tab + 1, "AdjustedRate").toDouble(), c.tab + 3.5);
        EXPECT_EQ(Intake(id, c.tab + 1, "DataSourceID").toInt(), c.dataSource);
        EXPECT_EQ((*gScenario).*c.member, c.dataSource);
        EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionAir + c.tab), QString::fromLatin1(c.label));
    }
}

// The data-source display: colour, white background, lock and More Information by code.
TEST_F(IntakeTabTest, EachCodeColoursAndLocksItsSection)
{
    OpenWith({{1, 0.5, 3}, {2}, {3, 1.0, 6}, {4, 2.0, 0}, {5}});
    // Air from code 3: green, rate and factors locked, units always locked.
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabAir), 0x8000);
    for (const char* box : {"txtIntakeRate", "txtUCF", "txtIntakeMeasureCF", "txtIntakeUnits"})
        EXPECT_TRUE(Locked(box, frmTOV::TabAir)) << box;
    // Food from code 6: red, editable, units locked.
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabFood), 0xFF);
    EXPECT_FALSE(Locked("txtIntakeRate", frmTOV::TabFood));
    EXPECT_TRUE(Locked("txtIntakeUnits", frmTOV::TabFood));
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionFood), QStringLiteral("Data Source: User modified  "));
    // Soil from code 0: black and locked.
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabSoil), 0);
    EXPECT_TRUE(Locked("txtIntakeRate", frmTOV::TabSoil));
}

TEST_F(IntakeTabTest, TheSpeciesWeightAndDietSectionsFollowTheirCodes)
{
    OpenWith({{1}, {2}, {3}, {4}, {5}});
    frmTOV& editor = Editor();
    // The weight section (hypothetical entry runs it with code 2).
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
    EXPECT_FALSE(Locked("txtWeightWeight"));
    EXPECT_FALSE(Locked("txtWeightSex"));
    EXPECT_EQ(Colour("txtWeightWeight"), 0xFF0000);
    EXPECT_EQ(forms::backColor(Control(QStringLiteral("txtWeightWeight"))), 0xFFFFFF);
    EXPECT_FALSE(Control(QStringLiteral("lblSB"), 27)->isVisible());
    EXPECT_FALSE(Control(QStringLiteral("txtWeightEstimator"))->isVisible());
    EXPECT_FALSE(Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreWeight)->isVisible());
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionWeight), QStringLiteral("Data Source: User entered  "));
    EXPECT_EQ(forms::foreColor(Control(QStringLiteral("LbLDataSource"), frmTOV::SectionWeight)), 0xFF0000);
    // The diet section by a hypothetical diet (no items: nothing to overwrite); No = dry basis.
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    ui->expectBox(QStringLiteral("Is this diet wet weight basis?  "), 0, forms::vbNo);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalDiet));
    EXPECT_EQ(gScenario->DietType, 0);
    EXPECT_EQ(gScenario->DietDataSourceID, 2);
    for (const char* box : {"txtDietSeason", "txtDietSex", "txtDietHabitat"}) {
        EXPECT_FALSE(Locked(box)) << box;
        EXPECT_EQ(Colour(box), 0xFF0000) << box;
    }
    EXPECT_FALSE(Control(QStringLiteral("txtNotes"), frmTOV::NoteDietRecord)->isVisible());
}

TEST_F(IntakeTabTest, ADeclinedDietOverwriteKeepsTheCopiedDiet)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    frmTOV& editor = Editor();
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    ui->expectBox(QStringLiteral("Is this diet wet weight basis?  "), 0, forms::vbNo);
    ui->expectBoxStartingWith(QStringLiteral("Do you want to overwrite existing Diet ?"), forms::vbQuestion, forms::vbNo);
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalDiet));
    EXPECT_EQ(gScenario->DietID, 3);
    EXPECT_EQ(gScenario->DietDataSourceID, 3);
    EXPECT_EQ(gScenario->DietType, 1);
    EXPECT_EQ(Text(QStringLiteral("txtDietSeason")), QStringLiteral("Summer"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)), 3);
}

TEST_F(IntakeTabTest, ACodeWithoutARowLeavesTheSectionAsItWas)
{
    OpenWith({{1, 0.5, 6}, {2}, {3}, {4}, {5}});
    const int64_t before = Colour("txtIntakeRate", frmTOV::TabAir);
    ui->expectBox(SharedErrorBox(QStringLiteral("SetDataSource"), 13, vb::ErrorText(13)), forms::vbCritical);
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET DataSourceID = 99 WHERE IntakeTypeID = 1"));
    Editor().PrS_LoadIntakeControls();
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabAir), before);
}

} // namespace
} // namespace editortest
