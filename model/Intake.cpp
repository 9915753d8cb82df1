/*
 * Turns a stored intake model into either a line of equation text or a computed rate. Both
 * functions query one model by key, read one snapshot row, close it and leave their statement in
 * the shared gSQL. GetIntakeEquationText left-joins all three unit rows, so a model lacking them
 * still yields a row, while CalculateIntake inner-joins only the weight unit. A vb::Error is
 * reported through Utilities::ShowError and answered with an empty text or 0.
 */
#include "model/Intake.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/ModelSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"

namespace Intake {

namespace {

// A factor that is absent counts as 1 in the value and is left out of the equation text.
bool IsFactorShown(const vb::Variant& factor)
{
    // Null is tested first so CDbl never sees an empty field; a stored 1 changes nothing and is
    // left out of the text.
    return !factor.isNull() && vb::CDbl(factor) != 1.0;
}

double FactorOrOne(const vb::Variant& factor)
{
    // An empty MMF or UCF must not zero the rate in CalculateIntake, so Null gives 1.0 while 0.5
    // stays 0.5.
    return factor.isNull() ? 1.0 : vb::CDbl(factor);
}

// Numbers in the equation text are written as stored, always with "." so that the text reads
// the same on every machine.
QString NumberText(const vb::Variant& value)
{
    return value.text();
}

// Example: units kcal/day, a 2, Factor 0.001, b 0.75, UCF empty, MMF 3 gives "kcal/day = 2 *
// (Wt(g)*0.001)^ 0.75*3".
QString EquationText(dao::Recordset& rs)
{
    // Factor is read as a Single, as CalculateIntake reads it; 1 means the weight needs no
    // conversion, so only "Wt(g)" is written.
    const float factor = vb::CSng(rs.Fields(QStringLiteral("Factor")).Value());
    const vb::Variant ucf = rs.Fields(QStringLiteral("UCF")).Value();
    const vb::Variant mmf = rs.Fields(QStringLiteral("MMF")).Value();
    QString text = rs.Fields(QStringLiteral("FinalUnits")).Value().text() + QStringLiteral(" = ")
                   + NumberText(rs.Fields(QStringLiteral("a")).Value()) + QStringLiteral(" * ");
    if (factor != 1.0f)
        text += QStringLiteral("(Wt(g)*") + ModelSupport::SingleSql(factor) + QStringLiteral(")");
    else
        text += QStringLiteral("Wt(g)");
    text += QStringLiteral("^ ") + NumberText(rs.Fields(QStringLiteral("b")).Value());
    if (IsFactorShown(ucf))
        text += QStringLiteral("*") + NumberText(ucf);
    if (IsFactorShown(mmf))
        text += QStringLiteral("*") + NumberText(mmf);
    return text;
}

} // namespace

QString GetIntakeEquationText(int32_t IntakeModelID, const QString& What)
{
    try {
        gSQL = QStringLiteral(
                   "SELECT tblIntakeModel.*, tblUnits.Description AS WtUnits, tblUnits.Factor,"
                   " tblUnits_1.Description AS FinalUnits, tblUnits_2.Description AS EqnUnits"
                   " FROM tblIntakeModel LEFT JOIN tblUnits ON tblUnits.UnitsID = tblIntakeModel.WtUnitsID"
                   " LEFT JOIN tblUnits AS tblUnits_1 ON tblUnits_1.UnitsID = tblIntakeModel.FinalUnitsID"
                   " LEFT JOIN tblUnits AS tblUnits_2 ON tblUnits_2.UnitsID = tblIntakeModel.EqnUnitsID"
                   " WHERE tblIntakeModel.IntakeModelID = ")
               + QString::number(IntakeModelID);
        auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
        // An unknown key gives no row, so both What values answer an empty text.
        if (rs->EOF_())
            return QString();
        QString equation;
        QString units;
        // With either joined unit missing, only the "Equation" answer carries text and the units
        // stay empty.
        if (rs->Fields(QStringLiteral("Factor")).Value().isNull()
            || rs->Fields(QStringLiteral("FinalUnits")).Value().isNull()) {
            equation = QStringLiteral("No data available.");
        } else {
            units = rs->Fields(QStringLiteral("FinalUnits")).Value().text();
            equation = EquationText(*rs);
        }
        rs->Close();
        // Any What other than "Equation", an empty one included, returns the units.
        return What == QLatin1String("Equation") ? equation : units;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("GetIntakeEquationText"));
        return QString();
    }
}

double CalculateIntake(const vb::Variant& IntakeModelID, float Weight, const QString& Kind)
{
    try {
        // The key comes from a grid cell or a field; an empty one is an error, as a bad key is.
        const int32_t key = vb::CLng(IntakeModelID);
        gSQL = QStringLiteral("SELECT tblUnits.Factor, tblIntakeModel.MMF, tblIntakeModel.UCF, tblIntakeModel.a,"
                              " tblIntakeModel.b FROM tblUnits INNER JOIN tblIntakeModel"
                              " ON tblUnits.UnitsID = tblIntakeModel.WtUnitsID WHERE tblIntakeModel.IntakeModelID =")
               + QString::number(key);
        auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
        // The inner join drops a model whose weight unit is missing, so it answers 0 like an
        // unknown key.
        if (rs->EOF_())
            return 0.0;
        const float factor = vb::CSng(rs->Fields(QStringLiteral("Factor")).Value());
        const double mmf = FactorOrOne(rs->Fields(QStringLiteral("MMF")).Value());
        const double ucf = FactorOrOne(rs->Fields(QStringLiteral("UCF")).Value());
        const double a = vb::CDbl(rs->Fields(QStringLiteral("a")).Value());
        const double b = vb::CDbl(rs->Fields(QStringLiteral("b")).Value());
        rs->Close();
        // Each step is narrowed to a Single. Example: Factor 0.001, Weight 500 g, a 10, b 1, UCF
        // empty, MMF 2: x = 0.5, base = 5, adjusted = 10.
        const float x = vb::ToSingle(static_cast<double>(factor) * static_cast<double>(Weight));
        const float base = vb::ToSingle(a * vb::Pow(x, b) * ucf);
        const float adjusted = vb::ToSingle(static_cast<double>(base) * mmf);
        // Only the exact text "Base" selects the base rate; the double returned still holds the
        // Single's value.
        return Kind == QLatin1String("Base") ? base : adjusted;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("CalculateIntake"));
        return 0.0;
    }
}

} // namespace Intake
