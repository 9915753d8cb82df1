#pragma once
// Laying out a report run on pages, and the text of the laid-out pages for tests.
//
// Usage:
//   auto run = report::Instance<yk_Scenario>().Run();
//   report::Document doc = report::Paginate(*run);          // Letter, half-inch margins
//   doc.pageCount();
//   doc.text("fldLower95");                                  // first text of that control
//   doc.lines(0);                                            // page 1, line by line
//   qDebug().noquote() << doc.dump();                        // every page, every text in order
//
// A preview that shows the first page before the rest is laid out uses a Pagination:
//   report::Pagination pages(run, report::PageGeometry::Letter(run->landscape));
//   pages.layOutTo(0);                    // page 1 complete; the bands after it not yet placed
//   draw pages 0 .. pages.completePages() - 1 of pages.document()
//   pages.layOutFor(8ms) while the program is idle, until pages.finished()
//
// Each page gets its number ("Page" n) when it is complete; the page count ("of" m) is written
// into every page once the last page is laid out, and prints empty until then.
#include "platform/report/Report.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

namespace report {

// One thing printed on a page, in points (1/72 inch) from the paper's top-left corner.
struct PageItem {
    Section section = Section::Detail;
    Kind kind = Kind::Label;
    QString name;
    QString text;
    QRectF rect;
    double fontSize = 9;
    bool bold = false, italic = false, underline = false;
    Align align = Align::Left;
    const QImage* picture = nullptr;   // owned by the run
    Summary summary = Summary::None;
};

struct Page {
    std::vector<PageItem> items;
};

// The paper and its margins, in points.
struct PageGeometry {
    QSizeF paper{612, 792};                  // Letter portrait
    QMarginsF margins{36, 36, 36, 36};       // half an inch
    static PageGeometry Letter(bool landscape);
};

class Document {
public:
    std::vector<Page> pages;
    PageGeometry geometry;
    std::shared_ptr<const ReportRun> run;   // keeps the pictures alive

    int pageCount() const { return static_cast<int>(pages.size()); }
    // Texts of the page grouped by line (same top), left to right, joined by one blank; empty
    // texts and rules left out.
    QStringList lines(int page) const;
    // Every text of the control with this name, in page order.
    QStringList texts(const QString& name) const;
    // The first text of the control, or a null string when it is not printed.
    QString text(const QString& name) const;
    // Every page's lines under a "Page n" heading.
    QString dump() const;
};

// Lays out a run on pages as far as they are asked for.
class Pagination {
public:
    Pagination(std::shared_ptr<const ReportRun> run, const PageGeometry& geometry);
    ~Pagination();
    Pagination(const Pagination&) = delete;
    Pagination& operator=(const Pagination&) = delete;

    // Lays out bands until page `page` (from 0) is complete or the report ends.
    void layOutTo(int page);
    // Lays out bands for about `budget` (at least one band), or until the report ends.
    void layOutFor(std::chrono::milliseconds budget);
    // Lays out the rest.
    void finish();
    bool finished() const;
    // Pages no band still to come can change (every page once finished).
    int completePages() const;
    // The pages laid out so far; the last one may still be filling while not finished.
    const Document& document() const;
    // Lays out the rest and hands the document over.
    Document take();

private:
    class Paginator;
    std::unique_ptr<Paginator> paginator_;
};

// Lays out the run on pages of the given geometry (by default Letter, turned for a landscape
// layout).
Document Paginate(std::shared_ptr<const ReportRun> run);
Document Paginate(std::shared_ptr<const ReportRun> run, const PageGeometry& geometry);

// The height in points that a text needs at a width (points) in a font; one line for "".
double TextHeight(const QString& text, double widthPoints, double fontSize, bool bold, bool italic);

} // namespace report
