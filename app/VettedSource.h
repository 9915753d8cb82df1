#pragma once
// The user's choice of a data source for a row. Rows marked with a vetted source (4 or 7) are
// reference data: every window shows them read-only from then on, and no window can take the
// mark back. The data-source lists offer every source, so a vetted one picked by mistake would
// lock the user's own row at its next save: the combo asks first, and No keeps the source stored
// in the row.
//
// Only the user's pick asks (from the list, by an arrow key or the wheel, or a typed name taking
// effect): a source the window shows for a row (the load, a row move, a refresh) never does, nor
// does the row's own source picked again. A row stored with a vetted source keeps it: its list is
// locked while such a row is shown, and unlocked again for the user's own rows.
//
// Usage, once per data-source combo that the user may change, after it is bound to its row's
// DataSourceID (a window that only shows the source locks the combo itself and needs none):
//   VettedSource::AskBeforeChoosing(cboDataSource);
#include <QString>

namespace forms { class DataCombo; }

namespace VettedSource {

// "Rows marked <source> can no longer be changed. Mark this row as <source>?"
QString QuestionText(const QString& source);

// From now on a vetted source the user picks in `combo` for a row stored with another source is
// asked about; No puts back the row's stored source. The combo is locked while its row is stored
// with a vetted source.
void AskBeforeChoosing(forms::DataCombo* combo);

} // namespace VettedSource
