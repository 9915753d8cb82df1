// Every procedure of the model that traps its errors reports them in its own box shape, under its
// own routine name, and hands back its default result. A closed database makes each one fail at
// its first statement.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Calculations.h"
#include "model/Diet.h"
#include "model/Intake.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Error.h"

#include <functional>

using namespace modeltest;

namespace {

// Four layouts of the error box; BoxText builds the expected text for each, and only Shared is
// expected with an empty title.
enum class Shape {
    Shared,      // "Error in routine " name ¶¶ description ¶ number; the shared (empty) title
    Procedure,   // number ¶ description ¶ "Error in " name; developer title
    Tab,         // number TAB description ¶ "Error in code routine " name; developer title
    Blank,       // number " " description "Error in code routine " name; developer title
};

// The routine text is matched verbatim inside the box, so a leading space or dot is part of it,
// and an empty routine still yields the "Error in routine " prefix.
struct Case {
    const char* routine;
    Shape shape;
    std::function<QString()> call;   // the procedure's result as text
    QString result;
};

// Results are compared as text, so a failing bool procedure must return exactly "False".
QString Text(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

QString Text(float v)
{
    return vb::SingleText(v);
}

// Builds the expected message from the captured error's own number and description. For example,
// Procedure with ".AddWildlifeDiet" gives number, CR LF, description, CR LF, "Error in
// .AddWildlifeDiet".
QString BoxText(Shape shape, const QString& routine, const vb::Error& e)
{
    const QString number = QString::number(e.Number());
    switch (shape) {
    case Shape::Shared:
        return QStringLiteral("Error in routine ") + routine + QStringLiteral("\r\n\r\n") + e.Description()
               + QStringLiteral("\r\n") + number;
    case Shape::Procedure:
        return number + QStringLiteral("\r\n") + e.Description() + QStringLiteral("\r\nError in ") + routine;
    case Shape::Tab:
        return number + QStringLiteral("\t") + e.Description() + QStringLiteral("\r\nError in code routine ") + routine;
    case Shape::Blank:
        // Unlike Tab, no separator follows the description, so it runs straight into "Error in
        // code routine".
        return number + QStringLiteral(" ") + e.Description() + QStringLiteral("Error in code routine ") + routine;
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

// Shared table argument for the diet-item lookups below.
const QString Items = QStringLiteral("tblWildlifeDietItems");

const Case Cases[] = {
    {"CalculateDietPorportion", Shape::Shared, [] { return Text(Calculations::CalculateDietPorportion(1)); },
     QStringLiteral("False")},
    {"ConvertDietProportion", Shape::Shared,
     [] {
         // The call's own result is not compared, so this case checks only the box, title and
         // pointer.
         Calculations::ConvertDietProportion(1, QStringLiteral("User"));
         return QString();
     },
     QString()},
    {"GetAvgTrophicLevel", Shape::Blank, [] { return Calculations::GetAvgTrophicLevel(1, Items).text(); }, QString()},
    {" GetH2OAvg", Shape::Shared, [] { return Text(Wildlife::GetH2OAvg()); }, QStringLiteral("0")},
    {" GetMEAvg", Shape::Shared, [] { return Text(Wildlife::GetMEAvg()); }, QStringLiteral("0")},
    {".ReplaceWildlifeDietItems", Shape::Procedure, [] { return Text(Diet::ReplaceWildlifeDietItems()); },
     QStringLiteral("False")},
    {".AddWildlifeDiet", Shape::Procedure, [] { return Text(Diet::AddWildlifeDiet(12)); }, QStringLiteral("False")},
    {"AddWildlifeDietItems", Shape::Tab, [] { return Text(Diet::AddWildlifeDietItems(12)); }, QStringLiteral("False")},
    {"modDiet.UpdateDS", Shape::Procedure, [] { return Text(Diet::UpdateDS(vb::Variant(true), Items, 1)); },
     QStringLiteral("False")},
    {"GetTrophicLevelText", Shape::Shared, [] { return Diet::GetTrophicLevelText(1, Items); }, QString()},
    {"GetWaterConversionText", Shape::Shared, [] { return Diet::GetWaterConversionText(1, Items).text(); }, QString()},
    {" GetClassificationText", Shape::Shared,
     [] { return Wildlife::GetClassificationText(1, Items, QStringLiteral("DietItemID")).text(); }, QString()},
    {" GetMeasurementText", Shape::Shared,
     [] {
         return Wildlife::GetMeasurementText(1, QStringLiteral("tblAE"), QStringLiteral("AEID"), QStringLiteral("AE"))
             .text();
     },
     QString()},
    {"", Shape::Shared, [] { return Wildlife::GetUserComments(); }, QString()},
    {"GetIntakeEquationText", Shape::Shared,
     [] { return Intake::GetIntakeEquationText(1, QStringLiteral("Equation")); }, QString()},
    {"CalculateIntake", Shape::Shared,
     [] { return Text(float(Intake::CalculateIntake(vb::Variant(int32_t{1}), 1000.0f, QStringLiteral("Base")))); },
     QStringLiteral("0")},
};

} // namespace

TEST_F(ModelTest, EachProcedureReportsItsFailureInItsOwnBox)
{
    // The scenario is added while the database is still open; every later statement fails.
    AddScenario(100, 1);
    gDB->Close();
    std::optional<vb::Error> closed;
    // Running a harmless statement on the closed database captures the exact error each procedure
    // will hit, so the expected boxes use its real number and description instead of fixed text.
    try {
        gDB->Execute(QStringLiteral("DELETE FROM tblScenario WHERE 1 = 0"));
    } catch (const vb::Error& e) {
        closed = e;
    }
    ASSERT_TRUE(closed.has_value());

    for (const Case& c : Cases) {
        const QString routine = QString::fromLatin1(c.routine);
        // Setting the hourglass before each call lets the check below prove that the failure path
        // restores the pointer.
        forms::SetHourglass();
        // The box is registered before the call, since it is raised during it.
        ui->expectBox(BoxText(c.shape, routine, *closed), forms::vbCritical);
        EXPECT_EQ(c.call(), c.result) << c.routine;
        ASSERT_FALSE(ui->boxes().empty());
        EXPECT_EQ(ui->boxes().back().title,
                  c.shape == Shape::Shared ? QString() : QStringLiteral("System Developer Message"))
            << c.routine;
        EXPECT_FALSE(forms::IsHourglass()) << c.routine;
    }
    // Exactly one box per case: no procedure may report twice or stay silent.
    EXPECT_EQ(ui->boxes().size(), std::size(Cases));
}
