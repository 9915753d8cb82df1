#pragma once
// Reading a number the user typed into a box, and the one message for text that is not a number:
// "<field> must be a number." (or "<field> must be a whole number." for a count) with the
// exclamation icon, after which the box has the focus with its text selected, so the user can
// correct it. The reading itself is vb::TypedNumber ("." as the decimal point, "," only as a
// thousands separator).
//
// Usage:
//   const auto weight = forms::ReadNumberBox(txtWeight, "Weight", forms::Blank::Refused);
//   if (!weight)
//       return;                 // told; nothing written
//   rs.Fields("Weight") = *weight;
#include "platform/runtime/Variant.h"

#include <QString>

#include <optional>

class QWidget;

namespace forms {

enum class Blank {
    Null,      // an empty box stores Null (an optional value)
    Refused,   // an empty box is no number
};

enum class NumberKind {
    Any,       // any number
    Whole,     // a count: 12 and "1,200", never 12.5 (refused, not rounded)
    Positive,  // a number greater than 0 (a value typed in place of a listed row)
};

// Shows "<label> must be a number." ("... a whole number." for a count, "... a number greater
// than 0." for a positive number; exclamation icon) and,
// with a box, gives it the focus with its text selected.
void RefuseNumber(const QString& label, QWidget* box = nullptr, NumberKind kind = NumberKind::Any);
// After a refusal: the focus in the refused box with its text selected, so that the keys typed
// next replace it.
void FocusRefused(QWidget* box);

// The number typed in `text`, nothing when it is not one of `kind` (blank: as `blank` says).
// No message.
std::optional<vb::Variant> TypedNumberValue(const QString& text, NumberKind kind = NumberKind::Any,
                                      Blank blank = Blank::Null);

// The number typed in `text`: a Double (a Long for a count), or Null for a blank text when
// `blank` allows it; nothing (after RefuseNumber) when it is no number of its kind.
std::optional<vb::Variant> ReadNumberText(const QString& text, const QString& label, Blank blank = Blank::Null,
                                          QWidget* box = nullptr, NumberKind kind = NumberKind::Any);
// The same for the text of a box (a line edit, a multi-line box, a combo's text).
std::optional<vb::Variant> ReadNumberBox(QWidget* box, const QString& label, Blank blank = Blank::Null,
                                         NumberKind kind = NumberKind::Any);

} // namespace forms
