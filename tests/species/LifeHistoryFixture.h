#pragma once
// What the life-history tests share: a fresh database opened as the program opens it, for the
// user "jdoe" whose scenario files go into the test's own folder, with
//   taxa 1 "Birds", 2 "Mammals";
//   species 12 "American Mink" / "Mustela vison" (Mammals, source 6, habitat "Forested wetlands"),
//           13 "Cooper's Hawk" / "Accipiter cooperii" (Birds, source 4),
//           14 "Meadow Vole" / "Microtus minkii" (Mammals, no source, no weights, no diets),
//           15 "Ghost" (taxon 99, which has no row: never listed);
//   reference diets: 12 has diet 100 with items of trophic level 2, 3 and 4 (average 3) and
//           "Meadow vole" among its item names; 13 has diet 200 with one item of level 4;
//   habitats 1 "wetland", 2 "forest", 3 with no list entry;
//   lookups of the measured-data tabs (genders 1 Both, 4 Male, 5 Female; statuses 1 Captive,
//           2 Wild; life stages 7 "Adult", 2 "juvenile"; months; variance type 1 "SD").
#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "support/FormsHarness.h"
#include "support/ProgramState.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace lifehistorytest {

class LifeHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::ResetGlobals();
        db.exec(QStringLiteral("INSERT INTO tblUser (UserID, User, PathScenario) VALUES (5, 'jdoe', %1);")
                    .arg(dao::Quote(db.folder())));
        db.exec(QStringLiteral(
            "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals');"
            "INSERT INTO tblDataSource (DataSourceID, Description) VALUES (1, 'Literature'), (2, 'User entered'),"
            " (4, 'Vetted'), (6, 'User modified'), (7, 'Vetted 2');"
            "INSERT INTO tblKingdom (KingdomID, Name) VALUES (1, 'Animalia');"
            "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID, Habitat, KingdomID) VALUES"
            " (12, 'American Mink', 'Mustela vison', 2, 6, 'Forested wetlands', 1),"
            " (13, 'Cooper''s Hawk', 'Accipiter cooperii', 1, 4, 'Open forest', NULL),"
            " (14, 'Meadow Vole', 'Microtus minkii', 2, NULL, NULL, NULL),"
            " (15, 'Ghost', 'Nullus', 99, 6, 'wetland', NULL);"
            "INSERT INTO tblHabitatType (HabitatTypeID, Type, Description, List) VALUES"
            " (1, 'Wetland', 'Wet', 'wetland'), (2, 'Forest', 'Trees', 'forest'), (3, 'Desert', 'Dry', NULL);"
            "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel) VALUES"
            " (1, 'Plants', 2.0), (2, 'Insects', 3.0), (3, 'Fish', 4.0);"
            "INSERT INTO tblDiet (DietID, SpeciesID) VALUES (100, 12), (200, 13);"
            "INSERT INTO tblDietItem (DietItemID, DietID, Name, TrophicLevelID) VALUES"
            " (1000, 100, 'Grass', 1), (1001, 100, 'Meadow vole', 2), (1002, 100, 'Trout', 3),"
            " (2000, 200, 'Sparrow', 3);"
            "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Both'), (4, 'Male'), (5, 'Female');"
            "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild');"
            "INSERT INTO tblLifeStage (LifeStageID, Description) VALUES (7, 'Adult'), (2, 'juvenile');"
            "INSERT INTO tblMonth (MonthID, Description) VALUES (1, 'January'), (6, 'June'), (12, 'December');"
            "INSERT INTO tblVarianceType (VarianceTypeID, Description) VALUES (1, 'SD');"));
        apptest::OpenDatabaseAs(db.dbPath(), QStringLiteral("jdoe"), 5);
    }

    void TearDown() override { apptest::StopProgram(); }

    template <class W>
    W* ctl(forms::Form& form, const QString& name, int index = -1)
    {
        auto* w = qobject_cast<W*>(ui.control(form, name, index));
        EXPECT_NE(w, nullptr) << name.toStdString() << " " << index;
        return w;
    }

    QString scalar(const QString& sql) const { return db.scalar(sql); }

    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db};
};

} // namespace lifehistorytest
