// The error boxes: the shared box and the other shapes, byte-exact.
#include "support/ProgramState.h"
#include "app/ErrorBoxes.h"
#include "platform/forms/MousePointer.h"
#include "support/FormsHarness.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class ErrorBoxesTest : public ::testing::Test {
protected:
    // Stops the program after each test so that state left by one test does not carry into the
    // next.
    void TearDown() override { apptest::StopProgram(); }
    tovtest::FormsHarness ui;
};

TEST_F(ErrorBoxesTest, SharedBoxShowsRoutineDescriptionAndNumberAndResetsThePointer)
{
    // The hourglass is set first, so the test can see that showing the box resets the pointer.
    forms::SetHourglass();
    // The expected text is "Error in routine " plus the routine, a blank line, the description, a
    // line break, then the number.
    ui.expectBox("Error in routine Lookup\r\n\r\nItem not found in this collection.\r\n3265", forms::vbCritical);
    Utilities::ShowError("Item not found in this collection.", 3265, "Lookup");
    EXPECT_FALSE(forms::IsHourglass());
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].title, "");
    EXPECT_EQ(ui.boxes()[0].flags, forms::vbCritical);
}

// The text is kept as given: an empty routine leaves "routine " directly before the line breaks, a
// leading blank gives two spaces, and 70000 and a negative number print in full.
TEST_F(ErrorBoxesTest, SharedBoxKeepsBlanksAndLargeNumbers)
{
    const struct {
        const char* routine;
        int32_t number;
        const char* expected;
    } cases[] = {
        {"", 5, "Error in routine \r\n\r\nd\r\n5"},
        {" SetControlInfo", 13, "Error in routine  SetControlInfo\r\n\r\nd\r\n13"},
        {"AppInit", 70000, "Error in routine AppInit\r\n\r\nd\r\n70000"},       // beyond 16 bits
        {"AppInit", -2147217900, "Error in routine AppInit\r\n\r\nd\r\n-2147217900"},
    };
    for (const auto& c : cases) {
        ui.expectBox(c.expected, forms::vbCritical);
        Utilities::ShowError("d", c.number, c.routine);
    }
}

// Each developer shape is a different joining of number, description and routine, and all share
// the title "System Developer Message".
TEST_F(ErrorBoxesTest, DeveloperBoxShapes)
{
    using Shape = std::function<void()>;
    const struct {
        Shape show;
        const char* expected;
        const char* title;
    } cases[] = {
        {[] { Utilities::ShowProcedureError(5, "Invalid procedure call or argument", "frmSplash.Form_Load"); },
         "5\r\nInvalid procedure call or argument\r\nError in frmSplash.Form_Load", "System Developer Message"},
        {[] { Utilities::ShowRoutineError(3021, "No current record.", "SaveAE"); },
         "3021\tNo current record.Error found in routine SaveAE", "System Developer Message"},
        {[] { Utilities::ShowSaveError(13, "Type mismatch", "SaveGrossEnergy"); },
         "13\r\nType mismatchSaveGrossEnergy", "System Developer Message"},
        {[] { Utilities::ShowDeveloperMessage("3021\tNo current record.Error in code routine SetDataQuality", ""); },
         "3021\tNo current record.Error in code routine SetDataQuality", "System Developer Message"},
    };
    for (const auto& c : cases) {
        // The hourglass is set again on each pass, so each shape's own reset is tested.
        forms::SetHourglass();
        ui.expectBox(c.expected, forms::vbCritical);
        c.show();
        EXPECT_FALSE(forms::IsHourglass()) << c.expected;
        // Uses back() because the boxes from earlier passes stay in the list.
        EXPECT_EQ(ui.boxes().back().title, c.title);
    }
}

} // namespace
