/*
 * Finds a window's bound fields that hold changes its close would lose, asks once before closing,
 * and clears the changed marks after a save; Any feeds SettleBeforeClose, and AcceptShown follows
 * a stored row.
 */
#include "app/UnsavedEdits.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace UnsavedEdits {

namespace {

// Null, disabled or locked controls never count; read-only line and plain-text edits do not count
// either, and any other widget type counts as changeable.
bool UserCanChange(const QWidget* control)
{
    if (!control || !control->isEnabled() || forms::isLocked(control))
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return !plain->isReadOnly();
    return true;
}

} // namespace

bool Any(const QWidget* window, bool closeWritesBack)
{
    if (!window)
        return false;
    for (const forms::BoundField* b : window->findChildren<forms::BoundField*>()) {
        // With a closing write-back, WriteBack bindings are skipped because the close itself
        // stores them.
        if (closeWritesBack && b->mode() == forms::BindMode::WriteBack)
            continue;
        // A binding with no data source is never reported.
        if (b->DataSource() && UserCanChange(b->control()) && b->DataChanged())
            return true;
    }
    return false;
}

bool SettleBeforeClose(const QWidget* window, bool closeWritesBack, const std::function<bool()>& save)
{
    if (!Any(window, closeWritesBack))
        return true;
    switch (forms::MsgBox(QStringLiteral("Save the changes to this record?"), forms::vbYesNoCancel + forms::vbQuestion)) {
    case forms::vbYes:
        return save();
    case forms::vbNo:
        return true;
    // Cancel, or any other answer such as closing the box, keeps the window open.
    default:
        return false;
    }
}

void AcceptShown(const QWidget* window)
{
    if (!window)
        return;
    for (forms::BoundField* b : window->findChildren<forms::BoundField*>())
        b->setDataChanged(false);
}

} // namespace UnsavedEdits
