// Typed writes: a value assigned to a field becomes what its column holds, as the original
// converts an assignment to the field's type.
#include "platform/dao/DaoErrors.h"
#include "platform/dao/RecordsetData.h"

#include <cmath>

namespace dao {

namespace {

[[noreturn]] void ConversionError() { RaiseDao(errConversion); }

double NumberFromText(const QString& text)
{
    try {
        return vb::CDbl(vb::Variant(text));
    } catch (const vb::Error&) {
        ConversionError();
    }
}

double NumberOf(const vb::Variant& v)
{
    switch (v.type()) {
    case vb::VarType::String: return NumberFromText(v.rawString());
    case vb::VarType::Single: return vb::SingleToStored(float(v.rawDouble()));
    case vb::VarType::Double: return v.rawDouble();
    case vb::VarType::Date: ConversionError();
    default: return v.rawInt();
    }
}

vb::Variant IntegerValue(double d)
{
    // Whole-number columns round halves to even, as the original's conversion to Long does.
    const double r = std::nearbyint(d);
    if (!std::isfinite(r) || std::fabs(r) > 9.2e18)
        ConversionError();
    const long long v = static_cast<long long>(r);
    if (v >= INT32_MIN && v <= INT32_MAX)
        return vb::Variant(int32_t(v));
    return vb::Variant(double(v));
}

vb::Variant DateValue(const vb::Variant& v)
{
    if (v.isDate())
        return v;
    if (v.isString()) {
        const QDateTime iso = IsoToDate(v.rawString().trimmed());
        if (iso.isValid())
            return vb::Variant(iso);
    }
    try {
        return vb::Variant(vb::CDate(v));
    } catch (const vb::Error&) {
        ConversionError();
    }
}

vb::Variant TextValue(const vb::Variant& v)
{
    if (v.isString())
        return v;
    return vb::Variant(vb::CStr(v));
}

vb::Variant BooleanValue(const vb::Variant& v)
{
    if (v.isString()) {
        try {
            return vb::Variant(vb::CBool(v));
        } catch (const vb::Error&) {
            ConversionError();
        }
    }
    return vb::Variant(NumberOf(v) != 0.0);
}

} // namespace

// The value a column of `declared` type stores for `v`: text into a number column is read by
// the CDbl grammar ("" is Null); a text that is no number raises 3421 and nothing is written.
vb::Variant ConvertForColumn(const vb::Variant& v, const QString& declared)
{
    if (v.isNull() || v.isEmpty())
        return vb::Variant(vb::Null);
    const ColumnAffinity affinity = AffinityOfDeclaredType(declared);
    const bool blankText = v.isString() && v.rawString().trimmed().isEmpty();
    switch (affinity) {
    case ColumnAffinity::Integer: return blankText ? vb::Variant(vb::Null) : IntegerValue(NumberOf(v));
    case ColumnAffinity::Real: return blankText ? vb::Variant(vb::Null) : vb::Variant(NumberOf(v));
    case ColumnAffinity::Boolean: return blankText ? vb::Variant(vb::Null) : BooleanValue(v);
    case ColumnAffinity::Date: return blankText ? vb::Variant(vb::Null) : DateValue(v);
    case ColumnAffinity::Text: return TextValue(v);
    case ColumnAffinity::Any: break;
    }
    if (v.type() == vb::VarType::Single)
        return vb::Variant(vb::SingleToStored(float(v.rawDouble())));
    return v;
}

} // namespace dao
