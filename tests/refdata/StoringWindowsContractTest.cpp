// What every window that stores a row promises its user, run over one list of those windows: a
// column another program stored while the window was open, and that the user left alone, stays;
// the toolbar's Close, the title-bar close box, Escape, File > Exit and the main window's close
// box end the same way (what was typed is stored, after the question where the window asks one;
// Cancel keeps the window and the program); text typed into any lookup combo of the window that
// names no item is refused and the name of an item stores its key; keys typed right after a
// refused number replace it and are stored in the order typed; a save refused because the file
// is held keeps what was typed for the next save.
//
// A window joins by one row of the list (StoringWindows.cpp); its lookup combos are found under it, and an emptied one
// stores Null or is refused as required. A window that needs more than the data-entry rows (the
// scenario editor's tabs) brings its own setup in its row. New in the lists and windows is run by
// DataEntryNewRowsTest.
#include "DataEntryFixture.h"
#include "StoringWindows.h"

#include "shell/frmMDI.h"
#include "platform/forms/Application.h"
#include "platform/forms/GridCombo.h"
#include "support/RowsBefore.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace {

using detest::DataEntryTest;
using tovtest::OtherProgram;
using storing::Box;
using storing::StoringWindow;

// Skips the case when the window's row leaves it out.
#define SKIP_IF_LEFT_OUT(c, what)                                                                                   \
    if (const char* why = (c).whyLeftOut(what))                                                                     \
    GTEST_SKIP() << why

class StoringWindowsContractTest : public DataEntryTest, public ::testing::WithParamInterface<StoringWindow> {
protected:
    void SetUp() override
    {
        DataEntryTest::SetUp();
        // A user's own species with a weight and a measured intake.
        db.exec("INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES (950, 'Field vole',"
                " 'Microtus agrestis', 2, 2);"
                "INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Max, Region, DataSourceID, StatusID, VarianceTypeID,"
                " HabitatTypeID, LifestageID, GenderID, BegMonthID, EndMonthID) VALUES"
                " (950, 950, 20, 30, 'North', 2, 1, 1, 1, 1, 1, 1, 1);"
                "UPDATE tblWeight SET Min = 10, VarValue = 2, Sample = 5 WHERE WeightID = 950;"
                "INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, Mean, Max, DataSourceID) VALUES"
                " (950, 950, 4.0, 6.0, 6);"
                "INSERT INTO tblDietItem (DietItemID, Name, Comments, Wet_Proportion, Dry_Proportion, DataSourceID)"
                " VALUES (950, 'Beetle', 'n', 0.5, 0.4, 2);"
                // The user the main window knows at start-up.
                "INSERT INTO tblUser (User) VALUES ('tester');");
        if (GetParam().setUp)
            GetParam().setUp(db);
    }

    QString stored(const char* column) const
    {
        const StoringWindow& w = GetParam();
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                         .arg(QString::fromUtf8(column), QString::fromUtf8(w.table), QString::fromUtf8(w.where)));
    }
    QLineEdit* boxOf(forms::Form& w, const Box& b) { return box(w, QString::fromUtf8(b.name), b.index); }

    // The user's ways out of a window: its own, and the program's end (the window open over the
    // main window).
    struct WayOut {
        int number;
        const char* how;
        bool program;
        std::function<void(forms::Form&)> leave;
    };
    std::vector<WayOut> waysOut()
    {
        return {
            {1, "toolbar Close", false, [this](forms::Form& w) { ui.clickToolbarKey(w, QStringLiteral("Close")); }},
            {2, "close box", false, [this](forms::Form& w) { ui.closeWindow(w); }},
            {3, "Escape", false, [this](forms::Form& w) { ui.keyPress(w.widget(), 27); }},
            {4, "File > Exit", true, [this](forms::Form&) { ui.clickMenu(main(), QStringLiteral("mnuExit")); }},
            {5, "main window's close box", true, [this](forms::Form&) { ui.closeWindow(main()); }},
        };
    }
    // A text of its own for each way (a number stays a number), so that each is seen stored by
    // that way.
    QString typedFor(const WayOut& way) const
    {
        const QString first = QString::fromUtf8(GetParam().typed);
        bool isNumber = false;
        first.toDouble(&isNumber);
        const QString n = QString::number(way.number);
        return isNumber ? first + n : first + QStringLiteral(" ") + n;
    }
    frmMDI& main() { return forms::Default<frmMDI>(); }
    // The program started for the user (the main window and its project list).
    void openMainWindow()
    {
        main().Show();
        ui.processEvents();
        ASSERT_TRUE(main().isLoaded());
    }
    // Every window gone and the program running again, on the same database.
    void startAgain()
    {
        forms::DiscardAllForms();
        forms::ResetApplicationState();
        apptest::OpenDatabaseAs(db.dbPath(), QStringLiteral("jdoe"), 0);
    }
    void expectQuestionIfAsked(int answer)
    {
        if (GetParam().asks)
            ui.expectBox(QStringLiteral("Save the changes to this record?"), forms::vbQuestion, answer);
    }
};

TEST_P(StoringWindowsContractTest, AColumnTheUserLeftAloneKeepsAnotherProgramsValue)
{
    const StoringWindow& c = GetParam();
    SKIP_IF_LEFT_OUT(c, "left alone");
    forms::Form& w = c.open();
    ASSERT_TRUE(w.isVisible());
    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.save(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                               .arg(QString::fromUtf8(c.table), QString::fromUtf8(c.otherColumn),
                                    QString::fromUtf8(c.otherValue), QString::fromUtf8(c.where))
                               .toUtf8()));
    const QString others = stored(c.otherColumn);
    ui.typeInto(boxOf(w, c.plain), QString::fromUtf8(c.typed));
    EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().prompt.toStdString();
    EXPECT_EQ(stored(c.plain.column), QString::fromUtf8(c.typed));
    EXPECT_EQ(stored(c.otherColumn), others);
}

TEST_P(StoringWindowsContractTest, EveryWayOutStoresWhatWasTypedAsTheToolbarsCloseDoes)
{
    const StoringWindow& c = GetParam();
    if (c.waysOutLeftOut)
        GTEST_SKIP() << c.waysOutLeftOut;
    for (const WayOut& way : waysOut()) {
        SCOPED_TRACE(way.how);
        if (c.whyLeftOut(way.how))
            continue;
        if (way.program)
            openMainWindow();
        const QString typed = typedFor(way);
        forms::Form& w = c.open();
        ui.typeInto(boxOf(w, c.plain), typed);
        expectQuestionIfAsked(forms::vbYes);
        way.leave(w);
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_FALSE(w.isLoaded());
        if (way.program) {
            EXPECT_FALSE(main().isLoaded()) << "the program ended";
        }
        EXPECT_EQ(stored(c.plain.column), typed);
        startAgain();
    }
}

// The question answered Cancel: the window stays with what was typed, the program goes on and
// nothing is stored.
TEST_P(StoringWindowsContractTest, ACancelledQuestionKeepsTheWindowAndTheProgram)
{
    const StoringWindow& c = GetParam();
    if (c.waysOutLeftOut)
        GTEST_SKIP() << c.waysOutLeftOut;
    if (!c.asks)
        GTEST_SKIP() << "its ways out store without a question";
    openMainWindow();
    const QString before = stored(c.plain.column);
    const QString typed = QString::fromUtf8(c.typed);
    forms::Form& w = c.open();
    QLineEdit* plain = boxOf(w, c.plain);
    ui.typeInto(plain, typed);
    for (const WayOut& way : waysOut()) {
        SCOPED_TRACE(way.how);
        if (c.whyLeftOut(way.how))
            continue;
        expectQuestionIfAsked(forms::vbCancel);
        way.leave(w);
        EXPECT_EQ(ui.pendingBoxes(), 0);
        ASSERT_TRUE(w.isLoaded());
        EXPECT_EQ(plain->text(), typed);
        EXPECT_TRUE(main().isLoaded());
        EXPECT_FALSE(forms::IsClosing());
        EXPECT_FALSE(ui.endCalled());
        EXPECT_EQ(stored(c.plain.column), before);
    }
}

TEST_P(StoringWindowsContractTest, KeysTypedRightAfterARefusedNumberReplaceItInOrder)
{
    const StoringWindow& c = GetParam();
    SKIP_IF_LEFT_OUT(c, "keys after refusal");
    if (!*c.number.name)
        GTEST_SKIP() << "no number box";
    forms::Form& w = c.open();
    QLineEdit* number = boxOf(w, c.number);
    QApplication::setActiveWindow(w.widget()->window());
    ui.typeInto(number, QStringLiteral("1,2"));
    ui.expectBoxStartingWith(QString::fromUtf8(c.refusal), forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    ASSERT_TRUE(w.isLoaded());
    ui.processEvents();
    EXPECT_TRUE(number->hasFocus());
    QTest::keyClicks(number, c.numberTyped);
    EXPECT_EQ(number->text(), QString::fromUtf8(c.numberTyped));
    EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(stored(c.number.column), QString::fromUtf8(c.numberTyped));
}

// The lookup combos of a window the user can type into, found under it (a new combo joins by
// itself): those on the tab shown, unlocked and enabled.
std::vector<QComboBox*> EditableLookupCombos(forms::Form& w)
{
    std::vector<QComboBox*> combos;
    for (forms::BoundField* b : w.widget()->findChildren<forms::BoundField*>()) {
        auto* combo = qobject_cast<QComboBox*>(b->control());
        if (combo && b->isLookup() && combo->isEditable() && combo->isVisible() && combo->isEnabled()
            && !forms::isLocked(combo))
            combos.push_back(combo);
    }
    return combos;
}

// The lookup combos the user can type into, counted on the window opened once.
size_t LookupComboCount(const StoringWindow& c)
{
    const size_t count = EditableLookupCombos(c.open()).size();
    forms::DiscardAllForms();
    return count;
}

// `check` once for each of the `count` lookup combos, each on the window opened afresh, a
// failure naming the combo's field; the windows are let go after each.
template <typename Check>
void ForEachLookupCombo(const StoringWindow& c, size_t count, Check check)
{
    for (size_t i = 0; i < count; ++i) {
        forms::Form& w = c.open();
        QComboBox* combo = EditableLookupCombos(w).at(i);
        const forms::BoundField* binding = forms::BindingOf(combo);
        SCOPED_TRACE(binding->DataField().toStdString());
        check(w, combo, binding);
        forms::DiscardAllForms();
    }
}

QString KeyOf(const QComboBox* combo)
{
    if (auto* data = qobject_cast<const forms::DataCombo*>(combo))
        return data->BoundText();
    return static_cast<const forms::GridCombo*>(combo)->Value();
}

// An item of the combo's list other than the one shown.
QString AnotherItem(const QComboBox* combo)
{
    for (int i = combo->count() - 1; i >= 0; --i)
        if (!combo->itemText(i).trimmed().isEmpty() && combo->itemText(i) != combo->currentText())
            return combo->itemText(i);
    return QString();
}

// Text typed into a lookup combo that names no item of its list: the save is refused with the
// field named, nothing of the row is written and the focus is in the combo. The name of an item
// typed then stores that item's key with the other typed value.
TEST_P(StoringWindowsContractTest, TextInALookupComboNamingNoItemIsRefusedAndAnItemsNameStoresItsKey)
{
    const StoringWindow& c = GetParam();
    SKIP_IF_LEFT_OUT(c, "lookup");
    const size_t count = LookupComboCount(c);
    if (count == 0)
        GTEST_SKIP() << "no lookup combo the user can type into";
    ForEachLookupCombo(c, count, [&](forms::Form& w, QComboBox* combo, const forms::BoundField* binding) {
        const QString column = binding->DataField();
        EXPECT_NE(binding->label(), column) << "the field is named by its caption";
        ui.typeInto(boxOf(w, c.plain), QString::fromUtf8(c.typed));
        ui.typeInto(combo, QStringLiteral("xyz not in list"));
        {
            tovtest::RowsBefore before(db);
            ui.expectBox(binding->label() + QStringLiteral(": choose an item from the list."), forms::vbExclamation);
            EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            ASSERT_TRUE(w.isLoaded());
            EXPECT_TRUE(before.Unchanged());
            EXPECT_EQ(w.widget()->focusWidget(), combo);
        }
        const QString item = AnotherItem(combo);
        ASSERT_FALSE(item.isEmpty());
        ui.typeInto(combo, item);
        const QString key = KeyOf(combo);
        ASSERT_FALSE(key.isEmpty()) << item.toStdString();
        EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        if (!c.whyLeftOut(("stores " + column).toUtf8().constData())) {
            EXPECT_EQ(stored(column.toUtf8().constData()), key) << item.toStdString();
        }
        EXPECT_EQ(stored(c.plain.column), QString::fromUtf8(c.typed));
    });
}

// A lookup combo holding a key, emptied by the user: the save stores Null (no box) where the row
// may go without it; a combo the row needs is refused with the one required-field message naming
// it (never the database's conversion box), nothing of the row written, the key kept and the
// focus in the combo.
TEST_P(StoringWindowsContractTest, AnEmptiedLookupComboStoresNullOrIsRefusedAsRequired)
{
    const StoringWindow& c = GetParam();
    SKIP_IF_LEFT_OUT(c, "lookup");
    const size_t count = LookupComboCount(c);
    if (count == 0)
        GTEST_SKIP() << "no lookup combo the user can type into";
    ForEachLookupCombo(c, count, [&](forms::Form& w, QComboBox* combo, const forms::BoundField* binding) {
        const QByteArray column = binding->DataField().toUtf8();
        const QString key = stored(column.constData());
        if (key.isEmpty() || c.whyLeftOut(("emptied " + column).constData())
            || c.whyLeftOut(("stores " + column).constData()))
            return;                    // nothing stored to empty, or a column the save never writes
        ui.typeInto(boxOf(w, c.plain), QString::fromUtf8(c.typed));
        ui.typeInto(combo, QString());
        if (binding->isRequired()) {
            tovtest::RowsBefore before(db);
            ui.expectBox(QStringLiteral("Please add a value for all required field(s)-(%1)").arg(binding->label()),
                         forms::vbExclamation);
            EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            ASSERT_TRUE(w.isLoaded());
            EXPECT_TRUE(before.Unchanged());
            EXPECT_EQ(w.widget()->focusWidget(), combo);
        } else {
            EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            EXPECT_EQ(stored(("quote(" + column + ")").constData()), QStringLiteral("NULL"));
            EXPECT_EQ(stored(c.plain.column), QString::fromUtf8(c.typed));
        }
        forms::DiscardAllForms();
        // The next combo is found on the row as it was (an emptied data source locks the row).
        db.exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                    .arg(QString::fromUtf8(c.table), QString::fromUtf8(column), key, QString::fromUtf8(c.where)));
    });
}

// A save refused because another program holds the file leaves what was typed in the window,
// and the save once the file is free stores it.
TEST_P(StoringWindowsContractTest, ASaveRefusedForAHeldFileKeepsWhatWasTypedForTheNextSave)
{
    const StoringWindow& c = GetParam();
    SKIP_IF_LEFT_OUT(c, "held file");
    forms::Form& w = c.open();
    QLineEdit* plain = boxOf(w, c.plain);
    ui.typeInto(plain, QString::fromUtf8(c.typed));
    {
        OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.hold());
        ui.expectBoxStartingWith(QString(), forms::vbCritical);
        EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
        EXPECT_EQ(ui.pendingBoxes(), 0);
    }
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(plain->text(), QString::fromUtf8(c.typed));
    EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.save)));
    EXPECT_EQ(stored(c.plain.column), QString::fromUtf8(c.typed));
}

// New pressed twice, then a Save refused on the second row's number box and the box emptied:
// the close leaves the table as it was, with no blank row of either New.
TEST_P(StoringWindowsContractTest, NewTwiceAndARefusedSaveEmptiedLeaveNoBlankRow)
{
    const StoringWindow& c = GetParam();
    if (!*c.number.name)
        GTEST_SKIP() << "no number box";
    if (c.newLeftOut)
        GTEST_SKIP() << c.newLeftOut;
    forms::Form& w = c.open();
    if (!visible(w, QStringLiteral("New")))
        GTEST_SKIP() << "no New on this window";
    const QString rows = QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(c.table));
    const QString before = value(rows);
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
    ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    QLineEdit* number = boxOf(w, c.number);
    ui.typeInto(number, QStringLiteral("1,2"));
    ui.expectBoxStartingWith(QString::fromUtf8(c.refusal), forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    ASSERT_TRUE(w.isLoaded());
    ui.typeInto(number, QString());
    EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    EXPECT_FALSE(w.isLoaded());
    forms::DiscardAllForms();
    EXPECT_EQ(value(rows), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, StoringWindowsContractTest, ::testing::ValuesIn(storing::StoringWindows()),
                         [](const ::testing::TestParamInfo<StoringWindow>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
