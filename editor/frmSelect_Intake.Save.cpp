// The intake-rate picker's Select: the scenario's intake row of the picker's type gets the model
// shown or the measured intake chosen in the grid.
#include "editor/frmSelect_Intake.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Intake.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/TypedNumber.h"

#include <QLineEdit>
#include <QRadioButton>
#include <optional>

namespace {

// The current row of a list; a list without one raises "No current record.".
forms::DataRecordset CurrentRow(const forms::DataControl* list)
{
    forms::DataRecordset rs = list ? list->Recordset() : forms::DataRecordset();
    if (!rs.isSet() || rs.EOF_() || rs.BOF())
        vb::Raise(3021);
    return rs;
}

// A model's factor: an empty one counts as 1, as it does in the equation.
vb::Variant FactorOrOne(const vb::Variant& factor)
{
    return factor.isNull() || factor.isEmpty() ? vb::Variant(1.0) : factor;
}

// A rate rounded to four decimals as it is stored ("0.0000" read back).
double FourDecimals(const vb::Variant& rate)
{
    return vb::CDbl(vb::Format(rate, QStringLiteral("0.0000")));
}

} // namespace

// Writes the row in one edit: a failure (no row for the scenario and type, no model or measured
// intake to take, an empty mean or variance for a "+/-" estimator, a factor that is not a number)
// shows the box for "Save" and leaves the row as it was.
void frmSelect_Intake::Save(int optIndex)
{
    try {
        auto rs = gDB->OpenRecordset(QStringLiteral("Select * From tblIntakeTOV Where IntakeTypeID = ? AND ScenarioID = ?"),
                                     {vb::Variant(IntakeTypeID), vb::Variant(gScenario ? gScenario->ScenarioID : 0)},
                                     dao::RecordsetType::Dynaset);
        rs->Edit();
        if (optIndex >= 1)
            SaveMeasured(*rs);
        else
            SaveModel(*rs);
        const vb::Variant source = rs->Fields(QStringLiteral("DataSourceID")).Value();
        rs->Update();
        rs->Close();
        const int32_t dataSource = source.isNull() || source.isEmpty() ? 0 : vb::CLng(source);
        switch (tbIntakeType->Tab()) {
        case TabAir:
            gScenario->AirDataSourceID = dataSource;
            break;
        case TabWater:
            gScenario->WaterDataSourceID = dataSource;
            break;
        case TabFood:
            gScenario->FoodDataSourceID = dataSource;
            break;
        default:
            break;
        }
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("Save"));
    }
    forms::ResetPointer();
}

// The model shown, evaluated for the scenario's body weight: the base rate rounded to four
// decimals, the adjusted rate as computed. An empty factor of the model is stored as 1.
void frmSelect_Intake::SaveModel(dao::Recordset& row)
{
    const forms::DataRecordset model = CurrentRow(dcIntakeModel);
    const vb::Variant key = model[QStringLiteral("IntakeModelID")];
    const float weight = gScenario ? gScenario->Weight : 0.0f;
    const double base = Intake::CalculateIntake(key, weight, QStringLiteral("Base"));
    const double adjusted = Intake::CalculateIntake(key, weight, QStringLiteral("Adjusted"));
    row.Fields(QStringLiteral("IntakeModelID")) = key;
    row.Fields(QStringLiteral("Derivation")) = vb::Variant(QStringLiteral("Model"));
    row.Fields(QStringLiteral("CategoryID")) = vb::Variant(CategoryID);
    row.Fields(QStringLiteral("IntakeEquation")) = vb::Variant(txtEquation->text());
    row.Fields(QStringLiteral("BaseRate")) = vb::Variant(FourDecimals(vb::Variant(base)));
    row.Fields(QStringLiteral("AdjustedRate")) = vb::Variant(adjusted);
    row.Fields(QStringLiteral("Units")) = vb::Variant(Intake::GetIntakeEquationText(vb::CLng(key), QStringLiteral("Units")));
    row.Fields(QStringLiteral("DataSourceID")) = model[QStringLiteral("DataSourceID")];
    row.Fields(QStringLiteral("Measured_CF")) = FactorOrOne(model[QStringLiteral("MMF")]);
    row.Fields(QStringLiteral("Units_CF")) = FactorOrOne(model[QStringLiteral("UCF")]);
}

// The measured intake of the grid's current row with the chosen estimator. Both rates get the
// estimate, so that no rate of an earlier choice stays beside it: 0 for "Detection Limit" and for
// an empty mean, maximum or minimum. The model's columns (units, model key, factors, group) keep
// their values; the measure conversion factor is stored, not applied.
void frmSelect_Intake::SaveMeasured(dao::Recordset& row)
{
    const forms::DataRecordset measured = CurrentRow(dcIntakeMeasured);
    const int16_t estimator = Utilities::GetSelectedOption(optMeanMaxMin);
    row.Fields(QStringLiteral("Derivation")) = vb::Variant(QStringLiteral("Measured"));
    row.Fields(QStringLiteral("IntakeMeasuredID")) = measured[QStringLiteral("IntakeMeasuredID")];
    // Checked by Select before the save: a typed number.
    const std::optional<double> factor = vb::TypedNumber(txtMeasuredCorrectionFactor(MeasureFactorBox)->text());
    if (!factor)
        vb::Raise(13);
    row.Fields(QStringLiteral("Measured_CF")) = vb::Variant(vb::ToSingle(*factor));

    std::optional<double> rate;
    switch (estimator) {
    case EstDetectionLimit:
        rate = 0.0;
        break;
    case EstMean:
    case EstMax:
    case EstMin: {
        const char* const columns[] = {"", "Mean", "Max", "Min"};
        const vb::Variant value = measured[QString::fromLatin1(columns[estimator])];
        rate = value.isNull() ? 0.0 : FourDecimals(value);
        break;
    }
    case EstMeanPlusVariance:
    case EstMeanMinusVariance: {
        // In single precision, then to two decimals.
        const float mean = vb::CSng(measured[QStringLiteral("Mean")]);
        const float variance = vb::CSng(measured[QStringLiteral("VarValue")]);
        const float estimate = estimator == EstMeanPlusVariance ? mean + variance : mean - variance;
        rate = vb::CDbl(vb::Format(vb::Variant(estimate), QStringLiteral("#0.00")));
        break;
    }
    default:
        break;   // no estimator chosen: the rates keep their values
    }
    if (rate) {
        row.Fields(QStringLiteral("BaseRate")) = vb::Variant(*rate);
        row.Fields(QStringLiteral("AdjustedRate")) = vb::Variant(*rate);
    }
    row.Fields(QStringLiteral("EstimatorID")) = vb::Variant(static_cast<int32_t>(estimator));
    row.Fields(QStringLiteral("DataSourceID")) = measured[QStringLiteral("DataSourceID")];
}
