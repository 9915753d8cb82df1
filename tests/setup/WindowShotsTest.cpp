// The reference picker, the reference editor, the descriptor editor and the lookup-table editor
// with realistic content: no control cut off, no label or button too narrow for its text; each is
// grabbed to a PNG in the screenshot folder for looking at.
#include "SetupFixture.h"

#include "platform/forms/TabControl.h"
#include "shell/frmDE_Descriptor.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmSelect_Reference.h"
#include "shell/frmSetup.h"

#include <QStringList>

namespace {

// Seeds the test database with two data sources, two references, an AE row, descriptors, genders
// and one lookup-table entry, then opens each window modelessly and grabs a picture of it. Shot
// saves the picture and expects the harness to find no cut-off control. The single test shows the
// reference picker, the reference editor on two references, the descriptor editor, and the setup
// window's Tables tab with the Gender lookup chosen.
class WindowShots : public setuptest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Reference 15 comes from the unlocked "User Entered" source and reference 12 from the
        // locked "Reference Data" source, so the editor is shown both ways; the table-list row
        // makes only the first two fields and labels visible.
        db.exec(QStringLiteral(
            "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES"
            " (2, 'User Entered', 16711680, 0), (4, 'Reference Data', 0, 1);"
            "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source,"
            " DataSourceID) VALUES"
            " (12, 'Smith, J.', '1990', 'Mallard diets in winter', 'J. Wildl. Manage.', 4),"
            " (15, 'O''Neil, P.', '2001', 'Ducks of the prairie potholes', 'Auk', 2);"
            "INSERT INTO tblAE (AEID, ConsumerName, ReferenceID) VALUES (31, 'Mallard', 12);"
            "INSERT INTO tblDescriptor (fldDescriptor, fldUnits) VALUES ('Mass', 'g'), ('Area', 'ha');"
            "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Male'), (2, 'Female');"
            "INSERT INTO tblTableList (TableListID, Name, ActualTableName, Field1, Field2, Field3, Label1, Label2,"
            " Label3, L1IsVisible, L2IsVisible, L3IsVisible, F1IsVisible, F2IsVisible, F3IsVisible) VALUES"
            " (3, 'Gender', 'tblGender', 'GenderID', 'Description', NULL, 'Code:', 'Gender:', NULL, 1, 1, 0, 1, 1, 0);"));
    }

    void Shot(forms::Form& form, const QString& file)
    {
        ui.screenshot(form, file);
        // An empty list means nothing is cut off; the file name tells which picture failed.
        EXPECT_EQ(ui.cutControls(form), QStringList()) << file.toStdString();
    }
};

TEST_F(WindowShots, ReferencePickerAndEditorDescriptorAndLookupEditors)
{
    auto& picker = forms::Default<frmSelect_Reference>();
    // AE row 31 is seeded with reference 12, the same id passed last.
    picker.Filter(31, "Read", "tblAE", "AEID", 12);
    picker.Show(forms::vbModeless);
    Shot(picker, QStringLiteral("shell_reference_picker.png"));

    auto& editor = forms::Default<frmDE_Reference>();
    editor.Filter(15, "DE", QString(), QString());
    editor.Show(forms::vbModeless);
    Shot(editor, QStringLiteral("shell_reference_editor.png"));
    // Unloaded before the second filter, so the next picture shows reference 12 from the locked
    // source.
    editor.Unload();
    editor.Filter(12, "DE", QString(), QString());
    editor.Show(forms::vbModeless);
    Shot(editor, QStringLiteral("shell_reference_editor_vetted.png"));

    auto& descriptors = forms::Default<frmDE_Descriptor>();
    descriptors.Show(forms::vbModeless);
    Shot(descriptors, QStringLiteral("shell_descriptor_editor.png"));

    auto& setup = forms::Default<frmSetup>();
    setup.Show(forms::vbModeless);
    // The Tables tab is enabled directly so that selectTab can reach it.
    ctl<forms::TabControl>(setup, "ssTabSetup")->setTabEnabled(frmSetup::TabTables, true);
    ASSERT_TRUE(ui.selectTab(setup, "ssTabSetup", frmSetup::TabTables));
    // "Gender" is the Name of the only table-list row seeded.
    ASSERT_TRUE(ui.choose(setup, "LstTables", "Gender"));
    Shot(setup, QStringLiteral("shell_lookup_editor.png"));
}

} // namespace
