#pragma once
// A number as a user types it into a box. The conversions of the runtime (CDbl, IsNumeric) drop
// every comma, so "1,5" reads as 15: right for values the program stored itself, wrong for what a
// person types. A typed number is read here, and only here:
// - blanks around it are ignored; an optional sign, digits, one "." as the decimal point and an
//   optional exponent ("1e3", "2.5E-4");
// - "," only as a thousands separator in its place: one to three digits, then groups of exactly
//   three ("12,000", "1,234.5"); never after the point;
// - anything else ("1,5", "0,5", "1.2.3", "7x5", "$5", "") is no number.
//
// Usage:
//   if (std::optional<double> v = vb::TypedNumber(box->text())) store(*v);
//   else refuse();
#include <QString>

#include <optional>

namespace vb {

// The number in `text`; nothing when the text (blanks trimmed, blank included) is no number or
// lies beyond the Double range.
std::optional<double> TypedNumber(const QString& text);

// True when `text` holds nothing but blanks (an optional box left empty).
bool IsBlankText(const QString& text);

} // namespace vb
