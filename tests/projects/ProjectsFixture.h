#pragma once
// What the tests of the pointer-file dialog, the project object, the project list and the project
// editor share: a fresh database with the user "tester" and his folders, the globals the windows
// work on, scripted boxes and dialogs, and small builders for project rows and pointer files.
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace forms { class Form; }

namespace projecttest {

class ProjectsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The user's default folders (tblUser.PathProject / PathScenario).
    QString projectFolder() const;
    QString scenarioFolder() const;

    // A tblProject row; returns its key.
    int AddProject(const QString& name, const QString& author = QString(), const QString& fileName = QString(),
                   const QString& path = QString());
    // Writes `line` + CR LF into folder/name; returns the full path.
    static QString WriteFile(const QString& folder, const QString& name, const QString& line);
    // The bytes of a file as text (CR LF kept); a null QString when it does not exist.
    static QString FileContent(const QString& path);
    static bool Exists(const QString& path);

    int Count(const QString& sql) const { return db.scalar(sql).toInt(); }
    QString Scalar(const QString& sql) const { return db.scalar(sql); }

    // The next pointer-file dialog types `name` into its file-name box and presses OK.
    void SaveDialogTypes(const QString& name);
    // The next pointer-file dialog runs `act` and checks that it closed.
    void OnDialog(std::function<void(forms::Form&)> act);
    // Clicks the listed file `name` in an open pointer-file dialog, as the user does.
    void ClickFile(forms::Form& dialog, const QString& name);

    // A picture of the window in the screenshot folder, for looking at the layout; the window is
    // drawn whole (at least as wide as its minimum). Taken by tests that assert on that window.
    void Picture(forms::Form& form, const QString& file);

    // Today's date as the pointer file writes it ("3/5/2024").
    static QString TodayText();

    tovtest::TestDatabase db;
    std::unique_ptr<tovtest::FormsHarness> ui;
};

// The text of the shared error box.
QString SharedErrorBox(const QString& routine, int number, const QString& description);

} // namespace projecttest
