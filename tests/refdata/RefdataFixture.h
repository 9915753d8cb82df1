#pragma once
// A fresh database with one user and the program's globals pointing at it, a current scenario
// (key 1) and the window harness; the exposure-factor and taxonomy windows run on it. `rows`
// holds a small taxonomy: Animalia (1) > Bilateria (11) > Chordata (21) > Aves (31) >
// Passeriformes (41) > Turdidae (51) and Corvidae (52); Plantae (2) > Viridaeplantae (12) >
// Tracheophyta (22) > Magnoliopsida (32) > Rosales (42) > Rosaceae (53); Chordata also has the
// class Mammalia (33) without any order below; life stages 7 "Adult" and 8 "Larva" (Animalia)
// and components 3 "Seed" (Plantae) and 4 "Muscle" (Animalia).
// Beside what a test builds, the database holds a neighbour no pick for the current scenario may
// change: scenario 900 with its wildlife row, copied diet, items 5 and 6 (copies of reference
// items the tests' own scenarios copy too, each column set) and five intake rows.
#include "app/Globals.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"
#include "support/FormsHarness.h"
#include "support/ProgramState.h"
#include "support/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace refdatatest {

inline const char* const kTaxonomy =
    "INSERT INTO tblKingdom (KingdomID, Name, Description) VALUES (1, 'Animalia', 'Animals'), (2, 'Plantae', 'Plants');"
    "INSERT INTO tblSubkingdom (SubkingdomID, KingdomID, Name) VALUES (11, 1, 'Bilateria'), (12, 2, 'Viridaeplantae');"
    "INSERT INTO tblPhylum (PhylumID, SubkingdomID, Name, Description) VALUES (21, 11, 'Chordata', 'Chordates'),"
    " (22, 12, 'Tracheophyta', 'Vascular plants');"
    "INSERT INTO tblClass (ClassID, PhylumID, Name, Description) VALUES (31, 21, 'Aves', 'Birds'),"
    " (32, 22, 'Magnoliopsida', 'Dicots'), (33, 21, 'Mammalia', 'Mammals');"
    "INSERT INTO tblOrder (OrderID, ClassID, Name, Description) VALUES (41, 31, 'Passeriformes', 'Perching birds'),"
    " (42, 32, 'Rosales', 'Roses');"
    "INSERT INTO tblFamily (FamilyID, OrderID, Name, Description) VALUES (51, 41, 'Turdidae', 'Thrushes'),"
    " (52, 41, 'Corvidae', 'Crows'), (53, 42, 'Rosaceae', 'Rose family');"
    "INSERT INTO tblLifeStage (LifeStageID, Description) VALUES (7, 'Adult'), (8, 'Larva');"
    "INSERT INTO jKingdomLifestage (KingdomID, LifeStageID) VALUES (1, 7), (1, 8);"
    "INSERT INTO tblComponent (ComponentID, Description) VALUES (3, 'Seed'), (4, 'Muscle');"
    "INSERT INTO jtblKingdomComponent (KingdomID, ComponentID) VALUES (2, 3), (1, 4);";

inline constexpr int kNeighbour = 900;

inline const char* const kNeighbourScenario =
    "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_Identifier_1, Comments) VALUES"
    " (900, 'Wildlife', 'Neighbour otter', 'neighbour notes');"
    "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Weight, WtDataSourceID, DietID, DietType,"
    " DietDataSourceID, DietComments) VALUES (900, 15, 6, 'Otter', 8.8, 6, 88, 2, 2, 'neighbour diet');"
    "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, SpeciesID, DataSourceID, CollectionNotes) VALUES"
    " (900, 88, 15, 2, 'neighbour scats');"
    "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
    " WaterConversionID, WaterPercent, WaterPercentDS, TrophicLevelID, TrophicLevel, TrophiclevelDS, AEID, GrossEnergyID,"
    " KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID, ComponentID, LifestageID, Genus, Species,"
    " DataSourceID, Comments) VALUES"
    " (900, 5, 88, 'Neighbour beetles', 0.7, 0.6, 77, 55.5, 6, 77, 2.25, 6, 77, 77, 1, 11, 21, 31, 41, 51, 4, 7,"
    " 'Carabus', 'nemoralis', 6, 'neighbour item'),"
    " (900, 6, 88, 'Neighbour trout', 0.3, 0.4, 78, 75.5, 6, 78, 3.25, 6, 78, 78, 1, 11, 21, 33, NULL, NULL, 4, 7,"
    " 'Salmo', 'trutta', 6, NULL);"
    "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, CategoryID, Derivation, DataSourceID, Units, IntakeModelID,"
    " SoilIngestionID, BaseRate, AdjustedRate, Comments) VALUES"
    " (900, 1, 1, 'Estimated', 6, 'm3/day', 77, 0, 0.1, 0.11, 'neighbour air'),"
    " (900, 2, 2, 'Estimated', 6, 'L/day', 77, 0, 0.2, 0.22, 'neighbour water'),"
    " (900, 3, 3, 'Estimated', 6, 'kcal/day', 77, 0, 300, 333, 'neighbour food'),"
    " (900, 4, 4, 'Measured', 6, '% dry wt', 0, 77, 4, 4.4, 'neighbour soil'),"
    " (900, 5, 5, 'Estimated', 2, 'g/day', 0, 0, 5, 5.5, 'neighbour sediment');";

class RefdataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("INSERT INTO tblUser (UserID, User, Name) VALUES (5, 'jdoe', 'Jane Doe');"));
        db.exec(QString::fromUtf8(kTaxonomy));
        db.exec(QString::fromUtf8(kNeighbourScenario));
        apptest::OpenDatabaseAs(db.dbPath(), QStringLiteral("jdoe"), 5);
        gScenario = std::make_shared<clsScenario>();
        gScenario->ScenarioID = 1;
    }

    void TearDown() override { apptest::StopProgram(); }

    template <class W>
    W* ctl(forms::Form& form, const QString& name, int index = -1)
    {
        auto* w = qobject_cast<W*>(ui.control(form, name, index));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    QString value(const QString& sql) const { return db.scalar(sql); }
    int count(const QString& sql) const { return db.scalar(sql).toInt(); }

    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db.folder()};
};

} // namespace refdatatest
