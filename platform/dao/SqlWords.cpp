/*
 * Finds SQL words by scanning characters: WordChar decides what joins a word, WordAt tests one
 * position, and HasWord, CallsAny and EndsWithWord build on these, the first two through AnyWhole.
 */
#include "platform/dao/SqlWords.h"

namespace dao {

namespace {

// The place after the blanks from `at` on.
qsizetype SkipBlanks(const QString& sql, qsizetype at)
{
    while (at < sql.size() && sql.at(at).isSpace())
        ++at;
    return at;
}

// Calls `found(at, word)` for each of `words` standing whole in `sql`, until it returns true;
// whether one did.
template <class Found>
bool AnyWhole(const QString& sql, std::initializer_list<QLatin1StringView> words, Found found)
{
    for (qsizetype at = 0; at < sql.size(); ++at) {
        const QChar c = sql.at(at);
        if (!WordChar(c))
            continue;
        // Only word starts are tried: in "a FROMAGE", "from" is tried at the F and refused because
        // A follows it.
        if (at == 0 || !WordChar(sql.at(at - 1)))
            for (const QLatin1StringView word : words)
                if (WordAt(sql, at, word) && found(at, word))
                    return true;
    }
    return false;
}

} // namespace

bool WordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool WordAt(const QString& sql, qsizetype at, QLatin1StringView word)
{
    if (at > 0 && WordChar(sql.at(at - 1)))
        return false;
    if (at + word.size() > sql.size() || QStringView(sql).mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    return at + word.size() == sql.size() || !WordChar(sql.at(at + word.size()));
}

bool HasWord(const QString& sql, std::initializer_list<QLatin1StringView> words)
{
    return AnyWhole(sql, words, [](qsizetype, QLatin1StringView) { return true; });
}

bool CallsAny(const QString& sql, std::initializer_list<QLatin1StringView> names)
{
    return AnyWhole(sql, names, [&sql](qsizetype at, QLatin1StringView name) {
        // Blanks may stand between the name and "(", so "COUNT (x)" counts as a call, but a name
        // at the very end does not.
        const qsizetype next = SkipBlanks(sql, at + name.size());
        return next < sql.size() && sql.at(next) == QLatin1Char('(');
    });
}

bool EndsWithWord(const QString& sql, QLatin1StringView word)
{
    qsizetype end = sql.size();
    while (end > 0 && sql.at(end - 1).isSpace())
        --end;
    // Cutting sql at end hides the trailing blanks from WordAt: "a DESC  " with "desc" tests
    // position 2 of "a DESC".
    return end >= word.size() && WordAt(sql.left(end), end - word.size(), word);
}

} // namespace dao
