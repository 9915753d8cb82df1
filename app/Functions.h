#pragma once
// Data-source services: the description and colour of a DataSourceID from tblDataSource.
#include <QString>
#include <cstdint>

class QLabel;

namespace Functions {

// Colours Target with the source's ForeColor and captions it "Data Source: " & Description &
// two blanks; leaves it unchanged when the code has no row.
void SetDataQuality(QLabel* Target, int32_t DataSourceID);

// Description of the code, or "not found" (through Utilities::Lookup).
QString GetDataSourceText(int32_t DataSourceID);

// Description of the code followed by two blanks; for a code without a row an exclamation box
// "Error Data Flag: ..." and "unknown"; "" after an error (shared box).
QString GetDataSourceDescription(int32_t DataSourceID);

} // namespace Functions
