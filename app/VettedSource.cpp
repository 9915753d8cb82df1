#include "app/VettedSource.h"

#include "app/DataEntryBase.h"
#include "app/Globals.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <memory>
#include <utility>

namespace VettedSource {

namespace {

struct ComboState {
    // The source of the user's last pick that stands (for a combo bound to no row).
    QString accepted;
    // Whether the text changed since the user's last pick was settled: without a change, a pick
    // takes the item shown again and changes nothing.
    bool changedSincePick = false;
    // Whether the lock of the combo is this piece's (a vetted row shown), so that only that lock
    // is taken off again.
    bool lockedHere = false;
};

// The source stored in the row the combo shows: the value of its bound column in the current row
// of its data control (the row being added included), "" without a row. A combo bound to no row
// has the source of the user's last pick that stands.
QString RowSource(const forms::DataCombo* combo, const ComboState& state)
{
    const forms::BoundField* binding = forms::BindingOf(combo);
    if (!binding || binding->DataField().isEmpty() || !binding->DataSource())
        return state.accepted;
    const forms::DataControl* rows = binding->DataSource();
    dao::Recordset* rs = rows->currentRecordset();
    if (!rs || (!rows->hasCurrentRow() && rs->editMode() != dao::EditMode::Add))
        return QString();
    try {
        const vb::Variant v = rs->Fields(binding->DataField()).Value();
        return v.isNull() ? QString() : v.text();
    } catch (const vb::Error&) {
        return QString();   // a row source without the column: no source
    }
}

// Locks the combo while its row is stored with a vetted source, as the row's other fields are;
// unlocks only what it locked itself.
void LockWithRow(forms::DataCombo* combo, ComboState& state)
{
    const bool vetted = DataEntryBase::IsVettedSource(RowSource(combo, state));
    if (vetted && !forms::isLocked(combo)) {
        forms::setLocked(combo, true);
        state.lockedHere = true;
    } else if (!vetted && state.lockedHere) {
        state.lockedHere = false;
        forms::setLocked(combo, false);
    }
}

bool KeepsChoice(const QString& source)
{
    return forms::MsgBox(QuestionText(source), forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, gMsgTitle)
           == forms::vbYes;
}

// The user's pick, settled: the row's own source stands; a vetted row keeps its source; a vetted
// source for another row is asked about, and No puts back the row's source.
void Settle(forms::DataCombo* combo, ComboState& state)
{
    const QString picked = combo->BoundText();
    const QString stored = RowSource(combo, state);
    if (picked != stored) {
        if (DataEntryBase::IsVettedSource(stored)) {
            combo->setBoundText(stored);
            LockWithRow(combo, state);
        } else if (DataEntryBase::IsVettedSource(picked) && !KeepsChoice(combo->Text())) {
            combo->setBoundText(stored);
        }
    }
    state.accepted = combo->BoundText();
    state.changedSincePick = false;
}

} // namespace

QString QuestionText(const QString& source)
{
    return QStringLiteral("Rows marked %1 can no longer be changed. Mark this row as %1?").arg(source);
}

void AskBeforeChoosing(forms::DataCombo* combo)
{
    if (!combo)
        return;
    auto state = std::make_shared<ComboState>();
    state->accepted = combo->BoundText();
    QObject::connect(combo, &forms::DataCombo::Change, combo, [combo, state] {
        state->changedSincePick = true;
        LockWithRow(combo, *state);
    });
    QObject::connect(combo, &forms::DataCombo::Click, combo, [combo, state] {
        if (std::exchange(state->changedSincePick, false))
            Settle(combo, *state);
    });
    // Every row the data control moves to (the load, a row move, a refresh) brings its own lock.
    if (const forms::BoundField* binding = forms::BindingOf(combo))
        if (forms::DataControl* rows = binding->DataSource())
            QObject::connect(rows, &forms::DataControl::Reposition, combo, [combo, state] { LockWithRow(combo, *state); });
    LockWithRow(combo, *state);
}

} // namespace VettedSource
