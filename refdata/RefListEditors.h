#pragma once
// What the exposure-factor lists share beyond their base: the data-entry window each list
// opens (Filter with the five values, then shown modal or modeless), and the sort keys of the
// computed life-stage and component columns.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace RefListEditors {

void OpenAE(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField, int32_t AssignedID,
            bool modal);
void OpenGE(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField, int32_t AssignedID,
            bool modal);
void OpenWaterConversion(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField,
                         int32_t AssignedID, bool modal);
void OpenTrophicLevel(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField,
                      int32_t AssignedID, bool modal);
void OpenIntakeModel(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField,
                     int32_t AssignedID, bool modal);

// "Lifestage" and "Component" are computed in the lists; they sort by their descriptions.
std::vector<std::pair<QString, QString>> LifestageComponentSort();

} // namespace RefListEditors
