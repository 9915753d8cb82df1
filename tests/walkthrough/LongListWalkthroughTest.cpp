// A user with 20,000 projects: the list opens with its first rows, the rest arrive while
// the user looks, and the last project by name opens in the editor.
#include "ProgramFixture.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"

#include <QElapsedTimer>
#include <QTableView>

namespace walktest {
namespace {

using LongListWalkthrough = ProgramTest;

TEST_F(LongListWalkthrough, TwentyThousandProjectsOpenAtOnceAndTheLastOneOpensInTheEditor)
{
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                           " INSERT INTO tblProject (Name, Author, LastSaved, StateProvinceID)"
                           " SELECT printf('Survey %05d', i), 'Ann', '2024-03-05', 0 FROM n;"
                           "INSERT INTO tblProject (Name, Author, LastSaved, StateProvinceID)"
                           " VALUES ('Zebra mussel reach', 'Ann', '2024-03-05', 0);"));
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

} // namespace
} // namespace walktest
