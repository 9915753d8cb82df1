// The Variant, its conversions and the operators of the original language.
#include "Variant.h"

#include "DecimalText.h"
#include "Error.h"

#include <cmath>
#include <limits>

namespace vb {

// Values in the 32-bit range become Long and others become Double, so 3000000000 is a Double. This
// constructor never makes an Integer, even for 5.
Variant::Variant(int64_t v)
{
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        type_ = VarType::Long;
        i_ = static_cast<int32_t>(v);
    } else {
        type_ = VarType::Double;
        d_ = static_cast<double>(v);
    }
}

// Boolean counts as a number. Empty, Null, String and Date do not.
bool Variant::isNumber() const
{
    switch (type_) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

// A Single is kept widened in d_ and narrowed back before formatting, so its 7-digit text shows
// 12.35f as "12.35".
QString Variant::toString() const
{
    switch (type_) {
    case VarType::Empty:
        return QString();
    case VarType::Null:
        Raise(94);
    case VarType::Integer:
    case VarType::Long:
        return QString::number(i_);
    case VarType::Single:
        return SingleText(static_cast<float>(d_));
    case VarType::Double:
        return DoubleText(d_);
    case VarType::Boolean:
        return i_ ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::String:
        return s_;
    case VarType::Date:
        return GeneralDate(dt_);
    }
    return QString();
}

double Variant::toDouble() const
{
    switch (type_) {
    case VarType::Empty:
        return 0.0;
    case VarType::Null:
        Raise(94);
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
        return i_;
    case VarType::Single:
    case VarType::Double:
        return d_;
    // Text must match NumberGrammar, or the conversion raises 13. ParseDouble then reads the
    // matched text.
    case VarType::String: {
        auto grammar = detail::NumberGrammar(s_);
        if (!grammar)
            Raise(13);
        return detail::ParseDouble(*grammar);
    }
    case VarType::Date:
        return detail::DateSerial(dt_);
    }
    return 0.0;
}

float Variant::toSingle() const
{
    if (type_ == VarType::Single)
        return static_cast<float>(d_);
    if (type_ == VarType::String) {
        // Read straight to float so that "0.1" is the float nearest to 0.1.
        auto grammar = detail::NumberGrammar(s_);
        if (!grammar)
            Raise(13);
        return detail::ParseSingle(*grammar);
    }
    return ToSingle(toDouble());
}

int32_t Variant::toLong() const
{
    switch (type_) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
        return i_;
    default:
        // Single, Double, String, Date and Empty are rounded half to even through Int32Round:
        // "2.5" becomes 2, 3.5 becomes 4 and Empty becomes 0.
        return Int32Round(toDouble());
    }
}

int16_t Variant::toInteger() const
{
    // The value is read as a Long first, so rounding and errors 94 and 13 come from toLong. A
    // result of 40000 then raises 6.
    int32_t v = toLong();
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        Raise(6);
    return static_cast<int16_t>(v);
}

bool Variant::toBool() const
{
    // Only text gets the True and False words, matched case-insensitively after Trim, so " true "
    // is true. Any other text must read as a number: "0" is false and "abc" raises 13.
    if (type_ == VarType::String) {
        QString t = Trim(s_);
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble() != 0.0;
}

QDateTime Variant::toDate() const
{
    switch (type_) {
    case VarType::Null:
        Raise(94);
    case VarType::Date:
        return dt_;
    case VarType::String: {
        auto date = detail::ParseDateText(s_);
        if (!date)
            Raise(13);
        return *date;
    }
    default:
        // Numbers, Booleans and Empty become dates from their serial, with Empty read as serial 0.
        return detail::DateFromSerial(toDouble());
    }
}

QString Variant::text() const
{
    // Unlike toString, Null gives "" here instead of raising 94.
    if (type_ == VarType::Null || type_ == VarType::Empty)
        return QString();
    return toString();
}

// Each wrapper keeps exactly the rules and errors of the member it calls.
QString CStr(const Variant& v) { return v.toString(); }
int32_t CLng(const Variant& v) { return v.toLong(); }
int16_t CInt(const Variant& v) { return v.toInteger(); }
float CSng(const Variant& v) { return v.toSingle(); }
double CDbl(const Variant& v) { return v.toDouble(); }
bool CBool(const Variant& v) { return v.toBool(); }
QDateTime CDate(const Variant& v) { return v.toDate(); }
bool IsNull(const Variant& v) { return v.isNull(); }
bool IsEmpty(const Variant& v) { return v.isEmpty(); }

bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case VarType::Null:
    case VarType::Date:
        return false;
    case VarType::String:
        if (!detail::NumberGrammar(v.rawString()))
            return false;
        // A number beyond the Double range cannot be read either.
        return ResumeNext({6}, [&] { v.toDouble(); }) == 0;
    default:
        return true;
    }
}

QString Str(const Variant& v)
{
    if (v.isNull())
        Raise(94);
    // Text and Empty are turned into a Double first, so Str("5") is " 5" and Str(Empty) is " 0".
    // Non-numeric text raises 13.
    if (v.isString() || v.isEmpty()) {
        double number = v.toDouble();
        return Str(Variant(number));
    }
    QString text = v.toString();
    // Boolean and Date get no blank, and negatives already start with "-".
    if (v.isNumber() && v.type() != VarType::Boolean && !text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char(' '));
    return text;
}

bool IsTrue(const Variant& v)
{
    // Null and Empty are false here, whereas toBool on Null would raise 94.
    if (v.isNull() || v.isEmpty())
        return false;
    return v.toBool();
}

} // namespace vb
