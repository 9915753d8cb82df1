#pragma once
// Allometric intake equations: intake = a * (Factor * weight)^b * UCF, times MMF for the
// adjusted (free-living) rate. The body weight is in grams; Factor converts it into the
// model's weight unit, UCF the result into the final units.
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>

namespace Intake {

// What "Equation": the equation as a line of text ("kcal/day = 10.5 * Wt(g)^ 0.681*0.239");
// any other What: the model's final units. "" for an unknown model; "No data available." and
// "" when the weight unit has no factor or the model no final units. Errors: shared box.
QString GetIntakeEquationText(int32_t IntakeModelID, const QString& What);

// The base ("Base") or adjusted (any other kind) rate of the model for Weight grams, computed
// in single precision. 0 for a model without a weight-unit row; 0 after a reported error.
double CalculateIntake(const vb::Variant& IntakeModelID, float Weight, const QString& Kind);

} // namespace Intake
