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

} // namespace frmTOVIntake
