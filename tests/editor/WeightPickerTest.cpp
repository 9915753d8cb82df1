// The body-weight picker: the species' weights filtered by status and gender and sorted by a
// heading, the estimators a record offers, and Select storing the computed weight (two decimals,
// single precision) or refusing an estimator the record lacks or a weight not above 0.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Variant.h"

#include <QList>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <optional>

namespace editortest {
namespace {

// Message shown when the chosen estimator's figure is empty or 0 on the current record.
const QString kMissing =
    QStringLiteral("The selected weight record has no value for this estimator. Please choose another estimator.");
// Message shown when the computed weight is 0 or below.
const QString kNotPositive =
    QStringLiteral("The weight computed with this estimator is not above 0. Please choose another estimator.");

// Seeds the lookup tables and weight rows that all the picker tests below read.
class WeightPickerTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Species 12 gets weights 101 to 104, each with a different status, gender and gaps in the
        // figures. 102 has no Min or Max, 103 has Max 0 and a variance of 12 above its mean of 10,
        // and 104 has no Mean and a variance of 0. 201 belongs to species 15.
        db.exec(QStringLiteral(
            "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
            " (1, 'Smith, J.', '1990', 'Mink weights');"
            "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild');"
            "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Both'), (4, 'Male'), (5, 'Female'), (6, 'Unknown');"
            "INSERT INTO tblVarianceType (VarianceTypeID, Description) VALUES (1, 'SD');"
            "INSERT INTO tblHabitatType (HabitatTypeID, Description) VALUES (1, 'Marsh');"
            "INSERT INTO tblWeight (WeightID, SpeciesID, StatusID, GenderID, Mean, Min, Max, Sample, VarValue,"
            " VarianceTypeID, HabitatTypeID, DataSourceID, ReferenceID) VALUES"
            " (101, 12, 1, 4, 12.3456, 10.0, 14.0, 5, 1.5, 1, 1, 3, 1),"
            " (102, 12, 1, 5, 10.0, NULL, NULL, 3, 2.5, 1, 1, 3, 1),"
            " (103, 12, 2, 4, 10.0, 8.0, 0.0, 9, 12.0, 1, 1, 6, 1),"
            " (104, 12, 2, 6, NULL, 0.125, 20.0, 1, 0.0, NULL, NULL, 3, 1),"
            " (105, 12, 2, 4, 99.0, NULL, NULL, 2, NULL, NULL, NULL, 3, 99),"   // no reference row: never listed
            " (201, 15, 2, 4, 800.0, NULL, NULL, 4, NULL, NULL, NULL, 3, 1);"));
    }
    // Every helper goes through the default instance, so they all see the one picker that ShownFor
    // or the editor opened.
    frmSelect_Weight& Picker() { return forms::Default<frmSelect_Weight>(); }
    // The picker as the editor opens it for the scenario's species (no editor: not needed for
    // the list).
    frmSelect_Weight& ShownFor(int speciesID)
    {
        // The picker takes its species from gScenario, so the species is set before Filter. "Read"
        // is the mode the editor uses. Showing it modeless leaves the test in control.
        gScenario->SpeciesID = speciesID;
        Picker().Filter(QStringLiteral("Read"));
        Picker().Show(forms::vbModeless);
        return Picker();
    }
    // Reads the WeightID column of each grid row from top to bottom. The order matters to the sort
    // tests, while ListedSet drops it for the filter tests.
    QList<int> Listed()
    {
        QList<int> keys;
        forms::Grid* grid = Picker().listGrid();
        for (int row = 0; row < grid->Rows(); ++row)
            keys << grid->CellText(row, frmSelect_Weight::ColWeightID).toInt();
        return keys;
    }
    QSet<int> ListedSet()
    {
        const QList<int> keys = Listed();
        return QSet<int>(keys.begin(), keys.end());
    }
    // Texts of one grid column, top row first.
    QStringList Column(int column)
    {
        QStringList texts;
        forms::Grid* grid = Picker().listGrid();
        for (int row = 0; row < grid->Rows(); ++row)
            texts << grid->CellText(row, column);
        return texts;
    }
    // Makes the row holding `key` current. The ASSERT fails the helper when the key is not listed,
    // for example when it was filtered out.
    void Choose(int key)
    {
        const int row = static_cast<int>(Listed().indexOf(key));
        ASSERT_GE(row, 0) << key;
        Picker().listGrid()->setCurrentRow(row);
    }
    // The qobject_cast yields null for a control that is not a radio button, and callers use the
    // result directly.
    QRadioButton* Option(const char* name, int index)
    {
        return qobject_cast<QRadioButton*>(ui->control(Picker(), QString::fromLatin1(name), index));
    }
    // Walks the estimator options from OptMean to OptMeanMinusVariance, which relies on their
    // indexes being consecutive. The result follows that index order.
    QList<bool> EstimatorsOffered()
    {
        QList<bool> offered;
        for (int index = frmSelect_Weight::OptMean; index <= frmSelect_Weight::OptMeanMinusVariance; ++index)
            offered << Option("optMeanMaxMin", index)->isEnabled();
        return offered;
    }
    // The editor's weight step opens the picker; in it the user chooses `key` with `estimator`
    // (chosen even when not offered, as an option chosen on an earlier row stays chosen) and
    // presses Select, then Close when the picker is still open.
    void SelectInEditor(int key, int estimator)
    {
        // Runs while the picker is modal. A successful Select unloads the picker, and a refused
        // one leaves it loaded, so Close is pressed only then to let the editor's click return.
        ui->onModal(QStringLiteral("frmSelect_Weight"), [this, key, estimator](forms::Form& form) {
            Choose(key);
            Option("optMeanMaxMin", estimator)->setChecked(true);
            ui->clickToolbarKey(form, QStringLiteral("Select"));
            if (form.isLoaded())
                ui->clickToolbarKey(form, QStringLiteral("Close"));
        });
        ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
    }
};

TEST_F(WeightPickerTest, TheFiltersNarrowTheSpeciesWeightsByStatusAndGender)
{
    ShownFor(12);
    EXPECT_EQ(Picker().Caption(), QStringLiteral("Select Weight"));
    EXPECT_EQ(qobject_cast<forms::Grid*>(ui->control(Picker(), QStringLiteral("ssGrdWeight")))->Caption(),
              QStringLiteral(" Weight Information"));
    // "Read" (the editor) offers no New.
    EXPECT_FALSE(forms::toolbarKeyVisible(Picker().toolbar(), QStringLiteral("New")));
    // The picker opens with all statuses, all genders and the Mean estimator chosen.
    EXPECT_TRUE(Option("optStatus", frmSelect_Weight::OptAllStatus)->isChecked());
    EXPECT_TRUE(Option("optGender", frmSelect_Weight::OptAllGenders)->isChecked());
    EXPECT_TRUE(Option("optMeanMaxMin", frmSelect_Weight::OptMean)->isChecked());
    // 105 stays out even though it belongs to species 12, and 201 belongs to another species.
    EXPECT_EQ(ListedSet(), (QSet<int>{101, 102, 103, 104}));
    // The first listing is sorted by status, so both Captive rows come first.
    EXPECT_EQ(Column(frmSelect_Weight::ColStatus),
              (QStringList{QStringLiteral("Captive"), QStringLiteral("Captive"), QStringLiteral("Wild"), QStringLiteral("Wild")}));

    // The option indexes to click and the set of WeightIDs expected after both clicks.
    struct Case {
        int status;
        int gender;
        QSet<int> keys;
    };
    // Captive with Unknown is empty because 104, the only Unknown record, is Wild. The last case
    // restores both filters to all.
    const Case cases[] = {
        {frmSelect_Weight::OptCaptive, frmSelect_Weight::OptAllGenders, {101, 102}},
        {frmSelect_Weight::OptCaptive, frmSelect_Weight::OptFemale, {102}},
        {frmSelect_Weight::OptWild, frmSelect_Weight::OptMale, {103}},
        {frmSelect_Weight::OptAllStatus, frmSelect_Weight::OptUnknown, {104}},
        {frmSelect_Weight::OptCaptive, frmSelect_Weight::OptUnknown, {}},
        {frmSelect_Weight::OptAllStatus, frmSelect_Weight::OptAllGenders, {101, 102, 103, 104}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui->click(Picker(), QStringLiteral("optStatus"), c.status));
        ASSERT_TRUE(ui->click(Picker(), QStringLiteral("optGender"), c.gender));
        EXPECT_EQ(ListedSet(), c.keys) << c.status << " " << c.gender;
    }
}

TEST_F(WeightPickerTest, AHeadingSortsAndAFilterClickSortsByStatusAgain)
{
    ShownFor(12);
    // Sorted by Sample ascending: 104 (1), 102 (3), 101 (5), 103 (9).
    Picker().listGrid()->clickHeader(frmSelect_Weight::ColSample);
    EXPECT_EQ(Listed(), (QList<int>{104, 102, 101, 103}));
    // 101 has the largest mean (12.3456) and ends last. The order of the two means of 10.0 is not
    // checked.
    Picker().listGrid()->clickHeader(frmSelect_Weight::ColMean);
    EXPECT_EQ(Listed().last(), 101);
    // Clicking a status option, even the one already chosen, sorts by status again, so a Captive
    // row is back on top.
    ASSERT_TRUE(ui->click(Picker(), QStringLiteral("optStatus"), frmSelect_Weight::OptAllStatus));
    EXPECT_EQ(Column(frmSelect_Weight::ColStatus).first(), QStringLiteral("Captive"));
    // The grid shows the figures as "#0.00"; the reference of the current row below.
    Choose(101);
    // 12.3456 is shown through "#0.00" as 12.35.
    EXPECT_EQ(Picker().listGrid()->CellText(Listed().indexOf(101), frmSelect_Weight::ColMean), QStringLiteral("12.35"));
    // The reference box joins the author, year and title of the current row's reference.
    EXPECT_EQ(forms::ControlText(ui->control(Picker(), QStringLiteral("txtReference"), 1)),
              QStringLiteral("Smith, J. 1990. Mink weights."));
}

TEST_F(WeightPickerTest, WithoutASpeciesEveryListedWeightOfEverySpeciesShows)
{
    // Species 0 removes the species filter. 105 is still absent, as it has no reference row.
    ShownFor(0);
    EXPECT_EQ(ListedSet(), (QSet<int>{101, 102, 103, 104, 201}));
}

// An estimator is offered only when its figures are present and not 0. Max 0 disables Max, and
// variance 0 disables both variance estimators.
TEST_F(WeightPickerTest, OnlyTheEstimatorsWhoseFiguresTheRecordHasAreOffered)
{
    ShownFor(12);
    struct Case {
        int key;
        QList<bool> offered;   // Mean, Max, Min, Mean + Variance, Mean - Variance
    };
    const Case cases[] = {
        {101, {true, true, true, true, true}},
        {102, {true, false, false, true, true}},     // no Min, no Max
        {103, {true, false, true, true, true}},      // Max 0
        {104, {false, true, true, false, false}},    // no Mean, variance 0
    };
    // Max is checked once before the loop, including for 102 where Max is disabled, to show that
    // choosing a row never resets the chosen option.
    Option("optMeanMaxMin", frmSelect_Weight::OptMax)->setChecked(true);
    for (const Case& c : cases) {
        Choose(c.key);
        EXPECT_EQ(EstimatorsOffered(), c.offered) << c.key;
        // The option chosen stays chosen, offered or not.
        EXPECT_TRUE(Option("optMeanMaxMin", frmSelect_Weight::OptMax)->isChecked());
    }
}

TEST_F(WeightPickerTest, SelectStoresTheWeightOfTheChosenEstimatorRoundedToTwoDecimals)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    struct Case {
        int key;
        int estimator;
        const char* weight;     // as stored and shown
        const char* sex;
        const char* status;
        const char* source;
    };
    // 101 has mean 12.3456, stored as 12.35. 102 gives 10 + 2.5 = 12.5 and 10 - 2.5 = 7.5. 104's
    // Min of 0.125 rounds to 0.13.
    const Case cases[] = {
        {101, frmSelect_Weight::OptMean, "12.35", "Male", "1", "3"},
        {102, frmSelect_Weight::OptMeanPlusVariance, "12.5", "Female", "1", "3"},
        {102, frmSelect_Weight::OptMeanMinusVariance, "7.5", "Female", "1", "3"},
        {103, frmSelect_Weight::OptMin, "8.0", "Male", "2", "6"},
        {104, frmSelect_Weight::OptMin, "0.13", "Unknown", "2", "3"},
        {104, frmSelect_Weight::OptMax, "20.0", "Unknown", "2", "3"},
    };
    for (const Case& c : cases) {
        // Each case is a full round: the editor opens the picker and Select stores the pick and
        // unloads the picker.
        SelectInEditor(c.key, c.estimator);
        EXPECT_FALSE(Picker().isLoaded()) << c.key;
        EXPECT_EQ(Wildlife(id, "Weight"), QString::fromLatin1(c.weight)) << c.key << " " << c.estimator;
        EXPECT_EQ(Wildlife(id, "WeightID"), QString::number(c.key));
        // WtEstimator stores the estimator option's index, while WtStatus and WtDataSourceID store
        // the record's StatusID and DataSourceID.
        EXPECT_EQ(Wildlife(id, "WtEstimator"), QString::number(c.estimator));
        EXPECT_EQ(Wildlife(id, "WtSex"), QString::fromLatin1(c.sex));
        EXPECT_EQ(Wildlife(id, "WtStatus"), QString::fromLatin1(c.status));
        EXPECT_EQ(Wildlife(id, "WtDataSourceID"), QString::fromLatin1(c.source));
        // The pick's data source in memory and on the Weight tab too.
        EXPECT_EQ(QString::number(gScenario->WtDataSourceID), QString::fromLatin1(c.source));
        // A DataSourceID of 6 labels the tab "User modified", and any other value labels it
        // "Reference".
        EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionWeight),
                  QLatin1String(c.source) == "6" ? QStringLiteral("Data Source: User modified  ")
                                                 : QStringLiteral("Data Source: Reference  "));
        // The Weight tab shows what was stored.
        EXPECT_EQ(Text(QStringLiteral("txtWeightWeight")), QString::number(QString::fromLatin1(c.weight).toDouble(), 'f', 2));
        EXPECT_EQ(Text(QStringLiteral("txtWeightSex")), QString::fromLatin1(c.sex));
    }
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(WeightPickerTest, SelectRefusesAMissingFigureAndAWeightNotAboveZeroAndChangesNothing)
{
    // Mean 5 less variance 5: a weight of exactly 0 is no weight either.
    db.exec(QStringLiteral("INSERT INTO tblWeight (WeightID, SpeciesID, StatusID, GenderID, Mean, Sample, VarValue,"
                           " DataSourceID, ReferenceID) VALUES (106, 12, 2, 4, 5.0, 3, 5.0, 3, 1)"));
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    ui->activate(Open(id, QStringLiteral("Mink.TOV")));
    // quote() keeps NULL apart from empty text, so the snapshot catches any change of the four
    // columns.
    const QString stored = Scalar(QStringLiteral("SELECT quote(Weight) || quote(WeightID) || quote(WtEstimator) ||"
                                                 " quote(WtSex) FROM tblWildlife WHERE ScenarioID = %1").arg(id));
    struct Case {
        int key;
        int estimator;
        QString box;
    };
    const Case cases[] = {
        {102, frmSelect_Weight::OptMax, kMissing},                  // Max is empty
        {104, frmSelect_Weight::OptMean, kMissing},                 // Mean is empty
        {104, frmSelect_Weight::OptMeanPlusVariance, kMissing},     // variance 0
        {103, frmSelect_Weight::OptMax, kMissing},                  // Max 0
        {103, frmSelect_Weight::OptMeanMinusVariance, kNotPositive},// 10 - 12
        {106, frmSelect_Weight::OptMeanMinusVariance, kNotPositive},// 5 - 5: exactly 0
    };
    for (const Case& c : cases) {
        // `stayed` records whether the picker was still loaded right after Select, which means the
        // Select was refused. Close then ends the modal show.
        bool stayed = false;
        // Queued before each click. The pendingBoxes check after the loop shows that each expected
        // message appeared.
        ui->expectBox(c.box, forms::vbExclamation);
        ui->onModal(QStringLiteral("frmSelect_Weight"), [&, c](forms::Form& form) {
            Choose(c.key);
            Option("optMeanMaxMin", c.estimator)->setChecked(true);
            ui->clickToolbarKey(form, QStringLiteral("Select"));
            stayed = form.isLoaded();
            ui->clickToolbarKey(form, QStringLiteral("Close"));
        });
        ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
        EXPECT_TRUE(stayed) << c.key;
        // 4 and 1 are what the scenario held before the loop, and each refusal leaves them
        // unchanged.
        EXPECT_EQ(gScenario->WeightID, 4) << c.key;
        EXPECT_EQ(gScenario->WtEstimator, 1) << c.key;
    }
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(Weight) || quote(WeightID) || quote(WtEstimator) ||"
                                    " quote(WtSex) FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              stored);
}

TEST_F(WeightPickerTest, ASpeciesWithoutWeightsHasNothingToSelect)
{
    // The Otter scenario's species, 15, loses its only weight, 201, so the picker lists no rows.
    const int id = StoredScenario(QStringLiteral("Otter"), 15, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Otter.TOV"));
    db.exec(QStringLiteral("DELETE FROM tblWeight WHERE SpeciesID = 15"));
    ui->activate(Open(id, QStringLiteral("Otter.TOV")));
    const QString before = Scalar(QStringLiteral("SELECT quote(Weight) || quote(WeightID) FROM tblWildlife WHERE ScenarioID = %1").arg(id));
    // Select on an empty list raises this message and leaves the picker open.
    ui->expectBox(QStringLiteral("No records to select."), forms::vbExclamation);
    ui->onModal(QStringLiteral("frmSelect_Weight"), [this](forms::Form& form) {
        ui->clickToolbarKey(form, QStringLiteral("Select"));
        EXPECT_TRUE(form.isLoaded());
        ui->clickToolbarKey(form, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(Weight) || quote(WeightID) FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              before);
    // The weight step's More Information shows from the moment the picker was asked for.
    EXPECT_FALSE(Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreWeight)->isHidden());
}

// Mean and variance are added as single-precision numbers, then rounded as "#0.00" shows them.
TEST_F(WeightPickerTest, EstimatedWeightsFollowTheStoredPrecision)
{
    // A Null variant stands for a missing figure.
    const vb::Variant none{vb::Null};
    struct Case {
        int estimator;
        vb::Variant mean, min, max, variance;
        std::optional<float> weight;
    };
    // 12.344 rounds to 12.34, 0.125 to 0.13, and 1.115 + 1.0 to 2.12. 10 - 12 gives -2: the result
    // comes back even though it is not above 0, since refusing it is Select's job. A missing Max,
    // a Min of 0 or estimator 0 gives no weight.
    const Case cases[] = {
        {frmSelect_Weight::OptMean, vb::Variant(12.344), none, none, none, 12.34f},
        {frmSelect_Weight::OptMean, vb::Variant(0.125), none, none, none, 0.13f},
        {frmSelect_Weight::OptMeanPlusVariance, vb::Variant(1.115), none, none, vb::Variant(1.0), 2.12f},
        {frmSelect_Weight::OptMeanMinusVariance, vb::Variant(10.0), none, none, vb::Variant(2.5), 7.5f},
        {frmSelect_Weight::OptMeanMinusVariance, vb::Variant(10.0), none, none, vb::Variant(12.0), -2.0f},
        {frmSelect_Weight::OptMax, vb::Variant(10.0), none, none, none, std::nullopt},
        {frmSelect_Weight::OptMin, none, vb::Variant(0.0), none, none, std::nullopt},
        {0, vb::Variant(10.0), none, none, none, std::nullopt},   // no estimator chosen
    };
    // EstimatedWeight is static, so it is checked without showing the picker.
    for (const Case& c : cases)
        EXPECT_EQ(frmSelect_Weight::EstimatedWeight(c.estimator, c.mean, c.min, c.max, c.variance), c.weight)
            << c.estimator << " " << c.mean.text().toStdString();
}

TEST_F(WeightPickerTest, LooksRight)
{
    ShownFor(12);
    // Any control cut off by the form is named in the failure message. The screenshot must produce
    // a non-empty result.
    EXPECT_TRUE(ui->cutControls(Picker()).isEmpty()) << ui->cutControls(Picker()).join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(ui->screenshot(Picker(), QStringLiteral("frmSelect_Weight.png")).isEmpty());
}

} // namespace
} // namespace editortest
