#pragma once
// What the tests of the scenario editor share: a fresh database with the user "tester" (comment
// headings "Rationale" and "Quality"), the data sources 2 "User entered" (blue, unlocked),
// 3 "Reference" (green, locked) and 6 "User modified" (red, unlocked), the species 12 Mink and
// 15 Otter (taxon 2 "Mammals") and 20 Vole (user entered), the globals the windows work on, the
// editor installed into the scenario object, and builders for stored scenarios.
// Beside what a test builds, the database holds a neighbour: a second user, and a scenario of its
// own stored before any of the test's (key `neighbour`, species 15 Otter, with its wildlife row,
// copied diet, two items and five intake rows, each column set), which no write of the test's
// scenario may change (tovtest::RowsBefore shows it).
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

class frmTOV;
class QWidget;
namespace forms { class Form; }

namespace editortest {

// The user's default comment text.
extern const QString D;

// One stored intake row of a scenario.
struct IntakeRow {
    int type;
    std::optional<double> adjusted = std::nullopt;
    int dataSource = 6;
    int category = 0;
    QString units = QString();          // null: the type's default units
    QString comments = QString();       // null: NULL
    std::optional<double> base = std::nullopt;
    std::optional<double> unitsCF = 1.0;
    std::optional<double> measuredCF = 1.0;
    QString derivation = QStringLiteral("Estimated");
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString scenarioFolder() const;
    QString projectFolder() const;

    // A stored wildlife scenario with its pointer file "<file>" in the user's scenario folder
    // (none when `file` is empty); returns its key.
    int StoredScenario(const QString& common, int speciesID, const std::vector<IntakeRow>& intake,
                       const QString& file = QString());
    // The fixture scenario: species 12 Mink, weight 12.3, items of trophic levels 2, 3 and none,
    // intake rows of data sources 3/3/6/6/6 and categories 7/8/9/0, comments NULL.
    int MinkScenario(const QString& file = QString());
    // Opens a stored scenario in the editor as the project editor's Edit does.
    frmTOV& Open(int scenarioID, const QString& file = QString());
    frmTOV& Editor();
    // The user switches to another window and back to the editor (the editor's activation runs).
    void Reactivate();

    // Controls of the editor by design name.
    QWidget* Control(const QString& name, int index = -1);
    QString Text(const QString& name, int index = -1);
    void Type(const QString& name, int index, const QString& text);
    void Type(const QString& name, const QString& text) { Type(name, -1, text); }

    // The next pointer-file dialog types `name` and presses OK / presses Close.
    void SaveDialogTypes(const QString& name);
    void DialogCancels();
    // The next pointer-file dialog clicks the listed file and presses OK.
    void DialogPicks(const QString& file);

    QString Scalar(const QString& sql) const { return db.scalar(sql); }
    int Count(const QString& sql) const { return db.scalar(sql).toInt(); }
    QString Intake(int scenario, int type, const char* column) const;
    QString Wildlife(int scenario, const char* column) const;
    // Every column of every intake row of a scenario, by intake type, as one text: what a
    // write meant for another scenario must leave as it was.
    QString IntakeRows(int scenario) const;

    static QString FileContent(const QString& path);
    static QString SharedErrorBox(const QString& routine, int number, const QString& description);

    tovtest::TestDatabase db;
    std::unique_ptr<tovtest::FormsHarness> ui;
    // The neighbour scenario's key.
    int neighbour = 0;

private:
    void StoreNeighbour();
};

} // namespace editortest
