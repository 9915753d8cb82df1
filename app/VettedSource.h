#pragma once
// The user's choice of a data source for a row. Rows marked with a vetted source (4 or 7) are
// reference data: every window shows them read-only from then on, and no window can take the
// mark back. The data-source lists offer every source, so a vetted one picked by mistake would
// lock the user's own row at its next save: the combo asks first, and No keeps the source the
// row had.
//
// Usage, once per data-source combo when the window builds it:
//   VettedSource::AskBeforeChoosing(cboDataSource);
#include <QString>

namespace forms { class DataCombo; }

namespace VettedSource {

// "Rows marked <source> can no longer be changed. Mark this row as <source>?"
QString QuestionText(const QString& source);

// From now on a vetted source the user picks in `combo` is asked about; No puts back the source
// the combo showed before the pick. A source set by code (a row shown) is never asked about.
void AskBeforeChoosing(forms::DataCombo* combo);

} // namespace VettedSource
