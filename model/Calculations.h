#pragma once
// Diet proportions of the current scenario: converting an item's proportion between the wet
// and the dry basis, rescaling a basis so that it sums to 1, and the average trophic level.
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>

namespace Calculations {

// The other basis' proportion of an item with water percent w: p / (1 - w/100) when flag is
// nonzero (dry to wet), p * (1 - w/100) otherwise; three decimals ("0.000"). A dry-to-wet
// conversion at 100 % water raises division by zero (the caller reports it).
float ConvertWetDry(int16_t flag, float p, float w);

// Rescales the wet (flag nonzero) or dry (flag 0) proportions of the current scenario's items
// so that they sum to 1, each to three decimals; an empty proportion becomes 0. A set that
// already sums to exactly 1 is left alone. Errors: shared box, False; a total that is empty or
// 0 changes nothing, a failure part-way keeps the rows rescaled before it.
// (The name keeps its historical spelling: callers and error texts use it.)
bool CalculateDietPorportion(int16_t flag);

// Recomputes every item's other-basis proportion from its water content: wet to dry when flag
// is nonzero, dry to wet otherwise. The water content is that of the item's moisture row, or
// the item's own WaterPercent when it has no listed row (a typed value). Errors: shared box; the
// pass stops there and the items converted before it keep their new values.
void ConvertDietProportion(int16_t flag, const QString& kind);

// Sum Proportions as one unit: rescales the basis `flag` names (nonzero wet, 0 dry), derives the
// other basis from it by the water contents and rescales that one, in one transaction. A step
// that fails shows its error box (as the step alone does) and runs no later step, and every wet
// and dry proportion stays as it was before: a diet normalised on one basis only is not stored.
// An item without a water content (no listed moisture row, no percent of its own) is refused
// before any pass, with a message naming it, and nothing changes. True when the three passes
// were stored.
bool SumProportions(int16_t flag);

// The unweighted mean trophic level as "0.00" text, "0" when no item has one: of the reference
// diet `key` for "tblDietItem", else of the scenario `key`'s items. Errors: own box, Empty.
vb::Variant GetAvgTrophicLevel(int32_t key, const QString& table);

} // namespace Calculations
