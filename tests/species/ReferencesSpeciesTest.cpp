// The species references window: sources linked to a species and unlinked again, each pair
// once, with the topics each source documents ticked in the linked list.
#include "DataEntryFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "species/frmDE_Species.h"
#include "species/frmReferenceSpecies.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace speciestest {
namespace {

using Refs = frmReferenceSpecies;

// Fixture for the species references window; its two grids are told apart by Refs::Available and
// Refs::Linked.
class ReferencesTest : public SpeciesTest {
protected:
    // SpeciesID is set before Show, so the window opens on that species' lists.
    frmReferenceSpecies& Show(int species)
    {
        auto& w = forms::Default<frmReferenceSpecies>();
        w.SpeciesID = species;
        w.Show();
        return w;
    }
    // Reads column 1 of each row of the chosen grid and keeps the text before its first '.'. A
    // cell "Clark. ..." gives "Clark", and a cell without any '.' is kept whole.
    QStringList Authors(frmReferenceSpecies& w, int list)
    {
        QStringList authors;
        for (int r = 0; r < w.grdReferences(list)->Rows(); ++r)
            authors << w.grdReferences(list)->CellText(r, 1).section('.', 0, 0);
        return authors;
    }
    // Counts every link row of the species, whatever its source, so a duplicate link would show up
    // as an extra count.
    int Links(int species) { return Count(QStringLiteral("SELECT count(*) FROM jtblSpeciesReference WHERE SpeciesID = %1").arg(species)); }
};

TEST_F(ReferencesTest, AssignAndRemoveMoveASourceBetweenTheLists)
{
    // Species 12 is linked to source 2 only, so the other two sources are offered. Source 1 is
    // linked to species 13, which does not hide it here.
    db.exec("INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (12, 2), (13, 1)");
    auto& w = Show(12);
    EXPECT_EQ(Authors(w, Refs::Available), QStringList({"Adams", "Clark"}));
    EXPECT_EQ(Authors(w, Refs::Linked), QStringList({"Brown"}));

    // Row 1 of the available list is Clark. Assigning it inserts a link with all four topic flags
    // 0, which the concatenated query reads as "0000".
    w.grdReferences(Refs::Available)->setCurrentRow(1);
    ASSERT_TRUE(ui->click(w.cmdAssign));
    EXPECT_EQ(Authors(w, Refs::Available), QStringList({"Adams"}));
    EXPECT_EQ(Authors(w, Refs::Linked), QStringList({"Brown", "Clark"}));
    EXPECT_EQ(Scalar("SELECT IsDistribution || IsHabitat || IsDiet || IsRelated FROM jtblSpeciesReference"
                     " WHERE SpeciesID = 12 AND ReferenceID = 3"),
              "0000");

    // Row 0 of the linked list is Brown, and removing it must delete only species 12's row.
    w.grdReferences(Refs::Linked)->setCurrentRow(0);
    ASSERT_TRUE(ui->click(w.cmdRemove));
    EXPECT_EQ(Authors(w, Refs::Linked), QStringList({"Clark"}));
    EXPECT_EQ(Links(12), 1);
    EXPECT_EQ(Links(13), 1);   // another species' link to the same source stays
}

TEST_F(ReferencesTest, ASourceFoundByAuthorThatIsLinkedAlreadyIsNotLinkedTwice)
{
    db.exec("INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (12, 2)");
    auto& w = Show(12);
    // The search lists Brown although species 12 already links it, so Assign must refuse with the
    // box instead of inserting a second row.
    ui->typeInto(w.txtInput, "bro");
    ASSERT_EQ(Authors(w, Refs::Available), QStringList({"Brown"}));
    ui->expectBox("This reference is already assigned to the species.", forms::vbExclamation);
    ASSERT_TRUE(ui->click(w.cmdAssign));
    EXPECT_EQ(Links(12), 1);

    // A quote or a wildcard in the search text is matched as typed.
    ui->typeInto(w.txtInput, "O'*");
    // No author matches the quote and star taken literally, so the list is empty. Search then
    // clears the text and lists the unlinked sources again.
    EXPECT_EQ(w.grdReferences(Refs::Available)->Rows(), 0);
    ASSERT_TRUE(ui->click(w.cmdSearch));
    EXPECT_TRUE(w.txtInput->text().isEmpty());
    EXPECT_EQ(Authors(w, Refs::Available), QStringList({"Adams", "Clark"}));
}

TEST_F(ReferencesTest, TopicsTickedInTheLinkedListAreStoredAndListedBySpeciesDataEntry)
{
    // The linked list holds Adams and Clark, and column 4 of the linked grid holds the Diet tick.
    db.exec("INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (12, 1), (12, 3)");
    auto& species = Open(12);
    // The references window opens modally from cmdAdd below, so these checks run inside the
    // handler before that click returns.
    ui->onModal("frmReferenceSpecies", [this](forms::Form& form) {
        auto& w = static_cast<frmReferenceSpecies&>(form);
        EXPECT_EQ(w.LblSpeciesInfo(1)->text(), "Common Name: Mink");
        forms::Grid* linked = w.grdReferences(Refs::Linked);
        linked->setCurrentRow(1);   // Clark
        linked->Columns(4).setValue(vb::Variant(1));   // Diet
        EXPECT_EQ(ui->cutControls(w), QStringList());
        ui->screenshot(w, "species_references.png");
        ui->click(w.cmdClose);
    });
    ASSERT_TRUE(ui->click(species.cmdAdd));
    // After the window closes, only the ticked topic of that one link is set.
    EXPECT_EQ(Scalar("SELECT IsDiet FROM jtblSpeciesReference WHERE SpeciesID = 12 AND ReferenceID = 3"), "1");
    ASSERT_TRUE(ui->click(species.cmdRef(frmDE_Species::RefGenDiet)));
    ASSERT_EQ(species.grdReferences->Rows(), 1);
    EXPECT_TRUE(species.grdReferences->CellText(0, 1).startsWith("Clark"));
}

} // namespace
} // namespace speciestest
