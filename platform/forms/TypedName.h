#pragma once
// A name typed into a list combo (DataCombo, GridCombo) acts as the pick of the item it names,
// as the user means it: when the typing ends (Enter, or the focus leaving the combo) and the
// text names an item, that item is chosen, shown as the list spells it, and the combo's Click
// fires, exactly as after a pick with the mouse. Text that names no item is left as typed (a
// bound combo refuses it when the row is written). Code setting a text fires nothing.
//
// Usage (in a combo's constructor, after its line edit exists):
//   forms::PickTypedNames(this, [this](const QString& t) { return rowOfText(t); }, [this] { emit Click(); });
#include <QString>

#include <functional>

class QComboBox;

namespace forms {

void PickTypedNames(QComboBox* combo, std::function<int(const QString&)> rowOfText, std::function<void()> picked);

} // namespace forms
