/*
 * Sets up and tears down what every report test shares: a fresh sample database with a 'tester'
 * user, the app globals reports read, a forms harness for scripted boxes, and a preview presenter
 * that records each request in previews instead of showing it. TearDown undoes SetUp in reverse
 * order: presenter back, harness gone, database closed, globals reset. AddScenario writes the rows
 * a scenario report joins and makes them current through gScenario; Print runs and paginates a
 * layout; SavePage and ErrorBox help look at output and predict the shared error box's text.
 */
#include "ReportsFixture.h"

#include "app/Globals.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Variant.h"
#include "support/ProgramState.h"

#include <QDir>
#include <QImage>

namespace reporttest {

QString PrintedToday()
{
    // Formats today with the pattern the reports use, so date expectations follow the day the test
    // runs.
    return vb::FormatText(vb::Variant(QDate::currentDate()), QStringLiteral("mmmm d, yyyy"));
}

void ReportTest::SetUp()
{
    apptest::ResetGlobals();
    ui = std::make_unique<tovtest::FormsHarness>(db.folder());
    db.exec(QStringLiteral("INSERT INTO tblUser (User, Name) VALUES ('tester', 'Terry Tester');"));
    gDB = dao::Database::Open(db.dbPath());
    gDBPath = db.dbPath();
    gUserName = QStringLiteral("tester");
    gUserID = 1;
    gScenario = std::make_shared<clsScenario>();
    gProject = std::make_shared<clsProject>();
    gDietItem = std::make_shared<clsDietItem>();
    // The lambda captures this, so it must be replaced before the fixture goes; TearDown does that
    // first.
    previousPresenter = report::setPreviewPresenter([this](const report::PreviewRequest& r) { previews.push_back(r); });
}

void ReportTest::TearDown()
{
    // Restored first, so no later preview reaches the fixture's previews while it is torn down.
    report::setPreviewPresenter(previousPresenter);
    ui.reset();
    if (gDB)
        gDB->Close();
    apptest::ResetGlobals();
}

int ReportTest::LastID(const QString& table, const QString& key) const
{
    // Reads back the largest key in the table, which is the id of the row just inserted when keys
    // grow.
    return db.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(key, table)).toInt();
}

int ReportTest::AddScenario(const QString& fileName, int dietType)
{
    // A null fileName becomes SQL NULL, which is how a scenario without a file name is built.
    db.exec(QStringLiteral("INSERT INTO tblScenario (Scenario_Type, Scenario_FileName, Scenario_FilePath,"
                           " Scenario_LastSaved, Scenario_CreatedBy, Scenario_ModifiedBy, Comments)"
                           " VALUES ('Wildlife', %1, '/home/u/Scenario', '2024-03-05', 'Terry Tester', 'Terry Tester',"
                           " 'desc')")
                .arg(fileName.isNull() ? QStringLiteral("NULL") : dao::Quote(fileName)));
    const int id = LastID(QStringLiteral("tblScenario"), QStringLiteral("ScenarioID"));
    db.exec(QStringLiteral("INSERT INTO tblWildlife (ScenarioID, DietType) VALUES (%1, %2)").arg(id).arg(dietType));
    static const char* const units[] = {"m3/day", "L/day", "kcal/day", "% dry wt", "g/day"};
    // Five intake rows, types 1 to 5, each taking its unit from the array at index type - 1.
    for (int type = 1; type <= 5; ++type)
        db.exec(QStringLiteral("INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, Units, EstimatorID) VALUES (%1, %2, '%3', 1)")
                    .arg(id)
                    .arg(type)
                    .arg(QLatin1String(units[type - 1])));
    // The in-memory current scenario is set to match the new rows, since reports and later helpers
    // read gScenario.
    gScenario->ScenarioID = id;
    gScenario->DietType = static_cast<int16_t>(dietType);
    gScenario->ScenarioType = QStringLiteral("Wildlife");
    return id;
}

report::Document ReportTest::Print(report::ReportLayout& layout)
{
    return report::Paginate(layout.Run());
}

QString ReportTest::SavePage(const report::Document& doc, int page, const QString& fileName)
{
    // Falls back to /tmp/reports when TOV_SCREENSHOT_DIR is unset or empty; mkpath creates the
    // folder if needed.
    QString dir = qEnvironmentVariable("TOV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral("/tmp/reports");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + fileName;
    // Drawn at scale 100; the path is returned whether or not the save succeeds.
    report::RenderPage(doc, page, 100).save(path);
    return path;
}

QString ReportTest::ErrorBox(const QString& routine, int number, const QString& description)
{
    // Example: ErrorBox("R", 5, "D") gives "Error in routine R\r\n\r\nD\r\n5".
    return QStringLiteral("Error in routine ") + routine + QStringLiteral("\r\n\r\n") + description + QStringLiteral("\r\n")
           + QString::number(number);
}

} // namespace reporttest
