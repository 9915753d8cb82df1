// The intake report: the rates table, the FMR's 95% confidence interval, the soil figures, the
// notes, and what it prints when figures cannot be computed.
#include "ReportsFixture.h"

#include "app/Globals.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "reports/yk_intake.h"

#include <cmath>

namespace {

using reporttest::ReportTest;

// Each test starts from one added scenario whose species is a female 'Test Duck' of 1082.46 g; the
// helpers add the FMR model, the diet and the soil study that the intake report reads.
class IntakeReport : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // scenario keeps that scenario's key; every helper limits its SQL updates to it.
        scenario = AddScenario();
        Exec(QStringLiteral("UPDATE tblWildlife SET Common = 'Test Duck', Weight = 1082.46, WtSex = 'Female' WHERE ScenarioID = %1")
                 .arg(scenario));
    }
    // Inserts a model of intake type 3 with a = 10.5, b = 0.681, UCF 0.239, r2 0.95, sample 20 and
    // a new 'Nagy 1987' reference; c, d, e and mean go in as SQL text, so "NULL" stores a null.
    // Returns the new model's key.
    int AddModel(const QString& c, const QString& d, const QString& e, const QString& mean)
    {
        Exec(QStringLiteral("INSERT INTO tblReferences (fldRef_Author, fldRef_Year) VALUES ('Nagy', '1987')"));
        Exec(QStringLiteral("INSERT INTO tblIntakeModel (IntakeTypeID, WtUnitsID, FinalUnitsID, a, b, UCF, r2, Sample, c, d, e,"
                            " Mean_log_X, ReferenceID) VALUES (3, 11, 3, 10.5, 0.681, 0.239, 0.95, 20, %1, %2, %3, %4, %5)")
                 .arg(c, d, e, mean)
                 .arg(LastID(QStringLiteral("tblReferences"), QStringLiteral("ReferenceID"))));
        return LastID(QStringLiteral("tblIntakeModel"), QStringLiteral("IntakeModelID"));
    }
    // Points the FMR row (intake type 3) at model; model 0 leaves it without one, and unitsCF is
    // SQL text, so "0" and "NULL" can both be stored.
    void UseModel(int model, const QString& unitsCF = QStringLiteral("0.239"))
    {
        Exec(QStringLiteral("INSERT OR IGNORE INTO tblCategory (Description) VALUES ('Passerines')"));
        Exec(QStringLiteral("UPDATE tblIntakeTOV SET IntakeModelID = %1, Units_CF = %2, CategoryID = (SELECT CategoryID FROM"
                            " tblCategory WHERE Description = 'Passerines'), IntakeEquation = 'kcal/day = 10.5 * Wt(g)^ 0.681',"
                            " Derivation = 'Estimated' WHERE ScenarioID = %3 AND IntakeTypeID = 3")
                 .arg(model)
                 .arg(unitsCF)
                 .arg(scenario));
    }
    // Two diet items of the given water content (proportion 0.5 each, both bases) whose ME is
    // `me`; the food row's FMR; a soil study at `soil` % of the dry diet.
    void SetDiet(double fmr, double water1, double water2, double me, double soil)
    {
        // One assimilation efficiency of 50 is shared by both diet items.
        Exec(QStringLiteral("INSERT INTO tblAE (Mean) VALUES (50)"));
        const int ae = LastID(QStringLiteral("tblAE"), QStringLiteral("AEID"));
        // Gross energy is stored as me / 0.5, so at 50% efficiency each item's ME equals me; for
        // example me = 1.25 stores 2.5 kcal/g on both bases.
        Exec(QStringLiteral("INSERT INTO tblGrossEnergy (WET_WT_KCALG, DRY_WT_KCALG) VALUES (%1, %1)").arg(me / 0.5));
        const int ge = LastID(QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"));
        for (double water : {water1, water2})
            Exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, Name, Wet_Proportion, Dry_Proportion, WaterPercent,"
                                " AEID, GrossEnergyID) VALUES (%1, 'item', 0.5, 0.5, %2, %3, %4)")
                     .arg(scenario)
                     .arg(water)
                     .arg(ae)
                     .arg(ge));
        // The dietary figures start from the food row's adjusted rate, which is set to fmr here.
        Exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = %1 WHERE ScenarioID = %2 AND IntakeTypeID = 3").arg(fmr).arg(scenario));
        Exec(QStringLiteral("INSERT INTO tblReferences (fldRef_Author, fldRef_Year) VALUES ('Beyer', '1994')"));
        Exec(QStringLiteral("INSERT INTO tblSoilIngestion (Species, Sample, ReferenceID) VALUES ('Mallard', 9, %1)")
                 .arg(LastID(QStringLiteral("tblReferences"), QStringLiteral("ReferenceID"))));
        // The soil row (intake type 4) gets the study, estimator 1 and BaseRate soil, the percent
        // of the dry diet that is soil.
        Exec(QStringLiteral("UPDATE tblIntakeTOV SET SoilIngestionID = %1, BaseRate = %2, EstimatorID = 1 WHERE ScenarioID = %3"
                            " AND IntakeTypeID = 4")
                 .arg(LastID(QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID")))
                 .arg(soil)
                 .arg(scenario));
    }
    // Keeps the global scenario and its stored wildlife row on the same diet type.
    void SetBasis(int dietType)
    {
        gScenario->DietType = static_cast<int16_t>(dietType);
        Exec(QStringLiteral("UPDATE tblWildlife SET DietType = %1 WHERE ScenarioID = %2").arg(dietType).arg(scenario));
    }
    int scenario = 0;
};

TEST_F(IntakeReport, WorkedConfidenceInterval)
{
    UseModel(AddModel(QStringLiteral("0.2"), QStringLiteral("0.05"), QStringLiteral("0.5"), QStringLiteral("2.5")));
    const report::Document doc = Print(report::Instance<yk_intake>());
    // The weight prints to one decimal with a thousands separator.
    EXPECT_EQ(doc.text(QStringLiteral("fldWeight")), QStringLiteral("1,082.5"));
    // The width is c x sqrt(d + e x (log10 W - Mean_log_X)^2): log10 1082.5 = 3.0344, minus 2.5
    // gives 0.5344, squared 0.2856, times 0.5 is 0.1428, plus 0.05 is 0.1928, its root 0.4391,
    // times 0.2 gives 0.08782.
    EXPECT_NEAR(yk_intake::GetFMRConfidenceWidth(LastID(QStringLiteral("tblIntakeModel"), QStringLiteral("IntakeModelID")), 1082.5f),
                0.087819, 5e-7);
    // The base FMR is 10.5 x 1082.5^0.681 x 0.239, about 292.4 kcal/day; dividing and multiplying
    // it by 10^0.08782, about 1.224, gives 238.90 and 357.97.
    EXPECT_EQ(doc.text(QStringLiteral("fldLower95")), QStringLiteral("238.90"));
    EXPECT_EQ(doc.text(QStringLiteral("fldUpper95")), QStringLiteral("357.97"));
    EXPECT_EQ(doc.text(QStringLiteral("fldEqnText3")),
              QStringLiteral("Free-living Metabolic Rate: kcal/day = 10.5 * Wt(g)^ 0.681"));
    EXPECT_EQ(doc.text(QStringLiteral("fldSpeciesGroup3")), QStringLiteral("Passerines"));
    EXPECT_EQ(doc.text(QStringLiteral("fldUCF3")), QStringLiteral("0.239"));
    EXPECT_EQ(doc.text(QStringLiteral("fldWtUCF3")), QStringLiteral("1"));
    EXPECT_EQ(doc.text(QStringLiteral("fldc")), QStringLiteral("0.2"));
    EXPECT_EQ(doc.text(QStringLiteral("fldMean_log_X")), QStringLiteral("2.5"));
    EXPECT_EQ(doc.text(QStringLiteral("fldSample3")), QStringLiteral("20"));
    EXPECT_EQ(doc.text(QStringLiteral("fldRef3")), QStringLiteral("Nagy. 1987."));
    EXPECT_EQ(doc.text(QStringLiteral("fldSpecies")), QStringLiteral("Test Duck"));
    EXPECT_EQ(doc.text(QStringLiteral("fldSex")), QStringLiteral("Female"));
    EXPECT_EQ(doc.text(QStringLiteral("fldLastSaved")), QStringLiteral("3/5/2024"));
}

TEST_F(IntakeReport, SpecConfidenceIntervalBracketsTheBaseRateByTheSameFactor)
{
    Exec(QStringLiteral("UPDATE tblWildlife SET Weight = 1000 WHERE ScenarioID = %1").arg(scenario));
    const int model = AddModel(QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.02"), QStringLiteral("2"));
    UseModel(model);
    // With W = 1000 and mean 2 the log difference is exactly 1, so the width is 0.1 x sqrt(0.01 +
    // 0.02).
    EXPECT_NEAR(yk_intake::GetFMRConfidenceWidth(model, 1000.0f), 0.1 * std::sqrt(0.03), 1e-9);
    const report::Document doc = Print(report::Instance<yk_intake>());
    const double base = 10.5 * std::pow(1000.0, 0.681) * 0.239;
    const double factor = std::pow(10.0, 0.1 * std::sqrt(0.03));
    // The tolerance of 0.006 allows for the two-decimal rounding of the printed bounds.
    EXPECT_NEAR(doc.text(QStringLiteral("fldLower95")).toDouble(), base / factor, 0.006);
    EXPECT_NEAR(doc.text(QStringLiteral("fldUpper95")).toDouble(), base * factor, 0.006);
}

// The bounds stay empty when they cannot be computed, and the report goes on to the soil.
TEST_F(IntakeReport, BoundsLeftEmptyWhenTheyCannotBeComputed)
{
    // This diet gives a dry diet of 24.357 g/day with 10% soil, so every case below still expects
    // 2.44 soil grams.
    SetDiet(101.49, 80, 60, 1.25, 10);
    struct Case {
        const char* what;
        QString c;
        QString unitsCF;
        bool model;
        bool deleteModel;
        QString d;
    };
    // Each case breaks one input of the interval: no model on the FMR row, a null c, a units
    // factor of zero or null, a model key with no row, or d = -5, where -5 + 0.5 x 0.2856 is
    // negative so no root exists.
    const Case cases[] = {
        {"no model", "0.2", "0.239", false, false, "0.05"},
        {"model without c", "NULL", "0.239", true, false, "0.05"},
        {"units factor 0", "0.2", "0", true, false, "0.05"},
        {"units factor empty", "0.2", "NULL", true, false, "0.05"},
        {"model row missing", "0.2", "0.239", true, true, "0.05"},
        {"negative radicand", "0.2", "0.239", true, false, "-5"},
    };
    // Each pass adds its own model and repoints the FMR row, so the cases do not share a model.
    for (const Case& c : cases) {
        const int model = AddModel(c.c, c.d, QStringLiteral("0.5"), QStringLiteral("2.5"));
        UseModel(c.model ? model : 0, c.unitsCF);
        if (c.deleteModel)
            Exec(QStringLiteral("DELETE FROM tblIntakeModel WHERE IntakeModelID = %1").arg(model));
        const report::Document doc = Print(report::Instance<yk_intake>());
        EXPECT_EQ(doc.text(QStringLiteral("fldLower95")), QString()) << c.what;
        EXPECT_EQ(doc.text(QStringLiteral("fldUpper95")), QString()) << c.what;
        EXPECT_EQ(doc.text(QStringLiteral("fldBRSoilGrams")), QStringLiteral("2.44")) << c.what;
        // No box may be raised or left waiting in any case, which leaves the box record empty
        // after the loop.
        EXPECT_EQ(ui->pendingBoxes(), 0) << c.what;
    }
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(IntakeReport, SoilFiguresOnBothBases)
{
    SetDiet(101.49, 80, 60, 1.25, 10);
    report::Document doc = Print(report::Instance<yk_intake>());
    // The average water is (80 + 60) / 2 = 70%, shown as the fraction 0.70.
    EXPECT_EQ(doc.text(QStringLiteral("fldAvgWaterPercent")), QStringLiteral("0.70"));
    // TDI = FMR / ME = 101.49 / 1.25 = 81.192 g/day wet; the dry fraction 0.30 of it is about
    // 24.357.
    EXPECT_EQ(doc.text(QStringLiteral("fldDD")), QStringLiteral("24.357"));
    EXPECT_EQ(doc.text(QStringLiteral("fldF_Soil")), QStringLiteral("0.1"));
    // Soil grams = F_Soil x DD = 0.1 x 24.357, about 2.44, the figure also printed as the adjusted
    // and base rates.
    EXPECT_EQ(doc.text(QStringLiteral("fldBRSoilGrams")), QStringLiteral("2.44"));
    EXPECT_EQ(doc.text(QStringLiteral("ADRate")), QStringLiteral("2.44"));
    EXPECT_EQ(doc.text(QStringLiteral("fldBaseIntakeRate")), QStringLiteral("2.44"));
    EXPECT_EQ(doc.text(QStringLiteral("fldSoilGramEstimator")), QStringLiteral("Mean"));
    EXPECT_EQ(doc.text(QStringLiteral("fldSpeciesGroup4")), QStringLiteral("Mallard"));
    EXPECT_EQ(doc.text(QStringLiteral("fldSample4")), QStringLiteral("9"));
    EXPECT_EQ(doc.text(QStringLiteral("fldRef4")), QStringLiteral("Beyer. 1994."));
    EXPECT_EQ(doc.text(QStringLiteral("fldEqnText4")), QStringLiteral("= % Dry Diet/100"));
    EXPECT_EQ(doc.text(QStringLiteral("fldSoilGramsNotes")),
              QStringLiteral("Calculated from % of dry diet that is soil and total daily diet on a dry-weight basis."));
    // The soil row's texts are joined by spaces and end with the notes and a newline, so the check
    // also fixes their order.
    EXPECT_TRUE(doc.dump().contains(QStringLiteral("Soil: 2.44 g/day Calculated Mean Calculated 1 2.44 Calculated from % of dry diet"
                                              " that is soil and total daily diet on a dry-weight basis.\n")))
        << doc.dump().toStdString();
    SavePage(doc, 0, QStringLiteral("yk_intake.png"));
    // A second page is saved only when the report runs over one page.
    if (doc.pageCount() > 1)
        SavePage(doc, 1, QStringLiteral("yk_intake_2.png"));

    // With diet type 0 the printed DD is the wet TDI, 81.19; BaseRate 5.5 gives a soil fraction of
    // 0.055 and 0.055 x 81.19, about 4.47 grams.
    SetBasis(0);
    Exec(QStringLiteral("UPDATE tblIntakeTOV SET BaseRate = 5.5 WHERE ScenarioID = %1 AND IntakeTypeID = 4").arg(scenario));
    doc = Print(report::Instance<yk_intake>());
    EXPECT_EQ(doc.text(QStringLiteral("fldDD")), QStringLiteral("81.19"));
    EXPECT_EQ(doc.text(QStringLiteral("fldF_Soil")), QStringLiteral("0.055"));
    EXPECT_EQ(doc.text(QStringLiteral("fldBRSoilGrams")), QStringLiteral("4.47"));
}

TEST_F(IntakeReport, SpecSoilExample)
{
    // 300 / 1.5 = 200 g/day wet, a quarter of which is dry, giving 50; 10% of that is 5.00 grams
    // of soil.
    SetDiet(300, 75, 75, 1.5, 10);
    const report::Document doc = Print(report::Instance<yk_intake>());
    EXPECT_EQ(doc.text(QStringLiteral("fldDD")), QStringLiteral("50"));
    EXPECT_EQ(doc.text(QStringLiteral("fldBRSoilGrams")), QStringLiteral("5.00"));
    EXPECT_EQ(doc.text(QStringLiteral("fldAvgWaterPercent")), QStringLiteral("0.75"));
}

// DD = (1 - H) x TDI with the dry fraction (1 - H) held in single precision before the product.
TEST_F(IntakeReport, DailyDryDietHoldsTheDryFractionInSinglePrecision)
{
    // TDI = 148.1 / 1 = 148.1 g/day, and the dry fraction 0.67 gives 0.67 x 148.1 = 99.227.
    SetDiet(148.1, 33, 33, 1, 10);
    const report::Document doc = Print(report::Instance<yk_intake>());
    EXPECT_EQ(doc.text(QStringLiteral("fldAvgWaterPercent")), QStringLiteral("0.33"));
    EXPECT_EQ(doc.text(QStringLiteral("fldDD")), QStringLiteral("99.227"));
}

TEST_F(IntakeReport, NotesEquationsAndTheRatesTable)
{
    // The air row (intake type 1) gets an equation, rates and a comment; its adjusted rate 0.004
    // shows as 0.00 at two decimals.
    Exec(QStringLiteral("UPDATE tblIntakeTOV SET IntakeEquation = 'm3/day = 0.5 * Wt(g)^ 0.7', BaseRate = 1234.5,"
                        " AdjustedRate = 0.004, Measured_CF = 2, Comments = 'air note' WHERE ScenarioID = %1 AND IntakeTypeID = 1")
             .arg(scenario));
    // These stored equations do not reach the report: with no soil study the soil equation text
    // stays empty.
    Exec(QStringLiteral("UPDATE tblIntakeTOV SET IntakeEquation = 'never printed' WHERE ScenarioID = %1 AND IntakeTypeID IN (4, 5)")
             .arg(scenario));
    const report::Document doc = Print(report::Instance<yk_intake>());
    EXPECT_EQ(doc.text(QStringLiteral("lbl2")),
              QStringLiteral("Basis: This indicates whether the value of the Base Intake Rate was estimated using an allometric"
                             " equation, measured directly in a study, or was entered as a hypothethical value."));
    EXPECT_EQ(doc.text(QStringLiteral("lbl3")),
              QStringLiteral("Correction Factor:  This is used to convert the Base Intake Rate to a Free Living Intake Rate."));
    EXPECT_EQ(doc.text(QStringLiteral("lblCIEquation")),
              QStringLiteral("95% CI for log_FMR_species_x = log_FMR_speices_x +/- c * [d + e * (log_Wt_species_x -"
                             " mean_log_Wt_model_species^2)]^0.5   where Wt is in grams and FMR is in KJoules/day. Results"
                             " converted to kcal/day."));
    EXPECT_EQ(doc.text(QStringLiteral("fldEqnText1")), QStringLiteral("Inhalation: m3/day = 0.5 * Wt(g)^ 0.7"));
    // The water row has no equation, so only its label and a colon print.
    EXPECT_EQ(doc.text(QStringLiteral("fldEqnText2")), QStringLiteral("Water Intake: "));
    EXPECT_EQ(doc.text(QStringLiteral("fldEqnText4")), QString());
    EXPECT_EQ(doc.text(QStringLiteral("BaseRate")), QStringLiteral("1,234.50"));
    EXPECT_EQ(doc.text(QStringLiteral("AdjustedRate")), QStringLiteral("0.00"));
    EXPECT_EQ(doc.text(QStringLiteral("Measured_CF")), QStringLiteral("2"));
    EXPECT_EQ(doc.text(QStringLiteral("Comments")), QStringLiteral("air note"));
    // The last line on the first page is the footer, which counts every page of the report.
    EXPECT_EQ(doc.lines(0).back(), QStringLiteral("Page: 1 of %1").arg(doc.pageCount()));
    // No soil study: the soil row keeps its fixed texts and empty figures.
    EXPECT_EQ(doc.text(QStringLiteral("fldBRSoilGrams")), QString());
    EXPECT_TRUE(doc.dump().contains(QStringLiteral("  Soil: g/day Calculated Calculated 1\n"))) << doc.dump().toStdString();
}

// Rows whose estimator, data source or type has no row of its own still print, in type order.
TEST_F(IntakeReport, EveryIntakeRowPrintsInTypeOrder)
{
    // Intake type 5 gets a null estimator; type 2 gets estimator 0 and data source 99, a key with
    // no row.
    Exec(QStringLiteral("UPDATE tblIntakeTOV SET EstimatorID = NULL WHERE ScenarioID = %1 AND IntakeTypeID = 5").arg(scenario));
    Exec(QStringLiteral("UPDATE tblIntakeTOV SET EstimatorID = 0, DataSourceID = 99 WHERE ScenarioID = %1 AND IntakeTypeID = 2")
             .arg(scenario));
    // Type 1 is deleted and reinserted with only its units, making it the newest row; it still
    // prints first because rows print by type.
    Exec(QStringLiteral("DELETE FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 1;"
                        "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, Units) VALUES (%1, 1, 'm3/day')")
             .arg(scenario));
    const report::Document doc = Print(report::Instance<yk_intake>());
    EXPECT_EQ(doc.texts(QStringLiteral("IntakeType")),
              (QStringList{"Air", "Drinking Water", "Assimilated Food Requirement", "Soil", "Sediment"}));
    // Empty for the reinserted air row, for estimator 0 and for the null estimator; Mean for the
    // other two rows.
    EXPECT_EQ(doc.texts(QStringLiteral("Estimator")), (QStringList{"", "", "Mean", "Mean", ""}));
    EXPECT_EQ(doc.texts(QStringLiteral("DataSource"))[1], QString());
}

// A scenario without species, sex, file or authors yet prints empty texts and all its rates.
TEST_F(IntakeReport, EmptyHeaderTextsPrintEmptyAndTheRatesStillPrint)
{
    // Both updates run in one Exec, separated by a semicolon.
    Exec(QStringLiteral("UPDATE tblScenario SET Scenario_FileName = NULL, Scenario_CreatedBy = NULL, Scenario_LastSaved = NULL"
                        " WHERE ScenarioID = %1;"
                        "UPDATE tblWildlife SET Common = NULL, WtSex = NULL, Weight = NULL WHERE ScenarioID = %1")
             .arg(scenario));
    UseModel(AddModel(QStringLiteral("0.2"), QStringLiteral("0.05"), QStringLiteral("0.5"), QStringLiteral("2.5")));
    const report::Document doc = Print(report::Instance<yk_intake>());
    EXPECT_EQ(doc.text(QStringLiteral("fldSpecies")), QString());
    EXPECT_EQ(doc.text(QStringLiteral("fldWeight")), QString());
    // With the weight null the bounds stay empty even though a model is set.
    EXPECT_EQ(doc.text(QStringLiteral("fldLower95")), QString());
    EXPECT_EQ(doc.texts(QStringLiteral("IntakeType")).size(), 5);
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(IntakeReport, AFailureShowsItsOwnBoxAndKeepsWhatWasSet)
{
    // Renaming the soil table makes the report's soil query fail while the report starts.
    Exec(QStringLiteral("ALTER TABLE tblSoilIngestion RENAME TO tblSoilIngestionGone"));
    // The expected box's prompt starts with this error number and a CRLF, and it carries the
    // critical icon.
    ui->expectBoxStartingWith(QStringLiteral("3078\r\n"), forms::vbCritical);
    const report::Document doc = Print(report::Instance<yk_intake>());
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].prompt.endsWith(QStringLiteral("\r\nError in yk_Intake.ActiveReport_ReportStart")))
        << ui->boxes()[0].prompt.toStdString();
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("System Developer Message"));
    // Fields filled before the failure are kept: all five intake rows and the species name still
    // print.
    EXPECT_EQ(doc.texts(QStringLiteral("IntakeType")).size(), 5);
    EXPECT_EQ(doc.text(QStringLiteral("fldSpecies")), QStringLiteral("Test Duck"));
}

} // namespace
