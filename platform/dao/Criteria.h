#pragma once
// The criteria of FindFirst/FindNext/FindPrevious/FindLast: a small expression in the original
// dialect evaluated over the rows held in memory (no SQL is run).
//   expr := term {OR term};  term := factor {AND factor};  factor := NOT factor | (expr) | cmp
//   cmp  := operand op operand | operand [NOT] LIKE operand | operand IS [NOT] NULL
// Text compares without regard to ASCII case; a Null never matches.
#include "platform/runtime/Variant.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3_context;
struct sqlite3_value;

namespace dao {

enum class ColumnKind;

// The values of one row as the criteria read them.
class RowValues {
public:
    virtual ~RowValues() = default;
    virtual vb::Variant value(int cell) const = 0;
};

class Criteria {
public:
    // `resolve` maps a field name to its cell in a row and returns -1 for an unknown name
    // (then 3070 is raised); a syntax error raises 3077.
    Criteria(const QString& text, const std::function<int(const QString&)>& resolve);

    bool matches(const RowValues& row) const;
    // True when the whole criteria is "field = number" or "field = 'text'": then a find can use
    // an index of that field instead of reading every row.
    bool isEquality(int& cell, vb::Variant& literal) const;
    // The cells the criteria read, each once, in the order they first name them.
    std::vector<int> cells() const;

private:
    struct Operand {
        int cell = -1;             // a field, or -1 for a literal
        vb::Variant literal;
        bool booleanLiteral = false;
    };
    enum class Kind { Or, And, Not, Compare, Like, IsNull };
    struct Node {
        Kind kind = Kind::Compare;
        int left = -1, right = -1; // child nodes (Or, And, Not)
        QString op;                // comparison operator
        Operand a, b;
        bool negate = false;       // NOT LIKE, IS NOT NULL
    };
    enum class Truth { False, True, Unknown };

    Truth eval(int node, const RowValues& row) const;
    Truth compare(const Node& n, const RowValues& row) const;

    friend class CriteriaParser;
    std::vector<Node> nodes_;
    int root_ = -1;
};

// The criteria as a condition of a statement, so that SQLite finds the rows they match without
// handing every row over: "dao_criteria(?, a, b, ...)" holds for a row whose values a, b, ... (in
// the order of `cells`) meet the criteria as the row held in memory meets them. The call is the
// first argument, bound as a pointer of type kCriteriaCall for the statement's steps.
struct CriteriaCall {
    const Criteria* criteria = nullptr;
    std::vector<int> argOf;             // per cell of a row, its argument after the call; -1 for none
    std::vector<ColumnKind> kinds;      // per argument, how its cell reads its value
};
inline constexpr const char* kCriteriaCall = "dao.criteria";
void CriteriaCondition(sqlite3_context* ctx, int argc, sqlite3_value** argv);

} // namespace dao
