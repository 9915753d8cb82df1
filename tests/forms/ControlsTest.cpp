// Controls: arrays, the prefix walk, Locked, Appearance, colours, text and value, control
// events and the default and cancel buttons, on the test window.
#include "TestWindows.h"

#include "platform/forms/ControlEvents.h"
#include "platform/forms/Controls.h"
#include "platform/runtime/Error.h"
#include "support/FormsHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QScreen>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using formstest::frmAllControls;

namespace {

// Fixture for tests that work on the shared default instance of frmAllControls. Each test starts
// with the window shown and its event log empty; changes a test makes to that window carry over
// into later tests.
class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing first drops entries left by an earlier test, so the log holds nothing from
        // before this Show.
        w().log.clear();
        w().Show();
        // Clearing again drops whatever Show itself logged, such as Load and Activate on a first
        // load, so each test's expected log lists only its own events.
        w().log.clear();
    }
    // Returns the same default instance on every call, which is why several tests put back the
    // locks, colours and enabled states they changed.
    static frmAllControls& w() { return forms::Default<frmAllControls>(); }
    // Builds one label per widget: the object name, with "(index)" added when ControlIndex is zero
    // or more. An arrayed box gives "txtFields(32)" and a plain one gives "txtName", the form the
    // prefix-walk expectations use.
    QStringList names(const QList<QWidget*>& widgets)
    {
        QStringList list;
        for (QWidget* c : widgets)
            list << c->objectName() + (forms::ControlIndex(c) >= 0 ? QStringLiteral("(%1)").arg(forms::ControlIndex(c)) : QString());
        return list;
    }
    tovtest::FormsHarness ui;
};

// The array holds elements 30, 32 and 34 only. Iteration runs in ascending index order, LBound and
// UBound are the first and last index, and the gap at 31 gives nullptr from FindControl but raises
// error 340 from the call operator.
TEST_F(Controls, ControlArrayKeepsSparseIndexesInOrderAndRefusesAMissingOne)
{
    std::vector<int> indexes;
    for (const auto& [index, box] : w().txtFields)
        indexes.push_back(index);
    EXPECT_EQ(indexes, (std::vector<int>{30, 32, 34}));
    EXPECT_EQ(w().txtFields.LBound(), 30);
    EXPECT_EQ(w().txtFields.UBound(), 34);
    EXPECT_EQ(forms::FindControl(w().widget(), "txtFields", 32), w().txtFields(32));
    EXPECT_EQ(forms::FindControl(w().widget(), "txtFields", 31), nullptr);
    // ADD_FAILURE records a failure only when the call returns instead of throwing; a thrown
    // vb::Error goes on to the checks on its number and text.
    try {
        w().txtFields(31);
        ADD_FAILURE() << "no error for a missing element";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 340);
        EXPECT_EQ(e.Description(), "Control array element '31' doesn't exist");
    }
}

// The expected order puts txtName before the arrayed txtFields. The optKind buttons sit inside the
// fraOptions frame and are still found. "TXT" finds nothing because the prefix must match with the
// same case.
TEST_F(Controls, PrefixWalkComparesCaseSensitivelyAndReachesControlsInsideFramesAndTabs)
{
    EXPECT_EQ(names(forms::ControlsWithPrefix(w().widget(), "txt")),
              QStringList({"txtName", "txtFields(30)", "txtFields(32)", "txtFields(34)", "txtNotes"}));
    EXPECT_EQ(names(forms::ControlsWithPrefix(w().widget(), "opt")), QStringList({"optKind(1)", "optKind(2)", "optKind(3)"}));
    EXPECT_EQ(names(forms::ControlsWithPrefix(w().widget(), "cbo")), QStringList({"cboUnits"}));
    EXPECT_TRUE(forms::ControlsWithPrefix(w().widget(), "TXT").isEmpty());
}

// While locked, typing leaves the original "Mallard" but setControlText still changes the text;
// after unlocking, typing works again.
TEST_F(Controls, LockedTextBoxIsReadOnlyButReadableAndCodeStillSetsIt)
{
    forms::setLocked(w().txtName, true);
    EXPECT_TRUE(forms::isLocked(w().txtName));
    ui.typeInto(w().txtName, "Teal");
    EXPECT_EQ(w().txtName->text(), "Mallard");
    forms::setControlText(w().txtName, "Teal");
    EXPECT_EQ(forms::ControlText(w().txtName), "Teal");
    forms::setLocked(w().txtName, false);
    ui.typeInto(w().txtName, "Wigeon");
    EXPECT_EQ(w().txtName->text(), "Wigeon");
}

TEST_F(Controls, LockedComboTakesNoChoiceNorKeysButCodeCanSetIt)
{
    // Selecting item 0 first makes "g/day" the known starting text, whatever earlier tests left
    // selected.
    w().cboUnits->setCurrentIndex(0);
    forms::setLocked(w().cboUnits, true);
    EXPECT_FALSE(ui.choose(w().cboUnits, "kg/day"));
    QTest::keyClick(w().cboUnits, Qt::Key_Down);
    QTest::mouseClick(w().cboUnits, Qt::LeftButton);
    EXPECT_EQ(w().cboUnits->currentText(), "g/day");
    forms::setControlText(w().cboUnits, "mg/kg-day");
    EXPECT_EQ(forms::ControlText(w().cboUnits), "mg/kg-day");
    forms::setLocked(w().cboUnits, false);
    EXPECT_TRUE(ui.choose(w().cboUnits, "kg/day"));
    EXPECT_EQ(w().cboUnits->currentText(), "kg/day");
}

// Locking a box as it is locked already leaves it so (each showing of a window locks its boxes
// again); one whose typing other code turned back on, or whose combo got a new line box, is
// locked again.
TEST_F(Controls, ALockGivenAgainKeepsTheBoxLockedAndRepairsWhatOtherCodeUndid)
{
    // The second round locks boxes that are already locked, and every check must give the same
    // result as in the first round.
    for (int round = 0; round < 2; ++round) {
        forms::setLocked(w().txtName, true);
        forms::setLocked(w().txtNotes, true);
        forms::setLocked(w().cboUnits, true);
        EXPECT_TRUE(w().txtName->isReadOnly()) << round;
        EXPECT_FALSE(w().txtName->hasFrame()) << round;
        EXPECT_TRUE(w().txtNotes->isReadOnly()) << round;
        EXPECT_EQ(w().txtNotes->frameShape(), QFrame::NoFrame) << round;
        EXPECT_FALSE(w().cboUnits->hasFrame()) << round;
        EXPECT_FALSE(ui.choose(w().cboUnits, "kg/day")) << round;
    }
    // Read-only is switched off directly, without going through setLocked. The next setLocked call
    // must set it again rather than treat the box as still locked.
    w().txtName->setReadOnly(false);
    w().txtNotes->setReadOnly(false);
    forms::setLocked(w().txtName, true);
    forms::setLocked(w().txtNotes, true);
    EXPECT_TRUE(w().txtName->isReadOnly());
    EXPECT_TRUE(w().txtNotes->isReadOnly());
    ui.typeInto(w().txtName, "Teal");
    EXPECT_EQ(w().txtName->text(), "Mallard");

    auto* combo = new QComboBox(w().widget());
    combo->setEditable(true);
    forms::setLocked(combo, true);
    combo->setEditable(false);
    combo->setEditable(true);   // a new line box, typing on
    ASSERT_FALSE(combo->lineEdit()->isReadOnly());
    forms::setLocked(combo, true);
    EXPECT_TRUE(combo->lineEdit()->isReadOnly());
    // The extra combo is deleted so it does not stay a child of the shared window.
    delete combo;

    // Unlocking all three boxes leaves the shared window unlocked for later tests, and the frames
    // come back: hasFrame is true and txtNotes is StyledPanel.
    for (QWidget* box : {static_cast<QWidget*>(w().txtName), static_cast<QWidget*>(w().txtNotes),
                         static_cast<QWidget*>(w().cboUnits)})
        forms::setLocked(box, false);
    EXPECT_FALSE(w().txtName->isReadOnly());
    EXPECT_TRUE(w().txtName->hasFrame());
    EXPECT_EQ(w().txtNotes->frameShape(), QFrame::StyledPanel);
    EXPECT_TRUE(ui.choose(w().cboUnits, "kg/day"));
}

TEST_F(Controls, ComboTextThatIsNoItemOfAFixedListRaises383AndEmptyClears)
{
    // An empty text clears the selection to index -1. A text that matches no item of the fixed
    // list raises 383.
    forms::setControlText(w().cboUnits, "");
    EXPECT_EQ(w().cboUnits->currentIndex(), -1);
    try {
        forms::setControlText(w().cboUnits, "tons");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 383);
    }
}

TEST_F(Controls, ColourNumbersAreBlueGreenRedWithSystemColoursFromThePalette)
{
    // A colour number is laid out as 0x00BBGGRR. For example, 0xFF0000 gives blue 255, 0xFF gives
    // red 255, and 0x80FFFF gives (255, 255, 128). Each pair also converts back to the same
    // number.
    struct Case { int64_t vb; QColor rgb; } cases[] = {
        {0xFF0000, QColor(0, 0, 255)},     {0xFF, QColor(255, 0, 0)},       {0x8000, QColor(0, 128, 0)},
        {0xC0C000, QColor(0, 192, 192)},  {0xE0E0E0, QColor(224, 224, 224)}, {0x80FFFF, QColor(255, 255, 128)},
        {0, QColor(0, 0, 0)},              {2, QColor(2, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::ColorFromVb(c.vb), c.rgb) << std::hex << c.vb;
        EXPECT_EQ(forms::VbFromColor(c.rgb), c.vb);
    }
    // A number with its high bit set is read from the application palette. This one gives the Text
    // role.
    EXPECT_EQ(forms::ColorFromVb(0x80000008), QApplication::palette().color(QPalette::Text));

    // foreColor gives back the number that was set, while the palette's Text role holds the
    // converted colour. The back colour goes to the Base role.
    forms::setForeColor(w().txtName, 0xFF0000);
    EXPECT_EQ(forms::foreColor(w().txtName), 0xFF0000);
    EXPECT_EQ(w().txtName->palette().color(QPalette::Text), QColor(0, 0, 255));
    forms::setBackColor(w().txtName, 0x80FFFF);
    EXPECT_EQ(w().txtName->palette().color(QPalette::Base), QColor(255, 255, 128));
    // Sets the fore colour of the shared box back to black.
    forms::setForeColor(w().txtName, 0);
}

// A colour given again, or one that equals the colour the box inherits, is still the box's own:
// a later change of the surrounding palette does not reach it.
TEST_F(Controls, AColourGivenIsKeptWhenTheSurroundingPaletteChanges)
{
    // Uses its own parent widget, so the palette changes do not touch the shared window.
    QWidget parent;
    auto* box = new QLineEdit(&parent);
    auto* combo = new QComboBox(&parent);
    combo->setEditable(true);
    // The inherited text colour is set explicitly, and set twice, to check that a colour equal to
    // the inherited one still counts as the box's own. Blue is then set twice in the same way.
    const QColor inherited = box->palette().color(QPalette::Text);
    const int64_t inheritedVb = forms::VbFromColor(inherited);
    for (int64_t colour : {inheritedVb, inheritedVb, int64_t{0xFF0000}, int64_t{0xFF0000}}) {
        forms::setForeColor(box, colour);
        forms::setForeColor(combo, colour);
        QPalette green = parent.palette();
        green.setColor(QPalette::Text, QColor(0, 255, 0));
        parent.setPalette(green);
        EXPECT_EQ(box->palette().color(QPalette::Text), forms::ColorFromVb(colour)) << std::hex << colour;
        // For an editable combo, the colour must reach its line edit.
        EXPECT_EQ(combo->lineEdit()->palette().color(QPalette::Text), forms::ColorFromVb(colour)) << std::hex << colour;
        parent.setPalette(QPalette());
    }
}

TEST_F(Controls, AppearanceFlatRemovesTheFrameAndALockedFieldIsAlwaysFlat)
{
    // Appearance 0 removes the frame: hasFrame becomes false on a line edit, and the frame shape
    // becomes NoFrame on the notes box. Appearance 1 brings the frame back.
    forms::setAppearance(w().txtName, 0);
    EXPECT_FALSE(w().txtName->hasFrame());
    EXPECT_EQ(forms::appearance(w().txtName), 0);
    forms::setAppearance(w().txtNotes, 0);
    EXPECT_EQ(w().txtNotes->frameShape(), QFrame::NoFrame);
    forms::setAppearance(w().txtName, 1);
    EXPECT_TRUE(w().txtName->hasFrame());

    // Locked draws flat whatever the Appearance; unlocked, the Appearance shows again.
    struct Case { int appearance; bool locked; bool frame; } cases[] = {
        {1, true, false}, {1, false, true}, {0, false, false}, {0, true, false},
    };
    // A frame shows only when Appearance is 1 and the box is unlocked. appearance() still reports
    // the stored value while locking draws the box flat.
    for (const auto& c : cases) {
        forms::setAppearance(w().txtName, c.appearance);
        forms::setLocked(w().txtName, c.locked);
        forms::setAppearance(w().cboUnits, c.appearance);
        forms::setLocked(w().cboUnits, c.locked);
        EXPECT_EQ(w().txtName->hasFrame(), c.frame) << c.appearance << c.locked;
        EXPECT_EQ(w().cboUnits->hasFrame(), c.frame) << c.appearance << c.locked;
        EXPECT_EQ(forms::appearance(w().txtName), c.appearance);
    }
    forms::setAppearance(w().txtNotes, 1);
    forms::setLocked(w().txtNotes, true);
    EXPECT_EQ(w().txtNotes->frameShape(), QFrame::NoFrame);
    forms::setLocked(w().txtNotes, false);
    EXPECT_EQ(w().txtNotes->frameShape(), QFrame::StyledPanel);
    // Puts Appearance 1 back on the shared window.
    forms::setAppearance(w().txtName, 1);
    forms::setAppearance(w().cboUnits, 1);
}

TEST_F(Controls, ValuesOfOptionButtonsAndCheckBoxes)
{
    // Values follow the original numbering: a chosen option reads -1 and an unchosen one 0, while
    // a checked box reads 1.
    forms::setControlValue(w().optKind(2), -1);
    EXPECT_EQ(forms::ControlValue(w().optKind(2)), -1);
    EXPECT_EQ(forms::ControlValue(w().optKind(1)), 0);
    forms::setControlValue(w().optKind(2), 0);   // False in code clears even the checked one
    EXPECT_EQ(forms::ControlValue(w().optKind(2)), 0);
    // The button is still auto-exclusive after being cleared by code.
    EXPECT_TRUE(w().optKind(2)->autoExclusive());
    forms::setControlValue(w().chkIsWet, 1);
    EXPECT_EQ(forms::ControlValue(w().chkIsWet), 1);
    forms::setControlValue(w().chkIsWet, 0);
    EXPECT_EQ(forms::ControlValue(w().chkIsWet), 0);
}

TEST_F(Controls, TextOfEachControlKind)
{
    // Each kind has its own text source: the label's text, the frame's title, the button caption
    // with its "&" kept, every line of the notes box, and for the list the item in the current
    // row.
    EXPECT_EQ(forms::ControlText(w().lblName), "Common name:");
    EXPECT_EQ(forms::ControlText(w().fraOptions), "Kind");
    EXPECT_EQ(forms::ControlText(w().cmdOK), "&OK");
    forms::setControlText(w().txtNotes, "line 1\nline 2");
    EXPECT_EQ(forms::ControlText(w().txtNotes), "line 1\nline 2");
    w().lstItems->setCurrentRow(1);
    EXPECT_EQ(forms::ControlText(w().lstItems), "Species");
}

// The log holds one Change for the text set by code and one for the typed text, both from txtName.
TEST_F(Controls, ChangeFiresOnCodeAndOnTyping)
{
    forms::setControlText(w().txtName, "Teal");
    ui.typeInto(w(), "txtName", "Gadwall");
    EXPECT_EQ(w().log, QStringList({"txtName_Change", "txtName_Change"}));
}

TEST_F(Controls, ClickDblClickAndFocusEventsOfLabelsImagesAndBoxes)
{
    EXPECT_TRUE(ui.click(w(), "imgLogo"));
    EXPECT_TRUE(ui.dblClick(w(), "txtName"));
    ui.focusIn(w().txtName);
    ui.focusOut(w().txtName);
    EXPECT_EQ(w().log, QStringList({"imgLogo_Click", "txtName_DblClick", "txtName_GotFocus", "txtName_LostFocus"}));
}

// Focus-out events for a pop-up or for the window losing activation are sent straight to the box.
// Neither may log LostFocus.
TEST_F(Controls, LostFocusIgnoresPopUpsAndWindowDeactivation)
{
    for (auto reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(w().txtName, &out);
    }
    EXPECT_TRUE(w().log.isEmpty());
}

// TxtOther's KeyPress handler discards each key, so the text stays empty while the log shows the
// character codes 97, 98 and 3.
TEST_F(Controls, KeyPressCanDiscardAKeyAndKeyDownGivesOriginalKeyCodes)
{
    ui.keyPress(w().TxtOther, 'a');
    ui.keyPress(w().TxtOther, 'b');
    ui.keyPress(w().TxtOther, 3);
    EXPECT_EQ(w().TxtOther->text(), "");
    EXPECT_EQ(w().log, QStringList({"KeyPress 97", "KeyPress 98", "KeyPress 3"}));
    w().log.clear();
    // In each KeyDown entry, the second number is the shift state: 0 with no mask, 1 with
    // vbShiftMask and 2 with vbCtrlMask. 'A' reports 65.
    ui.keyDown(w().lstItems, 46);
    ui.keyDown(w().lstItems, 46, forms::vbShiftMask);
    ui.keyDown(w().lstItems, 'A', forms::vbCtrlMask);
    // The modifier keys report their own KeyDown first (16 Shift, 17 Ctrl), as the original's do.
    EXPECT_EQ(w().log, QStringList({"KeyDown 46 0", "KeyDown 16 1", "KeyDown 46 1", "KeyDown 17 2", "KeyDown 65 2"}));
}

TEST_F(Controls, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    // The window must be active with focus in a box before Return and Escape reach the default and
    // cancel buttons.
    w().widget()->activateWindow();
    QApplication::setActiveWindow(w().widget());
    w().txtName->setFocus();
    w().log.clear();
    QTest::keyClick(w().txtName, Qt::Key_Return);
    QTest::keyClick(w().txtName, Qt::Key_Escape);
    EXPECT_EQ(w().log, QStringList({"cmdOK_Click", "cmdCancel_Click"}));
    // While the default button is disabled, Return clicks nothing. It is enabled again at the end
    // for later tests.
    w().cmdOK->setEnabled(false);
    w().log.clear();
    QTest::keyClick(w().txtName, Qt::Key_Return);
    EXPECT_TRUE(w().log.isEmpty());
    w().cmdOK->setEnabled(true);
}

TEST_F(Controls, DisabledFrameDisablesItsChildrenAndClicksAreRefused)
{
    // Disabling the frame disables the option inside it, and the click on it is refused. Once the
    // frame is enabled again, the click chooses the option, which then reads -1.
    w().fraOptions->setEnabled(false);
    EXPECT_FALSE(w().optKind(1)->isEnabled());
    EXPECT_FALSE(ui.click(w().optKind(1)));
    w().fraOptions->setEnabled(true);
    EXPECT_TRUE(ui.click(w().optKind(1)));
    EXPECT_EQ(forms::ControlValue(w().optKind(1)), -1);
}

TEST_F(Controls, TwipsAreFifteenToAPixelAt96Dpi)
{
    // An inch is 1440 twips, so 1440 twips equal the screen's logical dpi in pixels.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    EXPECT_EQ(forms::TwipsToPixels(1440), qRound(dpi));
    // At 96 dpi a pixel is 15 twips: 8175 / 15 = 545 pixels and 64 * 15 = 960 twips. These exact
    // checks run only at that dpi.
    if (qFuzzyCompare(dpi, 96.0)) {
        EXPECT_EQ(forms::TwipsToPixels(8175), 545);
        EXPECT_EQ(forms::PixelsToTwips(64), 960);
    }
}

TEST_F(Controls, TimerFiresWhenEventsRun)
{
    // The timer's tick is only delivered while events are processed. processEvents and the short
    // qWait give it that chance.
    w().Timer1->start();
    ui.processEvents();
    QTest::qWait(5);
    EXPECT_TRUE(w().log.contains("Timer1_Timer"));
}

} // namespace
