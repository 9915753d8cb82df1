// The intake-rate picker: what a model pick and a measured pick store in the scenario's intake
// row (column by column, against figures worked out by hand), which species groups and models it
// offers, and what it leaves alone (reference rows, the row on Close or on a failure).
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"

#include <QLineEdit>
#include <QRadioButton>

namespace editortest {
namespace {

// Reference data of taxon 2 (Mammals). Hand-worked rates for the scenario's 250 g, in single
// precision as the equations are computed:
//   food 101:  x = 250 g,            0.0582 * 250^0.651         = 2.118273 -> base 2.1183, * MMF 2 = 4.236546
//   air 111:   x = 250 * 0.001 kg,   0.5458 * 0.25^0.8 * 1.5    = 0.2700703 -> 0.2701,   * MMF 3 = 0.8102108
//   water 121: x = 0.25 kg,          0.099 * 0.25^0.9 (UCF, MMF empty) = 0.02843028 -> 0.0284, adjusted the same
const char* const kReferenceRows =
    "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES (4, 'Vetted', 0, 1);"
    "INSERT INTO tblTaxon (TaxonID, Description) VALUES (3, 'Reptiles');"
    "INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (1, 'g', 1.0), (2, 'kg', 0.001),"
    " (3, 'kcal/day', NULL), (4, 'm3/day', NULL), (5, 'L/day', NULL);"
    "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
    " (1, 'Nagy, K. A.', '1987', 'Field metabolic rate and food requirement scaling');"
    "INSERT INTO tblCategory (CategoryID, Description) VALUES (7, 'Rodents'), (8, 'Carnivores'), (9, 'All mammals');"
    "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, TaxonID, CategoryID, WtUnitsID, FinalUnitsID, EqnUnitsID,"
    " DataSourceID, ReferenceID, a, b, UCF, MMF, r2, Sample) VALUES"
    " (101, 3, 2, 8, 1, 3, 3, 4, 1, 0.0582, 0.651, 1.0, 2.0, 0.95, 46),"
    " (104, 3, 2, 8, 1, 3, 3, 3, 1, 0.68, 0.5, NULL, NULL, NULL, NULL),"
    " (102, 3, 2, 7, 1, 3, 3, 3, 1, 0.1, 0.7, NULL, NULL, NULL, NULL),"
    " (103, 3, 2, 9, 1, 3, 3, 3, 99, 0.2, 0.7, NULL, NULL, NULL, NULL),"      // no citation: not listed
    " (111, 1, 2, 8, 2, 4, 4, 3, 1, 0.5458, 0.8, 1.5, 3.0, NULL, NULL),"
    " (121, 2, 2, 8, 2, 5, 5, 3, 1, 0.099, 0.9, NULL, NULL, NULL, NULL),"
    " (131, 2, 1, 7, 1, 5, 5, 3, 1, 0.059, 0.67, NULL, NULL, NULL, NULL);"   // birds
    "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Male');"
    "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Adult');";

// Measured intakes of species 12 for each type: a full row, a row without values, and a row
// whose "+" estimate rounds differently in single and in double precision (12345.675 is
// 12345.6748 as a single: "12345.67", where the double would give "12345.68").
QString MeasuredRows()
{
    QString sql;
    for (int type = 1; type <= 3; ++type)
        sql += QStringLiteral("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, IntakeTypeID, UnitsID, GenderID,"
                              " StatusID, Mean, Min, Max, VarValue, Sample, Note, DataSourceID) VALUES"
                              " (%1, 12, %2, 1, 1, 1, 1.234, 0.98765, 2.5, 0.5, 12, 'summer', 3),"
                              " (%3, 12, %2, 1, 1, 1, NULL, NULL, NULL, NULL, 3, 'no values', 4),"
                              " (%4, 12, %2, 1, 1, 1, 12345.675, 1.0, 2.0, 0.0, 5, 'large', 3);")
                   .arg(type * 10 + 1)
                   .arg(type)
                   .arg(type * 10 + 2)
                   .arg(type * 10 + 3);
    // Otter's own measured intakes: never offered for a Mink scenario.
    sql += QStringLiteral("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, IntakeTypeID, UnitsID, GenderID,"
                          " StatusID, Mean, Min, Max, VarValue, Sample, Note, DataSourceID) VALUES"
                          " (1, 15, 1, 1, 1, 1, 9.5, 9.0, 10.0, 0.1, 2, 'otter', 4),"
                          " (2, 15, 2, 1, 1, 1, 8.5, 8.0, 9.0, 0.1, 2, 'otter', 4),"
                          " (3, 15, 3, 1, 1, 1, 7.5, 7.0, 8.0, 0.1, 2, 'otter', 4);");
    return sql;
}

class SelectIntakeTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        db.exec(QString::fromLatin1(kReferenceRows) + MeasuredRows());
    }

    // A stored Mink scenario of 250 g open in the editor; the food row's stored group is
    // `foodCategory`.
    // Stored after an Otter scenario (a lower key) with intake rows of its own, which no pick for
    // the open scenario may write.
    int OpenScenario(int foodCategory = 8)
    {
        otherScenario_ = StoredScenario(QStringLiteral("Otter"), 15,
                                        {{1, 1.5, 3, 8}, {2, 2.5, 3, 8}, {3, 450.0, 3, foodCategory}, {4, 3.5, 3}, {5}},
                                        QStringLiteral("Otter.TOV"));
        otherRows_ = IntakeRows(otherScenario_);
        const int id = StoredScenario(QStringLiteral("Mink"), 12,
                                      {{1, 0.5, 6}, {2, 0.25, 6}, {3, 300.0, 6, foodCategory}, {4, 2.5, 6}, {5}},
                                      QStringLiteral("Mink.TOV"));
        db.exec(QStringLiteral("UPDATE tblWildlife SET Weight = 250, WeightID = 4, WtDataSourceID = 3 WHERE ScenarioID = %1")
                    .arg(id));
        ui->activate(Open(id, QStringLiteral("Mink.TOV")));
        return id;
    }

    // Opens the picker on intake tab `tab` for taxon 2; `user` acts in it and closes it.
    void Pick(int tab, std::function<void(frmSelect_Intake&)> user, int taxon = 2)
    {
        ui->onModal(QStringLiteral("frmSelect_Intake"),
                    [user](forms::Form& form) { user(static_cast<frmSelect_Intake&>(form)); });
        auto& picker = forms::Default<frmSelect_Intake>();
        picker.Filter(tab, taxon, QStringLiteral("Read"));
        picker.Show(forms::vbModal);
    }

    QWidget* In(frmSelect_Intake& picker, const char* name, int index = -1)
    {
        return ui->control(picker, QString::fromLatin1(name), index);
    }
    QString TextIn(frmSelect_Intake& picker, const char* name, int index = -1)
    {
        return forms::ControlText(In(picker, name, index));
    }
    forms::Grid* MeasuredGrid(frmSelect_Intake& picker)
    {
        return static_cast<forms::Grid*>(In(picker, "ssGrdMeasuredAir", frmSelect_Intake::MeasuredGrid));
    }
    QStringList Groups(frmSelect_Intake& picker)
    {
        auto* combo = static_cast<forms::DataCombo*>(In(picker, "cboCategory", frmSelect_Intake::CategoryCombo));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // A measured pick: grid row `row`, estimator `estimator`, Select.
    void PickMeasured(int tab, int row, int estimator)
    {
        Pick(tab, [this, row, estimator](frmSelect_Intake& p) {
            ui->click(p, QStringLiteral("DataOption"), frmSelect_Intake::OptMeasured);
            MeasuredGrid(p)->setCurrentRow(row);
            ui->click(p, QStringLiteral("optMeanMaxMin"), estimator);
            ui->clickToolbar(p, 6);
        });
    }
    void PickModel(int tab)
    {
        Pick(tab, [this](frmSelect_Intake& p) { ui->clickToolbar(p, 6); });
    }
    double Number(int id, int type, const char* column) const { return Intake(id, type, column).toDouble(); }
    QString ModelTable() const
    {
        return Scalar(QStringLiteral("SELECT group_concat(IntakeModelID || ':' || ifnull(CategoryID, '') || ':' || ifnull(MMF, '')"
                                     " || ':' || ifnull(TaxonID, '') || ':' || ifnull(DataSourceID, ''), ',') FROM tblIntakeModel"));
    }
    void ExpectOtherScenarioUntouched() const { EXPECT_EQ(IntakeRows(otherScenario_), otherRows_); }
    // The measured intakes the grid offers, by key.
    QStringList MeasuredKeys(frmSelect_Intake& picker)
    {
        QStringList keys;
        auto* data = static_cast<forms::DataControl*>(In(picker, "dcIntakeMeasured"));
        forms::DataRecordset rs = data->Recordset();
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            keys << rs[QStringLiteral("IntakeMeasuredID")].text();
        rs.MoveFirst();
        return keys;
    }

    int otherScenario_ = 0;
    QString otherRows_;
};

// ---------------------------------------------------------------------------------------------
// Model picks

TEST_F(SelectIntakeTest, AModelPickStoresTheRowColumnByColumnForEachType)
{
    struct Case {
        int tab;
        int model;
        const char* equation;
        double base;
        double adjusted;
        const char* units;
        double measuredCF;
        double unitsCF;
        int dataSource;
        const char* rateBox;
    };
    const Case cases[] = {
        {frmTOV::TabAir, 111, "m3/day = 0.5458 * (Wt(g)*0.001)^ 0.8*1.5*3", 0.2701, 0.8102108, "m3/day", 3, 1.5, 3, "0.8102"},
        // Empty UCF and MMF are stored as 1.
        {frmTOV::TabWater, 121, "L/day = 0.099 * (Wt(g)*0.001)^ 0.9", 0.0284, 0.02843028, "L/day", 1, 1, 3, "0.0284"},
        {frmTOV::TabFood, 101, "kcal/day = 0.0582 * Wt(g)^ 0.651*2", 2.1183, 4.236546, "kcal/day", 2, 1, 4, "4.2365"},
    };
    const int id = OpenScenario();
    const QString models = ModelTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        PickModel(c.tab);
        const int type = c.tab + 1;
        EXPECT_EQ(Intake(id, type, "Derivation"), QStringLiteral("Model"));
        EXPECT_EQ(Intake(id, type, "IntakeModelID").toInt(), c.model);
        EXPECT_EQ(Intake(id, type, "CategoryID").toInt(), 8);
        EXPECT_EQ(Intake(id, type, "IntakeEquation"), QString::fromLatin1(c.equation));
        EXPECT_DOUBLE_EQ(Number(id, type, "BaseRate"), c.base);
        // The adjusted rate is stored as computed, not rounded to four decimals.
        EXPECT_NEAR(Number(id, type, "AdjustedRate"), c.adjusted, 5e-7);
        EXPECT_EQ(Intake(id, type, "Units"), QString::fromLatin1(c.units));
        EXPECT_DOUBLE_EQ(Number(id, type, "Measured_CF"), c.measuredCF);
        EXPECT_DOUBLE_EQ(Number(id, type, "Units_CF"), c.unitsCF);
        EXPECT_EQ(Intake(id, type, "DataSourceID").toInt(), c.dataSource);
        // The editor shows the stored row.
        EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), c.tab), QString::fromLatin1(c.rateBox));
        EXPECT_EQ(Text(QStringLiteral("LblEstimator"), c.tab), QStringLiteral("Model"));
        EXPECT_EQ(Text(QStringLiteral("txtIntakeUnits"), c.tab), QString::fromLatin1(c.units));
        EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionAir + c.tab),
                  c.dataSource == 4 ? QStringLiteral("Data Source: Vetted  ") : QStringLiteral("Data Source: Reference  "));
        ExpectOtherScenarioUntouched();
    }
    EXPECT_EQ(gScenario->AirDataSourceID, 3);
    EXPECT_EQ(gScenario->WaterDataSourceID, 3);
    EXPECT_EQ(gScenario->FoodDataSourceID, 4);
    EXPECT_EQ(gScenario->FoodCategoryID, 8);
    EXPECT_NE(Number(id, 3, "AdjustedRate"), 4.2366);
    // Reference rows are never written.
    EXPECT_EQ(ModelTable(), models);
    // The other rows are untouched.
    EXPECT_EQ(Intake(id, 4, "Derivation"), QStringLiteral("Estimated"));
}

// The picker offers the models of the stored group one after the other; the equation and the
// pick follow the model shown.
TEST_F(SelectIntakeTest, TheModelShownIsTheModelPicked)
{
    const int id = OpenScenario();
    Pick(frmTOV::TabFood, [this](frmSelect_Intake& p) {
        EXPECT_EQ(TextIn(p, "txtEquation"), QStringLiteral("kcal/day = 0.0582 * Wt(g)^ 0.651*2"));
        EXPECT_EQ(TextIn(p, "txt_a"), QStringLiteral("0.0582"));
        EXPECT_EQ(TextIn(p, "txtWtUnitsFactor"), QStringLiteral("1"));
        EXPECT_EQ(TextIn(p, "txtReference", frmSelect_Intake::ReferenceBox),
                  QStringLiteral("Nagy, K. A. 1987. Field metabolic rate and food requirement scaling."));
        auto* models = static_cast<forms::DataControl*>(In(p, "dcIntakeModel"));
        models->Recordset().MoveNext();
        EXPECT_EQ(TextIn(p, "txtEquation"), QStringLiteral("kcal/day = 0.68 * Wt(g)^ 0.5"));
        ui->clickToolbar(p, 6);
    });
    EXPECT_EQ(Intake(id, 3, "IntakeModelID").toInt(), 104);
    EXPECT_EQ(Intake(id, 3, "IntakeEquation"), QStringLiteral("kcal/day = 0.68 * Wt(g)^ 0.5"));
    // 0.68 * 250^0.5 = 10.75174
    EXPECT_DOUBLE_EQ(Number(id, 3, "BaseRate"), 10.7517);
    EXPECT_EQ(Intake(id, 3, "DataSourceID").toInt(), 3);
}

// ---------------------------------------------------------------------------------------------
// Measured picks

TEST_F(SelectIntakeTest, AMeasuredPickStoresTheEstimateOfEachEstimatorForEachType)
{
    struct Case {
        int row;          // grid row: 0 full values, 1 no values, 2 large mean
        int estimator;
        double rate;      // both rates
    };
    const Case cases[] = {
        {0, frmSelect_Intake::EstMean, 1.234},
        {0, frmSelect_Intake::EstMax, 2.5},
        {0, frmSelect_Intake::EstMin, 0.9877},                 // 0.98765 to four decimals, half away from zero
        {0, frmSelect_Intake::EstMeanPlusVariance, 1.73},      // 1.234 + 0.5 in single precision, two decimals
        {0, frmSelect_Intake::EstMeanMinusVariance, 0.73},
        {0, frmSelect_Intake::EstDetectionLimit, 0},           // no stale rate stays beside "Measured"
        {2, frmSelect_Intake::EstMeanPlusVariance, 12345.67},  // single precision: 12345.6748...
        {1, frmSelect_Intake::EstMean, 0},                     // empty values: both rates 0
        {1, frmSelect_Intake::EstMax, 0},
        {1, frmSelect_Intake::EstMin, 0},
    };
    const int id = OpenScenario();
    for (int tab = frmTOV::TabAir; tab <= frmTOV::TabFood; ++tab) {
        const int type = tab + 1;
        PickModel(tab);   // the model's columns stay through measured picks
        const QString units = Intake(id, type, "Units");
        const QString model = Intake(id, type, "IntakeModelID");
        const QString unitsCF = Intake(id, type, "Units_CF");
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("type %1 row %2 estimator %3").arg(type).arg(c.row).arg(c.estimator).toStdString());
            // A rate from before that must not survive.
            db.exec(QStringLiteral("UPDATE tblIntakeTOV SET BaseRate = 99, AdjustedRate = 99 WHERE ScenarioID = %1"
                                   " AND IntakeTypeID = %2")
                        .arg(id)
                        .arg(type));
            PickMeasured(tab, c.row, c.estimator);
            EXPECT_DOUBLE_EQ(Number(id, type, "BaseRate"), c.rate);
            EXPECT_DOUBLE_EQ(Number(id, type, "AdjustedRate"), c.rate);
            EXPECT_EQ(Intake(id, type, "Derivation"), QStringLiteral("Measured"));
            EXPECT_EQ(Intake(id, type, "IntakeMeasuredID").toInt(), type * 10 + 1 + c.row);
            EXPECT_EQ(Intake(id, type, "EstimatorID").toInt(), c.estimator);
            EXPECT_DOUBLE_EQ(Number(id, type, "Measured_CF"), 2.5);
            EXPECT_EQ(Intake(id, type, "DataSourceID").toInt(), c.row == 1 ? 4 : 3);
            EXPECT_EQ(Intake(id, type, "Units"), units);
            EXPECT_EQ(Intake(id, type, "IntakeModelID"), model);
            EXPECT_EQ(Intake(id, type, "Units_CF"), unitsCF);
            EXPECT_EQ(Intake(id, type, "CategoryID").toInt(), 8);
            ExpectOtherScenarioUntouched();
        }
        EXPECT_EQ(Text(QStringLiteral("LblEstimator"), tab), QStringLiteral("Measured"));
        EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), tab), QStringLiteral("0.0000"));
    }
    EXPECT_EQ(gScenario->FoodDataSourceID, 4);
}

// The measure conversion factor is stored as typed (not applied); one that is not a number, or
// a "+/-" estimate of an empty mean, fails the save: the box names "Save", the row is as it was,
// and the editor still shows the row.
TEST_F(SelectIntakeTest, AFailedSaveLeavesTheRowAsItWas)
{
    const int id = OpenScenario();
    Pick(frmTOV::TabWater, [this](frmSelect_Intake& p) {
        ui->click(p, QStringLiteral("DataOption"), frmSelect_Intake::OptMeasured);
        ui->typeInto(p, QStringLiteral("txtMeasuredCorrectionFactor"), frmSelect_Intake::MeasureFactorBox, QStringLiteral("4"));
        ui->clickToolbar(p, 6);
    });
    EXPECT_DOUBLE_EQ(Number(id, 2, "Measured_CF"), 4);
    EXPECT_DOUBLE_EQ(Number(id, 2, "AdjustedRate"), 1.234);

    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = 7.5 WHERE ScenarioID = %1 AND IntakeTypeID = 2").arg(id));
    const QString before = Scalar(QStringLiteral("SELECT quote(BaseRate) || quote(AdjustedRate) || quote(Derivation) ||"
                                                 " quote(EstimatorID) || quote(Measured_CF) FROM tblIntakeTOV WHERE ScenarioID = %1"
                                                 " AND IntakeTypeID = 2")
                                      .arg(id));
    // A factor that is no number is the user's to correct: said, the picker kept open, nothing written.
    ui->expectBox(QStringLiteral("Measure Conversion Factor must be a number."), forms::vbExclamation);
    Pick(frmTOV::TabWater, [this](frmSelect_Intake& p) {
        ui->click(p, QStringLiteral("DataOption"), frmSelect_Intake::OptMeasured);
        ui->typeInto(p, QStringLiteral("txtMeasuredCorrectionFactor"), frmSelect_Intake::MeasureFactorBox, QStringLiteral("abc"));
        ui->clickToolbar(p, 6);
        EXPECT_TRUE(p.isLoaded());
        ui->clickToolbar(p, 8);
    });
    ui->expectBox(SharedErrorBox(QStringLiteral("Save"), 94, QStringLiteral("Invalid use of Null")), forms::vbCritical);
    PickMeasured(frmTOV::TabWater, 1, frmSelect_Intake::EstMeanMinusVariance);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(BaseRate) || quote(AdjustedRate) || quote(Derivation) ||"
                                    " quote(EstimatorID) || quote(Measured_CF) FROM tblIntakeTOV WHERE ScenarioID = %1"
                                    " AND IntakeTypeID = 2")
                         .arg(id)),
              before);
    // The loader ran after each Select: the tab shows the row changed behind the editor's back.
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabWater), QStringLiteral("7.5000"));
}

// ---------------------------------------------------------------------------------------------
// Groups and the load

TEST_F(SelectIntakeTest, OpensOnTheTypesTabWithTheGroupsOfItsModels)
{
    OpenScenario(0);
    // Food, stored group 0: the first group of the list, one entry per model. Its only model has
    // no citation, so none is shown; choosing another group lists that group's models.
    Pick(frmTOV::TabFood, [this](frmSelect_Intake& p) {
        auto* tabs = static_cast<forms::TabControl*>(In(p, "tbIntakeType"));
        EXPECT_EQ(tabs->Tab(), frmSelect_Intake::TabFood);
        EXPECT_FALSE(tabs->TabEnabled(frmSelect_Intake::TabAir));
        EXPECT_FALSE(tabs->TabEnabled(frmSelect_Intake::TabWater));
        EXPECT_TRUE(tabs->TabEnabled(frmSelect_Intake::TabFood));
        EXPECT_EQ(Groups(p), (QStringList{QStringLiteral("All mammals"), QStringLiteral("Carnivores"),
                                          QStringLiteral("Carnivores"), QStringLiteral("Rodents")}));
        EXPECT_EQ(p.CategoryID, 9);
        EXPECT_EQ(TextIn(p, "txtEquation"), QStringLiteral("Not available"));
        EXPECT_TRUE(ui->choose(p, QStringLiteral("cboCategory"), QStringLiteral("Rodents"), frmSelect_Intake::CategoryCombo));
        EXPECT_EQ(p.CategoryID, 7);
        EXPECT_EQ(TextIn(p, "txtEquation"), QStringLiteral("kcal/day = 0.1 * Wt(g)^ 0.7"));
        EXPECT_TRUE(static_cast<QRadioButton*>(In(p, "DataOption", frmSelect_Intake::OptModel))->isChecked());
        EXPECT_TRUE(static_cast<QRadioButton*>(In(p, "optMeanMaxMin", frmSelect_Intake::EstMean))->isChecked());
        EXPECT_EQ(TextIn(p, "txtMeasuredCorrectionFactor", frmSelect_Intake::MeasureFactorBox), QStringLiteral("2.5"));
        EXPECT_EQ(MeasuredGrid(p)->Rows(), 3);
        // Only the scenario's species' measured intakes of the type: not Otter's.
        EXPECT_EQ(MeasuredKeys(p), (QStringList{QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33")}));
        // F1 topics of the group combo and the equation; the window's topic is its taxon's.
        EXPECT_EQ(forms::ContextHelpID(In(p, "cboCategory", frmSelect_Intake::CategoryCombo)), frmSelect_Intake::HelpCategory);
        EXPECT_EQ(forms::ContextHelpID(In(p, "txtEquation")), frmSelect_Intake::HelpEquation);
        EXPECT_EQ(p.HelpContextID, 1017);
        // "Measured" shows the measured intakes instead of the model.
        ui->click(p, QStringLiteral("DataOption"), frmSelect_Intake::OptMeasured);
        EXPECT_FALSE(In(p, "fraAllEq")->isVisible());
        EXPECT_TRUE(In(p, "fraMeasuredIntake", frmSelect_Intake::MeasuredFrame)->isVisible());
        ui->clickToolbar(p, 8);
    });
    // Water of taxon 1 (birds) offers the birds' water group only.
    Pick(frmTOV::TabWater, [this](frmSelect_Intake& p) {
        EXPECT_EQ(Groups(p), QStringList{QStringLiteral("Rodents")});
        EXPECT_EQ(static_cast<forms::TabControl*>(In(p, "tbIntakeType"))->Tab(), frmSelect_Intake::TabWater);
        ui->clickToolbar(p, 8);
    }, 1);
}

// A stored group that the list no longer holds (its models gone, another taxon) counts as none.
TEST_F(SelectIntakeTest, AStoredGroupNoLongerListedFallsBackToTheFirstGroup)
{
    const int id = OpenScenario(42);
    Pick(frmTOV::TabFood, [this](frmSelect_Intake& p) {
        EXPECT_EQ(p.CategoryID, 9);
        EXPECT_FALSE(p.Loading);
        ui->choose(p, QStringLiteral("cboCategory"), QStringLiteral("Rodents"), frmSelect_Intake::CategoryCombo);
        ui->clickToolbar(p, 6);
    });
    EXPECT_EQ(Intake(id, 3, "IntakeModelID").toInt(), 102);
    EXPECT_EQ(Intake(id, 3, "CategoryID").toInt(), 7);
}

TEST_F(SelectIntakeTest, NoModelForTheTypeAndTaxon)
{
    const int id = OpenScenario();
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = 3.25 WHERE ScenarioID = %1 AND IntakeTypeID = 1").arg(id));
    const QString before = Scalar(QStringLiteral("SELECT quote(IntakeModelID) || quote(Derivation) || quote(BaseRate)"
                                                 " FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 1")
                                      .arg(id));
    ui->expectBox(QStringLiteral("No data available"), forms::vbInformation);
    ui->expectBox(SharedErrorBox(QStringLiteral("Save"), 3021, QStringLiteral("No current record.")), forms::vbCritical);
    Pick(frmTOV::TabAir, [this](frmSelect_Intake& p) {
        EXPECT_TRUE(p.Loading);
        ui->clickToolbar(p, 6);
    }, 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(IntakeModelID) || quote(Derivation) || quote(BaseRate)"
                                    " FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 1")
                         .arg(id)),
              before);
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("3.2500"));
}

// ---------------------------------------------------------------------------------------------
// Boxes, Close and Help

TEST_F(SelectIntakeTest, TheMeasureFactorBoxKeepsAWholeFactorFromOneToTenAndWritesNothing)
{
    const int id = OpenScenario();
    const QString models = ModelTable();
    const QString row = Scalar(QStringLiteral("SELECT quote(AdjustedRate) || quote(Derivation) || quote(IntakeModelID)"
                                              " FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 3")
                                   .arg(id));
    Pick(frmTOV::TabFood, [this](frmSelect_Intake& p) {
        const struct {
            const char* typed;
            const char* shown;
            bool refused;   // text that is no number is said; the box shows the factor of no number
        } cases[] = {{"0.5", "1", false},  {"12", "10", false},   {"3.9", "3", false},    {"abc", "1", true},
                     {"10", "10", false},  {" 2 5", "1", true},   {"1,5", "1", true},     {"1,000", "10", false}};
        for (const auto& c : cases) {
            ui->typeInto(p, QStringLiteral("txtMMF"), QString::fromLatin1(c.typed));
            if (c.refused)
                ui->expectBox(QStringLiteral("Measure Factor must be a number."), forms::vbExclamation);
            ui->focusOut(In(p, "txtMMF"));
            EXPECT_EQ(ui->pendingBoxes(), 0) << c.typed;
            EXPECT_EQ(TextIn(p, "txtMMF"), QString::fromLatin1(c.shown)) << c.typed;
        }
        // Another taxon or group chosen in the model's combos is not written either.
        ui->choose(p, QStringLiteral("cboAllometricEqn"), QStringLiteral("Reptiles"), frmSelect_Intake::TaxonCombo);
        ui->choose(p, QStringLiteral("cboCategory"), QStringLiteral("Rodents"), frmSelect_Intake::CategoryCombo);
        ui->clickToolbar(p, 10);   // Help: the topic of the taxon clicked
        ui->clickToolbar(p, 8);    // Close
    });
    EXPECT_EQ(ui->helpIds().back(), 1018);
    EXPECT_EQ(ModelTable(), models);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(AdjustedRate) || quote(Derivation) || quote(IntakeModelID)"
                                    " FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 3")
                         .arg(id)),
              row);
}

TEST_F(SelectIntakeTest, ScreenshotOfBothParts)
{
    OpenScenario();
    Pick(frmTOV::TabFood, [this](frmSelect_Intake& p) {
        EXPECT_EQ(ui->cutControls(p), QStringList());
        ui->screenshot(p, QStringLiteral("select_intake_model.png"));
        ui->click(p, QStringLiteral("DataOption"), frmSelect_Intake::OptMeasured);
        EXPECT_EQ(ui->cutControls(p), QStringList());
        ui->screenshot(p, QStringLiteral("select_intake_measured.png"));
        ui->clickToolbar(p, 8);
    });
}

} // namespace
} // namespace editortest
