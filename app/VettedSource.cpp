#include "app/VettedSource.h"

#include "app/DataEntryBase.h"
#include "app/Globals.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/MsgBox.h"

#include <memory>
#include <utility>

namespace VettedSource {

namespace {

// What the combo showed before its latest change: a pick changes the text first and is told
// after (Click), so the source the row had is the one before that change.
struct ShownSources {
    QString now;
    QString before;
    bool changedSinceClick = false;
};

bool KeepsChoice(const QString& source)
{
    return forms::MsgBox(QuestionText(source), forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, gMsgTitle)
           == forms::vbYes;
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
    auto shown = std::make_shared<ShownSources>();
    shown->now = combo->BoundText();
    QObject::connect(combo, &forms::DataCombo::Change, combo, [combo, shown] {
        shown->before = shown->now;
        shown->now = combo->BoundText();
        shown->changedSinceClick = true;
    });
    QObject::connect(combo, &forms::DataCombo::Click, combo, [combo, shown] {
        // The source shown, picked again, changes nothing.
        if (!std::exchange(shown->changedSinceClick, false))
            return;
        const QString picked = combo->BoundText();
        if (!DataEntryBase::IsVettedSource(picked) || picked == shown->before)
            return;
        if (!KeepsChoice(combo->Text()))
            combo->setBoundText(shown->before);
    });
}

} // namespace VettedSource
