#pragma once
// Values typed into boxes or chosen in lists, converted for the numeric columns of the species
// tables before anything is written: read as typed numbers ("." as the decimal point, "," only
// grouping thousands; vb::TypedNumber). A text that is
// no number raises the database's conversion error (3421) with a description naming the field,
// so that a save shows which box holds the value and writes nothing.
#include "platform/runtime/Variant.h"

#include <QString>

namespace TypedValue {

// The number in `text` for the field captioned `field`; empty text or a text that is no number
// raises 3421.
vb::Variant Number(const QString& text, const QString& field);

// The same, but empty text stands for Null (a lookup the user emptied, in a column that allows it).
vb::Variant NumberOrNull(const QString& text, const QString& field);

// The same, but empty text stands for 0.
vb::Variant NumberOrZero(const QString& text, const QString& field);

} // namespace TypedValue
