// A band whose field raises while the report is laid out (a grand total over a text column):
// the user is told each time the report is shown or printed; a document that ends at that band
// is never handed over as if it were whole.
#include "ReportsFixture.h"

#include "app/Globals.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Pages.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "platform/runtime/Error.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPointer>
#include <QTemporaryDir>

namespace {

using namespace report;
using reporttest::ReportTest;

// Rows, then a report footer whose total sums the names.
class TotalOverText : public ReportLayout {
public:
    TotalOverText() : ReportLayout(QStringLiteral("yk_TotalOverText"))
    {
        setSection(Section::Detail, {Field(QStringLiteral("Name"), 0, 0, 2)});
        setSection(Section::ReportFooter, {Total(QStringLiteral("fldTotal"), QStringLiteral("Name"), 2.1, 0, 1, QString()),
                                           Label(QStringLiteral("lblEnd"), QStringLiteral("End"), 0, 0.5, 1)});
        addDataControl(QStringLiteral("dcRows"));
    }

protected:
    void ActiveReport_ReportStart() override
    {
        DataControl& dc = DataControlNamed(QStringLiteral("dcRows"));
        dc.setDatabaseName(gDBPath);
        dc.setRecordSource(QStringLiteral("SELECT Name FROM tblRows ORDER BY ID"));
    }
};

class BandErrorTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE tblRows (ID INTEGER PRIMARY KEY, Name TEXT);"
                            "INSERT INTO tblRows (Name) VALUES ('Row 1'), ('Row 2');"));
    }
    TotalOverText layout;
};

// Laid out on its own, the run raises the field's error instead of returning a shortened document,
// and so again when asked once more for the rest.
TEST_F(BandErrorTest, TheLayoutRaisesTheFieldsErrorEveryTimeItIsAskedForTheRest)
{
    auto run = layout.Run();
    EXPECT_THROW(Paginate(run), vb::Error);
    Pagination pages(run, PageGeometry::Letter(false));
    EXPECT_THROW(pages.finish(), vb::Error);
    EXPECT_THROW(pages.finish(), vb::Error);
}

// In the preview, the error is said when the pages are shown and again when they are printed.
TEST_F(BandErrorTest, ThePreviewAndItsPrintSayTheError)
{
    const PreviewPresenter own = setPreviewPresenter({});
    const QString box = QStringLiteral("Error in routine yk_TotalOverText.Preview");
    ui->expectBoxStartingWith(box, forms::vbCritical);
    report::Show(layout, forms::vbModeless);
    QPointer<QPrintPreviewDialog> dialog;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w))
            dialog = d;
    ASSERT_TRUE(dialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->pendingBoxes(), 0);

    QTemporaryDir dir;
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(dir.filePath(QStringLiteral("rows.pdf")));
    ui->expectBoxStartingWith(box, forms::vbCritical);
    dialog->findChild<QPrintPreviewWidget*>()->print();
    EXPECT_EQ(ui->pendingBoxes(), 0);
    delete dialog.data();
    setPreviewPresenter(own);
}

} // namespace
