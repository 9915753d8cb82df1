// Another program deletes the row a window is editing (two assessors sharing a database): the
// first save that meets the missing row says so once, in plain words, and the window closes
// without a second box; nothing of the deleted row comes back, and the rows around it stay as
// they were stored. Said once also where the message box runs the event loop while it is open, as
// the program's real boxes do: the command's pending events and timers are delivered while the
// user reads the first message, and the window's closing must not say it a second time.
#include "DataEntryFixture.h"

#include "app/AppInit.h"
#include "editor/frmTOV.h"
#include "platform/forms/Application.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "species/frmDE_Species.h"
#include "support/OtherProgram.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>

using namespace speciestest;

namespace {

const QString kDeleted = QStringLiteral("This record was deleted by another user; your changes cannot be saved.");

// Every box runs a nested event loop while it is open (as QMessageBox::exec does), then is
// answered as the harness expects.
class BoxesRunTheEventLoop {
public:
    BoxesRunTheEventLoop()
    {
        previous_ = forms::setMsgBoxPresenter([this](const forms::MsgBoxRequest& request) {
            QEventLoop open;
            QTimer::singleShot(20, &open, &QEventLoop::quit);
            open.exec();
            return previous_(request);
        });
    }
    ~BoxesRunTheEventLoop() { forms::setMsgBoxPresenter(previous_); }
    BoxesRunTheEventLoop(const BoxesRunTheEventLoop&) = delete;
    BoxesRunTheEventLoop& operator=(const BoxesRunTheEventLoop&) = delete;

private:
    forms::MsgBoxPresenter previous_;
};

class DeletedRowTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        // The program's own box for a handler's error: a close's write-back reports through it.
        AppInit::InstallErrorBoxes();
        db.exec("INSERT INTO tblTrophicLevel (TrophicLevelID, Item, Genus, Notes, TrophicLevel, DataSourceID)"
                " VALUES (950, 'Mayfly', 'Baetis', 'nymphs', 2.1, 2), (951, 'Stonefly', 'Perla', 'adults', 2.4, 2);"
                "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, Comments, DataSourceID, WET_WT_KCALG)"
                " VALUES (960, 'Smelt', 'whole', 2, 1.2), (961, 'Alewife', 'whole', 2, 1.4)");
    }
    void TearDown() override
    {
        forms::setErrorReporter(nullptr);
        SpeciesTest::TearDown();
    }
    void SaveEachDeletedRow();
    int Said() const
    {
        int n = 0;
        for (const forms::MsgBoxRequest& box : ui->boxes())
            n += box.prompt == kDeleted ? 1 : 0;
        return n;
    }
};

struct DeletedCase {
    const char* window;
    std::function<forms::Form&()> openAndType;
    const char* deletes;      // what the other program deletes
    const char* gone;         // a count that must stay 0: the deleted row is not written again
    const char* neighbour;    // a row beside it, as stored before
};

// Each window in turn: a typed change, the row deleted by another program, Save.
void DeletedRowTest::SaveEachDeletedRow()
{
    const DeletedCase cases[] = {
        {"species data entry",
         [this]() -> forms::Form& {
             auto& w = Open(12);
             ui->typeInto(w.txtCommon, QStringLiteral("American mink"));
             return w;
         },
         "DELETE FROM tblSpecies WHERE SpeciesID = 12;", "SELECT count(*) FROM tblSpecies WHERE SpeciesID = 12",
         "SELECT Common || '|' || Latin FROM tblSpecies WHERE SpeciesID = 13"},
        {"trophic-level data entry",
         [this]() -> forms::Form& {
             auto& w = forms::Default<frmDE_TrophicLevel>();
             w.Filter(950, QStringLiteral("Write"), QStringLiteral("tblTrophicLevel"), QStringLiteral("TrophicLevelID"), 950);
             w.Show(forms::vbModeless);
             ui->typeInto(w.txtNotes(frmDE_TrophicLevel::TxtNotes), QStringLiteral("emerging adults"));
             return w;
         },
         "DELETE FROM tblTrophicLevel WHERE TrophicLevelID = 950;",
         "SELECT count(*) FROM tblTrophicLevel WHERE TrophicLevelID = 950",
         "SELECT Item || '|' || Notes FROM tblTrophicLevel WHERE TrophicLevelID = 951"},
        {"gross-energy data entry",
         [this]() -> forms::Form& {
             auto& w = forms::Default<frmDE_GE>();
             w.Filter(960, QStringLiteral("Write"), QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"), 0);
             w.Show(forms::vbModeless);
             ui->typeInto(w.txtGE(frmDE_GE::TxtNotes), QStringLiteral("fresh"));
             return w;
         },
         "DELETE FROM tblGrossEnergy WHERE GrossEnergyID = 960;",
         "SELECT count(*) FROM tblGrossEnergy WHERE GrossEnergyID = 960",
         "SELECT Item || '|' || Comments FROM tblGrossEnergy WHERE GrossEnergyID = 961"},
        {"scenario editor",
         [this]() -> forms::Form& {
             OpenScenario(12);
             auto& editor = forms::Default<frmTOV>();
             ui->typeInto(editor, QStringLiteral("txtCommonName"), QStringLiteral("American mink"));
             // The editor's close shows the project's file dialog, as every close of it does.
             ui->onModal(QStringLiteral("frmSearch_File"),
                         [this](forms::Form& dialog) { ui->click(dialog, QStringLiteral("cmdControl"), 1); });
             return editor;
         },
         "DELETE FROM tblWildlife; DELETE FROM tblScenario;",
         "SELECT count(*) FROM tblScenario", "SELECT Common || '|' || Latin FROM tblSpecies WHERE SpeciesID = 12"},
    };
    for (const DeletedCase& c : cases) {
        SCOPED_TRACE(c.window);
        const QString neighbour = Scalar(QString::fromLatin1(c.neighbour));
        forms::Form& w = c.openAndType();
        tovtest::OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.save(QByteArray(c.deletes)));
        const size_t before = ui->boxes().size();
        const int saidBefore = Said();

        ui->expectBox(kDeleted, forms::vbExclamation);
        ASSERT_TRUE(ui->clickToolbarKey(w, QStringLiteral("Save")));
        EXPECT_FALSE(w.isLoaded()) << "the window closes after the message";
        EXPECT_EQ(ui->boxes().size(), before + 1) << "one message, no second box at the close";
        EXPECT_EQ(Said(), saidBefore + 1);
        EXPECT_EQ(Count(QString::fromLatin1(c.gone)), 0);
        EXPECT_EQ(Scalar(QString::fromLatin1(c.neighbour)), neighbour);
        ui->processEvents();   // the user's command ends
    }
}

TEST_F(DeletedRowTest, TheFirstSaveSaysTheRowWasDeletedOnceAndTheWindowCloses)
{
    SaveEachDeletedRow();
}

TEST_F(DeletedRowTest, SaidOnceWhileTheFirstBoxRunsTheEventLoop)
{
    const BoxesRunTheEventLoop boxes;
    SaveEachDeletedRow();
}

// The message belongs to the command that met the deleted row: a later deletion under another
// window is said again, also where the first box ran the event loop.
TEST_F(DeletedRowTest, EachWindowMeetingADeletedRowSaysItAgain)
{
    const BoxesRunTheEventLoop boxes;
    for (int species : {12, 14}) {
        SCOPED_TRACE(species);
        auto& w = Open(species);
        ui->typeInto(w.txtLatin, QStringLiteral("Neovison vison"));
        db.exec(QStringLiteral("DELETE FROM tblSpecies WHERE SpeciesID = %1").arg(species));
        ui->expectBox(kDeleted, forms::vbExclamation);
        ASSERT_TRUE(ui->clickToolbarKey(w, QStringLiteral("Save")));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(ui->pendingBoxes(), 0);
        ui->processEvents();
    }
    EXPECT_EQ(Said(), 2);
}

// A save of a row that is still there is not mistaken for a deleted one: it stores, and the
// window stays.
TEST_F(DeletedRowTest, ARowStillThereIsSavedAndTheWindowStays)
{
    auto& w = Open(12);
    ui->typeInto(w.txtCommon, QStringLiteral("American mink"));
    tovtest::OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.save("UPDATE tblSpecies SET Habitat = 'Rivers' WHERE SpeciesID = 12;"));
    ASSERT_TRUE(ui->clickToolbarKey(w, QStringLiteral("Save")));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(Scalar("SELECT Common || '|' || Habitat FROM tblSpecies WHERE SpeciesID = 12"), "American mink|Rivers");
}

} // namespace
