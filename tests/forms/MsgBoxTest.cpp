// Message boxes: flags, titles and answers through the presenter, the production box, the
// hourglass reset by error boxes, and the scripted presenter failing on surprises.
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "support/FormsHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// The harness scripts the boxes each test expects and records every box shown; as the last
// scripted-box test shows, it fails the test when an expected box was never shown by the time it
// is destroyed.
class MsgBoxes : public ::testing::Test {
protected:
    tovtest::FormsHarness ui;
};

TEST_F(MsgBoxes, TheFlagValuesAreTheOriginalOnes)
{
    // Flags from separate groups add up, and the split functions recover each group from the sum,
    // so 292 yields the yes/no buttons, the question icon and the second default button.
    EXPECT_EQ(vbYesNo + vbQuestion + vbDefaultButton2, 292);
    EXPECT_EQ(vbOKCancel + vbExclamation, 49);
    EXPECT_EQ(MsgBoxButtons(292), vbYesNo);
    EXPECT_EQ(MsgBoxIcon(292), vbQuestion);
    EXPECT_EQ(MsgBoxDefaultButton(292), vbDefaultButton2);
    EXPECT_EQ(MsgBoxIcon(vbCritical), 16);
}

// Each recorded box keeps the title passed, which may be empty, apart from the title shown, which
// falls back to the application title when the title is empty or omitted.
TEST_F(MsgBoxes, PromptIsKeptByteExactAndAnEmptyTitleShowsTheApplicationTitle)
{
    ui.expectBox("Please select a scenario.  ", 0);
    ui.expectBox("Delete current record ?", vbQuestion, vbYes);
    // The prompt must match character for character, tab and CR LF included, so the recorded
    // prompt undergoes no line-end conversion.
    ui.expectBox("1\tOverflow\r\nError in frmX.Y", vbCritical);
    // With no answer scripted, a box with flags 0 answers vbOK.
    EXPECT_EQ(MsgBox("Please select a scenario.  "), vbOK);
    EXPECT_EQ(MsgBox("Delete current record ?", 292, ""), vbYes);
    MsgBox("1\tOverflow\r\nError in frmX.Y", vbCritical, "System Developer Message");
    ASSERT_EQ(ui.boxes().size(), 3u);
    EXPECT_EQ(ui.boxes()[0].shownTitle, "Tessamere");
    EXPECT_EQ(ui.boxes()[1].title, "");
    EXPECT_EQ(ui.boxes()[1].shownTitle, "Tessamere");
    EXPECT_EQ(ui.boxes()[1].flags, 292);
    EXPECT_EQ(ui.boxes()[2].shownTitle, "System Developer Message");
}

TEST_F(MsgBoxes, ErrorBoxesResetTheHourglassOtherBoxesLeaveIt)
{
    SetHourglass();
    // A second call adds nothing, so the single reset checked below must leave no override cursor
    // behind.
    SetHourglass();   // one state, not a stack
    EXPECT_TRUE(IsHourglass());
    ui.expectBox("No records found.", vbInformation);
    MsgBox("No records found.", vbInformation);
    EXPECT_TRUE(IsHourglass());
    // Only the start of the prompt is compared here.
    ui.expectBoxStartingWith("Error in routine", vbCritical);
    MsgBox("Error in routine Lookup\r\n\r\nItem not found in this collection.\r\n3265", vbCritical, "");
    EXPECT_FALSE(IsHourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MsgBoxes, AGuardedHandlerErrorResetsTheHourglassAndUsesTheInstalledReporter)
{
    SetHourglass();
    ui.expectBox("Error in routine  SetControlInfo\r\n\r\nInvalid use of Null\r\n94", vbCritical);
    // Guard runs the handler and returns false when it raised a vb error, true otherwise; the
    // reported box reads "Error in routine " plus the name, a blank line, the description and the
    // number, so the name's leading space gives two spaces.
    EXPECT_FALSE(Guard(" SetControlInfo", [] { vb::Raise(94); }));
    EXPECT_FALSE(IsHourglass());

    std::vector<int> numbers;
    // setErrorReporter returns the reporter it replaces; this one only records numbers, so no box
    // is scripted for these calls.
    auto previous = setErrorReporter([&](const QString&, int number, const QString&) { numbers.push_back(number); });
    EXPECT_FALSE(Guard("x", [] { vb::Raise(3021); }));
    EXPECT_TRUE(Guard("y", [] {}));
    setErrorReporter(previous);
    // The handler that raised nothing produced no report, so only 3021 was recorded.
    EXPECT_EQ(numbers, std::vector<int>{3021});
}

TEST_F(MsgBoxes, TheProductionBoxShowsTheButtonsIconTitleAndDefaultAndAnswersTheOriginalValues)
{
    // A null presenter selects the real QMessageBox, and the previous presenter is handed back for
    // restoring.
    auto previous = setMsgBoxPresenter(nullptr);
    QString seenTitle, seenText, defaultText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int buttons = 0;
    // A zero-delay timer fires inside the modal box's own event loop, inspects the active modal
    // widget and closes it by clicking its default button.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        defaultText = box->defaultButton()->text();
        box->defaultButton()->click();
    });
    const int answer = MsgBox("Delete current record ?\r\nSure", 292, "");
    setMsgBoxPresenter(previous);
    // The second default button of a yes/no box is No, so clicking the default answers vbNo; CR LF
    // in the prompt reaches the box as a single LF.
    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(seenTitle, "Tessamere");
    EXPECT_EQ(seenText, "Delete current record ?\nSure");
    EXPECT_EQ(seenIcon, QMessageBox::Question);
    EXPECT_EQ(buttons, 2);
    // Button text may carry a mnemonic ampersand, which is removed before comparing.
    EXPECT_EQ(defaultText.remove('&'), "No");
}

TEST_F(MsgBoxes, ScriptedBoxesFailTheTestOnSurprises)
{
    // No box is scripted at all.
    EXPECT_NONFATAL_FAILURE(MsgBox("Unexpected"), "unexpected message box");
    ui.expectBox("Expected", vbExclamation);
    // The flags match but the text differs.
    EXPECT_NONFATAL_FAILURE(MsgBox("Other", vbExclamation), "where the script expected");
    ui.expectBox("Right text", vbExclamation);
    // The text matches but the icon differs, which is also reported as a mismatch.
    EXPECT_NONFATAL_FAILURE(MsgBox("Right text", vbInformation), "where the script expected");
    // An unexpected question is answered with its default button, so nothing is deleted.
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = MsgBox("Delete?", 292), "unexpected");
    EXPECT_EQ(answer, vbNo);
    // The inner harness is destroyed with its expectation unused, which is a failure.
    EXPECT_NONFATAL_FAILURE(
        {
            tovtest::FormsHarness inner;
            inner.expectBox("never shown", 0);
        },
        "expected box never shown");
}

// Scripted answers are used in order, and an empty string is a valid answer.
TEST_F(MsgBoxes, InputBoxAnswersFromTheScript)
{
    ui.expectInput("Mallard");
    ui.expectInput("");
    EXPECT_EQ(InputBox("Name?"), "Mallard");
    EXPECT_EQ(InputBox("Name?"), "");
}

} // namespace
