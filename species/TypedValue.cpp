/*
 * Converts typed text to a numeric Variant. When the text is no number, it raises the conversion
 * error with a message naming the field.
 */
#include "species/TypedValue.h"

#include "platform/dao/DaoErrors.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/TypedNumber.h"

namespace TypedValue {

vb::Variant Number(const QString& text, const QString& field)
{
    const QString t = text.trimmed();
    const std::optional<double> value = vb::TypedNumber(t);
    if (!value) {
        // For example, text "abc" for "Mean" gives: Mean has "abc", which is not a number.
        const QString shown = t.isEmpty() ? QStringLiteral("an empty value") : QStringLiteral("\"%1\"").arg(t);
        throw vb::Error(dao::errConversion,
                        QStringLiteral("Data type conversion error. %1 has %2, which is not a number.").arg(field, shown));
    }
    return vb::Variant(*value);
}

vb::Variant NumberOrNull(const QString& text, const QString& field)
{
    // Blank text returns here, so it never reaches Number's empty-value error.
    if (text.trimmed().isEmpty())
        return vb::Variant(vb::Null);
    return Number(text, field);
}

vb::Variant NumberOrZero(const QString& text, const QString& field)
{
    if (text.trimmed().isEmpty())
        return vb::Variant(0.0);
    return Number(text, field);
}

} // namespace TypedValue
