// The Intake tab beside another program on the same file: when the program stored a column of an
// intake row since the editor read it and the editor's save would write another value into it, the
// save asks, naming the field as the tab labels it. Yes stores the editor's value; No shows the
// stored one in the box and writes nothing of that column. A column only one of them changed is
// merged without a question, and no other scenario's intake rows change.
#include "EditorFixture.h"

#include "editor/frmTOV.h"
#include "platform/forms/MsgBox.h"
#include "support/OtherProgram.h"
#include "support/StoredChangeQuestion.h"
#include "support/WhileAsked.h"

#include <QPlainTextEdit>

namespace editortest {
namespace {

using tovtest::StoredChangeQuestion;

class IntakeSameColumnTest : public EditorTest {
protected:
    // Water 0.25 and sediment without a rate, of data source `source`.
    frmTOV& OpenWater(int source)
    {
        id = StoredScenario(QStringLiteral("Mink"), 12,
                            {{1, 0.5, source}, {2, 0.25, source, 0, QString(), QStringLiteral("as read")}, {3, 300.0, source},
                             {4, 2.5, source}, {5, std::nullopt, 6}},
                            QStringLiteral("Mink.TOV"));
        frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
        ui->activate(editor);
        EXPECT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        neighbourRows = IntakeRows(neighbour);
        return editor;
    }
    void OtherSaves(int type, const QString& assignments)
    {
        tovtest::OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.save(QStringLiteral("UPDATE tblIntakeTOV SET %1 WHERE ScenarioID = %2 AND IntakeTypeID = %3")
                                   .arg(assignments)
                                   .arg(id)
                                   .arg(type)
                                   .toUtf8()));
    }
    // The toolbar's Save stores the intake rows.
    void Save(frmTOV& editor)
    {
        ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(IntakeRows(neighbour), neighbourRows);
    }
    QString NoteShown(int note)
    {
        return static_cast<QPlainTextEdit*>(Control(QStringLiteral("txtNotes"), note))->toPlainText();
    }

    int id = 0;
    QString neighbourRows;
};

TEST_F(IntakeSameColumnTest, AColumnBothChangedIsAskedAndTheAnswerDecidesRowAndBox)
{
    const struct {
        const char* name;
        int source;                // 2: user entered (the base rate is written beside the rate)
        const char* otherStores;
        const char* control;
        int index;
        const char* typed;
        const char* question;      // field, stored, yours
        const char* stored;
        const char* yours;
        int answer;
        const char* column;
        const char* rowHolds;
        const char* boxShows;
    } cases[] = {
        {"rate kept", 6, "AdjustedRate = 0.9", "txtIntakeRate", frmTOV::TabWater, "0.8", "Water Intake Rate", "0.9", "0.8",
         forms::vbYes, "AdjustedRate", "0.8", "0.8"},
        {"rate taken", 6, "AdjustedRate = 0.9", "txtIntakeRate", frmTOV::TabWater, "0.8", "Water Intake Rate", "0.9", "0.8",
         forms::vbNo, "AdjustedRate", "0.9", "0.9000"},
        {"user-entered rate taken, one question for both rates", 2, "AdjustedRate = 0.9, BaseRate = 0.9", "txtIntakeRate",
         frmTOV::TabWater, "0.8", "Water Intake Rate", "0.9", "0.8", forms::vbNo, "BaseRate", "0.9", "0.9000"},
        {"comment kept", 6, "Comments = 'other note'", "txtNotes", frmTOV::NoteWater, "typed note", "Water Comments",
         "other note", "typed note", forms::vbYes, "Comments", "typed note", "typed note"},
        {"comment taken", 6, "Comments = 'other note'", "txtNotes", frmTOV::NoteWater, "typed note", "Water Comments",
         "other note", "typed note", forms::vbNo, "Comments", "other note", "other note"},
        {"comment of a type without a rate taken", 6, "Comments = 'other note'", "txtNotes", frmTOV::NoteSediment,
         "typed note", "Sediment Comments", "other note", "typed note", forms::vbNo, "Comments", "other note", "other note"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmTOV& editor = OpenWater(c.source);
        const int type = c.index == frmTOV::NoteSediment ? 5 : 2;
        OtherSaves(type, QString::fromLatin1(c.otherStores));
        Type(QString::fromLatin1(c.control), c.index, QString::fromLatin1(c.typed));
        ui->expectBox(StoredChangeQuestion(QString::fromLatin1(c.question), QString::fromLatin1(c.stored),
                                           QString::fromLatin1(c.yours)),
                      forms::vbQuestion, c.answer);
        Save(editor);
        EXPECT_EQ(Intake(id, type, c.column), QString::fromLatin1(c.rowHolds));
        const QString shown = QLatin1String(c.control) == QLatin1String("txtNotes") ? NoteShown(c.index)
                                                                                 : Text(QString::fromLatin1(c.control), c.index);
        EXPECT_EQ(shown, QString::fromLatin1(c.boxShows));
        // Answered once: the next save writes what the editor shows, without a question.
        Save(editor);
        EXPECT_EQ(Intake(id, type, c.column), QString::fromLatin1(c.rowHolds));
        DialogCancels();
        ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
        EXPECT_EQ(Intake(id, type, c.column), QString::fromLatin1(c.rowHolds));
    }
}

// The other program stored the comment, the editor the rate: both stay, nothing is asked.
TEST_F(IntakeSameColumnTest, ColumnsOnlyOneChangedMergeWithoutAQuestion)
{
    frmTOV& editor = OpenWater(6);
    OtherSaves(2, QStringLiteral("Comments = 'other note', Units = 'L/h'"));
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.8"));
    Save(editor);
    EXPECT_EQ(Intake(id, 2, "AdjustedRate"), QStringLiteral("0.8"));
    EXPECT_EQ(Intake(id, 2, "Comments"), QStringLiteral("other note"));
    EXPECT_EQ(Intake(id, 2, "Units"), QStringLiteral("L/h"));
}

// The other program stored the very value the editor stores: nothing to ask.
TEST_F(IntakeSameColumnTest, TheSameValueStoredByBothIsNotAsked)
{
    frmTOV& editor = OpenWater(6);
    OtherSaves(2, QStringLiteral("AdjustedRate = 0.8"));
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.8"));
    Save(editor);
    EXPECT_EQ(Intake(id, 2, "AdjustedRate"), QStringLiteral("0.8"));
}

// While the question is open the other program stores the rate again: a Yes given on the first
// value is asked again, showing the value stored now; a No takes (and shows) what is stored by
// the time of the answer.
TEST_F(IntakeSameColumnTest, ARateStoredAgainWhileTheQuestionIsOpenIsAskedAgain)
{
    const struct {
        const char* name;
        int first;
        int second;   // 0: not asked again
        const char* rowHolds;
        const char* boxShows;
    } cases[] = {
        {"kept, kept again", forms::vbYes, forms::vbYes, "0.8", "0.8"},
        {"kept, then taken", forms::vbYes, forms::vbNo, "1.1", "1.1000"},
        {"taken", forms::vbNo, 0, "1.1", "1.1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmTOV& editor = OpenWater(6);
        OtherSaves(2, QStringLiteral("AdjustedRate = 0.9"));
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.8"));
        ui->expectBox(StoredChangeQuestion(QStringLiteral("Water Intake Rate"), QStringLiteral("0.9"), QStringLiteral("0.8")),
                      forms::vbQuestion, c.first);
        if (c.second)
            ui->expectBox(StoredChangeQuestion(QStringLiteral("Water Intake Rate"), QStringLiteral("1.1"), QStringLiteral("0.8")),
                          forms::vbQuestion, c.second);
        {
            tovtest::WhileAsked meanwhile([&] { OtherSaves(2, QStringLiteral("AdjustedRate = 1.1")); });
            Save(editor);
        }
        EXPECT_EQ(Intake(id, 2, "AdjustedRate"), QString::fromLatin1(c.rowHolds));
        EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabWater), QString::fromLatin1(c.boxShows));
        DialogCancels();
        ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
        EXPECT_EQ(Intake(id, 2, "AdjustedRate"), QString::fromLatin1(c.rowHolds));
    }
}

} // namespace
} // namespace editortest
