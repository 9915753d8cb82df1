// The user's path through the classification picker over a taxonomy of a few thousand families,
// in the program started on the sample database: a new species from Data Entry > Wildlife Data
// Entry, its Classification button, the picker opened fresh (the species has no classification
// yet) with the first rows of each list only, a family far down the list typed and entered, the
// levels above it filled from the taxonomy, and Select writing the whole chain to the species.
#include "WalkthroughSteps.h"

#include "editor/frmSelect_Species.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "refdata/frmSelect_Classification.h"
#include "species/frmDE_Species.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace walktest;
using Picker = frmSelect_Classification;

constexpr int kFamilies = 3000;

class ClassificationPickerWalkthrough : public ScenarioSteps {};

TEST_F(ClassificationPickerWalkthrough, AFamilyFarDownIsChosenInAFreshPicker)
{
    StartAsKnownUser(QStringLiteral("wendy"));
    // Families of every order of the sample taxonomy, named to come after its own in name order.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO tblFamily (Name, Description, OrderID)"
                           " SELECT printf('Zz family %04d', i), 'Family ' || i, 1 + i % 18 FROM n;")
                .arg(kFamilies));
    const int families = Count(QStringLiteral("SELECT count(*) FROM tblFamily"));
    // Family 2998 of order 11 (Coleoptera, of the insects), two rows before the end of the list.
    const QString farName = QStringLiteral("Zz family 2998");
    const QString farKey = Scalar(QStringLiteral("SELECT FamilyID FROM tblFamily WHERE Name = '%1'").arg(farName));
    ASSERT_EQ(Count(QStringLiteral("SELECT OrderID FROM tblFamily WHERE FamilyID = %1").arg(farKey)), 11);

    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWldDE")));
    auto& list = forms::Default<frmSelect_Species>();
    ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
    auto& w = forms::Default<frmDE_Species>();
    ASSERT_TRUE(w.isVisible());
    const int species = w.SpeciesKey();

    bool shown = false;
    const size_t boxes = ui.boxes().size();
    ui.onModal(QStringLiteral("frmSelect_Classification"), [&](forms::Form& form) {
        shown = true;
        auto& picker = static_cast<Picker&>(form);
        // Fresh: every level lists all its rows, the family list its first rows so far.
        for (int level = Picker::LvKingdom; level <= Picker::LvFamily; ++level)
            EXPECT_EQ(picker.combo(level)->Text(), QString()) << level;
        forms::GridCombo* family = picker.ssCmbFamily;
        EXPECT_GT(family->count(), 0);
        EXPECT_LT(family->count(), families) << "the family list opens with its first rows";
        EXPECT_TRUE(picker.dcClassification(Picker::LvFamily)->Recordset().dao()->StillReading());
        EXPECT_EQ(family->itemText(0), QStringLiteral("Accipitridae"));

        // The user types the family's name and presses Enter: the levels above come from the
        // taxonomy, and the family list is narrowed to its order.
        ui.typeInto(family, farName);
        ui.keyPress(family, 13);
        const std::pair<int, const char*> chain[] = {{Picker::LvKingdom, "Animalia"}, {Picker::LvSubkingdom, "Bilateria"},
                                                     {Picker::LvPhylum, "Arthropoda"}, {Picker::LvClass, "Insecta"},
                                                     {Picker::LvOrder, "Coleoptera"}};
        for (const auto& [level, name] : chain)
            EXPECT_EQ(picker.combo(level)->Text(), QString::fromLatin1(name)) << level;
        EXPECT_EQ(family->Text(), farName);
        EXPECT_EQ(family->Value(), farKey);
        EXPECT_EQ(family->Rows(), Count(QStringLiteral("SELECT count(*) FROM tblFamily WHERE OrderID = 11")));
        EXPECT_EQ(ui.boxes().size(), boxes) << "no box";
        Shot(picker, QStringLiteral("ClassificationFarFamily"));
        ui.clickToolbarKey(picker, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui.click(w.cmdClassification));
    ASSERT_TRUE(shown);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT KingdomID || '/' || SubkingdomID || '/' || PhylumID || '/' || ClassID || '/'"
                                    " || OrderID || '/' || FamilyID FROM tblSpecies WHERE SpeciesID = %1")
                         .arg(species)),
              QStringLiteral("1/1/2/6/11/") + farKey);
    EXPECT_TRUE(w.txtClassification->text().contains(farName)) << w.txtClassification->text().toStdString();
}

} // namespace
