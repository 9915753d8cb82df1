#pragma once
// The diet-item object: adds an empty diet item to a scenario's diet (tblWildlifeDietItems)
// or to a reference diet (tblDietItem) and hands back its key for the diet-item editor.
#include <QString>
#include <cstdint>

class clsDietItem {
public:
    // "New" or "Edit", set just before the diet-item editor opens.
    QString Mode;
    int32_t KingdomID = 0;
    int32_t SubkingdomID = 0;
    int32_t PhylumID = 0;
    int32_t ClassID = 0;
    int32_t OrderID = 0;
    int32_t FamilyID = 0;

    // Adds a row with DietID to `table` and returns its DietItemID. A scenario item also gets
    // the current scenario's key (when there is one) and a negative DietItemID, so that it never
    // meets the reference keys its copied neighbours carry. Traps nothing.
    int32_t AddNew(const QString& table, int32_t DietID);
};
