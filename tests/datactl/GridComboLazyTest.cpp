// A grid combo over a list longer than the rows its record set reads when it opens: the combo
// shows those rows at once and reads the rest only as it needs them (the drop-down scrolled to
// the last row read, a value set or a text typed or searched that lies further down, a count),
// while everything it did with the whole list read at once still holds.
#include "DataFixture.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/GridCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <vector>

using forms::GridCombo;

namespace {

constexpr int kRows = 6000;

// "Species 00000" .. "Species 05996" after Mallard, Mink and Robin in name order: the row of
// "Species n" is n + 3, its key kRows - n.
QString Name(int n) { return QStringLiteral("Species %1").arg(n, 5, 10, QLatin1Char('0')); }
QString KeyOf(int n) { return QString::number(kRows - n); }

class GridComboLazyTest : public datactltest::DataFixture {
protected:
    GridComboLazyTest()
    {
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                               " INSERT INTO tstSpecies (Common, Latin, Weight) SELECT printf('Species %05d', %1 - i),"
                               " printf('Latin %05d', %1 - i), i FROM n;")
                    .arg(kRows - 3));
        dcList = control(QStringLiteral("Select SpeciesID, Common, Latin from tstSpecies Order By Common"),
                         QStringLiteral("dcList"));
        setUp(combo, dcList.get());
    }
    void setUp(GridCombo& box, forms::DataControl* source)
    {
        box.setObjectName(QStringLiteral("ssSpecies"));
        box.AddColumn(QStringLiteral("Species ID"), QStringLiteral("SpeciesID"), 900, false);
        box.AddColumn(QStringLiteral("Common Name"), QStringLiteral("Common"), 2000);
        box.setDataFieldList(QStringLiteral("SpeciesID"));
        box.setDataFieldToDisplay(QStringLiteral("Common"));
        box.setDataSourceList(source);
        box.show();
    }
    dao::Recordset& list() const { return *dcList->Recordset().dao(); }
    int rowsInMemory() const { return list().StoredRowCount(); }
    // The rows the drop-down knows of.
    int shownRows() const { return combo.model()->rowCount(); }

    std::unique_ptr<forms::DataControl> dcList;
    GridCombo combo;
};

TEST_F(GridComboLazyTest, OpensWithTheFirstRowsOnly)
{
    EXPECT_TRUE(list().StillReading());
    EXPECT_LT(rowsInMemory(), 1000);
    EXPECT_EQ(shownRows(), rowsInMemory());
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Mallard"));
    EXPECT_EQ(combo.itemText(3), Name(0));
    EXPECT_EQ(combo.Value(), QString());
    EXPECT_EQ(combo.Text(), QString());
    EXPECT_EQ(combo.currentIndex(), -1) << "rows arriving choose nothing";
}

// Each way of naming a row further down than the rows read finds it, reading no further than
// needed when the name is spelt as listed; a name in another letter case, or a name or key no row
// has, reads the list to its end (a row spelt exactly so may come later).
TEST_F(GridComboLazyTest, AValueOrTextFurtherDownIsFoundByReadingOn)
{
    const int far = 2500;
    struct Case {
        const char* how;
        std::function<void()> name;
        QString value;
        QString text;
        bool readToEnd;
    };
    const Case cases[] = {
        {"setValue", [&] { combo.setValue(KeyOf(far)); }, KeyOf(far), Name(far), false},
        {"setText", [&] { combo.setText(Name(far)); }, KeyOf(far), Name(far), false},
        {"typed", [&] { ui.typeInto(&combo, Name(far)); }, KeyOf(far), Name(far), false},
        {"typed in another case", [&] { ui.typeInto(&combo, Name(far).toUpper()); }, KeyOf(far), Name(far).toUpper(), true},
        {"a key no row has", [&] { combo.setValue(QStringLiteral("99999")); }, QString(), QString(), true},
        {"a name no row has", [&] { ui.typeInto(&combo, QStringLiteral("Species 99999")); }, QString(),
         QStringLiteral("Species 99999"), true},
    };
    for (const Case& c : cases) {
        combo.setValue(QString());
        dcList->Refresh();      // the list starts over with its first rows
        ASSERT_LT(rowsInMemory(), far) << c.how;
        c.name();
        EXPECT_EQ(combo.Value(), c.value) << c.how;
        EXPECT_EQ(combo.Text(), c.text) << c.how;
        EXPECT_EQ(list().StillReading(), !c.readToEnd) << c.how;
        if (!c.value.isEmpty()) {
            EXPECT_EQ(combo.CellText(1), Name(far)) << c.how;
            EXPECT_EQ(combo.itemText(far + 3), Name(far)) << c.how << ": the rows before it are listed, in order";
        }
    }
}

// The user's ways of choosing a row the drop-down has not shown yet: the test harness's choice
// (QComboBox::findText) and a name typed and entered. Each is the user's choice (Click).
TEST_F(GridComboLazyTest, ARowFurtherDownIsChosenByFindTextAndByEnter)
{
    int clicks = 0;
    QObject::connect(&combo, &GridCombo::Click, [&] { ++clicks; });
    ASSERT_TRUE(ui.choose(&combo, Name(4000)));
    EXPECT_EQ(combo.Value(), KeyOf(4000));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.findText(Name(5996)), 5999);
    EXPECT_EQ(combo.findText(QStringLiteral("Species 99999")), -1);

    combo.setValue(QString());
    dcList->Refresh();
    ui.typeInto(&combo, Name(5000));
    QTest::keyClick(&combo, Qt::Key_Return);
    EXPECT_EQ(combo.currentIndex(), 5003);
    EXPECT_EQ(combo.Value(), KeyOf(5000));
    EXPECT_EQ(clicks, 2);
}

// A search of the list (QComboBox::findText, the keyboard search of the open drop-down) goes on
// through the rows not read yet, from its start row, and when it wraps, on from the first row.
TEST_F(GridComboLazyTest, ASearchCoversTheRowsNotReadYetAndWraps)
{
    const auto rows = [](int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i)
            r.push_back(i);
        return r;
    };
    const auto startsWith = Qt::MatchFlags(Qt::MatchStartsWith);
    const auto wrapping = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap);
    struct Case {
        int start;
        QString text;
        int hits;
        Qt::MatchFlags flags;
        std::vector<int> found;
    };
    std::vector<int> tenFromFive = rows(5, 12);
    tenFromFive.insert(tenFromFive.end(), {3, 4});
    const Case cases[] = {
        {10, QStringLiteral("Species 05"), 1, wrapping, {5003}},
        {10, QStringLiteral("Mallard"), 1, wrapping, {0}},
        {10, QStringLiteral("Mallard"), 1, startsWith, {}},
        {0, QStringLiteral("Species 0599"), -1, startsWith, rows(5993, 5999)},
        {5, QStringLiteral("Species 0000"), -1, wrapping, tenFromFive},
        {5, QStringLiteral("Species 0000"), 3, wrapping, rows(5, 7)},
        {0, QStringLiteral("Species 9"), 1, wrapping, {}},
    };
    for (const Case& c : cases) {
        dcList->Refresh();
        QAbstractItemModel* model = combo.model();
        const QModelIndexList found = model->match(model->index(c.start, 1), Qt::DisplayRole, c.text, c.hits, c.flags);
        std::vector<int> at;
        for (const QModelIndex& i : found)
            at.push_back(i.row());
        EXPECT_EQ(at, c.found) << c.text.toStdString() << " from " << c.start;
    }
}

// The open drop-down scrolled to its last row reads the next rows, until the whole list is
// listed in its order; the text shown does not change meanwhile. Rows() counts the whole list.
TEST_F(GridComboLazyTest, TheDropDownReadsOnAsItScrollsAndRowsCountsEveryRow)
{
    combo.setValue(KeyOf(10));
    int changes = 0;
    QObject::connect(&combo, &GridCombo::Change, [&] { ++changes; });
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    ASSERT_EQ(view->model(), combo.model());
    const int atOpening = shownRows();
    QElapsedTimer clock;
    clock.start();
    while (shownRows() < kRows && clock.elapsed() < 10000) {
        view->scrollToBottom();
        ui.processEvents();
    }
    EXPECT_GT(shownRows(), atOpening);
    EXPECT_EQ(shownRows(), kRows);
    EXPECT_EQ(combo.itemText(kRows - 1), Name(5996));
    EXPECT_EQ(combo.Text(), Name(10));
    EXPECT_EQ(changes, 0);
    combo.hidePopup();

    combo.setValue(QString());
    dcList->Refresh();
    ASSERT_LT(shownRows(), kRows);
    EXPECT_EQ(combo.Rows(), kRows);
    EXPECT_EQ(shownRows(), kRows);
}

// The grid of the drop-down is built when it first opens, with the columns laid out: the key
// column hidden, the others at their widths and captions.
TEST_F(GridComboLazyTest, TheDropDownShowsTheColumnsAsLaidOut)
{
    combo.showPopup();
    auto* view = qobject_cast<QTableView*>(combo.view());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_FALSE(view->isColumnHidden(1));
    EXPECT_EQ(view->columnWidth(1), forms::TwipsToPixels(2000));
    EXPECT_EQ(combo.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Common Name"));
    combo.hidePopup();
    combo.setColumnVisible(0, true);
    EXPECT_FALSE(view->isColumnHidden(0));
}

// Down on the last row read moves to the next row of the list.
TEST_F(GridComboLazyTest, TheKeyboardMovesOnPastTheRowsRead)
{
    const int last = rowsInMemory() - 1;
    combo.setText(combo.itemText(last));
    ASSERT_EQ(combo.currentIndex(), last);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), last + 1);
    EXPECT_EQ(combo.Text(), Name(last + 1 - 3));
}

// A bound combo shows a row's key that lies far down, and writes the key of a row chosen
// further down still; a value shown before the list ran is chosen when its rows arrive.
TEST_F(GridComboLazyTest, BoundValuesFarDownAreShownAndWritten)
{
    db.exec(QStringLiteral("UPDATE tstSpecies SET TaxonID = %1 WHERE SpeciesID = 1").arg(KeyOf(3000)));
    auto dcRow = control(QStringLiteral("Select * from tstSpecies Where SpeciesID = 1"), QStringLiteral("dcRow"));
    forms::Bind(&combo, dcRow.get(), QStringLiteral("TaxonID"));
    EXPECT_EQ(combo.Text(), Name(3000));
    ASSERT_TRUE(ui.choose(&combo, Name(5500)));
    ASSERT_TRUE(dcRow->UpdateRecord());
    EXPECT_EQ(stored(QStringLiteral("TaxonID"), 1), KeyOf(5500));

    forms::DataControl dcLater;
    dcLater.setObjectName(QStringLiteral("dcLater"));
    dcLater.setDatabaseName(db.dbPath());
    dcLater.setRecordSource(QStringLiteral("Select SpeciesID, Common from tstSpecies Order By Common"));
    GridCombo later;
    setUp(later, &dcLater);
    forms::Bind(&later, dcRow.get(), QStringLiteral("TaxonID"));   // the row comes first
    EXPECT_EQ(later.Value(), KeyOf(5500));
    dcLater.Refresh();
    EXPECT_EQ(later.Text(), Name(5500));
    EXPECT_EQ(later.Value(), KeyOf(5500));
    EXPECT_FALSE(forms::BindingOf(&later)->DataChanged());
}

// A refresh starts the list over with its new rows, keeping the value chosen where the new
// list has it.
TEST_F(GridComboLazyTest, ARefreshKeepsTheValueWhereTheNewListHasIt)
{
    combo.setValue(KeyOf(4500));
    dcList->setRecordSource(QStringLiteral("Select SpeciesID, Common, Latin from tstSpecies"
                                           " Where Weight >= 1 Order By Common Desc"));
    dcList->Refresh();
    EXPECT_EQ(combo.itemText(0), Name(5996));
    EXPECT_EQ(combo.Value(), KeyOf(4500));
    EXPECT_EQ(combo.Text(), Name(4500));
    dcList->setRecordSource(QStringLiteral("Select SpeciesID, Common, Latin from tstSpecies Where Weight < 100"
                                           " Order By Common"));
    dcList->Refresh();
    EXPECT_EQ(combo.Value(), QString());
    EXPECT_EQ(combo.Text(), QString());
    EXPECT_EQ(combo.Rows(), 101);     // Mallard, Mink and 99 species
}

// Rows added to a list fed by a data control come after its last row; a column added after the
// rows were read is filled for every row, those read before and after it came.
TEST_F(GridComboLazyTest, AddedRowsAndColumnsCoverTheWholeList)
{
    combo.AddItem(QStringLiteral("0\t(none)"));
    EXPECT_EQ(combo.Rows(), kRows + 1);
    EXPECT_EQ(combo.itemText(kRows), QStringLiteral("(none)"));
    combo.setValue(QStringLiteral("0"));
    EXPECT_EQ(combo.Text(), QStringLiteral("(none)"));

    GridCombo wide;
    setUp(wide, dcList.get());
    wide.setValue(KeyOf(1));
    wide.AddColumn(QStringLiteral("Latin"), QStringLiteral("Latin"));
    EXPECT_EQ(wide.Text(), Name(1));
    EXPECT_EQ(wide.CellText(2), QStringLiteral("Latin 00001"));
    wide.setValue(KeyOf(5900));
    EXPECT_EQ(wide.CellText(2), QStringLiteral("Latin 05900"));
    EXPECT_EQ(wide.CellText(1), Name(5900));
}

// The box is as wide as a QComboBox of the same rows, shown, would be: for the widest row of a
// list, wherever it is and whatever its characters (within a pixel or two of Qt's measure).
TEST(GridComboSize, TheBoxIsAsWideAsItsWidestRow)
{
    const QStringList widest = {QStringLiteral("An unusually long habitat name (riparian)"),
                                QStringLiteral("\u6E7F\u5730\u6E7F\u5730\u6E7F\u5730\u6E7F\u5730\u6E7F\u5730\u6E7F\u5730"
                                               "\u6E7F\u5730\u6E7F\u5730\u6E7F\u5730\u6E7F\u5730")};
    for (const QString& longest : widest) {
        GridCombo box;
        box.AddColumn(QStringLiteral("ID"), QStringLiteral("ID"), 900, false);
        box.AddColumn(QStringLiteral("Type"), QStringLiteral("Type"));
        box.setDataFieldToDisplay(QStringLiteral("Type"));
        QComboBox plain;
        plain.setEditable(true);
        for (int i = 0; i < 40; ++i) {
            const QString name = i == 23 ? longest : QStringLiteral("Habitat %1").arg(i);
            box.AddItem(QString::number(i) + QLatin1Char('\t') + name);
            plain.addItem(name);
        }
        box.show();
        plain.show();
        EXPECT_NEAR(box.sizeHint().width(), plain.sizeHint().width(), 2) << longest.toStdString();
        EXPECT_NEAR(box.minimumSizeHint().width(), plain.minimumSizeHint().width(), 2) << longest.toStdString();
        EXPECT_EQ(box.sizeHint().height(), plain.sizeHint().height());
    }
}

} // namespace
