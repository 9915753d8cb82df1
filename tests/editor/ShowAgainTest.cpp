// The scenario editor shown again for another scenario: what each showing reads (the data-source
// table once, the intake rows once, the item list of the scenario shown before not to its end),
// and that a showing still sees what changed in the database since the one before.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "platform/dao/Connection.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "support/StatementsRun.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QEvent>
#include <QPalette>
#include <QStringList>
#include <sqlite3.h>

namespace editortest {
namespace {

using tovtest::StatementsRun;

// Another child window, active while the editor is shown for another scenario (as the project
// editor is).
class frmAway : public forms::Form {
public:
    frmAway() : Form(QStringLiteral("frmAway"), forms::FormKind::MdiChild) {}

protected:
    void buildWidgets(QWidget* top) override { top->resize(100, 100); }
};

class ShowAgainTest : public EditorTest {
protected:
    bool Locked(const char* name, int index = -1) { return forms::isLocked(Control(QString::fromLatin1(name), index)); }
    int64_t Colour(const char* name, int index = -1) { return forms::foreColor(Control(QString::fromLatin1(name), index)); }

    // A second scenario like the fixture's Mink, without items, its steps of the given sources.
    int OtterScenario(int speciesSource, int airSource, int soilSource)
    {
        const int id = StoredScenario(QStringLiteral("Otter"), 15,
                                      {{1, 1.25, airSource, 0}, {2, 0.5, 3, 0}, {3, 200.0, 6, 0}, {4, 1.5, soilSource, 0}, {5}});
        db.exec(QStringLiteral("UPDATE tblWildlife SET SpeciesDataSourceID = %2, Weight = 8.5, WeightID = 5,"
                               " WtDataSourceID = 2, DietDataSourceID = 6 WHERE ScenarioID = %1")
                    .arg(id)
                    .arg(speciesSource));
        return id;
    }
};

// Each section shows its own code's colour, lock and caption, all from one read of the table; the
// intake rows are read once, with the scenario's row.
TEST_F(ShowAgainTest, AnotherScenarioShowsEverySectionsDataSourceFromOneRead)
{
    const int mink = MinkScenario();
    const int otter = OtterScenario(2, 6, 3);
    ui->activate(Open(mink));
    StatementsRun run(gDB->handle());
    Open(otter);
    EXPECT_EQ(run.count(QStringLiteral("tblDataSource"), Qt::CaseInsensitive), 1) << run.all().toStdString();
    EXPECT_EQ(run.count(QStringLiteral("tblIntakeTOV"), Qt::CaseInsensitive), 1) << run.all().toStdString();

    struct Case {
        const char* box;
        int index;
        int label;
        int64_t colour;
        bool locked;
        const char* caption;
    };
    const Case cases[] = {
        {"txtCommonName", -1, frmTOV::SectionSpecies, 0xFF0000, false, "Data Source: User entered  "},
        {"txtWeightWeight", -1, frmTOV::SectionWeight, 0xFF0000, false, "Data Source: User entered  "},
        {"txtDietSeason", -1, frmTOV::SectionDiet, 0x0000FF, false, "Data Source: User modified  "},
        {"txtIntakeRate", frmTOV::TabAir, frmTOV::SectionAir, 0x0000FF, false, "Data Source: User modified  "},
        {"txtIntakeRate", frmTOV::TabWater, frmTOV::SectionWater, 0x008000, true, "Data Source: Reference  "},
        {"txtIntakeRate", frmTOV::TabSoil, frmTOV::SectionSoil, 0x008000, true, "Data Source: Reference  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Colour(c.box, c.index), c.colour) << c.box << c.index;
        EXPECT_EQ(Locked(c.box, c.index), c.locked) << c.box << c.index;
        EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), c.label), QString::fromLatin1(c.caption)) << c.label;
        EXPECT_EQ(Colour("LbLDataSource", c.label), c.colour) << c.label;
    }
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::LabelSediment), QStringLiteral("Data Source: User entered  "));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("1.2500"));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil), QStringLiteral("1.5"));
}

// The weight and diet steps show the scenario's own row, the weight with its estimator's name,
// whichever scenario was shown before.
TEST_F(ShowAgainTest, TheWeightAndDietStepsShowTheScenarioShown)
{
    db.exec(QStringLiteral("INSERT INTO tblEstimator (EstimatorID, Description) VALUES (1, 'Mean')"));
    const int mink = MinkScenario();
    const int otter = OtterScenario(3, 3, 3);
    db.exec(QStringLiteral("UPDATE tblWildlife SET WtSex = 'Female', DietSeason = 'Winter' WHERE ScenarioID = %1").arg(otter));
    ui->activate(Open(mink));
    struct Case {
        int scenario;
        const char* weight;
        const char* sex;
        const char* estimator;
        const char* season;
    };
    const Case cases[] = {
        {otter, "8.50", "Female", "", "Winter"},
        {mink, "12.30", "Male", "Mean", "Summer"},
        {otter, "8.50", "Female", "", "Winter"},
    };
    for (const Case& c : cases) {
        Open(c.scenario);
        EXPECT_EQ(Text(QStringLiteral("txtWeightWeight")), QString::fromLatin1(c.weight)) << c.scenario;
        EXPECT_EQ(Text(QStringLiteral("txtWeightSex")), QString::fromLatin1(c.sex)) << c.scenario;
        EXPECT_EQ(Text(QStringLiteral("txtWeightEstimator")), QString::fromLatin1(c.estimator)) << c.scenario;
        EXPECT_EQ(Text(QStringLiteral("txtDietSeason")), QString::fromLatin1(c.season)) << c.scenario;
        EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteWeight), QStringLiteral("weight notes")) << c.scenario;
    }
}

// Shown from another window, the editor becomes the active window as well: its activation does
// not read again what the showing has just read.
TEST_F(ShowAgainTest, ShownFromAnotherWindowTheEditorReadsTheRowsOnce)
{
    const int mink = MinkScenario();
    const int otter = OtterScenario(2, 6, 3);
    ui->activate(Open(mink));
    auto& away = forms::Default<frmAway>();
    away.Show();
    ui->activate(away);
    StatementsRun run(gDB->handle());
    ui->activate(Open(otter));
    EXPECT_EQ(run.count(QStringLiteral("tblDataSource"), Qt::CaseInsensitive), 1) << run.all().toStdString();
    EXPECT_EQ(run.count(QStringLiteral("tblIntakeTOV"), Qt::CaseInsensitive), 1) << run.all().toStdString();
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("1.2500"));
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabAir), 0x0000FF);
    // A later activation reads the intake rows again: another window may have changed them.
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = 2.5 WHERE ScenarioID = %1 AND IntakeTypeID = 1").arg(otter));
    ui->activate(away);
    ui->activate(Editor());
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("2.5000"));
    away.Unload();
}

// The table is read again for each showing: a colour, lock or name changed in between by another
// program shows at the next showing.
TEST_F(ShowAgainTest, ADataSourceChangedBetweenTwoShowingsShowsAtTheNext)
{
    const int mink = MinkScenario();
    const int otter = OtterScenario(3, 3, 3);
    ui->activate(Open(mink));
    ASSERT_TRUE(Locked("txtCommonName"));
    db.exec(QStringLiteral("UPDATE tblDataSource SET ForeColor = 128, IsLocked = 0, Description = 'Reviewed'"
                           " WHERE DataSourceID = 3"));
    Open(otter);
    EXPECT_EQ(Colour("txtCommonName"), 128);
    EXPECT_FALSE(Locked("txtCommonName"));
    EXPECT_EQ(Text(QStringLiteral("LbLDataSource"), frmTOV::SectionSpecies), QStringLiteral("Data Source: Reviewed  "));
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabWater), 128);
    EXPECT_FALSE(Locked("txtIntakeRate", frmTOV::TabWater));
    // And back: the first scenario shows the change as well.
    Open(mink);
    EXPECT_EQ(Colour("txtCommonName"), 128);
    EXPECT_EQ(Colour("txtIntakeRate", frmTOV::TabAir), 128);
}

// The window closed and opened again has new boxes: each takes its section's colour, as the user
// sees it, though the boxes of the window before had the same colours.
TEST_F(ShowAgainTest, AWindowOpenedAgainColoursItsNewBoxes)
{
    const int otter = OtterScenario(2, 6, 3);
    struct Case {
        const char* box;
        int index;
        int64_t colour;
    };
    const Case cases[] = {
        {"txtCommonName", -1, 0xFF0000},          {"txtDietSeason", -1, 0x0000FF},
        {"txtIntakeRate", frmTOV::TabAir, 0x0000FF}, {"txtIntakeRate", frmTOV::TabSoil, 0x008000},
        {"txtNotes", frmTOV::NoteSpecies, 0xFF0000},
    };
    for (int opening = 0; opening < 2; ++opening) {
        ui->activate(Open(otter, QStringLiteral("Otter.TOV")));
        for (const Case& c : cases) {
            QWidget* box = Control(QString::fromLatin1(c.box), c.index);
            ASSERT_NE(box, nullptr) << c.box;
            const QColor shown = box->palette().color(QPalette::Active, QPalette::Text);
            EXPECT_EQ(Colour(c.box, c.index), c.colour) << c.box << c.index << " opening " << opening;
            EXPECT_EQ(shown, forms::ColorFromVb(c.colour)) << c.box << c.index << " opening " << opening;
        }
        DialogCancels();
        Editor().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A showing reads the first rows of the item list, the rest as the list needs them; the items
// of the scenario shown before are of no use once another one shows: they are let go, not read
// to their end first. Each showing lists its own items.
TEST_F(ShowAgainTest, NoShowingReadsALongItemListToItsEnd)
{
    constexpr int kItems = 2000;
    const int mink = MinkScenario();
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < %2)"
                           " INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, Name, TrophicLevel)"
                           " SELECT %1, i, 'Item ' || i, 2.0 FROM n")
                .arg(mink)
                .arg(kItems + 9));
    const int otter = OtterScenario(3, 3, 3);
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, Name) VALUES (%1, 1, 'Crayfish')").arg(otter));
    ui->activate(Open(otter));
    auto* grid = qobject_cast<forms::Grid*>(Control(QStringLiteral("ssGrdDietItems")));
    ASSERT_NE(grid, nullptr);
    {
        tovtest::RowsRead rows(gDB->handle());
        Open(mink);
        EXPECT_LT(rows.count(), kItems / 2) << "showing the long list";
    }
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("Fish"));
    {
        tovtest::RowsRead rows(gDB->handle());
        Open(otter);
        EXPECT_LT(rows.count(), kItems / 2) << "showing another scenario after the long list";
    }
    ASSERT_EQ(grid->Rows(), 1);
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("Crayfish"));
}

// What a box or label shows: its text, colours, lock, frame and whether it is shown.
QString Looks(QWidget* top)
{
    QStringList looks;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString frame;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            frame = line->hasFrame() ? QStringLiteral("framed") : QStringLiteral("flat");
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            frame = combo->hasFrame() ? QStringLiteral("framed") : QStringLiteral("flat");
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            frame = QString::number(plain->frameShape());
        else if (!qobject_cast<QLabel*>(w))
            continue;
        const QPalette palette = w->palette();
        const QString text = forms::ControlText(w);
        // An empty label shows no colour.
        const bool coloured = !text.isEmpty() || !qobject_cast<QLabel*>(w);
        looks << QStringLiteral("%1(%2) '%3' fore %4 back %5 text %6 base %7 locked %8 %9 %10")
                     .arg(w->objectName())
                     .arg(forms::ControlIndex(w))
                     .arg(text)
                     .arg(coloured ? forms::foreColor(w) : 0)
                     .arg(forms::backColor(w))
                     .arg(coloured ? palette.color(QPalette::Active, QPalette::Text).name() : QString())
                     .arg(palette.color(QPalette::Active, QPalette::Base).name())
                     .arg(forms::isLocked(w))
                     .arg(frame)
                     .arg(w->isVisibleTo(top) ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    looks.sort();
    return looks.join(QLatin1Char('\n'));
}

// The window shown again for another scenario looks exactly as the window opened anew for that
// scenario: every caption, derivation, colour, lock and frame of the scenario shown before gives
// way, and each box takes its colour once.
TEST_F(ShowAgainTest, AScenarioShownAgainLooksAsInAWindowOpenedForIt)
{
    const int mink = MinkScenario(QStringLiteral("Mink.TOV"));
    const int otter = StoredScenario(QStringLiteral("Otter"), 15,
                                     {{1, 1.25, 6, 0, QString(), QStringLiteral("air notes"), 1.0, 2.0, 1.0, QStringLiteral("Allometric")},
                                      {2, 0.5, 3, 0, QString(), QString(), std::nullopt, std::nullopt, std::nullopt, QString()},
                                      {3, 200.0, 6, 0},
                                      {4, 1.5, 3, 0, QString(), QString(), std::nullopt, 1.0, 1.0, QStringLiteral("Measured")},
                                      {5, 3.0, 2, 0}},
                                     QStringLiteral("Otter.TOV"));
    const QString files[] = {QStringLiteral("Mink.TOV"), QStringLiteral("Otter.TOV")};
    // No species data source: its caption is empty, the boxes black and locked.
    db.exec(QStringLiteral("UPDATE tblWildlife SET SpeciesDataSourceID = NULL, Weight = 8.5, WeightID = 5, WtDataSourceID = 2,"
                           " DietDataSourceID = 6 WHERE ScenarioID = %1;"
                           "UPDATE tblIntakeTOV SET AssignedSpecies = 'Sorex cinereus' WHERE ScenarioID = %1 AND IntakeTypeID = 4")
                .arg(otter));
    auto opened = [&](int scenario) {
        ui->activate(Open(scenario, files[scenario == mink ? 0 : 1]));
        const QString looks = Looks(Editor().widget());
        DialogCancels();
        Editor().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return looks;
    };
    const QString minkOpened = opened(mink);
    const QString otterOpened = opened(otter);
    ASSERT_NE(minkOpened, otterOpened);
    ASSERT_TRUE(otterOpened.contains(QStringLiteral("LblEstimator(0) 'Allometric'"))) << otterOpened.toStdString();
    ASSERT_TRUE(otterOpened.contains(QStringLiteral("LblAssignedSpecies(-1) 'Sorex cinereus'"))) << otterOpened.toStdString();
    ASSERT_TRUE(minkOpened.contains(QStringLiteral("LbLDataSource(0) 'Data Source: Reference  '"))) << minkOpened.toStdString();
    ASSERT_TRUE(otterOpened.contains(QStringLiteral("LbLDataSource(0) ''"))) << otterOpened.toStdString();

    ui->activate(Open(mink, files[0]));
    for (int scenario : {otter, mink, otter, mink}) {
        Open(scenario, files[scenario == mink ? 0 : 1]);
        const QStringList looks = Looks(Editor().widget()).split(QLatin1Char('\n'));
        const QStringList expected = (scenario == mink ? minkOpened : otterOpened).split(QLatin1Char('\n'));
        ASSERT_EQ(looks.size(), expected.size());
        for (qsizetype i = 0; i < looks.size(); ++i)
            EXPECT_EQ(looks[i], expected[i]) << "scenario " << scenario;
    }
}

} // namespace
} // namespace editortest
