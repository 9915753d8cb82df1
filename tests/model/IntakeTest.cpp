// Allometric intake equations: the rates in single precision and the equation text.
#include "ModelFixture.h"

#include "model/Intake.h"
#include "platform/runtime/Error.h"

#include <QLocale>

using namespace modeltest;

namespace {

class IntakeTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Units rows feed the models below: 1 and 2 scale grams, 4 has a factor just off 1, 5 and
        // the energy units have no factor, and 7 has a negative one.
        db.exec(QStringLiteral("INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES"
                               " (1, 'g', 1), (2, 'kg', 0.001), (3, 'kcal/day', NULL), (4, 'odd', 1.0001),"
                               " (5, 'no factor', NULL), (6, 'kJ/day', NULL), (7, 'negative', -1)"));
    }
    // A model row; empty values stay Null.
    int AddModel(Num a, Num b, Num ucf, Num mmf, Num wtUnits, Num finalUnits)
    {
        // Sql renders each Num, an empty one as NULL; the equation unit is fixed at row 6.
        db.exec(QStringLiteral("INSERT INTO tblIntakeModel (a, b, UCF, MMF, WtUnitsID, FinalUnitsID, EqnUnitsID)"
                               " VALUES (%1, %2, %3, %4, %5, %6, 6)")
                    .arg(Sql(a), Sql(b), Sql(ucf), Sql(mmf), Sql(wtUnits), Sql(finalUnits)));
        // The highest id is the row just inserted, since each test starts from the fixture's
        // tables.
        return Scalar(QStringLiteral("SELECT max(IntakeModelID) FROM tblIntakeModel")).toInt();
    }
    static double Rate(int model, float weight, const char* kind)
    {
        return Intake::CalculateIntake(vb::Variant(int32_t(model)), weight, QString::fromLatin1(kind));
    }
    // The rate as the user reads it: a Single's shortest text.
    static QString Shown(double rate)
    {
        // Fails the test unless the rate is exactly a float value, i.e. CalculateIntake rounded to
        // single precision.
        EXPECT_EQ(rate, static_cast<double>(static_cast<float>(rate))) << "not a single-precision value";
        return vb::SingleText(static_cast<float>(rate));
    }
};

} // namespace

TEST_F(IntakeTest, ModelInGramsWithUnitConversion)
{
    // Base is 10.5 * 1000^0.681 * 0.239 ≈ 10.5 * 110.41 * 0.239 ≈ 277.07; with MMF Null the
    // adjusted rate equals the base.
    const int model = AddModel(10.5, 0.681, 0.239, {}, 1, 3);
    EXPECT_EQ(Shown(Rate(model, 1000, "Base")), QStringLiteral("277.0685"));
    EXPECT_EQ(Rate(model, 1000, "Adjusted"), Rate(model, 1000, "Base"));
    EXPECT_EQ(vb::FormatText(vb::Variant(Rate(model, 1000, "Base")), QStringLiteral("0.0000")), QStringLiteral("277.0685"));
    EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Equation")),
              QStringLiteral("kcal/day = 10.5 * Wt(g)^ 0.681*0.239"));
    EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Units")), QStringLiteral("kcal/day"));
}

TEST_F(IntakeTest, ModelInKilogramsWithMeasuredFactor)
{
    // 1000 g times 0.001 gives 1 kg, and 1^0.75 = 1, so Base is 70.5 and Adjusted 70.5 * 2.5 =
    // 176.25; 2500 g gives 70.5 * 2.5^0.75 ≈ 140.17.
    const int model = AddModel(70.5, 0.75, {}, 2.5, 2, 3);
    EXPECT_EQ(Shown(Rate(model, 1000, "Base")), QStringLiteral("70.5"));
    EXPECT_EQ(Shown(Rate(model, 1000, "Adjusted")), QStringLiteral("176.25"));
    EXPECT_EQ(Shown(Rate(model, 2500, "Base")), QStringLiteral("140.1665"));
    EXPECT_EQ(vb::FormatText(vb::Variant(Rate(model, 2500, "Base")), QStringLiteral("0.0000")), QStringLiteral("140.1665"));
    EXPECT_EQ(Shown(Rate(model, 2500, "Adjusted")), QStringLiteral("350.4162"));
    EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Equation")),
              QStringLiteral("kcal/day = 70.5 * (Wt(g)*0.001)^ 0.75*2.5"));
}

TEST_F(IntakeTest, FactorsOfOneAreLeftOutOfTheText)
{
    // UCF of 1 is left out of the text; Base is 0.0582 * 1000^0.651 ≈ 0.0582 * 89.74 ≈ 5.223,
    // doubled once MMF is 2.
    const int model = AddModel(0.0582, 0.651, 1, {}, 1, 3);
    EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Equation")),
              QStringLiteral("kcal/day = 0.0582 * Wt(g)^ 0.651"));
    EXPECT_EQ(Shown(Rate(model, 1000, "Base")), QStringLiteral("5.223036"));
    db.exec(QStringLiteral("UPDATE tblIntakeModel SET MMF = 2 WHERE IntakeModelID = %1").arg(model));
    EXPECT_EQ(Shown(Rate(model, 1000, "Adjusted")), QStringLiteral("10.44607"));
    EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Equation")),
              QStringLiteral("kcal/day = 0.0582 * Wt(g)^ 0.651*2"));
    // Kind names are exact: "base" is not the base rate.
    EXPECT_EQ(Rate(model, 1000, "base"), Rate(model, 1000, "Adjusted"));
}

TEST_F(IntakeTest, EquationTextReadsTheSameInEveryLocale)
{
    const int model = AddModel(70.5, 0.75, 0.239, 2.5, 2, 3);
    const QLocale saved;
    // German formatting would write decimal commas; the equation text must keep points.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = Intake::GetIntakeEquationText(model, QStringLiteral("Equation"));
    // The locale is restored before the assertion so a failure cannot leave it set for later
    // tests.
    QLocale::setDefault(saved);
    EXPECT_EQ(text, QStringLiteral("kcal/day = 70.5 * (Wt(g)*0.001)^ 0.75*0.239*2.5"));
}

TEST_F(IntakeTest, AnyFactorOtherThanOneIsShown)
{
    // A weight factor of 1.0001 is shown in full, while an MMF of exactly 1 is omitted.
    const int model = AddModel(2, 0.5, {}, 1, 4, 3);
    EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Equation")),
              QStringLiteral("kcal/day = 2 * (Wt(g)*1.0001)^ 0.5"));
}

TEST_F(IntakeTest, MissingUnitsGiveNoData)
{
    // Three ways units go missing: a weight unit without a factor, no final unit, and a weight
    // unit id absent from tblUnits.
    const int noFactor = AddModel(2, 0.5, {}, {}, 5, 3);
    const int noFinal = AddModel(2, 0.5, {}, {}, 1, {});
    const int noWeightRow = AddModel(2, 0.5, {}, {}, 99, 3);
    for (int model : {noFactor, noFinal, noWeightRow}) {
        EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Equation")), QStringLiteral("No data available."));
        EXPECT_EQ(Intake::GetIntakeEquationText(model, QStringLiteral("Units")), QString());
    }
    // Without a weight-unit row there is nothing to compute: 0, and no message.
    EXPECT_EQ(Rate(noWeightRow, 1000, "Base"), 0.0);
}

TEST_F(IntakeTest, UnknownModelGivesEmptyTextAndZero)
{
    // An unknown model gives empty text, not "No data available.".
    EXPECT_EQ(Intake::GetIntakeEquationText(404, QStringLiteral("Equation")), QString());
    EXPECT_EQ(Intake::GetIntakeEquationText(404, QStringLiteral("Units")), QString());
    EXPECT_EQ(Rate(404, 1000, "Base"), 0.0);
}

TEST_F(IntakeTest, ModelsThatCannotBeComputedAreReported)
{
    const int noFactor = AddModel(2, 0.5, {}, {}, 5, 3);
    const int noCoefficient = AddModel({}, 0.5, {}, {}, 1, 3);
    const int negativeBase = AddModel(2, 0.5, {}, {}, 7, 3);
    // A null factor or coefficient reports error 94; a negative factor makes a negative base
    // raised to 0.5, reported as error 5.
    ui->expectBox(ErrorBox(QStringLiteral("CalculateIntake"), 94), forms::vbCritical);
    EXPECT_EQ(Rate(noFactor, 1000, "Base"), 0.0);
    ui->expectBox(ErrorBox(QStringLiteral("CalculateIntake"), 94), forms::vbCritical);
    EXPECT_EQ(Rate(noCoefficient, 1000, "Base"), 0.0);
    ui->expectBox(ErrorBox(QStringLiteral("CalculateIntake"), 5), forms::vbCritical);
    EXPECT_EQ(Rate(negativeBase, 1000, "Base"), 0.0);
    ui->expectBox(ErrorBox(QStringLiteral("CalculateIntake"), 94), forms::vbCritical);
    // A Null model id is reported the same way as a null factor.
    EXPECT_EQ(Intake::CalculateIntake(vb::Variant(vb::Null), 1000, QStringLiteral("Base")), 0.0);
}

TEST_F(IntakeTest, OverflowIsReported)
{
    // 1e30 * 1000^3 = 1e39, beyond the largest Single (about 3.4e38), so the rate overflows and 0
    // is returned after the box.
    const int model = AddModel(1e30, 3, {}, {}, 1, 3);
    ui->expectBox(ErrorBox(QStringLiteral("CalculateIntake"), 6), forms::vbCritical);
    EXPECT_EQ(Rate(model, 1000, "Base"), 0.0);
}
