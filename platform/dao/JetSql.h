#pragma once
// The tokenizer of the original SQL dialect, shared by the statement translation and the
// criteria of FindFirst/FindNext, and the dialect's LIKE pattern matcher.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dao::jet {

enum class Tok { Space, Word, Bracket, String, Number, Date, Param, Op, LParen, RParen, Comma, Semi };

struct Token {
    Tok kind;
    QString text;          // the source text of the token, verbatim
    bool closed = true;    // false for a string, bracket or date literal that never ends
};

// Splits a statement into tokens; string literals ('...' and "..."), [bracketed] names and
// #date# literals are single tokens, so no rewrite ever reaches inside them. Only the first
// `maxTokens` tokens are made when the caller needs no more (a look at how a text starts).
std::vector<Token> Tokenize(const QString& text, size_t maxTokens = SIZE_MAX);

// The text of a string token without its quotes, doubled quotes undone.
QString StringValue(const Token& t);
// A name token without its brackets.
QString NameValue(const Token& t);
// The ISO text ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss") of a #date# token; "" when it is no date.
QString DateLiteralIso(const Token& t);

bool IsKeyword(const Token& t, const char* word);
inline bool IsNameStartChar(QChar c) { return c.isLetter() || c == u'_'; }
inline bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Jet LIKE: * any run, ? one character, # one digit, [list], [!list], ranges a-z;
// letters compared without regard to ASCII case.
bool LikeMatch(const QString& value, const QString& pattern);

// ASCII case-insensitive comparison, the same folding as SQLite's NOCASE.
int CompareNoCase(const QString& a, const QString& b);

} // namespace dao::jet
