/*
 * Gives every projects test a fresh setup: a user row whose default project and scenario folders
 * exist on disk, three state/province rows, the database opened as that user, and a new project
 * and scenario. TearDown takes these down in reverse order. The helpers write and read one-line
 * pointer files, add tblProject rows and script the next modal file dialog through the forms
 * harness. Because of that, a test arms the dialog's actions first and then opens it.
 * SharedErrorBox builds the expected text of the shared error box.
 */
#include "ProjectsFixture.h"

#include "app/Globals.h"
#include "support/ProgramState.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Controls.h"
#include "platform/runtime/Variant.h"
#include "shell/frmSearch_File.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace projecttest {

void ProjectsTest::SetUp()
{
    ui = std::make_unique<tovtest::FormsHarness>(db.folder());
    // The folders are created on disk because the tblUser row below only stores their paths, while
    // tests write pointer files straight into them.
    QDir().mkpath(projectFolder());
    QDir().mkpath(scenarioFolder());
    // The user's PathProject and PathScenario are the two folders, passed through dao::Quote so
    // they form SQL string literals.
    db.exec(QStringLiteral("INSERT INTO tblUser (UserID, User, Name, PathProject, PathScenario) VALUES (1, 'tester',"
                           " 'Terry Tester', %1, %2);"
                           "INSERT INTO tblStateProvince (StateProvinceID, Type, Description) VALUES"
                           " (1, 'State', 'Oregon'), (2, 'Province', 'Alberta'), (3, 'State', 'alaska');")
                .arg(dao::Quote(projectFolder()), dao::Quote(scenarioFolder())));
    // Opened with key 1, the row just inserted, so the insert must come first: the file dialog
    // reads its default folders from that user's row.
    apptest::OpenDatabaseAs(db.dbPath(), QStringLiteral("tester"), 1);
    apptest::NewProjectAndScenario();
}

void ProjectsTest::TearDown()
{
    // The forms harness is released before the database closes, the reverse of the order SetUp
    // builds them in.
    ui.reset();
    apptest::CloseDatabase();
}

QString ProjectsTest::projectFolder() const { return db.folder() + QStringLiteral("/tester/Project"); }
QString ProjectsTest::scenarioFolder() const { return db.folder() + QStringLiteral("/tester/Scenario"); }

int ProjectsTest::AddProject(const QString& name, const QString& author, const QString& fileName, const QString& path)
{
    // A null QString (the default argument) becomes SQL NULL, and anything else is quoted:
    // AddProject("Lake") stores NULL for Author, FileName and Path.
    auto text = [](const QString& v) { return v.isNull() ? QStringLiteral("NULL") : dao::Quote(v); };
    // LastSaved is fixed, and StateProvinceID 0 matches none of the three rows SetUp inserts (keys
    // 1 to 3).
    db.exec(QStringLiteral("INSERT INTO tblProject (Name, Author, FileName, Path, LastSaved, StateProvinceID)"
                           " VALUES (%1, %2, %3, %4, '2024-03-05 14:07:09', 0)")
                .arg(text(name), text(author), text(fileName), text(path)));
    // The new key is read back as the largest ProjectID, which holds as long as each insert gets a
    // larger key.
    return Count(QStringLiteral("SELECT max(ProjectID) FROM tblProject"));
}

QString ProjectsTest::WriteFile(const QString& folder, const QString& name, const QString& line)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile f(path);
    // A failed open is recorded but does not stop the test; the write then does nothing and the
    // path is still returned.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Every file ends in CR LF, so the line "notes" gives a 7-byte file.
    f.write((line + QStringLiteral("\r\n")).toUtf8());
    return path;
}

QString ProjectsTest::FileContent(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives a null QString instead of a test failure.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

bool ProjectsTest::Exists(const QString& path) { return QFile::exists(path); }

void ProjectsTest::OnDialog(std::function<void(forms::Form&)> act)
{
    // Only registers the action for the next modal show of frmSearch_File; it runs when the test
    // opens the dialog afterwards.
    ui->onModal(QStringLiteral("frmSearch_File"), [act = std::move(act)](forms::Form& dialog) {
        act(dialog);
        // Checked after the action, so a script that forgets to press OK or Close is reported
        // here.
        EXPECT_FALSE(dialog.isLoaded()) << "the dialog stayed open";
    });
}

void ProjectsTest::SaveDialogTypes(const QString& name)
{
    OnDialog([this, name](forms::Form& dialog) {
        ui->typeInto(dialog, QStringLiteral("txtSelectedFile"), name);
        // Index 0 of the cmdControl array is OK; the tests press index 1 to close.
        ui->click(dialog, QStringLiteral("cmdControl"), 0);
    });
}

void ProjectsTest::ClickFile(forms::Form& dialog, const QString& name)
{
    // choose returns false when no listed item has that name; the failure carries the name and the
    // caller goes on.
    EXPECT_TRUE(ui->choose(dialog, QStringLiteral("FileMain"), name)) << "no listed file " << name.toStdString();
}

void ProjectsTest::Picture(forms::Form& form, const QString& file)
{
    // An ASSERT inside a void helper returns only from this helper, not from the calling test.
    ASSERT_NE(form.widget(), nullptr) << file.toStdString();
    const QString path = ui->screenshot(form, file);
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    // The width check catches a window drawn narrower than the minimum width its layout asks for.
    EXPECT_GE(image.width(), form.widget()->minimumWidth()) << path.toStdString();
}

// Built with the same date functions the program uses, so the expected text follows the same
// short-date format as the pointer file.
QString ProjectsTest::TodayText() { return vb::ShortDate(vb::Today()); }

QString SharedErrorBox(const QString& routine, int number, const QString& description)
{
    // Routine "Load", number 5 and description "Bad" give "Error in routine Load\r\n\r\nBad\r\n5":
    // a blank line after the routine, and the number last.
    return QStringLiteral("Error in routine ") + routine + QStringLiteral("\r\n\r\n") + description
           + QStringLiteral("\r\n") + QString::number(number);
}

} // namespace projecttest
