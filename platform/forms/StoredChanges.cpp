#include "platform/forms/StoredChanges.h"

#include "platform/forms/MsgBox.h"

namespace forms {

namespace {

// A value as the question shows it: a long text is cut, so that the box stays on the screen.
QString Shown(const vb::Variant& v)
{
    constexpr int kShownLength = 200;
    if (v.isNull() || v.isEmpty() || v.text().isEmpty())
        return QStringLiteral("(blank)");
    const QString text = v.text();
    return text.size() > kShownLength ? text.left(kShownLength) + QStringLiteral("...") : text;
}

} // namespace

bool KeepYourValue(const QString& field, const dao::StoredChange& change)
{
    QString prompt = QStringLiteral("Another user has changed ") + field + QStringLiteral(" since you opened this record.");
    // A field of keys alone (a choice made in a picker) has no value a user would recognise.
    if (!change.stored.isEmpty() || !change.yours.isEmpty())
        prompt += QStringLiteral("\r\n\r\nStored value: ") + Shown(change.stored) + QStringLiteral("\r\nYour value: ")
                  + Shown(change.yours);
    prompt += QStringLiteral("\r\n\r\nKeep your value (Yes) or take the stored value (No)?");
    return MsgBox(prompt, vbYesNo + vbQuestion) == vbYes;
}

bool SettleStoredChanges(dao::Recordset& rs)
{
    bool taken = false;
    for (const dao::StoredChange& change : dao::LoadedRow::EditChangedInFile(rs)) {
        if (KeepYourValue(change.column, change))
            continue;
        dao::LoadedRow::TakeStoredInEdit(rs, change);
        taken = true;
    }
    return taken;
}

} // namespace forms
