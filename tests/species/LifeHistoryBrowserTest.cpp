// The life-history browser: its narrative texts with their reference lists, the species
// navigation and the tab dispatch.
#include "LifeHistoryFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "species/frmLifeHistory.h"

#include <QLineEdit>
#include <QRadioButton>
#include <memory>

namespace {

using lifehistorytest::LifeHistoryTest;

// Adds three references and the narrative texts of species 12 on top of the shared database. Each
// test then opens the browser through Browse and reads its boxes and captions.
class BrowserTest : public LifeHistoryTest {
protected:
    void SetUp() override
    {
        LifeHistoryTest::SetUp();
        // The 'general' and 'General' rows differ only in case and are counted together (the test
        // at 119 sees "1 of 2"). The first text's Ref3 and Ref9 point to references 12 and 7, and
        // its GenRef1 to 3. The 'simspecies' Ref2 holds 'x', which is not a number. The body-size
        // text is Null.
        db.exec(
            "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES"
            " (12, 'Brown', '1999', 'Diet of mink', 'J. Mamm. 5'), (7, 'Adams', NULL, 'Otters', 'Wildl. Monogr.'),"
            " (3, 'Clark', '2001', 'Fur', 'Fur Rev.');"
            "INSERT INTO tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type, LIFEHIST_TEXT, Ref3, Ref9, GenRef1) VALUES"
            " (12, 'general', 'First text', 12, 7, 3);"
            "INSERT INTO tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type, LIFEHIST_TEXT, Ref1) VALUES"
            " (12, 'General', 'Second text', 3);"
            "INSERT INTO tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type, LIFEHIST_TEXT) VALUES"
            " (12, 'tempreg/daily activities', 'Active at dusk'), (12, 'tempreg/molt', 'Molts in spring'),"
            " (12, 'molt', 'Molt text'), (12, 'body size', NULL);"
            "INSERT INTO tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type, LIFEHIST_TEXT) VALUES (12, 'order/family', 'Mustelids');"
            "INSERT INTO tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type, LIFEHIST_TEXT, Ref2, GenRef1) VALUES"
            " (12, 'simspecies', 'Otters and minks', 'x', 12);");
    }
    void TearDown() override
    {
        // The data control made by Browse is released before the base class's StopProgram runs.
        species.reset();
        LifeHistoryTest::TearDown();
    }

    // The browser over the species whose keys are listed, at main tab `tab`.
    frmLifeHistory& Browse(const QString& keys, int tab)
    {
        // Each call replaces the previous control. The inner join on tblTaxon means a species
        // whose taxon has no row, such as 15, would never be listed. `keys` is pasted inside IN
        // (...), so it must be a comma-separated list of numbers.
        species = std::make_unique<forms::DataControl>();
        species->setDatabaseName(gDBPath);
        species->setRecordSource("SELECT tblSpecies.SpeciesID, tblTaxon.Description AS Taxon, tblSpecies.Common,"
                                 " tblSpecies.Latin, tblSpecies.DataSourceID FROM tblSpecies INNER JOIN tblTaxon"
                                 " ON tblSpecies.TaxonID = tblTaxon.TaxonID WHERE SpeciesID IN (" + keys + ") ORDER BY SpeciesID");
        species->Refresh();
        auto& b = forms::Default<frmLifeHistory>();
        // Species and main tab are given before Show, as in every test here. The test at 171 shows
        // that the tab given this way is the one shown and loaded.
        b.SetSpecies(species->Recordset());
        b.PuS_SetTab(tab);
        b.Show();
        return b;
    }
    // A box's text, its line ends as the box keeps them ("\n").
    QString Box(forms::Form& b, const char* name, int index)
    {
        // BuildReferenceList ends lines with "\r\n", but the box returns them as "\n". That is why
        // the expectations at 122 differ from those at 78.
        return ctl<forms::MultiLineTextBox>(b, name, index)->toPlainText();
    }
    std::unique_ptr<forms::DataControl> species;
};

TEST_F(BrowserTest, ReferenceListNumbersTheSourcesByAuthor)
{
    // Fifteen Null slots with a number in slot 2, a numeric string in slot 8 and an empty string
    // in slot 10. The criterion keeps slot order (12, then 7) and skips the Null and empty slots.
    std::vector<vb::Variant> keys(15, vb::Variant(vb::Null));
    keys[2] = vb::Variant(12);
    keys[8] = vb::Variant(QStringLiteral("7"));
    keys[10] = vb::Variant(QString());
    const QString criterion = frmLifeHistory::ReferenceCriterion(keys);
    EXPECT_EQ(criterion, " IN ( 12, 7 ) ");
    // The list is ordered by author, so Adams is numbered 1 although its key came second. Its Null
    // year leaves out that part and its full stop.
    EXPECT_EQ(frmLifeHistory::BuildReferenceList(criterion),
              "1.  Adams. Otters. Wildl. Monogr.\r\n2.  Brown. 1999. Diet of mink. J. Mamm. 5\r\n");
    // With no usable key the criterion is empty, and an empty criterion gives an empty list rather
    // than a query for everything.
    EXPECT_EQ(frmLifeHistory::ReferenceCriterion(std::vector<vb::Variant>(7, vb::Variant(vb::Null))), "");
    EXPECT_EQ(frmLifeHistory::BuildReferenceList(""), "");
    // A key that is not a whole number is refused before any statement is made.
    for (const vb::Variant& bad : {vb::Variant(QStringLiteral("x")), vb::Variant(QStringLiteral("1) OR (1=1")),
                                   vb::Variant(2.5)}) {
        // A non-numeric string, a string carrying SQL and a fraction are each refused with error
        // 13. That is the number the message box at 162 shows with "Type mismatch".
        try {
            frmLifeHistory::ReferenceCriterion({bad});
            ADD_FAILURE() << bad.text().toStdString();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 13);
        }
    }
}

// A part that ends with its own full stop (an author's initial, a title) gets only the blank:
// one full stop between the parts of a reference.
TEST_F(BrowserTest, ReferenceListPutsOneFullStopAfterAnInitial)
{
    db.exec("INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES"
            " (40, 'Brenner, K. L.', '1991', 'Robins', 'Midw. Orn. Rev.'),"
            " (41, 'Hale, R.', NULL, 'Voles of the plains.', 'Mammal Notes'),"
            " (42, NULL, '2003', 'Untitled', 'Notes')");
    // Brenner's author ends with "K. L." and gets no second full stop. Hale's title already ends
    // in one. A Null author still leaves its ". " separator, giving "1.  . 2003".
    const struct {
        const char* keys;
        const char* list;
    } cases[] = {
        {" IN ( 40 ) ", "1.  Brenner, K. L. 1991. Robins. Midw. Orn. Rev.\r\n"},
        {" IN ( 41 ) ", "1.  Hale, R. Voles of the plains. Mammal Notes\r\n"},
        {" IN ( 42 ) ", "1.  . 2003. Untitled. Notes\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmLifeHistory::BuildReferenceList(QString::fromLatin1(c.keys)), QString::fromLatin1(c.list)) << c.keys;
}

TEST_F(BrowserTest, TextsOfTheChosenTypeAreSteppedWithTheirOwnReferences)
{
    auto& b = Browse("12", frmLifeHistory::TabGeneral);
    // The data control of the general tab. Its caption counts the texts of the chosen type.
    auto* general = ctl<forms::DataControl>(b, "dcMainGeneral");
    // The default option: order and family texts.
    EXPECT_EQ(Box(b, "txtGeneralOrder", 0), "Mustelids");
    // Option 1 gathers both case spellings of 'general'. Box 1 lists the Ref keys (3 and 9:
    // references 12 and 7), and box 2 lists GenRef1 (3).
    EXPECT_TRUE(ui.click(b, "optGeneral", 1));   // Selected Species/General Info, found whatever its case
    EXPECT_EQ(general->Caption(), "1 of 2");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 0), "First text");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 1), "1.  Adams. Otters. Wildl. Monogr.\n2.  Brown. 1999. Diet of mink. J. Mamm. 5\n");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 2), "1.  Clark. 2001. Fur. Fur Rev.\n");
    // Moving the record refills all three boxes. The second text has only Ref1 = 3 and no general
    // reference, so box 2 becomes empty.
    general->Recordset().MoveNext();
    EXPECT_EQ(general->Caption(), "2 of 2");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 0), "Second text");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 1), "1.  Clark. 2001. Fur. Fur Rev.\n");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 2), "");
    ui.screenshot(b, "frmLifeHistory_General.png");
    EXPECT_EQ(ui.cutControls(b), QStringList());
}

TEST_F(BrowserTest, SpeciesWithoutTextsShowsEmptyBoxes)
{
    // Species 14 has no texts: the caption reads "0 of 0" and all three boxes are empty rather
    // than keeping earlier text.
    auto& b = Browse("14", frmLifeHistory::TabGeneral);
    EXPECT_EQ(ctl<forms::DataControl>(b, "dcMainGeneral")->Caption(), "0 of 0");
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(Box(b, "txtGeneralOrder", box), "");
    // Body size has no options: its fixed type; a Null text shows empty.
    auto& again = Browse("12", frmLifeHistory::TabBodySize);
    EXPECT_EQ(ctl<forms::DataControl>(again, "dcBodySizeGeneral")->Caption(), "1 of 1");
    EXPECT_EQ(Box(again, "txtBodySize", 0), "");
}

TEST_F(BrowserTest, TempRegShowsBothCodesInOneSequence)
{
    // The seasonal tab's default option shows the plain 'molt' text.
    auto& b = Browse("12", frmLifeHistory::TabSeasonal);
    EXPECT_EQ(Box(b, "txtSeasonActivityGeneral", 0), "Molt text");
    // Option 3 collects 'tempreg/daily activities' and 'tempreg/molt' into one sequence of two
    // records.
    EXPECT_TRUE(ui.click(b, "optSeasonActivityGeneral", 3));
    auto* seasonal = ctl<forms::DataControl>(b, "dcSeasonalActivity");
    EXPECT_EQ(seasonal->Caption(), "1 of 2");
    EXPECT_EQ(Box(b, "txtSeasonActivityGeneral", 0), "Active at dusk");
    seasonal->Recordset().MoveNext();
    EXPECT_EQ(Box(b, "txtSeasonActivityGeneral", 0), "Molts in spring");
}

// A stored reference key that is not a number: the shared box with an empty routine name, that
// list empty; the text and the other list are still shown.
TEST_F(BrowserTest, ReferenceKeyThatIsNotANumberLeavesItsListEmpty)
{
    auto& b = Browse("12", frmLifeHistory::TabGeneral);
    // The box is expected before the click that raises it. The Ref2 value 'x' fails the number
    // check, so that list stays empty while the text and the GenRef1 list still load.
    ui.expectBox("Error in routine \r\n\r\nType mismatch\r\n13", forms::vbCritical);
    EXPECT_TRUE(ui.click(b, "optGeneral", 2));
    EXPECT_EQ(Box(b, "txtGeneralOrder", 0), "Otters and minks");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 1), "");
    EXPECT_EQ(Box(b, "txtGeneralOrder", 2), "1.  Brown. 1999. Diet of mink. J. Mamm. 5\n");
}

TEST_F(BrowserTest, TabsSetTheHelpTopicAndLoadOnlyWhatTheyShow)
{
    // Two species are loaded. The diet-intake tab gives help topic 12, and its inner strip opens
    // on the text page.
    auto& b = Browse("12,14", frmLifeHistory::TabDietIntake);
    EXPECT_EQ(b.HelpContextID, 12);
    EXPECT_EQ(ctl<forms::TabControl>(b, "ssTabDietIntake")->Tab(), frmLifeHistory::DietIntakeText);
    // The seasonal texts were never asked for.
    EXPECT_EQ(ctl<forms::DataControl>(b, "dcSeasonalActivity")->Caption(), "");
    EXPECT_TRUE(ui.selectTab(b, "ssTabLifeHistory", frmLifeHistory::TabBodySize));
    // Selecting body size switches the help topic to 15, and cmdHelp then asks for that topic.
    EXPECT_EQ(b.HelpContextID, 15);
    EXPECT_TRUE(ui.click(b, "cmdHelp"));
    EXPECT_EQ(ui.helpIds(), std::vector<int>({15}));
    // Another species reloads the tab shown.
    auto* species = ctl<forms::DataControl>(b, "dcSpecies");
    EXPECT_EQ(ctl<forms::DataControl>(b, "dcBodySizeGeneral")->Caption(), "1 of 1");
    species->Recordset().MoveNext();
    // The caption is padded with 95 blanks before the species count.
    EXPECT_EQ(species->Caption(), QString(95, ' ') + "Species: 2 of 2");
    // Moving to species 14, which has no texts, reloads the shown body-size tab to "0 of 0".
    EXPECT_EQ(ctl<forms::DataControl>(b, "dcBodySizeGeneral")->Caption(), "0 of 0");
    EXPECT_TRUE(ctl<QLineEdit>(b, "txtDisplay")->text().startsWith("Meadow Vole Kingdom:  "));
}

// Closing and opening again starts from the design's selections.
TEST_F(BrowserTest, ReopenedBrowserStartsFromTheDefaultOptions)
{
    auto& b = Browse("12", frmLifeHistory::TabGeneral);
    EXPECT_TRUE(ui.click(b, "optGeneral", 1));
    // Closing unloads the form, so the next Browse loads it afresh.
    ui.closeWindow(b);
    EXPECT_FALSE(b.isLoaded());
    auto& again = Browse("12", frmLifeHistory::TabGeneral);
    // The option clicked before closing is not kept: option 0 is checked again and its text is
    // shown.
    EXPECT_TRUE(ctl<QRadioButton>(again, "optGeneral", 0)->isChecked());
    EXPECT_EQ(Box(again, "txtGeneralOrder", 0), "Mustelids");
}

} // namespace
