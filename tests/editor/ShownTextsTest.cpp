// The boxes of the scenario editor shown again for another scenario: a box that shows the same
// text for the next scenario is not set again, and whatever the scenario shown before put into a
// box the next one leaves empty is gone, from the box and from its undo.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <memory>
#include <vector>

namespace editortest {
namespace {

class ShownTextsTest : public EditorTest {
protected:
    // The ten comment boxes.
    std::vector<QPlainTextEdit*> Notes()
    {
        std::vector<QPlainTextEdit*> notes;
        for (int index = frmTOV::NoteSpecies; index <= frmTOV::NoteDietRecord; ++index)
            notes.push_back(qobject_cast<QPlainTextEdit*>(Control(QStringLiteral("txtNotes"), index)));
        return notes;
    }
};

// Two scenarios whose comments read alike (the intake comments are the user's default text in
// both) but for their descriptions: showing the second changes the description box alone.
TEST_F(ShownTextsTest, AnotherScenarioLaysOutOnlyTheCommentsThatDiffer)
{
    const int mink = MinkScenario();
    const int other = MinkScenario();
    db.exec(QStringLiteral("UPDATE tblScenario SET Comments = 'First' WHERE ScenarioID = %1;"
                           "UPDATE tblScenario SET Comments = 'Second' WHERE ScenarioID = %2")
                .arg(mink)
                .arg(other));
    ui->activate(Open(mink));
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (QPlainTextEdit* box : Notes()) {
        ASSERT_NE(box, nullptr);
        changes.push_back(std::make_unique<QSignalSpy>(box, &QPlainTextEdit::textChanged));
    }
    Open(other);
    for (int index = frmTOV::NoteSpecies; index <= frmTOV::NoteDietRecord; ++index)
        EXPECT_EQ(changes[static_cast<size_t>(index)]->count(), index == frmTOV::NoteScenario ? 1 : 0) << index;
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario), QStringLiteral("Second"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteSpecies), QStringLiteral("species notes"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteAir), QString(D).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(Text(QStringLiteral("txtDietSeason")), QStringLiteral("Summer"));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("0.5000"));
}

// The scenario shown next has no wildlife row and no intake rows: each box the first one filled
// is empty, and no undo brings its text back.
TEST_F(ShownTextsTest, NothingOfTheScenarioShownBeforeStaysInABoxOrItsUndo)
{
    const int mink = MinkScenario();
    db.exec(QStringLiteral("UPDATE tblScenario SET Comments = 'First' WHERE ScenarioID = %1").arg(mink));
    db.exec(QStringLiteral("INSERT INTO tblScenario (Scenario_Type) VALUES ('Wildlife')"));
    const int bare = Count(QStringLiteral("SELECT max(ScenarioID) FROM tblScenario"));
    ui->activate(Open(mink));
    ASSERT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Mink"));
    Open(bare);
    const char* const lines[] = {"txtCommonName", "txtLatinName", "txtWeightWeight", "txtWeightSex", "txtWeightEstimator",
                                 "txtDietSeason", "txtDietSex", "txtDietHabitat", "txtDietTL"};
    for (const char* name : lines) {
        auto* box = qobject_cast<QLineEdit*>(Control(QString::fromLatin1(name)));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString()) << name;
        EXPECT_FALSE(box->isUndoAvailable()) << name;
    }
    for (int tab = frmTOV::TabAir; tab <= frmTOV::TabFood; ++tab)
        for (const char* name : {"txtIntakeRate", "txtUCF", "txtIntakeMeasureCF"}) {
            auto* box = qobject_cast<QLineEdit*>(Control(QString::fromLatin1(name), tab));
            EXPECT_EQ(box->text(), QString()) << name << tab;
            EXPECT_FALSE(box->isUndoAvailable()) << name << tab;
        }
    for (QPlainTextEdit* box : Notes()) {
        EXPECT_EQ(box->toPlainText(), QString());
        EXPECT_FALSE(box->document()->isUndoAvailable());
    }
}

} // namespace
} // namespace editortest
