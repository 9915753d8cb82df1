// Windows as a desktop user meets them: Escape closes a window the way its Close command does,
// a window opens wholly inside the main window's area, and a child window that closes hands the
// user back to the child window it was opened from, as that one was.
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Form.h"
#include "platform/forms/Toolbar.h"
#include "support/FormsHarness.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A list window as the program builds one: a toolbar whose Close logs and unloads, a text box
// and a grid. Its Close button can be hidden, and it can refuse Escape.
class frmEscList : public forms::Form {
public:
    explicit frmEscList(const QString& name = QStringLiteral("frmEscList"), forms::FormKind kind = forms::FormKind::TopLevel)
        : Form(name, kind)
    {
    }
    QStringList log;
    bool refusesEscape = false;
    QSize designSize{300, 200};
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<QLineEdit> txtName;
    QPointer<QTableWidget> grdList;

protected:
    bool ClosesOnEscape() const override { return !refusesEscape; }
    void buildWidgets(QWidget* top) override
    {
        TB_MDI = forms::buildChildToolbar(top, {{"New"}, {"Close"}}, [this](int, const QString& key) {
            log << key;
            if (key == QLatin1String("Close"))
                Unload();
        });
        txtName = new QLineEdit(top);
        txtName->setObjectName(QStringLiteral("txtName"));
        grdList = new QTableWidget(2, 2, top);
        grdList->setObjectName(QStringLiteral("grdList"));
        auto* layout = new QVBoxLayout(top);
        layout->addWidget(TB_MDI);
        layout->addWidget(txtName);
        layout->addWidget(grdList);
        top->resize(designSize);
    }
};

// A dialog without a toolbar: its "cmdClose" button is the Close command.
class frmEscDialog : public forms::Form {
public:
    frmEscDialog() : Form(QStringLiteral("frmEscDialog")) {}
    int closes = 0;
    QPointer<QLineEdit> txtValue;

protected:
    void buildWidgets(QWidget* top) override
    {
        txtValue = new QLineEdit(top);
        auto* close = new QPushButton(QStringLiteral("&Close"), top);
        close->setObjectName(QStringLiteral("cmdClose"));
        QObject::connect(close, &QPushButton::clicked, top, [this] {
            ++closes;
            Unload();
        });
        auto* layout = new QVBoxLayout(top);
        layout->addWidget(txtValue);
        layout->addWidget(close);
    }
};

// The main window: a menu bar above the area the child windows live in.
class frmEscMain : public forms::Form {
public:
    frmEscMain() : Form(QStringLiteral("frmEscMain")) {}
    QPointer<QMdiArea> area;

protected:
    void buildWidgets(QWidget* top) override
    {
        auto* layout = new QVBoxLayout(top);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QMenuBar(top);
        bar->setNativeMenuBar(false);
        bar->addMenu(QStringLiteral("&File"));
        layout->setMenuBar(bar);
        area = new QMdiArea(top);
        area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
        layout->addWidget(area);
        top->resize(640, 480);
        forms::setMainWindow(top, area);
    }
};

template <class T>
T& Window(const QString& name)
{
    static T* window = new T(name);
    return *window;
}
frmEscList& List() { return Window<frmEscList>(QStringLiteral("frmEscList")); }
frmEscDialog& Dialog() { return forms::Default<frmEscDialog>(); }
frmEscMain& Main() { return forms::Default<frmEscMain>(); }
frmEscList& ChildA()
{
    static auto* child = new frmEscList(QStringLiteral("frmEscChildA"), forms::FormKind::MdiChild);
    return *child;
}
frmEscList& ChildB()
{
    static auto* child = new frmEscList(QStringLiteral("frmEscChildB"), forms::FormKind::MdiChild);
    return *child;
}

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        forms::DiscardAllForms();
        ui.processEvents();
        forms::setMainWindow(nullptr, nullptr);
        Reset();
    }
    static void Reset()
    {
        for (frmEscList* w : {&List(), &ChildA(), &ChildB()}) {
            w->log.clear();
            w->refusesEscape = false;
            w->designSize = QSize(300, 200);
        }
        Dialog().closes = 0;
    }
    void ShowMain()
    {
        Main().Show();
        Main().widget()->resize(640, 480);
        Main().widget()->move(20, 20);
        ui.processEvents();
    }
    // The main window's child-window area on the screen.
    QRect AreaOnScreen() const { return QRect(Main().area->mapToGlobal(QPoint(0, 0)), Main().area->size()); }
    static QRect OnScreen(QWidget* w) { return w->frameGeometry(); }
    tovtest::FormsHarness ui;
};

TEST_F(WindowPlacement, EscapeRunsTheCloseCommandWhereNoControlUsesTheKey)
{
    List().Show();
    QTest::keyClick(List().txtName, Qt::Key_Escape);
    EXPECT_EQ(List().log, QStringList{"Close"});
    EXPECT_FALSE(List().isLoaded());

    // A grid cell being edited takes Escape back from its editor; the window stays.
    List().Show();
    QTableWidget* grid = List().grdList;
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
    grid->setCurrentCell(0, 0);
    grid->editItem(grid->item(0, 0));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(List().isLoaded()) << "Escape ended the cell edit only";
    // The grid itself lets Escape through.
    QTest::keyClick(List().grdList, Qt::Key_Escape);
    EXPECT_FALSE(List().isLoaded());

    // Modifiers make another key.
    List().Show();
    List().log.clear();
    QTest::keyClick(List().txtName, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(List().isLoaded());
}

TEST_F(WindowPlacement, EscapeDoesNothingWithoutAnAvailableCloseCommandOrWhereTheWindowKeepsIt)
{
    List().Show();
    forms::setToolbarKeyVisible(List().TB_MDI, QStringLiteral("Close"), false);
    QTest::keyClick(List().txtName, Qt::Key_Escape);
    EXPECT_TRUE(List().isLoaded()) << "a hidden Close never acts";
    EXPECT_TRUE(List().log.isEmpty());
    List().Unload();

    List().refusesEscape = true;
    List().Show();
    QTest::keyClick(List().txtName, Qt::Key_Escape);
    EXPECT_TRUE(List().isLoaded());
    EXPECT_TRUE(List().log.isEmpty());
    EXPECT_TRUE(List().RunCloseCommand()) << "the Close command itself still works";
    EXPECT_FALSE(List().isLoaded());

    // A dialog whose Close command is a button.
    Dialog().Show();
    QTest::keyClick(Dialog().txtValue, Qt::Key_Escape);
    EXPECT_EQ(Dialog().closes, 1);
    EXPECT_FALSE(Dialog().isLoaded());
}

TEST_F(WindowPlacement, EscapeInAChildWindowClosesThatChildOnly)
{
    ShowMain();
    ChildA().Show();
    ChildB().refusesEscape = true;
    ChildB().Show();
    // B keeps Escape: the key goes on to the main window, which must not close another child.
    QTest::keyClick(ChildB().txtName, Qt::Key_Escape);
    EXPECT_TRUE(ChildA().isLoaded());
    EXPECT_TRUE(ChildB().isLoaded());
    EXPECT_TRUE(Main().isLoaded());
    ChildA().Activate();
    QTest::keyClick(ChildA().txtName, Qt::Key_Escape);
    EXPECT_EQ(ChildA().log, QStringList{"Close"});
    EXPECT_FALSE(ChildA().isLoaded());
    EXPECT_TRUE(ChildB().isLoaded());
}

TEST_F(WindowPlacement, AWindowOfItsOwnOpensWhollyInsideTheMainWindowsArea)
{
    ShowMain();
    const QRect area = AreaOnScreen();
    ASSERT_GT(area.top(), Main().widget()->geometry().top()) << "the menu bar is above the area";
    const struct {
        QSize design;
        bool shrinks;
    } cases[] = {{QSize(300, 200), false}, {QSize(900, 700), true}, {QSize(200, 900), true}};
    for (const auto& c : cases) {
        List().designSize = c.design;
        List().Show();
        ui.processEvents();
        const QRect placed = OnScreen(List().widget());
        EXPECT_TRUE(area.contains(placed)) << c.design.width() << "x" << c.design.height();
        EXPECT_EQ(List().widget()->size() != c.design, c.shrinks) << c.design.width() << "x" << c.design.height();
        List().Unload();
        ui.processEvents();
    }
}

TEST_F(WindowPlacement, AChildWindowOpensWhollyInsideTheAreaAndTheUserReturnsToItsOpenerAsItWas)
{
    ShowMain();
    ChildA().designSize = QSize(1200, 900);   // larger than the area
    ChildA().Show();
    ui.processEvents();
    QMdiSubWindow* a = Main().area->activeSubWindow();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(Main().area->viewport()->rect().contains(a->geometry()));

    // The user maximises A, opens B from it and closes B: A is the active child again, maximised.
    a->showMaximized();
    ui.processEvents();
    ChildB().Show();
    ui.processEvents();
    EXPECT_EQ(Main().area->activeSubWindow()->widget(), ChildB().widget());
    ASSERT_TRUE(ChildB().RunCloseCommand());
    ui.processEvents();
    EXPECT_EQ(Main().area->activeSubWindow(), a);
    EXPECT_TRUE(a->isMaximized());

    // Not maximised: A comes back to the front as it was.
    a->showNormal();
    ChildB().Show();
    ChildB().Hide();
    ui.processEvents();
    EXPECT_EQ(Main().area->activeSubWindow(), a);
    EXPECT_FALSE(a->isMaximized());
}

} // namespace

// A child window opened in the main window takes the keyboard: Escape pressed right after the
// opening (no click into a box first) closes it, and the next Escape the one below it, again
// and again as the user opens and closes them.
TEST_F(WindowPlacement, AnOpenedChildWindowTakesTheKeyboardSoEscapeClosesItAtOnce)
{
    ShowMain();
    auto escapeWhereTheKeyboardIs = [this] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Escape);
        ui.processEvents();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ChildA().Show();
        ui.processEvents();
        EXPECT_TRUE(ChildA().widget()->isAncestorOf(QApplication::focusWidget()));
        ChildB().Show();
        ui.processEvents();
        EXPECT_TRUE(ChildB().widget()->isAncestorOf(QApplication::focusWidget()));
        ASSERT_NO_FATAL_FAILURE(escapeWhereTheKeyboardIs());
        EXPECT_FALSE(ChildB().isLoaded());
        EXPECT_TRUE(ChildA().isLoaded());
        ASSERT_NO_FATAL_FAILURE(escapeWhereTheKeyboardIs());
        EXPECT_FALSE(ChildA().isLoaded());
        EXPECT_TRUE(Main().isLoaded());
    }
}

// A locked combo keeps its choice from every key but lets Escape reach the window's Close.
TEST_F(WindowPlacement, EscapeOnALockedComboClosesTheWindow)
{
    List().Show();
    auto* combo = new QComboBox(List().widget());
    combo->addItems({QStringLiteral("Birds"), QStringLiteral("Mammals")});
    forms::setLocked(combo, true);
    combo->show();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(List().isLoaded());
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_EQ(List().log, QStringList{"Close"});
    EXPECT_FALSE(List().isLoaded());
}
