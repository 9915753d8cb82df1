// The classification search: the chain list, finding by text (case, wildcards, quotes),
// sorting, and Select writing the six keys.
#include "RefdataFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmFind_Classification.h"
#include "refdata/frmSelect_Classification.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace refdatatest;

class FindClassificationTest : public RefdataTest {
protected:
    frmFind_Classification& search() { return forms::Default<frmFind_Classification>(); }

    frmFind_Classification& open(int32_t record = 0, const char* table = "tblAE", const char* key = "AEID")
    {
        search().Filter(record, "Write", table, key);
        search().Show(forms::vbModeless);
        return search();
    }

    QStringList families()
    {
        QStringList names;
        for (int row = 0; row < search().ssCmbSearch->Rows(); ++row)
            names << search().ssCmbSearch->CellText(row, 8);
        return names;
    }

    QString currentFamily() { return search().dcClassification->Recordset().Fields("Family").Value().text(); }

    void find(const QString& text, int kind, int button = frmFind_Classification::CmdFind)
    {
        search().txtSearch->setText(text);
        search().LstFindCrit->setCurrentIndex(kind);
        ui.click(search().cmdFind(button));
    }
};

// One row per complete chain (Mammalia has no order: not listed), by the six names.
TEST_F(FindClassificationTest, ListsCompleteChainsInNameOrder)
{
    open();
    EXPECT_EQ(families(), (QStringList{"Corvidae", "Turdidae", "Rosaceae"}));
    EXPECT_EQ(search().LstFindCrit->currentText(), "Find Anywhere");
    search().ssCmbSearch_HeadClick(8);   // "Family"
    EXPECT_EQ(families(), (QStringList{"Corvidae", "Rosaceae", "Turdidae"}));
    search().ssCmbSearch_HeadClick(6);   // "Order" by the order's name
    EXPECT_EQ(families().last(), "Rosaceae");
    search().ssCmbSearch_HeadClick(3);   // "Phylum Desc": unordered
    EXPECT_EQ(families().size(), 3);
}

TEST_F(FindClassificationTest, FindAnywhereThenNextUntilNoMore)
{
    open();
    find("IDAE", frmFind_Classification::FindAnywhere);
    EXPECT_EQ(currentFamily(), "Corvidae");
    EXPECT_EQ(search().ssCmbSearch->SelBookmarks().Count(), 1);
    find("IDAE", frmFind_Classification::FindAnywhere, frmFind_Classification::CmdFindNext);
    EXPECT_EQ(currentFamily(), "Turdidae");
    find("IDAE", frmFind_Classification::FindAnywhere, frmFind_Classification::CmdFindNext);
    EXPECT_EQ(currentFamily(), "Rosaceae");   // its subkingdom Viridaeplantae
    ui.expectBox("No matching records found.", forms::vbExclamation);
    find("IDAE", frmFind_Classification::FindAnywhere, frmFind_Classification::CmdFindNext);
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// Exact and starting-with matches, typed wildcards, a quote in the text, a blank text.
TEST_F(FindClassificationTest, FindKindsWildcardsAndQuotes)
{
    open();
    const struct {
        const char* text;
        int kind;
        const char* found;   // "" = no match
    } cases[] = {
        {"turdidae", frmFind_Classification::FindExact, "Turdidae"},
        {"turd", frmFind_Classification::FindExact, ""},
        {"Rosa", frmFind_Classification::FindStartingWith, "Rosaceae"},
        {"idae", frmFind_Classification::FindStartingWith, ""},
        {"T*dae", frmFind_Classification::FindStartingWith, "Turdidae"},
        {"C?rvid", frmFind_Classification::FindAnywhere, "Corvidae"},
        {"T*dae", frmFind_Classification::FindExact, ""},   // "=" takes no wildcards
        {"O'Brien", frmFind_Classification::FindAnywhere, ""},
        {"x') OR (1=1", frmFind_Classification::FindAnywhere, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (*c.found == '\0')
            ui.expectBox("No matching records found.", forms::vbExclamation);
        find(QString::fromUtf8(c.text), c.kind);
        EXPECT_EQ(ui.pendingBoxes(), 0);
        if (*c.found != '\0') {
            EXPECT_EQ(currentFamily(), QString::fromUtf8(c.found));
        }
    }
    const size_t boxes = ui.boxes().size();
    find("   ", frmFind_Classification::FindAnywhere);
    EXPECT_EQ(ui.boxes().size(), boxes);
    EXPECT_EQ(families().size(), 3);
}

// Select writes the six keys of the found chain, keeps the life stage and component, and
// closes the search and the picker.
TEST_F(FindClassificationTest, SelectWritesTheChainAndClosesBothWindows)
{
    db.exec("INSERT INTO tblAE (AEID, KingdomID, FamilyID, LifestageID, ComponentID) VALUES (1, 1, 51, 7, 4)");
    auto& picker = forms::Default<frmSelect_Classification>();
    picker.Filter(1, "Write", "tblAE", "AEID", true);
    picker.Show(forms::vbModeless);
    open(1);
    find("rose", frmFind_Classification::FindAnywhere);
    ui.clickToolbarKey(search(), "Select");
    EXPECT_FALSE(search().isLoaded());
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(value("SELECT KingdomID || '/' || SubkingdomID || '/' || PhylumID || '/' || ClassID || '/' || OrderID"
                    " || '/' || FamilyID || '/' || LifestageID || '/' || ComponentID FROM tblAE"),
              "2/12/22/32/42/53/7/4");
}

// A caller row that does not exist: the error box, nothing written, the search closes and the
// picker stays.
TEST_F(FindClassificationTest, SelectForAMissingRowClosesOnlyTheSearch)
{
    auto& picker = forms::Default<frmSelect_Classification>();
    picker.Filter(9, "Write", "tblAE", "AEID", true);
    picker.Show(forms::vbModeless);
    open(9);
    ui.expectBoxStartingWith("Error in routine", forms::vbCritical);
    ui.clickToolbarKey(search(), "Select");
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_FALSE(search().isLoaded());
    EXPECT_TRUE(picker.isLoaded());
}

// A long list: 3,000 more perching-bird families. The first find of a family far down asks the
// file for the first matching chain instead of reading every chain before it, and lands on the
// row a find in the list read whole lands on; the grid shows it selected, and Find Next goes on
// from there as in the list read whole.
TEST_F(FindClassificationTest, AFirstFindFarDownLandsOnTheRowOfTheWholeListAndFindNextGoesOn)
{
    db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
            " INSERT INTO tblFamily (FamilyID, OrderID, Name, Description) SELECT 1000 + i, 41,"
            " printf('Extra%04d', (i * 7919) % 3001), printf('Note %d', i) FROM n;");
    const QString text = QStringLiteral("extra29");
    // Where the finds land in the list read whole (its rows all read before the first find).
    QStringList whole;
    open();
    ASSERT_GT(search().ssCmbSearch->Rows(), 3000);
    for (int i = 0; i < 3; ++i) {
        find(text, frmFind_Classification::FindStartingWith, i == 0 ? frmFind_Classification::CmdFind
                                                                : frmFind_Classification::CmdFindNext);
        whole << QString::number(search().ssCmbSearch->CurrentRow()) + u':' + currentFamily();
    }
    ASSERT_GT(whole.first().section(u':', 0, 0).toInt(), 2500) << whole.join(u' ').toStdString();
    search().Unload();

    open();
    QStringList found;
    {
        tovtest::RowsRead read(gDB->handle());
        find(text, frmFind_Classification::FindStartingWith);
        EXPECT_LT(read.count(), 1000) << "the chains before the match are not read";
    }
    found << QString::number(search().ssCmbSearch->CurrentRow()) + u':' + currentFamily();
    EXPECT_EQ(search().ssCmbSearch->SelBookmarks().Count(), 1);
    EXPECT_EQ(search().ssCmbSearch->SelBookmarks()(0), search().ssCmbSearch->Bookmark());
    for (int i = 0; i < 2; ++i) {
        find(text, frmFind_Classification::FindStartingWith, frmFind_Classification::CmdFindNext);
        found << QString::number(search().ssCmbSearch->CurrentRow()) + u':' + currentFamily();
    }
    EXPECT_EQ(found, whole);
    EXPECT_EQ(ui.pendingBoxes(), 0);
    // The list is the whole list in its order.
    const QStringList names = families();
    EXPECT_EQ(names.size(), 3003);
    EXPECT_EQ(names.front(), "Corvidae");
    EXPECT_EQ(names.back(), "Rosaceae");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end() - 1,
                               [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
}
