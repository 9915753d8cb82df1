#pragma once
// The value type of the original language: Empty, Null, Integer (16-bit), Long (32-bit),
// Single, Double, Boolean, String and Date, with its conversion rules. Database fields,
// control values and the arguments of the shared services travel as Variants.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <type_traits>

namespace vb {

enum class VarType { Empty, Null, Integer, Long, Single, Double, Boolean, String, Date };

struct NullTag {};
inline constexpr NullTag Null{};

class Variant {
public:
    Variant() = default;                    // Empty
    Variant(NullTag) : type_(VarType::Null) {}
    Variant(int16_t v) : type_(VarType::Integer), i_(v) {}
    Variant(int32_t v) : type_(VarType::Long), i_(v) {}
    Variant(int64_t v);                      // Long when it fits, else Double
    // SQLite and Qt hand 64-bit integers as `long long`, a type distinct from int64_t here.
    template <typename T, std::enable_if_t<std::is_same_v<T, long long> &&
                                               !std::is_same_v<long long, int64_t>, int> = 0>
    Variant(T v) : Variant(static_cast<int64_t>(v)) {}
    Variant(float v) : type_(VarType::Single), d_(v) {}
    Variant(double v) : type_(VarType::Double), d_(v) {}
    Variant(bool v) : type_(VarType::Boolean), i_(v ? -1 : 0) {}
    Variant(const QString& v) : type_(VarType::String), s_(v) {}
    Variant(const char* v) : type_(VarType::String), s_(QString::fromUtf8(v)) {}
    Variant(const QDateTime& v) : type_(VarType::Date), dt_(v) {}
    Variant(const QDate& v) : type_(VarType::Date), dt_(v.startOfDay()) {}

    VarType type() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    bool isNumber() const;                   // Integer, Long, Single, Double, Boolean
    bool isString() const { return type_ == VarType::String; }
    bool isDate() const { return type_ == VarType::Date; }

    // Raw payloads (no conversion); valid only for the matching kind.
    int32_t rawInt() const { return i_; }
    double rawDouble() const { return d_; }
    const QString& rawString() const { return s_; }
    const QDateTime& rawDate() const { return dt_; }

    // Conversions with the language's rules (Null -> error 94, bad text -> 13, range -> 6).
    QString toString() const;                // CStr
    int32_t toLong() const;                  // CLng (round half to even)
    int16_t toInteger() const;               // CInt
    float toSingle() const;                  // CSng
    double toDouble() const;                 // CDbl
    bool toBool() const;                     // CBool
    QDateTime toDate() const;                // CDate

    // Text for display where Null and Empty show as "" (a control's text, a concatenation).
    QString text() const;

private:
    VarType type_ = VarType::Empty;
    int32_t i_ = 0;
    double d_ = 0.0;
    QString s_;
    QDateTime dt_;
};

// Conversion functions, named as in the original language.
QString CStr(const Variant& v);
int32_t CLng(const Variant& v);
int16_t CInt(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
bool CBool(const Variant& v);
QDateTime CDate(const Variant& v);
double Val(const QString& text);             // leading number, else 0; 6 only beyond the Double range
bool IsNull(const Variant& v);
bool IsEmpty(const Variant& v);
bool IsNumeric(const Variant& v);            // a text exactly when CDbl reads it; Null and Date: false
QString Str(const Variant& v);               // CStr with a leading blank for non-negatives
int32_t Int32Round(double v);                // round half to even, error 6 out of range
double Int(double v);                        // floor
double Fix(double v);                        // toward zero

// Text of a Single (7 significant digits) and of a Double (15), as CStr writes them.
QString SingleText(float v);
QString DoubleText(double v);
// The Double a Single is stored as: the nearest Double to its 7-digit text (12.35f -> 12.35).
double SingleToStored(float v);

// Operators of the language. Null propagates through arithmetic and comparisons;
// `Cat` is "&" (Null counts as "", numbers by CStr; Null & Null is Null).
Variant Cat(const Variant& a, const Variant& b);
Variant Add(const Variant& a, const Variant& b);
Variant Sub(const Variant& a, const Variant& b);
Variant Mul(const Variant& a, const Variant& b);
Variant Div(const Variant& a, const Variant& b); // x/0 -> 11, 0/0 -> 6
// Comparison: Null when either side is Null; a numeric string against a number compares as a
// number; a non-numeric string against a number raises 13. Text compares binary (case-sensitive).
Variant Eq(const Variant& a, const Variant& b);
Variant Ne(const Variant& a, const Variant& b);
Variant Lt(const Variant& a, const Variant& b);
Variant Gt(const Variant& a, const Variant& b);
// Truth of an If condition: Null and Empty are false; numbers nonzero; text by CBool.
bool IsTrue(const Variant& v);

// Strings (1-based like the original; bad lengths raise 5). Trim removes blanks only.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find);
QString UCase(const QString& s);
QString LCase(const QString& s);
int Len(const QString& s);
QString Chr(int code);                       // one character, code 0..255, else 5
inline const QString vbCrLf = QStringLiteral("\r\n");
inline const QString vbTab = QStringLiteral("\t");

// Dates: Now (date and time), Date (today, no time), the general date text.
QDateTime Now();
QDateTime Today();
QString GeneralDate(const QDateTime& d);     // "3/5/2024" or "3/5/2024 2:07:09 PM"
QString ShortDate(const QDateTime& d);       // "3/5/2024"

// Format(value, pattern): number and date patterns; Null gives Null, "" gives "".
Variant Format(const Variant& v, const QString& pattern);
// Format for display where the result is text (Null gives "").
QString FormatText(const Variant& v, const QString& pattern);

// Math with the language's errors: Log(x<=0), Sqr(x<0), negative base to a fractional power -> 5.
double Log(double x);
double Sqr(double x);
double Pow(double base, double exponent);
// Single arithmetic helper: the result rounded to float, error 6 when out of the Single range.
float ToSingle(double v);

} // namespace vb
