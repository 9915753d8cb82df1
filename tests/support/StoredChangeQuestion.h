#pragma once
// The question a save asks when another program stored a column it would overwrite.
#include <QString>

namespace tovtest {

inline QString StoredChangeQuestion(const QString& field, const QString& stored, const QString& yours)
{
    return QStringLiteral("Another user has changed ") + field + QStringLiteral(" since you opened this record.\r\n\r\n")
           + QStringLiteral("Stored value: ") + stored + QStringLiteral("\r\nYour value: ") + yours
           + QStringLiteral("\r\n\r\nKeep your value (Yes) or take the stored value (No)?");
}

} // namespace tovtest
