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

namespace dao {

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

} // namespace dao
