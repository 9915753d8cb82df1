#pragma once
// What the files of the scenario editor's Intake tab share.
#include "model/clsScenario.h"
#include "platform/runtime/Variant.h"

#include <cstdint>

namespace frmTOVIntake {

// The data-source code of user-entered values.
constexpr int32_t kUserEntered = 2;

// Null-safe read of a stored key or code: 0 for an empty one.
inline int32_t Key(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? 0 : vb::CLng(v);
}

// The data-source member of an intake type (sediment has none).
inline int32_t* DataSourceMember(clsScenario& s, int tab)
{
    int32_t* members[] = {&s.AirDataSourceID, &s.WaterDataSourceID, &s.FoodDataSourceID, &s.SoilDataSourceID};
    return tab >= 0 && tab < 4 ? members[tab] : nullptr;
}

// A rate rounded to four decimals as it is shown ("0.0000" read back); 0 for an empty one.
inline double Rounded(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? 0.0 : vb::CDbl(vb::Format(v, QStringLiteral("0.0000")));
}

// A stored rate as its rate box shows it: rounded to four decimals, as plain number text for soil
// ("12.5") and in the fixed form for the other types ("12.5000"); empty for an empty rate.
inline QString RateText(const vb::Variant& rate, bool soil)
{
    if (soil)
        return rate.isNull() ? QString() : vb::CStr(vb::Variant(Rounded(rate)));
    return rate.isNull() || rate.isEmpty() ? QString() : vb::Format(rate, QStringLiteral("0.0000")).text();
}

} // namespace frmTOVIntake
