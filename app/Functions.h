#pragma once
// Data-source services: the description and colour of a DataSourceID from tblDataSource.
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QString>
#include <cstdint>

class QLabel;

namespace Functions {

// The rows of tblDataSource as read at one moment, for a window that shows several codes at
// once: the table is small and read in one statement, instead of once for each code and column.
// A copy does not follow later changes to the table; read it again for each new showing.
class DataSources {
public:
    struct Row {
        vb::Variant ForeColor;
        vb::Variant IsLocked;
        vb::Variant Description;
    };

    // Every row of the table. The data layer's errors reach the caller.
    static DataSources Read();

    // The row of a code; null when the code has none.
    const Row* Find(int32_t DataSourceID) const;
    // A column as Utilities::Lookup gives it: the text "not found" for a code without a row or an
    // empty value.
    vb::Variant LookupForeColor(int32_t DataSourceID) const;
    vb::Variant LookupIsLocked(int32_t DataSourceID) const;

private:
    QHash<int32_t, Row> rows_;
};

// Colours Target with the source's ForeColor and captions it "Data Source: " & Description &
// two blanks; leaves it unchanged when the code has no row.
void SetDataQuality(QLabel* Target, int32_t DataSourceID);
// The same from rows read before: nothing is read.
void SetDataQuality(QLabel* Target, int32_t DataSourceID, const DataSources& Sources);

// Description of the code, or "not found" (through Utilities::Lookup).
QString GetDataSourceText(int32_t DataSourceID);

// Description of the code followed by two blanks; for a code without a row an exclamation box
// "Error Data Flag: ..." and "unknown"; "" after an error (shared box).
QString GetDataSourceDescription(int32_t DataSourceID);

} // namespace Functions
