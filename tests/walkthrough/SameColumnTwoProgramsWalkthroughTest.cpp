// Two assessors on one database file, in the program started on the sample database: while a
// window shows a row, another program saves one of its columns. When the user then changes the
// same column and saves (or closes), the save stops and asks, naming the field, whether the
// user's value is kept or the stored one taken; the answer decides what is stored and what the
// box shows. A column only the other program changed is merged without a word. The same holds in
// species data entry, trophic-level data entry and the scenario editor.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "species/frmDE_Species.h"
#include "support/StoredChangeQuestion.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace {

using namespace walktest;

const QString kTheirs = QStringLiteral("Saved by the other program.");
const QString kMine = QStringLiteral("Typed in this window.");

using tovtest::StoredChangeQuestion;

// One window beside the other program: the column both change (X, shown in a box of the window)
// and a column only the other program changes (Y).
struct Window {
    const char* name;
    QString field;               // X as the question names it
    QString x, y;                // SELECT of X and of Y
    QString otherSavesX, otherSavesY;
    bool savesOnClose;           // the window's Close stores what was typed
};

class SameColumnWalkthrough : public ScenarioSteps {
protected:
    using Body = std::function<void(forms::Form&)>;

    std::vector<Window> Windows() const
    {
        const QString scenario = QString::number(scenarioID_);
        return {
            {"species data entry", QStringLiteral("Common"),
             QStringLiteral("SELECT Common FROM tblSpecies WHERE SpeciesID = 2"),
             QStringLiteral("SELECT Distribution FROM tblSpecies WHERE SpeciesID = 2"),
             QStringLiteral("UPDATE tblSpecies SET Common = '%1' WHERE SpeciesID = 2").arg(kTheirs),
             QStringLiteral("UPDATE tblSpecies SET Distribution = '%1' WHERE SpeciesID = 2").arg(kTheirs), false},
            {"trophic-level data entry", QStringLiteral("Notes"),
             QStringLiteral("SELECT Notes FROM tblTrophicLevel WHERE TrophicLevelID = 1"),
             QStringLiteral("SELECT Genus FROM tblTrophicLevel WHERE TrophicLevelID = 1"),
             QStringLiteral("UPDATE tblTrophicLevel SET Notes = '%1' WHERE TrophicLevelID = 1").arg(kTheirs),
             QStringLiteral("UPDATE tblTrophicLevel SET Genus = '%1' WHERE TrophicLevelID = 1").arg(kTheirs), true},
            // The other program is this program started again: its save of the description
            // stores it in both rows that hold it.
            {"scenario editor", QStringLiteral("Scenario Description"),
             QStringLiteral("SELECT Comments || '|' || (SELECT ScenarioComments FROM tblWildlife WHERE ScenarioID = %1)"
                            " FROM tblScenario WHERE ScenarioID = %1").arg(scenario),
             QStringLiteral("SELECT DietComments FROM tblWildlife WHERE ScenarioID = %1").arg(scenario),
             QStringLiteral("UPDATE tblScenario SET Comments = '%1' WHERE ScenarioID = %2;"
                            "UPDATE tblWildlife SET ScenarioComments = '%1' WHERE ScenarioID = %2").arg(kTheirs, scenario),
             QStringLiteral("UPDATE tblWildlife SET DietComments = '%1' WHERE ScenarioID = %2").arg(kTheirs, scenario), true},
        };
    }

    // The program started, with a saved scenario of the deer mouse open in the scenario editor.
    void Start()
    {
        StartAsKnownUser(QStringLiteral("ann"));
        ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Hadley field"), QStringLiteral("Hadley")));
        scenarioID_ = gScenario->ScenarioID;
        NameScenarioFile(QStringLiteral("DeerMouse"));
        ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
        ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
        db.exec(QStringLiteral("UPDATE tblSpecies SET DataSourceID = 6 WHERE SpeciesID = 2"));
    }

    // Opens the window on its row, as read now, and runs `body` while it is shown.
    void Open(const Window& w, const Body& body)
    {
        const QString name = QString::fromLatin1(w.name);
        if (name == QLatin1String("species data entry")) {
            auto& species = forms::Default<frmDE_Species>();
            species.Filter(2, QStringLiteral("Write"), QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"));
            species.Show(forms::vbModeless);
            body(species);
        } else if (name == QLatin1String("trophic-level data entry")) {
            ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuTrophicLevel")));
            auto& list = forms::Default<frmSelect_TrophicLevel>();
            ASSERT_TRUE(list.isVisible());
            const int row = RowShowing(list.listGrid(), 0, QStringLiteral("Earthworms"));   // row 1
            ASSERT_GE(row, 0);
            list.listGrid()->setCurrentRow(row);
            bool shown = false;
            ui.onModal(QStringLiteral("frmDE_TrophicLevel"), [&shown, body](forms::Form& f) {
                shown = true;
                body(f);
            });
            list.List_DblClick();
            ASSERT_TRUE(shown);
        } else {
            ui.activate(Scenario());
            body(Scenario());
        }
    }

    QWidget* BoxX(const Window& w, forms::Form& f)
    {
        if (&f == &Scenario())
            return ui.control(f, QStringLiteral("txtNotes"), frmTOV::NoteScenario);
        if (auto* species = dynamic_cast<frmDE_Species*>(&f))
            return species->txtCommon;
        (void)w;
        return static_cast<frmDE_TrophicLevel&>(f).txtNotes(frmDE_TrophicLevel::TxtNotes);
    }

    // The column as stored: the scenario's description is in two rows, both the same.
    QString Stored(const Window& w, const QString& sql)
    {
        const QString value = Scalar(sql);
        if (sql == w.x && QString::fromLatin1(w.name) == QLatin1String("scenario editor")) {
            const QStringList both = value.split(QLatin1Char('|'));
            EXPECT_EQ(both.value(0), both.value(1)) << "the description's two rows differ";
            return both.value(0);
        }
        return value;
    }

    void Close(forms::Form& f) { ui.clickToolbarKey(f, QStringLiteral("Close")); }

    int scenarioID_ = 0;
};

// The user answers Yes: the typed value is stored, over the other program's.
TEST_F(SameColumnWalkthrough, TheSameColumnChangedAsksAndYesKeepsTheTypedValue)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        Open(w, [&, this](forms::Form& f) {
            const QString read = forms::ControlText(BoxX(w, f));
            tovtest::OtherProgram other(db.dbPath());
            ASSERT_TRUE(other.save(w.otherSavesX.toUtf8()));
            ui.typeInto(BoxX(w, f), kMine);
            ui.expectBox(StoredChangeQuestion(w.field, kTheirs, kMine), forms::vbQuestion, forms::vbYes);
            ASSERT_TRUE(ui.clickToolbarKey(f, QStringLiteral("Save")));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            EXPECT_EQ(Stored(w, w.x), kMine);
            EXPECT_EQ(forms::ControlText(BoxX(w, f)), kMine);
            EXPECT_NE(read, kMine);
            Close(f);
        });
        EXPECT_EQ(ui.pendingBoxes(), 0) << "asked again at the close";
        EXPECT_EQ(Stored(w, w.x), kMine);
    }
}

// The user answers No: the stored value is taken, shown in the box and never overwritten, and
// what else the user changed is stored all the same.
TEST_F(SameColumnWalkthrough, NoTakesTheStoredValueIntoTheBoxAndStoresNothingOfTheColumn)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        Open(w, [&, this](forms::Form& f) {
            tovtest::OtherProgram other(db.dbPath());
            ASSERT_TRUE(other.save(w.otherSavesX.toUtf8()));
            ui.typeInto(BoxX(w, f), kMine);
            ui.expectBox(StoredChangeQuestion(w.field, kTheirs, kMine), forms::vbQuestion, forms::vbNo);
            ASSERT_TRUE(ui.clickToolbarKey(f, QStringLiteral("Save")));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            EXPECT_EQ(Stored(w, w.x), kTheirs);
            EXPECT_EQ(forms::ControlText(BoxX(w, f)), kTheirs);
            Close(f);
        });
        EXPECT_EQ(ui.pendingBoxes(), 0) << "asked again at the close";
        EXPECT_EQ(Stored(w, w.x), kTheirs);
    }
}

// The close stores what was typed, so it asks as Save does (the first program's Close used to
// put its description over the one the second had saved).
TEST_F(SameColumnWalkthrough, TheCloseThatStoresTheColumnAsksToo)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const Window& w : Windows()) {
        if (!w.savesOnClose)
            continue;
        SCOPED_TRACE(w.name);
        Open(w, [&, this](forms::Form& f) {
            tovtest::OtherProgram other(db.dbPath());
            ASSERT_TRUE(other.save(w.otherSavesX.toUtf8()));
            ui.typeInto(BoxX(w, f), kMine);
            ui.expectBox(StoredChangeQuestion(w.field, kTheirs, kMine), forms::vbQuestion, forms::vbYes);
            Close(f);
            EXPECT_FALSE(f.isLoaded());
        });
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(Stored(w, w.x), kMine);
    }
}

// The other program changed another column: no question; both changes are stored.
TEST_F(SameColumnWalkthrough, AnotherColumnChangedIsMergedWithoutAWord)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        const size_t boxes = ui.boxes().size();
        Open(w, [&, this](forms::Form& f) {
            tovtest::OtherProgram other(db.dbPath());
            ASSERT_TRUE(other.save(w.otherSavesY.toUtf8()));
            ui.typeInto(BoxX(w, f), kMine);
            ASSERT_TRUE(ui.clickToolbarKey(f, QStringLiteral("Save")));
            EXPECT_EQ(Stored(w, w.x), kMine);
            EXPECT_EQ(Stored(w, w.y), kTheirs);
            Close(f);
        });
        EXPECT_EQ(ui.boxes().size(), boxes) << ui.boxes().back().prompt.toStdString();
        EXPECT_EQ(Stored(w, w.y), kTheirs);
    }
}

} // namespace
