#pragma once
// A column or field name as a hash key, its letters compared without regard to case: folded one
// UTF-16 unit at a time, for the comparison and the hash alike, so that no folded copy of the
// name is made (a window remembers and reads dozens of columns by name at each showing). Two
// names equal here are equal to QString::compare without case too; a letter outside the basic
// plane is only equal to itself here, where that comparison folds it as a pair.
#include <QString>
#include <cstddef>

namespace dao {

struct CaselessName {
    QString text;
    friend bool operator==(const CaselessName& a, const CaselessName& b) noexcept
    {
        if (a.text.size() != b.text.size())
            return false;
        for (qsizetype i = 0; i < a.text.size(); ++i)
            if (a.text[i] != b.text[i] && a.text[i].toCaseFolded() != b.text[i].toCaseFolded())
                return false;
        return true;
    }
    friend size_t qHash(const CaselessName& name, size_t seed = 0) noexcept
    {
        size_t h = seed ^ 0xcbf29ce484222325ULL;
        for (const QChar c : name.text)
            h = (h ^ c.toCaseFolded().unicode()) * 0x100000001b3ULL;
        return h;
    }
};

} // namespace dao
