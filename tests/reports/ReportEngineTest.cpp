// The report engine on a small layout of its own: band order, binding of header bands, page
// numbers in two passes, grand totals, growing texts, a sub-report, the start code's errors, the
// pages drawn and printed to a PDF file.
#include "ReportsFixture.h"

#include "app/Globals.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Pages.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "platform/runtime/Error.h"

#include "platform/dao/Database.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

using namespace report;
using reporttest::ReportTest;

// A layout built in code with every band the engine handles; the public fields below are read only
// inside ActiveReport_ReportStart, so a test changes them between runs to change what the next run
// reads.
class Rows : public ReportLayout {
public:
    Rows() : ReportLayout(QStringLiteral("yk_Rows"))
    {
        // The report header prints once, before any detail, and its bound field shows the first
        // row of the source: with three rows its line reads "First: Row 1".
        setSection(Section::ReportHeader, {Label(QStringLiteral("lblFirst"), QStringLiteral("First:"), 0, 0, 1),
                                           Field(QStringLiteral("Name"), 1.1, 0, 2).Named(QStringLiteral("fldFirst"))});
        // The page header pairs the row current when a page starts with a text the start code
        // fills, so one line shows both, as "Row 1 set by start".
        setSection(Section::PageHeader, {Field(QStringLiteral("Name"), 0, 0, 2).Named(QStringLiteral("fldPageRow")),
                                         TextField(QStringLiteral("fldSet"), 3, 0, 2)});
        // Amount uses "#,##0.00", so row 2's 2 × 1.5 prints "3.00"; Note has the widest box, so a
        // long note wraps and grows downward.
        setSection(Section::Detail, {Field(QStringLiteral("Name"), 0, 0, 2),
                                     Field(QStringLiteral("Amount"), 2.1, 0, 1, QStringLiteral("#,##0.00")),
                                     Field(QStringLiteral("Note"), 3.2, 0, 4.3)});
        // The footer prints "Page N of M"; M is known only once every page is laid out, which is
        // why a partial layout shows "Page 1 of".
        setSection(Section::PageFooter, PageNumbers(QStringLiteral("Page"), 0.05));
        // The total sums Amount over every detail row: rows 1 to 3 give 1.5 + 3 + 4.5 = 9.00; with
        // no rows it prints nothing rather than 0.00.
        setSection(Section::ReportFooter, {Total(QStringLiteral("fldTotal"), QStringLiteral("Amount"), 2.1, 0, 1,
                                                 QStringLiteral("#,##0.00")),
                                           SubReportControl(QStringLiteral("srpt"), 0.3),
                                           Label(QStringLiteral("lblEnd"), QStringLiteral("End"), 0, 0.5, 1)});
        // The constructor leaves this data control without a source; ActiveReport_ReportStart
        // looks it up by name and gives it the database and SQL each run.
        addDataControl(QStringLiteral("dcRows"));
    }
    // Raw SQL condition spliced after WHERE; tests set "0 = 1" for an empty result or an unknown
    // column for an unreadable source.
    QString where = QStringLiteral("1 = 1");
    // Condition for the sub-report's rows, used only while withSub is set.
    QString subWhere = QStringLiteral("ID <= 2");
    // When set, each run attaches a new sub-report to "srpt"; once cleared, the next run prints no
    // sub-report rows.
    bool withSub = false;
    // Makes the start code raise an error after all its other settings are in place.
    bool fail = false;

protected:
    // Runs at the start of each Run: fills fldSet, points dcRows at the test database with the
    // current condition, optionally attaches a sub-report, and raises last so every setting above
    // still holds.
    void ActiveReport_ReportStart() override
    {
        Controls(QStringLiteral("fldSet")).text = QStringLiteral("set by start");
        DataControl& dc = DataControlNamed(QStringLiteral("dcRows"));
        dc.setDatabaseName(gDBPath);
        // ORDER BY ID keeps rows in insertion order, which the expected sequences "Row 1", "Row
        // 2", ... rely on.
        dc.setRecordSource(QStringLiteral("SELECT Name, Amount, Note FROM tblRows WHERE ") + where + QStringLiteral(" ORDER BY ID"));
        if (withSub) {
            // A new Sub per run, so each run builds its own sub-report and sets its own data
            // control.
            auto sub = std::make_shared<Sub>();
            sub->DataControlNamed(QStringLiteral("dcSub")).setDatabaseName(gDBPath);
            // Descending order tells the sub-report's lines apart from the main rows: with "ID <=
            // 2" it prints "Row 2" then "Row 1".
            sub->DataControlNamed(QStringLiteral("dcSub")).setRecordSource(QStringLiteral("SELECT Name FROM tblRows WHERE ") + subWhere
                                                                          + QStringLiteral(" ORDER BY ID DESC"));
            Controls(QStringLiteral("srpt")).subReport = sub;
        }
        // Raised after the record source is set, so the report still reads its rows and the start
        // code's error box is expected alongside them.
        if (fail)
            vb::Raise(3075);
    }

    // The sub-report's layout: one detail band whose field is named fldSubName, so its texts can
    // be found apart from the main "Name" fields.
    class Sub : public ReportLayout {
    public:
        Sub() : ReportLayout(QStringLiteral("srptRows"))
        {
            setSection(Section::Detail, {Field(QStringLiteral("Name"), 0.5, 0, 2).Named(QStringLiteral("fldSubName"))});
            addDataControl(QStringLiteral("dcSub"));
        }
    };
};

// Each test gets an empty tblRows in the fixture's database and a Rows layout whose switches start
// at their defaults.
class ReportEngine : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE tblRows (ID INTEGER PRIMARY KEY, Name TEXT, Amount REAL, Note TEXT)"));
    }
    // Inserts count rows "Row i" with Amount i × 1.5 through a recursive CTE; a null note is
    // written as SQL NULL, any other is quoted. Example: AddRows(3) adds Row 1 to 3 with 1.5, 3.0
    // and 4.5.
    void AddRows(int count, const QString& note = QStringLiteral("n"))
    {
        Exec(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1)"
                            " INSERT INTO tblRows (Name, Amount, Note) SELECT 'Row ' || i, i * 1.5, %2 FROM k")
                 .arg(count)
                 .arg(note.isNull() ? QStringLiteral("NULL") : dao::Quote(note)));
    }
    Rows layout;
};

TEST_F(ReportEngine, BandsPrintInOrderWithHeadersBoundToTheirRows)
{
    AddRows(3);
    const Document doc = Print(layout);
    ASSERT_EQ(doc.pageCount(), 1);
    // Band order is report header, page header, details, report footer, page footer; the
    // sub-report control adds no line while it holds no sub-report.
    EXPECT_EQ(doc.lines(0), (QStringList{"First: Row 1", "Row 1 set by start", "Row 1 1.50 n", "Row 2 3.00 n",
                                         "Row 3 4.50 n", "9.00", "End", "Page 1 of 1"}));
}

TEST_F(ReportEngine, PageNumbersAndPageHeadersFollowThePages)
{
    // 120 rows overflow a Letter page, giving at least three pages for the numbering checks.
    AddRows(120);
    const Document doc = Print(layout);
    ASSERT_GE(doc.pageCount(), 3);
    const QString count = QString::number(doc.pageCount());
    // Each page's last line is its footer, and every one carries the same final count.
    for (int p = 0; p < doc.pageCount(); ++p)
        EXPECT_EQ(doc.lines(p).back(), QStringLiteral("Page %1 of %2").arg(p + 1).arg(count));
    // A page header shows the row that is current when its page starts.
    const QStringList pageRows = doc.texts(QStringLiteral("fldPageRow"));
    ASSERT_EQ(pageRows.size(), doc.pageCount());
    const QStringList names = doc.texts(QStringLiteral("Name"));
    EXPECT_EQ(names.size(), 120);
    int seen = 0;
    for (int p = 1; p < doc.pageCount(); ++p) {
        const QStringList lines = doc.lines(p);
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines[1].startsWith(pageRows[p] + QLatin1Char(' '))) << lines[1].toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 0);
    // 1.5 × (1 + … + 120) = 1.5 × 7260 = 10,890.00.
    EXPECT_EQ(doc.text(QStringLiteral("fldTotal")), QStringLiteral("10,890.00"));
}

TEST_F(ReportEngine, EmptyResultsAndNullsPrintEmpty)
{
    // "0 = 1" gives an empty result.
    layout.where = QStringLiteral("0 = 1");
    Document doc = Print(layout);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.text(QStringLiteral("fldFirst")), QString());
    EXPECT_EQ(doc.text(QStringLiteral("fldTotal")), QString());
    EXPECT_TRUE(doc.texts(QStringLiteral("Amount")).isEmpty());
    // Empty fields leave no text in a line: the report header prints "First:" alone, the page
    // header only the start code's text, and the total prints nothing.
    EXPECT_EQ(doc.lines(0), (QStringList{"First:", "set by start", "End", "Page 1 of 1"}));

    layout.where = QStringLiteral("1 = 1");
    // A null QString is written as SQL NULL; the Note field then prints one empty text.
    AddRows(1, QString());
    doc = Print(layout);
    EXPECT_EQ(doc.texts(QStringLiteral("Note")), QStringList{QString()});
}

TEST_F(ReportEngine, LongTextsGrowAndPushTheLinesBelowDown)
{
    // 600 'x' with a space after every ten gives 60 ten-letter words (660 characters) that must
    // wrap inside the note box.
    AddRows(2, QString(600, QLatin1Char('x')).replace(QRegularExpression(QStringLiteral("(.{10})")), QStringLiteral("\\1 ")));
    const Document doc = Print(layout);
    std::vector<const PageItem*> notes, amounts;
    for (const PageItem& item : doc.pages[0].items) {
        if (item.name == QLatin1String("Note"))
            notes.push_back(&item);
        if (item.name == QLatin1String("Amount"))
            amounts.push_back(&item);
    }
    ASSERT_EQ(notes.size(), 2u);
    // The first note must grow past 40, and the second row's Amount must start no higher than that
    // note's bottom, with half a unit of slack for rounding.
    EXPECT_GT(notes[0]->rect.height(), 40.0);
    EXPECT_GE(amounts[1]->rect.top(), notes[0]->rect.bottom() - 0.5);
}

TEST_F(ReportEngine, SubReportPrintsItsOwnRowsInItsPlace)
{
    AddRows(3);
    layout.withSub = true;
    const Document doc = Print(layout);
    const QStringList lines = doc.lines(doc.pageCount() - 1);
    const auto total = lines.indexOf(QStringLiteral("9.00"));
    ASSERT_GE(total, 0);
    // The sub-report's two rows sit between the total and "End", in its descending order: its rows
    // print in the control's place.
    EXPECT_EQ(lines.mid(total, 4), (QStringList{"9.00", "Row 2", "Row 1", "End"}));
    // The next run gives the control no sub-report: its rows are gone.
    layout.withSub = false;
    EXPECT_TRUE(Print(layout).texts(QStringLiteral("fldSubName")).isEmpty());
}

TEST_F(ReportEngine, AStartCodeErrorShowsTheSharedBoxAndTheReportStillShows)
{
    AddRows(2);
    layout.fail = true;
    ui->expectBox(ErrorBox(QStringLiteral("yk_Rows.ActiveReport_ReportStart"), 3075, vb::ErrorText(3075)), forms::vbCritical);
    const Document doc = Print(layout);
    EXPECT_EQ(doc.texts(QStringLiteral("Name")), (QStringList{"Row 1", "Row 2"}));
    EXPECT_EQ(doc.text(QStringLiteral("fldSet")), QStringLiteral("set by start"));
}

TEST_F(ReportEngine, AnUnreadableRecordSourceShowsTheBoxAndAnEmptyReport)
{
    layout.where = QStringLiteral("NoSuchColumn = 1");
    ui->expectBoxStartingWith(QStringLiteral("Error in routine yk_Rows.dcRows"), forms::vbCritical);
    const Document doc = Print(layout);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.texts(QStringLiteral("Amount")).isEmpty());
}

TEST_F(ReportEngine, ARunKeepsItsPagesWhenTheLayoutRunsAgain)
{
    AddRows(2);
    // Each Run keeps the rows it read; Paginate lays them out later, so the first run still shows
    // "Row 1" after the update.
    auto first = layout.Run();
    Exec(QStringLiteral("UPDATE tblRows SET Name = 'Changed'"));
    auto second = layout.Run();
    EXPECT_EQ(Paginate(first).text(QStringLiteral("fldFirst")), QStringLiteral("Row 1"));
    EXPECT_EQ(Paginate(second).text(QStringLiteral("fldFirst")), QStringLiteral("Changed"));
}

// Past the rows a list reads when it opens: every row of a run is the row as the run read it,
// also after the table changed, the layout ran again and other lists opened.
TEST_F(ReportEngine, ALongRunKeepsEveryRowAsItWasRead)
{
    AddRows(600);
    auto first = layout.Run();
    // The second run sees 300 rows of Amount 1, totalling 300.00, while the first must keep 1.5 ×
    // (1 + … + 600) = 1.5 × 180300 = 270,450.00.
    Exec(QStringLiteral("UPDATE tblRows SET Name = 'Changed', Amount = 1; DELETE FROM tblRows WHERE ID > 300"));
    auto second = layout.Run();
    auto other = gDB->OpenRecordset(QStringLiteral("SELECT * FROM tblRows"));
    const Document before = Paginate(first);
    const QStringList names = before.texts(QStringLiteral("Name"));
    ASSERT_EQ(names.size(), 600);
    EXPECT_EQ(names.front(), QStringLiteral("Row 1"));
    EXPECT_EQ(names.back(), QStringLiteral("Row 600"));
    EXPECT_EQ(before.text(QStringLiteral("fldTotal")), QStringLiteral("270,450.00")) << "1.5 * (1 + ... + 600)";
    const Document after = Paginate(second);
    EXPECT_EQ(after.texts(QStringLiteral("Name")).size(), 300);
    EXPECT_EQ(after.text(QStringLiteral("fldTotal")), QStringLiteral("300.00"));
}

TEST_F(ReportEngine, PrintedToAPdfFileWithThePreviewsPrinterSettings)
{
    AddRows(120);
    auto run = layout.Run();
    // The default Letter layout gives the reference count for the PDF, whose printer is also set
    // to Letter.
    const int expected = Paginate(run).pageCount();
    ASSERT_GE(expected, 3);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(dir.filePath(QStringLiteral("rows.pdf")));
    // PrintTo returns the number of pages it sent to the printer.
    EXPECT_EQ(PrintTo(run, printer), expected);
    QFile pdf(dir.filePath(QStringLiteral("rows.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Each PDF page object carries "/Type /Page" followed by a newline or a space; "/Type /Pages"
    // has an 's' there, so the page tree is not counted.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), expected);
}

TEST_F(ReportEngine, APageDrawnShowsItsTexts)
{
    AddRows(3);
    const Document doc = Print(layout);
    // The third argument scales the page: 425 pixels is 8.5 × 50, a Letter page's width at 50 per
    // inch.
    const QImage page = RenderPage(doc, 0, 50);
    EXPECT_EQ(page.width(), 425);
    int dark = 0;
    // Pixels with a gray level below 128 count as dark; more than 100 of them shows that text was
    // drawn, not a blank page.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100);
}

// A long report is laid out only as far as its pages are asked for: page 1 is complete, with its
// number and an empty page count, while the bands after it are not placed yet; the rest laid out
// later gives the same pages as a layout done at once. Plain rows, and a sub-report whose rows
// run over several pages.
TEST_F(ReportEngine, PagesAreLaidOutOnlyAsFarAsAskedAndEndAsOneLayoutAtOnce)
{
    AddRows(300);
    struct Case {
        const char* name;
        QString where;
        bool withSub;
    };
    // In the second case one main row carries a sub-report listing all 300 rows (subWhere is reset
    // to "1 = 1"), so the pages come from the sub-report.
    for (const Case& c : {Case{"rows", QStringLiteral("1 = 1"), false}, Case{"sub-report", QStringLiteral("ID = 1"), true}}) {
        SCOPED_TRACE(c.name);
        layout.where = c.where;
        layout.withSub = c.withSub;
        layout.subWhere = QStringLiteral("1 = 1");
        auto run = layout.Run();
        const Document whole = Paginate(run);
        ASSERT_GE(whole.pageCount(), 5);

        Pagination pages(run, PageGeometry::Letter(false));
        // Laying out to page index 0 completes page 1 and starts page 2, so the document already
        // holds two pages while the footer's count is still empty.
        pages.layOutTo(0);
        EXPECT_FALSE(pages.finished());
        EXPECT_EQ(pages.completePages(), 1);
        EXPECT_EQ(pages.document().pageCount(), 2);
        EXPECT_EQ(pages.document().lines(0).back(), QStringLiteral("Page 1 of"));
        // Continues from where the last call stopped; three pages are now complete.
        pages.layOutTo(2);
        EXPECT_EQ(pages.completePages(), 3);
        EXPECT_EQ(pages.document().lines(2).back(), QStringLiteral("Page 3 of"));
        pages.finish();
        EXPECT_TRUE(pages.finished());
        EXPECT_EQ(pages.completePages(), whole.pageCount());
        // dump compares the text of every page with the layout done at once.
        EXPECT_EQ(pages.document().dump(), whole.dump());
    }
}

// Qt's preview shows page 1 at once and every page, with the page count, once the rest is laid out
// while the program waits; printing from the preview before then prints every page.
class QtPreviewOfAReport : public ReportEngine {
protected:
    void SetUp() override
    {
        ReportEngine::SetUp();
        // An empty presenter makes report::Show use Qt's own preview; the fixture's catching
        // presenter is kept to be put back.
        ownPresenter = setPreviewPresenter({});
    }
    void TearDown() override
    {
        // The dialog may already be gone; the QPointer is then null, so only a live dialog is
        // deleted.
        if (dialog)
            delete dialog.data();
        // Restored before ReportEngine::TearDown, which in turn restores the presenter found at
        // SetUp.
        setPreviewPresenter(ownPresenter);
        ReportEngine::TearDown();
    }
    QPrintPreviewWidget* ShowPreview()
    {
        // 400 rows give the eight or more pages the tests below expect.
        AddRows(400);
        report::Show(layout, forms::vbModeless);
        // Takes the last QPrintPreviewDialog among the top-level widgets; the result is null when
        // no preview is shown.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(w))
                dialog = d;
        return dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
    }
    PreviewPresenter ownPresenter;
    QPointer<QPrintPreviewDialog> dialog;
};

TEST_F(QtPreviewOfAReport, ShowsTheFirstPageAtOnceAndTheRestWhenLaidOut)
{
    QPrintPreviewWidget* preview = ShowPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->pageCount(), 1);
    const QDeadlineTimer deadline(5000);
    // Spins the event loop in 50 ms slices for at most 5 s, until the rest of the pages arrive.
    while (preview->pageCount() == 1 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GE(preview->pageCount(), 8);
    // The count must equal a layout on the dialog printer's own geometry, not on Letter.
    EXPECT_EQ(preview->pageCount(), Paginate(layout.Run(), PrinterGeometry(*dialog->printer())).pageCount());
}

TEST_F(QtPreviewOfAReport, PrintingBeforeTheLastPageIsKnownPrintsEveryPage)
{
    QPrintPreviewWidget* preview = ShowPreview();
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->pageCount(), 1);
    QTemporaryDir dir;
    QPrinter* printer = dialog->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("rows.pdf")));
    // Called while only page 1 is known; the PDF count below checks that every page was laid out
    // and printed.
    preview->print();
    QFile pdf(dir.filePath(QStringLiteral("rows.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The reference count comes from a fresh run on the same printer geometry.
    const int expected = Paginate(layout.Run(), PrinterGeometry(*printer)).pageCount();
    EXPECT_GE(expected, 8);
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), expected);
}

} // namespace
