// The soil-ingestion picker: the soil row Select writes, when Select is offered at all (editor,
// menu, return from data entry, a browse window still open), the list's order, New.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmDE_SoilIngestion.h"

namespace editortest {
namespace {

const char* const kStudies =
    "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES (4, 'Vetted', 0, 1);"
    "INSERT INTO tblUnits (UnitsID, Description) VALUES (6, '% dry wt'), (7, 'g/day'), (8, 'kg/day');"
    "INSERT INTO tblStateProvince (StateProvinceID, Description) VALUES (1, 'Ohio');"
    "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
    " (1, 'Beyer, W. N.', '1994', 'Estimates of soil ingestion by wildlife');"
    "INSERT INTO tblSoilIngestion (SoilIngestionID, Species, TaxonID, IntakeMean, UnitsID, Sample, Ash_Scat_Mean,"
    " a_Digest, b_Ash_Food, c_Ash_Soil, StateProvinceID, DataSourceID, ReferenceID) VALUES"
    " (1, 'Meadow vole', 2, 12.34567, 6, 9, 10.1, 60, 3.2, 88, 1, 4, 1),"
    " (2, 'American woodcock', 1, NULL, 7, 4, NULL, NULL, NULL, NULL, NULL, 3, NULL),"
    " (3, 'Black bear', 2, 2.8, 8, 7, 4.4, 55, 3.0, 90, 1, 3, 1);";

class SelectSoilIngestionTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        db.exec(QString::fromLatin1(kStudies));
    }

    // The scenario opened, stored after another one (Otter, a lower key) whose soil row holds
    // a study of its own: a Select that loses its scenario finds the other one's row first.
    int OpenScenario()
    {
        otherScenario_ = StoredScenario(QStringLiteral("Otter"), 15, {{1, 0.75, 3}, {2, 0.5, 3}, {3, 250.0, 3}, {4, 7.5, 3}, {5}},
                                        QStringLiteral("Otter.TOV"));
        db.exec(QStringLiteral("UPDATE tblIntakeTOV SET Derivation = 'Measured', SoilIngestionID = 99,"
                               " AssignedSpecies = 'Earlier study', BaseRate = 7.5, EstimatorID = 1 WHERE ScenarioID = %1"
                               " AND IntakeTypeID = 4")
                    .arg(otherScenario_));
        otherRows_ = IntakeRows(otherScenario_);
        const int id = StoredScenario(QStringLiteral("Mink"), 12, {{1, 0.5, 6}, {2, 0.25, 6}, {3, 300.0, 6}, {4, 99.0, 6}, {5}},
                                      QStringLiteral("Mink.TOV"));
        ui->activate(Open(id, QStringLiteral("Mink.TOV")));
        return id;
    }

    void ExpectOtherScenarioUntouched() const { EXPECT_EQ(IntakeRows(otherScenario_), otherRows_); }

    static frmSelect_SoilIngestion& Picker() { return forms::Default<frmSelect_SoilIngestion>(); }

    // The editor's soil step: select mode, intake type 4, modal; `user` acts and closes it.
    void FromEditor(std::function<void(frmSelect_SoilIngestion&)> user)
    {
        ui->onModal(QStringLiteral("frmSelect_SoilIngestion"),
                    [user](forms::Form& form) { user(static_cast<frmSelect_SoilIngestion&>(form)); });
        Picker().SelectMode = true;
        Picker().Filter(4, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
        Picker().Show(forms::vbModal);
    }
    // The Data Entry menu: browse mode, shown without waiting.
    void FromMenu()
    {
        Picker().SelectMode = false;
        Picker().Filter(0, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
        Picker().Show();
    }
    forms::Grid* List(frmSelect_SoilIngestion& p) { return static_cast<forms::Grid*>(ui->control(p, QStringLiteral("ssGrdMain"))); }
    QStringList SpeciesOrder(frmSelect_SoilIngestion& p)
    {
        QStringList order;
        for (int row = 0; row < List(p)->Rows(); ++row)
            order << List(p)->CellText(row, 1);
        return order;
    }
    bool SelectShown(frmSelect_SoilIngestion& p) { return forms::toolbarKeyVisible(p.toolbar(), QStringLiteral("Select")); }
    QString SoilRow(int id) const
    {
        return Scalar(QStringLiteral("SELECT quote(Derivation) || ',' || quote(SoilIngestionID) || ',' || quote(AssignedSpecies)"
                                     " || ',' || quote(BaseRate) || ',' || quote(AdjustedRate) || ',' || quote(Units) || ','"
                                     " || quote(EstimatorID) || ',' || quote(DataSourceID) FROM tblIntakeTOV"
                                     " WHERE ScenarioID = %1 AND IntakeTypeID = 4")
                          .arg(id));
    }

    int otherScenario_ = 0;
    QString otherRows_;
};

TEST_F(SelectSoilIngestionTest, SelectWritesTheChosenStudyIntoTheSoilRow)
{
    const struct {
        int row;   // in the list's order: woodcock (birds), bear, vole
        const char* stored;
        int dataSource;
        const char* shown;
        const char* species;
    } cases[] = {
        {2, "'Measured',1,'Meadow vole',12.3457,12.3457,'% dry wt',1,4", 4, "12.3457", "Meadow vole"},
        // No mean: both rates 0, so the earlier study's rate does not stay.
        {0, "'Measured',2,'American woodcock',0.0,0.0,'% dry wt',1,3", 3, "0", "American woodcock"},
    };
    const int id = OpenScenario();
    const QString others = Scalar(QStringLiteral("SELECT group_concat(AdjustedRate) FROM tblIntakeTOV WHERE ScenarioID = %1"
                                                 " AND IntakeTypeID <> 4").arg(id));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.species);
        FromEditor([this, row = c.row](frmSelect_SoilIngestion& p) {
            EXPECT_TRUE(SelectShown(p));
            List(p)->setCurrentRow(row);
            ui->clickToolbar(p, 4);
        });
        EXPECT_FALSE(Picker().isLoaded());
        EXPECT_EQ(SoilRow(id), QString::fromLatin1(c.stored));
        EXPECT_EQ(gScenario->SoilDataSourceID, c.dataSource);
        EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil), QString::fromLatin1(c.shown));
        EXPECT_EQ(Text(QStringLiteral("LblAssignedSpecies")), QString::fromLatin1(c.species));
        EXPECT_EQ(Text(QStringLiteral("LblEstimator"), frmTOV::TabSoil), QStringLiteral("Measured"));
        ExpectOtherScenarioUntouched();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(AdjustedRate) FROM tblIntakeTOV WHERE ScenarioID = %1"
                                    " AND IntakeTypeID <> 4").arg(id)),
              others);
}

// Select is offered to the editor's soil step only; the picker loads afresh at every opening,
// whatever was open before.
TEST_F(SelectSoilIngestionTest, SelectIsOfferedOnlyToTheEditorsSoilStep)
{
    const int id = OpenScenario();
    const QString before = SoilRow(id);
    FromMenu();
    EXPECT_FALSE(SelectShown(Picker()));
    EXPECT_FALSE(ui->clickToolbar(Picker(), 4));
    // The browse window is still open when the editor asks for the picker: it opens in select
    // mode with Select, and Select writes the row.
    FromEditor([this](frmSelect_SoilIngestion& p) {
        EXPECT_TRUE(SelectShown(p));
        List(p)->setCurrentRow(1);
        ui->clickToolbar(p, 4);
    });
    EXPECT_EQ(Intake(id, 4, "SoilIngestionID").toInt(), 3);
    // Data entry's return to the list passes another record key and leaves the select mode as it
    // was: no Select, so no row of another intake type can be written.
    Picker().Filter(0, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 3);
    Picker().Show();
    EXPECT_TRUE(Picker().SelectMode);
    EXPECT_FALSE(SelectShown(Picker()));
    Picker().SelectIntoCaller();
    EXPECT_EQ(Intake(id, 4, "SoilIngestionID").toInt(), 3);
    Picker().Unload();
    ExpectOtherScenarioUntouched();
}

TEST_F(SelectSoilIngestionTest, HeadingClicksSortTheList)
{
    const struct {
        int column;
        QStringList order;
    } cases[] = {
        {1, {"American woodcock", "Black bear", "Meadow vole"}},   // species: taxon, then species
        {3, {"Meadow vole", "American woodcock", "Black bear"}},   // units: by the units' text
        {2, {"American woodcock", "Black bear", "Meadow vole"}},   // mean: an empty one first
        {0, {"American woodcock", "Meadow vole", "Black bear"}},   // taxon only
    };
    FromMenu();
    EXPECT_EQ(SpeciesOrder(Picker()), cases[0].order);
    for (const auto& c : cases) {
        List(Picker())->clickHeader(c.column);
        EXPECT_EQ(SpeciesOrder(Picker()).first(), c.order.first()) << c.column;
        if (c.column != 0) {
            EXPECT_EQ(SpeciesOrder(Picker()), c.order) << c.column;
        }
    }
    EXPECT_EQ(forms::ControlText(ui->control(Picker(), QStringLiteral("txtReference"))), QString());
    List(Picker())->clickHeader(1);
    List(Picker())->setCurrentRow(1);
    EXPECT_EQ(forms::ControlText(ui->control(Picker(), QStringLiteral("txtReference"))),
              QStringLiteral("Beyer, W. N. 1994. Estimates of soil ingestion by wildlife."));
    Picker().Unload();
}

TEST_F(SelectSoilIngestionTest, SelectOnAnEmptyListWritesNothing)
{
    db.exec(QStringLiteral("DELETE FROM tblSoilIngestion"));
    const int id = OpenScenario();
    const QString before = SoilRow(id);
    ui->expectBox(QStringLiteral("Please select a record and then continue...!!!"), forms::vbInformation);
    FromEditor([this](frmSelect_SoilIngestion& p) {
        ui->clickToolbar(p, 4);
        EXPECT_TRUE(p.isLoaded());
        ui->clickToolbar(p, 6);
    });
    EXPECT_EQ(SoilRow(id), before);
    ExpectOtherScenarioUntouched();
}

// New adds an empty study and opens it in data entry; a double click opens the study under the
// cursor in the picker's mode. Either way the picker is closed (not loaded again behind the
// user's back).
TEST_F(SelectSoilIngestionTest, NewAndDoubleClickOpenTheStudyInDataEntry)
{
    auto& entry = forms::Default<frmDE_SoilIngestion>();
    FromMenu();
    ui->clickToolbar(Picker(), 2);
    EXPECT_FALSE(Picker().isLoaded());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblSoilIngestion")), 4);
    EXPECT_EQ(entry.RecordID, Count(QStringLiteral("SELECT SoilIngestionID FROM tblSoilIngestion WHERE Species IS NULL")));
    EXPECT_EQ(entry.Mode, QStringLiteral("Write"));
    EXPECT_TRUE(entry.isVisible());
    entry.Unload();

    Picker().SelectMode = false;
    Picker().Filter(0, QStringLiteral("Read"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
    Picker().Show();
    List(Picker())->setCurrentRow(SpeciesOrder(Picker()).indexOf(QStringLiteral("Black bear")));
    List(Picker())->doubleClick();
    EXPECT_FALSE(Picker().isLoaded());
    EXPECT_EQ(entry.RecordID, 3);
    EXPECT_EQ(entry.Mode, QStringLiteral("Read"));
    EXPECT_TRUE(entry.isVisible());
    entry.Unload();
}

// A study made with New while selecting for the scenario: data entry's Close brings the picker back
// still selecting, so the new study can be picked at once.
TEST_F(SelectSoilIngestionTest, NewFromTheEditorComesBackSelecting)
{
    OpenScenario();
    auto& entry = forms::Default<frmDE_SoilIngestion>();
    FromEditor([this](frmSelect_SoilIngestion& p) { ui->clickToolbar(p, 2); });
    ASSERT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.AssignedID, 4);
    ASSERT_TRUE(ui->clickToolbarKey(entry, QStringLiteral("Close")));
    ASSERT_TRUE(Picker().isLoaded());
    EXPECT_TRUE(Picker().SelectMode);
    EXPECT_TRUE(SelectShown(Picker()));
    Picker().Unload();

    // From the menu the same path comes back browsing.
    FromMenu();
    ui->clickToolbar(Picker(), 2);
    ASSERT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.AssignedID, 0);
    ASSERT_TRUE(ui->clickToolbarKey(entry, QStringLiteral("Close")));
    ASSERT_TRUE(Picker().isLoaded());
    EXPECT_FALSE(SelectShown(Picker()));
    Picker().Unload();
}

TEST_F(SelectSoilIngestionTest, Screenshot)
{
    OpenScenario();
    FromEditor([this](frmSelect_SoilIngestion& p) {
        EXPECT_EQ(ui->cutControls(p), QStringList());
        ui->screenshot(p, QStringLiteral("select_soil_ingestion.png"));
        ui->clickToolbar(p, 6);
    });
}

} // namespace
} // namespace editortest
