#pragma once
// Banded report layouts: a report header, a page header, one detail band per row of the
// layout's data control, a page footer and a report footer, printed in that order. A layout is a
// class that states its sections and their controls as data (labels, fields bound to a column of
// the current row or set by the start code, lines, images, page numbers, grand totals, a
// sub-report) and overrides its start code, ActiveReport_ReportStart, which runs before any row
// is read: it builds the record source, binds the data control and sets run-time texts.
//
// Usage (a layout of the program):
//
//   class yk_Example : public report::ReportLayout {
//   public:
//       yk_Example() : ReportLayout("yk_Example") {
//           using namespace report;
//           setSection(Section::PageHeader, {
//               Label("lblTitle", "Wildlife Scenario", 0, 0, 4).Size(16).Bold(),
//               Label("lblFile", "Disk File:", 0, 0.5, 1),  Field("File", 1.1, 0.5, 3),
//               Label("lblPrinted", "Printed on:", 4.5, 0.5, 1), Field("=Date()", 5.6, 0.5, 1.9, "mmmm d, yyyy"),
//           });
//           setSection(Section::Detail, {Field("Reference", 0, 0, 7.5)});
//           setSection(Section::PageFooter, PageNumbers("Page", 0));
//           addDataControl("dcScenario");
//       }
//   protected:
//       void ActiveReport_ReportStart() override {
//           DataControl("dcScenario").setRecordSource("SELECT ...");
//           Controls("fldAvgTL").text = "2.50";
//       }
//   };
//
//   report::Show(report::Instance<yk_Example>(), forms::vbModal);   // preview (see Preview.h)
//
// Coordinates are inches from the section's top-left corner; a label or field whose text needs
// more lines than its height grows, and pushes the controls of the lines below it down.
#include "platform/runtime/Variant.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace dao { class Recordset; }

namespace report {

enum class Section { ReportHeader = 0, PageHeader, Detail, PageFooter, ReportFooter };
inline constexpr int SectionCount = 5;
QString SectionName(Section s);

enum class Kind { Label, Field, Line, Image, SubReport };

// What a field sums up instead of showing a column: the running page count (the current page),
// the page count (the number of pages), or the grand total of its column over every row.
enum class Summary { None, PageNumber, PageCount, GrandTotal };

enum class Align { Left, Center, Right };

class ReportLayout;

// One control of a section as the layout designs it. Builder methods return a changed copy, so
// that a layout's table of controls reads as one expression per control.
struct Control {
    Kind kind = Kind::Label;
    QString name;            // the design name (lblTitle, fldAvgTL); a bound field defaults to its column
    QString text;            // a label's caption; the text of a field bound to nothing (set by start code)
    QString dataField;       // column of the current row, or "=Date()" (the date of printing)
    QString format;          // Format pattern of the value ("mmmm d, yyyy", "#,##0.00")
    double x = 0, y = 0, width = 1, height = 0.2;   // inches in the section
    double fontSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Left;
    Summary summary = Summary::None;
    bool visible = true;
    bool canGrow = true;     // the height grows to the wrapped text
    QImage picture;
    std::shared_ptr<ReportLayout> subReport;   // a sub-report control's layout (set by start code)

    Control Size(double points) const;
    Control Bold() const;
    Control Italic() const;
    Control Underline() const;
    Control Right() const;
    Control Center() const;
    Control Hidden() const;
    Control Height(double inches) const;
    Control Named(const QString& newName) const;
    Control Format(const QString& pattern) const;
};

// A fixed caption.
Control Label(const QString& name, const QString& caption, double x, double y, double width);
// A field bound to a column of the current row (or "=Date()"), named after the column.
Control Field(const QString& dataField, double x, double y, double width, const QString& format = QString());
// A field whose text the start code sets (empty until then).
Control TextField(const QString& name, double x, double y, double width);
// A horizontal rule.
Control Line(double y, double x = 0, double width = 7.5);
// A picture.
Control Picture(const QString& name, const QImage& image, double x, double y, double width, double height);
// A sub-report control across the section; its layout is given by the start code.
Control SubReportControl(const QString& name, double y, double width = 7.5);
// The grand total of a column over every row.
Control Total(const QString& name, const QString& dataField, double x, double y, double width,
              const QString& format = QString());
// "<caption>" n "of" m: the page number and the page count, from x on line y.
std::vector<Control> PageNumbers(const QString& caption, double y, double x = 5.5);

// The rows of a data control, read to their end once, with the columns the layout's controls
// show; values are fetched by row and column index. The values stay in the record set as it was
// read (a snapshot nothing edits), which the run shares with the data control: a copy of every
// value shown would double the memory a long report takes, and the time to fill it.
class Rows {
public:
    QStringList columns;
    int count() const { return count_; }
    // The value of a column (an index into `columns`) in a row; Empty outside the rows.
    vb::Variant value(int row, int column) const;
    // Index of a column, regardless of case; the first of two equal names; -1 when absent.
    int column(const QString& name) const;

private:
    friend class DataControl;
    std::shared_ptr<const dao::Recordset> source_;
    std::vector<int> fields_;   // per column, its field in the record set
    int count_ = 0;
};

// A layout's data control: the database and record source of its rows; never printed.
class DataControl {
public:
    explicit DataControl(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }
    QString DatabaseName() const { return databaseName_; }
    void setDatabaseName(const QString& path) { databaseName_ = path; }
    QString RecordSource() const { return recordSource_; }
    void setRecordSource(const QString& source);
    // Runs the record source now (the start code may read the rows); errors reach the caller.
    void Refresh();
    // The rows read (refreshed first when they were not); nullptr without a record source.
    dao::Recordset* Recordset();
    bool refreshed() const { return rs_ != nullptr; }
    // Forgets the rows (a new run reads them again).
    void reset();
    // The rows read, with the columns named in `wanted` (regardless of case) only.
    Rows takeRows(const QStringList& wanted);

private:
    QString name_, databaseName_, recordSource_;
    std::shared_ptr<dao::Recordset> rs_;
};

// A section of a run: its controls with the texts the start code left and, for every control,
// the column it shows and the run of its sub-report.
struct SectionRun {
    bool present = false;
    double height = 0;       // inches
    std::vector<Control> controls;
    std::vector<int> columns;                                   // per control; -1 for none
    std::vector<std::shared_ptr<const struct ReportRun>> subRuns;   // per control; null for none
};

// Everything a run of a layout produced: independent of the layout instance, so that a preview
// left open keeps its pages while the layout runs again for another preview.
struct ReportRun {
    QString name;
    QString title;
    bool landscape = false;
    QDate printedOn;
    std::array<SectionRun, SectionCount> sections;
    Rows rows;
    const SectionRun& section(Section s) const { return sections[static_cast<int>(s)]; }
};

class ReportLayout {
public:
    explicit ReportLayout(QString name);
    virtual ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    const QString& name() const { return name_; }

    // Runs the report: every control back to its design text, the start code (an error it lets
    // out shows the shared error box, and the report is still shown), then the rows of the data
    // control and of every sub-report are read.
    std::shared_ptr<const ReportRun> Run();

    // For the start code.
    Control& Controls(const QString& name);               // unknown name: error 91
    DataControl& DataControlNamed(const QString& name);   // unknown name: error 91
    bool hasControl(const QString& name) const;

protected:
    // Design.
    void setSection(Section s, std::vector<Control> controls, double heightInches = -1);
    void addSection(Section s, const std::vector<Control>& more);   // appends to a section
    DataControl& addDataControl(const QString& name);
    void setLandscape(bool landscape) { landscape_ = landscape; }
    void setTitle(const QString& title) { title_ = title; }

    virtual void ActiveReport_ReportStart() {}

private:
    struct SectionDesign {
        bool present = false;
        double height = -1;
        std::vector<Control> design;
        std::vector<Control> current;
    };
    std::shared_ptr<ReportRun> snapshot();

    QString name_;
    QString title_;
    bool landscape_ = false;
    std::array<SectionDesign, SectionCount> sections_;
    std::vector<std::unique_ptr<DataControl>> dataControls_;
};

// One instance per layout, created at its first use and kept for the run of the program.
template <class T>
T& Instance()
{
    static T* instance = new T();
    return *instance;
}

} // namespace report
