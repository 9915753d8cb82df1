// The builder helpers: named controls, a hidden data control, a grid from column specs, guarded
// handlers (the shared error box names the routine given at the connect) and a toolbar whose
// buttons run their commands by key.
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "support/FormsHarness.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Checks the builder helpers through a form, frmBuilt, whose buildWidgets makes a command toolbar,
// a hidden data control, a grid bound to it, a frame holding a label and line box, and a
// two-button control array. It then connects guarded handlers that each go through Act. The
// Builders fixture shows the shared default instance before each test and discards all forms after
// it. Tests find controls by the design name and index given at building, and toolbar buttons by
// key. Setting fail makes every handler throw, so the shared error box can be checked against the
// routine name given at each connect.
class frmBuilt : public forms::Form {
public:
    frmBuilt() : Form(QStringLiteral("frmBuilt")) {}

    QStringList log;
    // When set, every Act call throws runtime error 5, but only after logging, so the log still
    // records each handler that ran.
    bool fail = false;
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> dcMain;
    QPointer<forms::Grid> ssGrdMain;
    QPointer<QLabel> lblName;
    QPointer<QLineEdit> txtName;
    QPointer<QGroupBox> fraMain;
    // Indexes 0 and 1, both under the name cmdControl; button 0 has two click handlers,
    // cmdOK_Click and the array's own.
    forms::ControlArray<QPushButton> cmdControl;

protected:
    void buildWidgets(QWidget* top) override
    {
        // Each entry is key, tool tip, command and visible flag: a null tip leaves the key as the
        // tip, Save starts hidden, and Help has no command at all.
        TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmBuilt.TB_MDI_ButtonClick"),
                                            {{"New", "Add New", [this] { Act("New"); }},
                                             {"Save", nullptr, [this] { Act("Save"); }, false},
                                             {"Close", nullptr, [this] { Act("Close"); }},
                                             {"Help"}});
        dcMain = forms::MakeHiddenDataControl(top, QStringLiteral("dcMain"));
        // Each column is caption, field, width, number format and visible; Rate's null field makes
        // its caption the field, and the tests expect an empty format where none is given.
        ssGrdMain = forms::MakeGrid(top, QStringLiteral("ssGrdMain"), dcMain,
                                    {{"ID", "AEID", 900}, {"Consumer", "ConsumerName", 2000}, {"Hidden", "X", 500, nullptr, false},
                                     {"Rate", nullptr, 1200, "0.00"}});
        fraMain = forms::Make<QGroupBox>(top, QStringLiteral("fraMain"), "Main");
        lblName = forms::Make<QLabel>(fraMain, QStringLiteral("lblName"), "Name:");
        txtName = forms::Make<QLineEdit>(fraMain, QStringLiteral("txtName"));
        // The buttons are made unnamed; the array gives them the name cmdControl and their index.
        for (int i = 0; i < 2; ++i)
            cmdControl.add(i, forms::Make<QPushButton>(top, QString(), i == 0 ? "&OK" : "&Cancel"), QStringLiteral("cmdControl"));
        forms::Handle(txtName, &QLineEdit::textChanged, top, QStringLiteral("txtName_Change"),
                      [this](const QString& text) { Act(QStringLiteral("change ") + text); });
        forms::Handle(cmdControl(0), &QPushButton::clicked, top, QStringLiteral("cmdOK_Click"), [this] { Act("OK"); });
        forms::HandleArrayClicks(cmdControl, top, QStringLiteral("cmdControl_Click"),
                                 [this](int Index) { Act(QStringLiteral("cmdControl ") + QString::number(Index)); });
        // KeyCode comes by reference, so zeroing it here reaches the code that emitted KeyDown.
        forms::Handle(ssGrdMain, &forms::Grid::KeyDown, top, QStringLiteral("ssGrdMain_KeyDown"),
                      [](int& KeyCode, int) { KeyCode = 0; });
        auto* layout = new QVBoxLayout(top);
        layout->addWidget(TB_MDI);
        layout->addWidget(ssGrdMain);
        layout->addWidget(fraMain);
        top->resize(500, 300);
    }

private:
    void Act(const QString& what)
    {
        log << what;
        if (fail)
            throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
    }
};

class Builders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default instance is shared, so fail is reset before showing; the log is cleared
        // after Show so nothing logged while showing counts.
        w().fail = false;
        w().Show();
        w().log.clear();
    }
    void TearDown() override { forms::DiscardAllForms(); }
    static frmBuilt& w() { return forms::Default<frmBuilt>(); }
    tovtest::FormsHarness ui;
};

TEST_F(Builders, ControlsCarryTheirDesignNamesAndIndexes)
{
    EXPECT_EQ(ui.control(w(), "lblName"), w().lblName.data());
    EXPECT_EQ(w().lblName->text(), "Name:");
    EXPECT_EQ(w().fraMain->title(), "Main");
    EXPECT_EQ(ui.control(w(), "txtName"), w().txtName.data());
    EXPECT_EQ(ui.control(w(), "cmdControl", 1), w().cmdControl(1));
    EXPECT_EQ(w().cmdControl(1)->text(), "&Cancel");
    EXPECT_EQ(forms::ControlIndex(w().cmdControl(1)), 1);
    EXPECT_EQ(ui.control(w(), "dcMain"), w().dcMain.data());
    EXPECT_TRUE(w().dcMain->isHidden());
}

// Every way of making a named line box leaves it taking the whole text: Qt's own default keeps
// only the first 32,767 characters, given or typed.
TEST_F(Builders, EveryNamedLineBoxTakesTextPastQtsDefaultLength)
{
    // 40,003 characters, past Qt's 32,767 default. The typed text replaces it, giving 40,003 + 6
    // for " typed".
    const QString longText = QString(40000, QLatin1Char('x')) + QStringLiteral("end");
    forms::ControlArray<QLineEdit> txtFields;
    QWidget* top = w().widget();
    // Each way of making a named line box: Make, Named, and adding to a control array at index 3.
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"Make", forms::Make<QLineEdit>(top, QStringLiteral("txtMade"))},
        {"Named", forms::Named(new QLineEdit(top), QStringLiteral("txtNamed"))},
        {"control array", txtFields.add(3, new QLineEdit(top), QStringLiteral("txtFields"))},
    };
    for (const auto& [how, box] : boxes) {
        SCOPED_TRACE(how);
        box->setText(longText);
        EXPECT_EQ(box->text(), longText);
        ui.typeInto(box, longText + QStringLiteral(" typed"));
        EXPECT_EQ(box->text().size(), longText.size() + 6);
    }
}

TEST_F(Builders, GridTakesItsColumnsFromTheTableAndIsAReadOnlyListThatFillsItsWidth)
{
    forms::Grid& g = *w().ssGrdMain;
    ASSERT_EQ(g.ColumnCount(), 4);
    // Rate's field is "Rate" because its spec gave none; unset formats are empty.
    struct Case { int col; const char* caption; const char* field; int width; const char* format; bool visible; } cases[] = {
        {0, "ID", "AEID", 900, "", true},
        {1, "Consumer", "ConsumerName", 2000, "", true},
        {2, "Hidden", "X", 500, "", false},
        {3, "Rate", "Rate", 1200, "0.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(g.Columns(c.col).Caption(), c.caption);
        EXPECT_EQ(g.Columns(c.col).DataField(), c.field);
        EXPECT_EQ(g.Columns(c.col).Width(), c.width);
        EXPECT_EQ(g.Columns(c.col).NumberFormat(), c.format);
        EXPECT_EQ(g.Columns(c.col).Visible(), c.visible);
    }
    EXPECT_EQ(g.DataSource(), w().dcMain.data());
    EXPECT_FALSE(g.AllowUpdate());
    EXPECT_FALSE(g.AllowAddNew());
    EXPECT_FALSE(g.AllowDelete());
    EXPECT_TRUE(g.view()->horizontalHeader()->stretchLastSection());
}

TEST_F(Builders, EveryGridStretchesItsLastColumnByDefault)
{
    forms::Grid plain;
    EXPECT_TRUE(plain.view()->horizontalHeader()->stretchLastSection());
}

TEST_F(Builders, GuardedHandlersGetTheSignalsArgumentsOrNone)
{
    ui.typeInto(w().txtName, "Mallard");
    EXPECT_TRUE(ui.click(w().cmdControl(0)));
    EXPECT_TRUE(ui.click(w().cmdControl(1)));
    // One click on button 0 logs both "OK" and "cmdControl 0", in the order they were connected.
    EXPECT_EQ(w().log, QStringList({"change Mallard", "OK", "cmdControl 0", "cmdControl 1"}));
    // Any nonzero code will do: the handler must set it to 0 through the reference.
    int key = 46;
    emit w().ssGrdMain->KeyDown(key, 0);
    EXPECT_EQ(key, 0) << "a reference argument reaches the handler as a reference";
}

// The shared error box names the routine given at the connect; every handler of the click runs.
TEST_F(Builders, AnErrorInAHandlerShowsTheSharedBoxNamingItsRoutine)
{
    w().fail = true;
    // The box body: two line breaks, the error's description, a line break, then its number.
    const QString box = QStringLiteral("\r\n\r\nInvalid procedure call or argument\r\n5");
    // Both boxes are expected from the one click on button 0, because each of its handlers throws
    // and the other still runs.
    ui.expectBox(QStringLiteral("Error in routine cmdOK_Click") + box, forms::vbCritical);
    ui.expectBox(QStringLiteral("Error in routine cmdControl_Click") + box, forms::vbCritical);
    EXPECT_TRUE(ui.click(w().cmdControl(0)));
    ui.expectBox(QStringLiteral("Error in routine frmBuilt.TB_MDI_ButtonClick") + box, forms::vbCritical);
    EXPECT_TRUE(ui.clickToolbarKey(w(), "Close"));
    // Each entry is there though each call threw, and the form stays loaded after an error under
    // Close.
    EXPECT_EQ(w().log, QStringList({"OK", "cmdControl 0", "Close"}));
    EXPECT_TRUE(w().isLoaded());
}

TEST_F(Builders, ToolbarButtonsRunTheirCommandsByKey)
{
    forms::Toolbar& tb = *w().TB_MDI;
    EXPECT_EQ(tb.position("New"), 2);
    EXPECT_EQ(tb.toolTip(2), "Add New");
    EXPECT_EQ(tb.toolTip(tb.position("Close")), "Close");
    EXPECT_FALSE(forms::toolbarKeyVisible(&tb, "Save"));
    // A hidden button cannot be clicked by key, so Save logs nothing yet.
    EXPECT_FALSE(ui.clickToolbarKey(w(), "Save"));
    forms::setToolbarKeyVisible(&tb, "Save", true);
    forms::setToolbarKeyVisible(&tb, "Print", true);   // no such key: nothing happens
    EXPECT_TRUE(ui.clickToolbarKey(w(), "Save"));
    EXPECT_TRUE(ui.clickToolbarKey(w(), "New"));
    // The click is made, but with no command nothing reaches the log.
    EXPECT_TRUE(ui.clickToolbarKey(w(), "Help"));      // no command: nothing happens
    EXPECT_EQ(w().log, QStringList({"Save", "New"}));
}

} // namespace
