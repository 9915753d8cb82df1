/*
 * Builds the runtime's error values and the one table of standard descriptions behind them. Raise
 * throws an Error whose description comes from the table unless the caller supplies one, and
 * ErrorText looks a number up, optionally filling the first angle-bracket placeholder. ResumeNext
 * runs a step and turns a thrown Error into a returned number: the first form swallows only the
 * listed numbers and rethrows the rest, the second swallows any Error. Exceptions of other types
 * pass through both.
 */
#include "Error.h"

#include <QHash>

namespace vb {

// what_ is built from description_, not from the moved-from parameter. This works only because
// description_ is declared before what_ in Error.h, so it is initialized first. what() then points
// into the Error's own string.
Error::Error(int32_t number, QString description, QString source)
    : number_(number), description_(std::move(description)), source_(std::move(source)),
      what_(description_.toStdString())
{
}

namespace {

// One table for the runtime and the database layer, so that every box prints the same words.
const QHash<int32_t, QString>& Texts()
{
    // A function-local static, built once on first use. The texts holding a placeholder in angle
    // brackets are meant for the two-argument ErrorText.
    static const QHash<int32_t, QString> texts = {
        {5, QStringLiteral("Invalid procedure call or argument")},
        {6, QStringLiteral("Overflow")},
        {11, QStringLiteral("Division by zero")},
        {13, QStringLiteral("Type mismatch")},
        {53, QStringLiteral("File not found")},
        {61, QStringLiteral("Disk full")},
        {62, QStringLiteral("Input past end of file")},
        {64, QStringLiteral("Bad file name")},
        {68, QStringLiteral("Device unavailable")},
        {70, QStringLiteral("Permission denied")},
        {71, QStringLiteral("Disk not ready")},
        {75, QStringLiteral("Path/File access error")},
        {76, QStringLiteral("Path not found")},
        {91, QStringLiteral("Object variable or With block variable not set")},
        {94, QStringLiteral("Invalid use of Null")},
        {380, QStringLiteral("Invalid property value")},
        {400, QStringLiteral("Form already displayed; can't show modally")},
        {401, QStringLiteral("Can't show non-modal form when modal form is displayed")},
        {438, QStringLiteral("Object doesn't support this property or method")},
        {3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit.")},
        {3021, QStringLiteral("No current record.")},
        {3022, QStringLiteral("The changes you requested to the table were not successful because "
                              "they would create duplicate values in the index, primary key, or "
                              "relationship. Change the data in the field or fields that contain "
                              "duplicate data, remove the index, or redefine the index to permit "
                              "duplicate entries and try again.")},
        {3024, QStringLiteral("Could not find file '<path>'.")},
        {3027, QStringLiteral("Cannot update. Database or object is read-only.")},
        {3034, QStringLiteral("You tried to commit or rollback a transaction without first "
                              "beginning a transaction.")},
        {3044, QStringLiteral("'<path>' is not a valid path. Make sure that the path name is "
                              "spelled correctly and that you are connected to the server on "
                              "which the file resides.")},
        {3061, QStringLiteral("Too few parameters. Expected <n>.")},
        {3070, QStringLiteral("The Microsoft Jet database engine does not recognize '<name>' as a "
                              "valid field name or expression.")},
        {3075, QStringLiteral("Syntax error (missing operator) in query expression '<expr>'.")},
        {3077, QStringLiteral("Syntax error (missing operator) in expression.")},
        {3078, QStringLiteral("The Microsoft Jet database engine cannot find the input table or "
                              "query '<name>'. Make sure it exists and that its name is spelled "
                              "correctly.")},
        {3164, QStringLiteral("Field cannot be updated.")},
        {3167, QStringLiteral("Record is deleted.")},
        {3218, QStringLiteral("Could not update; currently locked.")},
        {3265, QStringLiteral("Item not found in this collection.")},
        {3421, QStringLiteral("Data type conversion error.")},
        {32755, QStringLiteral("Cancel was selected.")},
    };
    return texts;
}

} // namespace

QString ErrorText(int32_t number)
{
    // QHash::value returns a default QString for a missing key, so an unknown number yields an
    // empty text rather than an error.
    return Texts().value(number);
}

QString ErrorText(int32_t number, const QString& fill)
{
    QString text = ErrorText(number);
    // The close is searched from the open bracket onward, and only the first placeholder is
    // replaced: ErrorText(3024, "data.mdb") gives "Could not find file 'data.mdb'.". A text
    // without brackets, including the empty text of an unknown number, comes back unchanged.
    qsizetype open = text.indexOf(QLatin1Char('<'));
    qsizetype close = text.indexOf(QLatin1Char('>'), open);
    if (open < 0 || close < 0)
        return text;
    return text.replace(open, close - open + 1, fill);
}

void Raise(int32_t number, const QString& description)
{
    // An empty description always means the standard text, so no caller can raise with an empty
    // description. The source stays empty.
    throw Error(number, description.isEmpty() ? ErrorText(number) : description);
}

int32_t ResumeNext(std::initializer_list<int32_t> numbers, const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error& e) {
        for (int32_t n : numbers)
            if (n == e.Number())
                return n;
        // A bare rethrow keeps the original Error object, with its description and source, for the
        // next handler.
        throw;
    }
    return 0;
}

int32_t ResumeNext(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error& e) {
        // Only vb::Error is caught. Anything else thrown by the step still propagates.
        return e.Number();
    }
    return 0;
}

} // namespace vb
