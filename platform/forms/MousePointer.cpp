#include "platform/forms/MousePointer.h"

namespace forms {
namespace {
bool gHourglass = false;
}
void SetHourglass() { gHourglass = true; }
void ResetPointer() { gHourglass = false; }
bool IsHourglass() { return gHourglass; }
} // namespace forms
