/*
 * Reads a number the user typed and refuses text that is not one. TypedNumberValue does the
 * reading alone: blank text gives Null or nothing as `blank` says, then vb::TypedNumber parses the
 * text and the kind's rule is applied. ReadNumberText adds the refusal, RefuseNumber's exclamation
 * box followed by FocusRefused, and ReadNumberBox feeds it a control's text.
 */
#include "platform/forms/NumberBox.h"

#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/TypedNumber.h"

#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <limits>

namespace forms {

void RefuseNumber(const QString& label, QWidget* box, NumberKind kind)
{
    // The message follows the kind, so a count and a positive number name the rule the text broke.
    const QString rule = kind == NumberKind::Whole      ? QStringLiteral(" must be a whole number.")
                         : kind == NumberKind::Positive ? QStringLiteral(" must be a number greater than 0.")
                                                        : QStringLiteral(" must be a number.");
    MsgBox(label + rule, vbExclamation);
    FocusRefused(box);
}

void FocusRefused(QWidget* box)
{
    if (!box)
        return;
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
}

std::optional<vb::Variant> TypedNumberValue(const QString& text, NumberKind kind, Blank blank)
{
    // A blank never reaches the parser: it yields a Null Variant or, with Blank::Refused, nothing.
    if (vb::IsBlankText(text))
        return blank == Blank::Null ? std::optional<vb::Variant>(vb::Variant(vb::Null)) : std::nullopt;
    const std::optional<double> value = vb::TypedNumber(text);
    if (!value)
        return std::nullopt;
    if (kind == NumberKind::Whole) {
        // 12.5 differs from trunc 12.0 and is refused, not rounded; a magnitude above 2147483647
        // is refused too, keeping the int32_t conversion in range.
        if (*value != std::trunc(*value) || std::fabs(*value) > double(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        return vb::Variant(int32_t(*value));
    }
    // Zero and negative values fail the > 0 test.
    if (kind == NumberKind::Positive && !(*value > 0.0))
        return std::nullopt;
    return vb::Variant(*value);
}

std::optional<vb::Variant> ReadNumberText(const QString& text, const QString& label, Blank blank, QWidget* box,
                                          NumberKind kind)
{
    if (std::optional<vb::Variant> value = TypedNumberValue(text, kind, blank))
        return value;
    RefuseNumber(label, box, kind);
    return std::nullopt;
}

std::optional<vb::Variant> ReadNumberBox(QWidget* box, const QString& label, Blank blank, NumberKind kind)
{
    // A null box reads as empty text, so the result follows `blank`; a refusal then only shows the
    // message.
    return ReadNumberText(box ? ControlText(box) : QString(), label, blank, box, kind);
}

} // namespace forms
