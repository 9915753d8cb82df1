#include "platform/forms/StoredChanges.h"

#include "platform/dao/Recordset.h"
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

// Asks about each field of `changes` not answered yet.
void AskOncePerField(const std::vector<dao::StoredChange>& changes, const StoredChangeFields& fields,
                     StoredChangeAnswers& answers)
{
    for (const dao::StoredChange& change : changes) {
        const QString field = fields.fieldOf(change.column);
        if (!answers.contains(field))
            answers.insert(field, KeepYourValue(field, fields.shown ? fields.shown(change) : change));
    }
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

bool SettleStoredChanges(dao::LoadedRow& loaded, dao::Recordset& stored, dao::ColumnValues& values,
                         const StoredChangeFields& fields, StoredChangeAnswers& answers)
{
    if (stored.EOF_())
        return false;
    AskOncePerField(loaded.ChangedInFile(stored, values), fields, answers);
    bool taken = false;
    for (auto it = values.begin(); it != values.end();) {
        const auto answer = answers.constFind(fields.fieldOf(it->first));
        if (answer == answers.cend()) {
            ++it;
            continue;
        }
        // Either way the file holds the stored value now: the next save compares with it.
        const vb::Variant now = stored.Fields(it->first).Value();
        loaded.Remember(it->first, now);
        if (*answer) {
            ++it;
            continue;
        }
        fields.take(it->first, now);
        it = values.erase(it);
        taken = true;
    }
    return taken;
}

} // namespace forms
