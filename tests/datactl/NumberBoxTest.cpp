// A bound box for a typed number: its text is read as typed ("," only grouping thousands), and
// text that is no number stops the write-back of the whole row, with the box named, before
// anything is stored; the row, its edits and the current position stay.
#include "DataFixture.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"

#include <QLineEdit>

using datactltest::DataFixture;

namespace {

TEST_F(DataFixture, ABoundNumberBoxStoresTypedNumbersAndRefusesTheRest)
{
    const struct {
        const char* typed;
        const char* stored;   // Weight of row 1 afterwards; nullptr: refused, the row not left
    } cases[] = {
        {"1,5", nullptr}, {"0,5", nullptr},      {"7x5", nullptr},  {"1,000", "1000.0"}, {"1,234.5", "1234.5"},
        {"1.5", "1.5"},   {"1e3", "1000.0"},     {"", ""},          {"-1", "-1.0"},      {"12.5", "12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        db.exec(QStringLiteral("UPDATE tstSpecies SET Weight = 1.082, Common = 'Mallard' WHERE SpeciesID = 1"));
        auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
        QLineEdit txtWeight, txtCommon;
        forms::BindNumber(&txtWeight, dc.get(), QStringLiteral("Weight"), QStringLiteral("Weight(g)"));
        forms::Bind(&txtCommon, dc.get(), QStringLiteral("Common"));
        ui.typeInto(&txtCommon, QStringLiteral("Mallard duck"));
        ui.typeInto(&txtWeight, QString::fromLatin1(c.typed));
        if (!c.stored)
            ui.expectBox(QStringLiteral("Weight(g) must be a number."), forms::vbExclamation);
        dc->Recordset().MoveNext();
        EXPECT_EQ(ui.pendingBoxes(), 0);
        if (c.stored) {
            EXPECT_EQ(stored("Weight", 1), QString::fromLatin1(c.stored));
            EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard duck"));
            EXPECT_EQ(txtCommon.text(), QStringLiteral("Mink"));
        } else {
            EXPECT_EQ(stored("Weight", 1), QStringLiteral("1.082"));
            EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard")) << "nothing of the row is written";
            EXPECT_EQ(txtWeight.text(), QString::fromLatin1(c.typed)) << "the row and its edits stay";
            EXPECT_EQ(txtCommon.text(), QStringLiteral("Mallard duck"));
        }
    }
}

// A count: a whole number only, never rounded; the window-level check says the same.
TEST_F(DataFixture, ACountBoxRefusesAFractionInsteadOfRoundingIt)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    QWidget window;
    auto* txtTaxon = new QLineEdit(&window);
    forms::BindNumber(txtTaxon, dc.get(), QStringLiteral("TaxonID"), QStringLiteral("Taxon"), forms::NumberKind::Whole);
    ui.typeInto(txtTaxon, QStringLiteral("2.5"));
    ui.expectBox(QStringLiteral("Taxon must be a whole number."), forms::vbExclamation);
    EXPECT_FALSE(forms::CheckBoundNumbers(&window));
    ui.expectBox(QStringLiteral("Taxon must be a whole number."), forms::vbExclamation);
    dc->Recordset().MoveNext();
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("1"));
    ui.typeInto(txtTaxon, QStringLiteral("3"));
    EXPECT_TRUE(forms::CheckBoundNumbers(&window));
    dc->Recordset().MoveNext();
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("3"));
}

} // namespace
