// A user with 20,000 projects: the list opens with its first rows, the rest arrive while
// the user looks, and the last project by name opens in the editor; Ctrl+End shows it at once.
#include "ProgramFixture.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"

#include <QElapsedTimer>
#include <QTableView>
#include <QTest>

namespace walktest {
namespace {

class LongListWalkthrough : public ProgramTest {
protected:
    void AddProjects()
    {
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                               " INSERT INTO tblProject (Name, Author, LastSaved, StateProvinceID)"
                               " SELECT printf('Survey %05d', i), 'Ann', '2024-03-05', 0 FROM n;"
                               "INSERT INTO tblProject (Name, Author, LastSaved, StateProvinceID)"
                               " VALUES ('Zebra mussel reach', 'Ann', '2024-03-05', 0);"));
    }
};

TEST_F(LongListWalkthrough, TwentyThousandProjectsOpenAtOnceAndTheLastOneOpensInTheEditor)
{
    AddProjects();
    StartAsKnownUser(QStringLiteral("ann"));
    auto* grid = qobject_cast<forms::Grid*>(ui.control(List(), QStringLiteral("ssGrdMain")));
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* rows = grid->view()->model();
    EXPECT_LT(rows->rowCount(), 20001) << "the list shows its first rows before the others are read";
    EXPECT_EQ(grid->CellText(0, 1), "Survey 00001");

    // Waiting reads nothing more; the rest arrive as the user scrolls down to them.
    ui.processEvents();
    EXPECT_LT(rows->rowCount(), 20001);
    QElapsedTimer clock;
    clock.start();
    while (rows->rowCount() < 20001 && clock.elapsed() < 10000) {
        grid->view()->scrollToBottom();
        ui.processEvents();
    }
    ASSERT_EQ(rows->rowCount(), 20001);

    grid->setCurrentRow(20000);
    grid->doubleClick();
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Zebra mussel reach");
}

// The user goes to the end of the list with Ctrl+End: the last project shows and is current at
// once, without the projects before it read, Enter opens it, and nothing stored changed.
TEST_F(LongListWalkthrough, CtrlEndShowsTheLastOfTwentyThousandProjectsAtOnceAndEnterOpensIt)
{
    AddProjects();
    const QString stored = db.scalar(QStringLiteral("SELECT group_concat(ProjectID || Name || LastSaved, ',') FROM tblProject"));
    StartAsKnownUser(QStringLiteral("ann"));
    auto* grid = qobject_cast<forms::Grid*>(ui.control(List(), QStringLiteral("ssGrdMain")));
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* rows = grid->view()->model();
    ASSERT_LT(rows->rowCount(), 20001);

    QTest::keyClick(grid->view(), Qt::Key_End, Qt::ControlModifier);
    ui.processEvents();
    EXPECT_EQ(rows->rowCount(), 20001);
    EXPECT_EQ(grid->CurrentRow(), 20000);
    EXPECT_EQ(grid->CellText(20000, 1), "Zebra mussel reach");
    const QRect last = grid->view()->visualRect(rows->index(20000, 1));
    EXPECT_TRUE(grid->view()->viewport()->rect().intersects(last)) << "the last project is in view";
    EXPECT_LT(grid->DataSource()->Recordset().dao()->StoredRowCount(), 2000) << "the projects before it are not read";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ProjectID || Name || LastSaved, ',') FROM tblProject")), stored);

    QTest::keyClick(grid->view(), Qt::Key_Return);
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Zebra mussel reach");
}

} // namespace
} // namespace walktest
