// A row another program deleted is said once per command even where the message box runs the
// event loop while it is open, as the program's real boxes do: the pending events and timers of
// the command are delivered while the user reads the first message, and the window's closing
// must not say it a second time.
#include "DataEntryFixture.h"

#include "app/AppInit.h"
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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

namespace speciestest {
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

class DeletedRowOnceTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        AppInit::InstallErrorBoxes();
        db.exec("INSERT INTO tblTrophicLevel (TrophicLevelID, Item, Genus, Notes, TrophicLevel, DataSourceID)"
                " VALUES (950, 'Mayfly', 'Baetis', 'nymphs', 2.1, 2);"
                "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, Comments, DataSourceID, WET_WT_KCALG)"
                " VALUES (960, 'Smelt', 'whole', 2, 1.2)");
    }
    void TearDown() override
    {
        forms::setErrorReporter(nullptr);
        SpeciesTest::TearDown();
    }
    int Said() const
    {
        int n = 0;
        for (const forms::MsgBoxRequest& box : ui->boxes())
            n += box.prompt == kDeleted ? 1 : 0;
        return n;
    }
};

TEST_F(DeletedRowOnceTest, ADeletedRowIsSaidOnceWhileTheFirstBoxRunsTheEventLoop)
{
    const struct {
        const char* window;
        std::function<forms::Form&()> openAndType;
        const char* deletes;
        const char* gone;
    } cases[] = {
        {"species data entry",
         [this]() -> forms::Form& {
             auto& w = Open(12);
             ui->typeInto(w.txtCommon, QStringLiteral("American mink"));
             return w;
         },
         "DELETE FROM tblSpecies WHERE SpeciesID = 12;", "SELECT count(*) FROM tblSpecies WHERE SpeciesID = 12"},
        {"trophic-level data entry",
         [this]() -> forms::Form& {
             auto& w = forms::Default<frmDE_TrophicLevel>();
             w.Filter(950, QStringLiteral("Write"), QStringLiteral("tblTrophicLevel"), QStringLiteral("TrophicLevelID"), 950);
             w.Show(forms::vbModeless);
             ui->typeInto(w.txtNotes(frmDE_TrophicLevel::TxtNotes), QStringLiteral("emerging adults"));
             return w;
         },
         "DELETE FROM tblTrophicLevel WHERE TrophicLevelID = 950;",
         "SELECT count(*) FROM tblTrophicLevel WHERE TrophicLevelID = 950"},
        {"gross-energy data entry",
         [this]() -> forms::Form& {
             auto& w = forms::Default<frmDE_GE>();
             w.Filter(960, QStringLiteral("Write"), QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"), 0);
             w.Show(forms::vbModeless);
             ui->typeInto(w.txtGE(frmDE_GE::TxtNotes), QStringLiteral("fresh"));
             return w;
         },
         "DELETE FROM tblGrossEnergy WHERE GrossEnergyID = 960;",
         "SELECT count(*) FROM tblGrossEnergy WHERE GrossEnergyID = 960"},
    };
    const BoxesRunTheEventLoop boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        forms::Form& w = c.openAndType();
        tovtest::OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.save(QByteArray(c.deletes)));
        const int before = Said();
        ui->expectBox(kDeleted, forms::vbExclamation);
        ASSERT_TRUE(ui->clickToolbarKey(w, QStringLiteral("Save")));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(Said(), before + 1);
        EXPECT_EQ(Count(QString::fromLatin1(c.gone)), 0);
        ui->processEvents();   // the command ends: the next one may say it again
    }
}

// Said once for one command, and again for the next command that meets a deleted row.
TEST_F(DeletedRowOnceTest, TheNextCommandSaysItAgain)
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

} // namespace
} // namespace speciestest
