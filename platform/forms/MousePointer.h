#pragma once
// The screen's mouse pointer: hourglass or default. One state, not a stack: setting the
// hourglass twice and resetting once gives the default pointer again (as the original's
// Screen.MousePointer). Every error box resets it.
//
// Usage:  forms::SetHourglass();  ...long work...  forms::ResetPointer();

namespace forms {

void SetHourglass();     // Screen.MousePointer = vbHourglass (11)
void ResetPointer();     // Screen.MousePointer = vbDefault (0)
bool IsHourglass();

} // namespace forms
