#pragma once

// Words of SQL text told apart by hand: the statements' clauses, the functions they call, the
// direction of their last sort key. Each of these is asked of nearly every statement opened, the
// first list at start-up included, where a regular expression would first have to be compiled.

#include <QLatin1StringView>
#include <QString>
#include <initializer_list>

namespace dao {

// A character of an SQL word.
bool WordChar(QChar c);
// Whether the word `word` (ASCII) stands whole at `at` in `sql`, in any case.
bool WordAt(const QString& sql, qsizetype at, QLatin1StringView word);
// Whether one of `words` (ASCII) stands whole anywhere in `sql`, in any case.
bool HasWord(const QString& sql, std::initializer_list<QLatin1StringView> words);
// Whether `sql` calls one of the functions `names` (ASCII): the name standing whole, then "(",
// blanks between allowed.
bool CallsAny(const QString& sql, std::initializer_list<QLatin1StringView> names);
// Whether `sql` ends with the word `word` (ASCII) standing whole, blanks after it aside.
bool EndsWithWord(const QString& sql, QLatin1StringView word);

} // namespace dao
