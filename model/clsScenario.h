#pragma once
// The current scenario: its key, mode, pointer file and the choices of species, body weight,
// diet and intake that the scenario editor and its pickers make. The program keeps exactly
// one instance, gScenario; every window that works on the current scenario reads and writes
// these members.
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace dao { class Database; }

class clsScenario {
public:
    // Data sources of the five intake rows (types 1 to 5).
    int32_t AirDataSourceID = 0;
    int32_t WaterDataSourceID = 0;
    int32_t FoodDataSourceID = 0;
    int32_t SoilDataSourceID = 0;
    int32_t SedimentDataSourceID = 0;
    // tblScenario.ScenarioID; 0 when no scenario is current.
    int32_t ScenarioID = 0;
    // "Add" until the first save, "Edit" afterwards, "" after Clear.
    QString Mode;
    // "Wildlife" for the scenarios this program builds; decides the pointer-file type.
    QString ScenarioType;
    QString FileName;
    QString FilePath;
    QString Identifier;
    int16_t DataChanged = 0;
    vb::Variant SpeciesChanged;
    int32_t SpeciesID = 0;
    int32_t SpeciesDataSourceID = 0;
    int32_t WeightID = 0;
    float Weight = 0.0f;
    int16_t WtEstimator = 0;
    QString WtSex;
    int16_t WtStatus = 0;
    int32_t WtDataSourceID = 0;
    int32_t DietID = 0;
    // Basis of the dietary figures: nonzero = wet weight, 0 = dry weight.
    int16_t DietType = 0;
    QString DietSeason;
    QString DietSex;
    QString DietHabitat;
    int32_t DietDataSourceID = 0;
    int32_t SoilIngestionID = 0;
    int32_t AirCategoryID = 0;
    int32_t WaterCategoryID = 0;
    int32_t FoodCategoryID = 0;
    int32_t SoilCategoryID = 0;
    std::shared_ptr<dao::Database> ScenarioDB;

    // Resets the object for a new scenario: every key and number 0, every text empty, except
    // the weight defaults WtSex "5" and WtStatus 2. Nothing of the previous scenario may leak
    // into the next one (its body weight or data sources would be saved into the new rows).
    void Clear();

    // Creates a new scenario of the given type ("Wildlife"): clears the object, writes the
    // scenario's rows in one transaction, sets Mode "Add" and ScenarioType, and shows the
    // scenario editor for a wildlife scenario. A failure leaves no rows and raises to the caller.
    void AddNew(const QString& type);

    // How AddNew shows the scenario editor (modeless). The editor installs it; without it the
    // rows are created and nothing is shown.
    static std::function<void()>& ShowEditor();

private:
    void AddScenarioRecords(const QString& type);
    void AddScenarioRow(const QString& type, const QString& stamp);
    void AddWildlifeRow();
    void AddIntakeRows();
    void AddProjectLink();
};
