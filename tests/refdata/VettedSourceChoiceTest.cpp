// Picking a vetted source (4 or 7) in the statistics editor's data-source list: rows so marked can
// never be changed again, so the user is asked first. No keeps the source the row had, and the
// save stores that one; Yes marks the row; the other sources are picked without a question.
#include "DataEntryFixture.h"

#include "platform/forms/MsgBox.h"
#include "refdata/frmDE_Measurement.h"

namespace {

class VettedSourceChoiceTest : public detest::DataEntryTest {
protected:
    frmDE_Measurement& shownOn(int32_t key)
    {
        auto& w = forms::Default<frmDE_Measurement>();
        w.Filter(key, QStringLiteral("AE"), QStringLiteral("tblAE"), QStringLiteral("AEID"));
        w.Show(forms::vbModeless);
        return w;
    }
    QString storedSource() const { return value("SELECT DataSourceID FROM tblAE WHERE AEID = 901"); }
};

QString Question(const QString& source)
{
    return QStringLiteral("Rows marked %1 can no longer be changed. Mark this row as %1?").arg(source);
}

TEST_F(VettedSourceChoiceTest, AVettedSourceIsAskedAboutAndNoKeepsTheRowsSource)
{
    struct Case {
        const char* picked;
        int answer;            // 0: no question
        const char* shown;     // the combo after the pick
        const char* stored;    // the row after Save
    };
    const Case cases[] = {
        {"Reviewed literature", forms::vbNo, "User entered", "2"},
        {"Reviewed agency default", forms::vbNo, "User entered", "2"},
        {"User modified", 0, "User modified", "6"},
        {"Reviewed literature", forms::vbYes, "Reviewed literature", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        db.exec("UPDATE tblAE SET DataSourceID = 2, Mean = 45 WHERE AEID = 901");
        auto& w = shownOn(901);
        ui.typeInto(box(w, "txtFields", frmDE_Measurement::TxtMean), "47");
        if (c.answer)
            ui.expectBox(Question(QString::fromUtf8(c.picked)), forms::vbQuestion, c.answer);
        ASSERT_TRUE(ui.choose(w, "cboDataSource", QString::fromUtf8(c.picked)));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(text(w, "cboDataSource"), QString::fromUtf8(c.shown));
        ASSERT_TRUE(ui.clickToolbarKey(w, "Select"));
        EXPECT_EQ(storedSource(), QString::fromUtf8(c.stored));
        EXPECT_EQ(value("SELECT Mean FROM tblAE WHERE AEID = 901"), "47.0") << "the rest of the save is stored";
    }
}

// The source the row shows, picked again, or shown by the window itself, asks nothing.
TEST_F(VettedSourceChoiceTest, ARowShownWithItsSourceAsksNothing)
{
    db.exec("UPDATE tblAE SET DataSourceID = 2 WHERE AEID = 901");
    auto& w = shownOn(901);
    ASSERT_TRUE(ui.choose(w, "cboDataSource", "User entered"));
    EXPECT_TRUE(ui.boxes().empty());
    ui.expectBox(Question("Reviewed literature"), forms::vbQuestion, forms::vbNo);
    ASSERT_TRUE(ui.choose(w, "cboDataSource", "Reviewed literature"));
    ASSERT_TRUE(ui.choose(w, "cboDataSource", "User entered"));
    EXPECT_EQ(ui.boxes().size(), 1u);
}

} // namespace
