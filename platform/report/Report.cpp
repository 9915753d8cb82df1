/*
 * Builds report controls as plain values, reads a data control's rows, and turns a layout into an
 * immutable run for pagination. Control modifiers and factories copy values, so a layout's design
 * lists are never shared with a run. ReportLayout keeps two lists per section: the design, and a
 * current copy that the start code may change. Run restores every current list from its design,
 * drops open recordsets, runs the start code, then snapshots. The snapshot copies rows, heights,
 * data columns and sub-report runs into a new ReportRun.
 */
#include "platform/report/Report.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace report {

QString SectionName(Section s)
{
    // Indexed by the enum's integer value, so this order must follow Section's declaration order.
    static const char* const names[] = {"ReportHeader", "PageHeader", "Detail", "PageFooter", "ReportFooter"};
    return QString::fromLatin1(names[static_cast<int>(s)]);
}

// ---------------------------------------------------------------------------------------------
// Controls

Control Control::Size(double points) const { Control c = *this; c.fontSize = points; return c; }
// Each modifier changes a copy and returns it, so calls chain, as in Label(...).Right().Bold(),
// and the receiver stays unchanged.
Control Control::Bold() const { Control c = *this; c.bold = true; return c; }
Control Control::Italic() const { Control c = *this; c.italic = true; return c; }
Control Control::Underline() const { Control c = *this; c.underline = true; return c; }
Control Control::Right() const { Control c = *this; c.align = Align::Right; return c; }
Control Control::Center() const { Control c = *this; c.align = Align::Center; return c; }
Control Control::Hidden() const { Control c = *this; c.visible = false; return c; }
// Unlike Size, which takes points, this height is in inches, the same unit as positions and
// widths.
Control Control::Height(double inches) const { Control c = *this; c.height = inches; return c; }
Control Control::Named(const QString& newName) const { Control c = *this; c.name = newName; return c; }
Control Control::Format(const QString& pattern) const { Control c = *this; c.format = pattern; return c; }

Control Label(const QString& name, const QString& caption, double x, double y, double width)
{
    Control c;
    c.kind = Kind::Label;
    c.name = name;
    c.text = caption;
    c.x = x;
    c.y = y;
    c.width = width;
    return c;
}

Control Field(const QString& dataField, double x, double y, double width, const QString& format)
{
    Control c;
    c.kind = Kind::Field;
    // The "=Date()" expression gets the fixed name fldDate so code can find it by name; the
    // expression itself stays in dataField.
    c.name = dataField == QLatin1String("=Date()") ? QStringLiteral("fldDate") : dataField;
    c.dataField = dataField;
    c.format = format;
    c.x = x;
    c.y = y;
    c.width = width;
    return c;
}

// It has no dataField, so the snapshot gives it column -1; its text comes from code or a summary.
Control TextField(const QString& name, double x, double y, double width)
{
    Control c;
    c.kind = Kind::Field;
    c.name = name;
    c.x = x;
    c.y = y;
    c.width = width;
    return c;
}

Control Line(double y, double x, double width)
{
    Control c;
    c.kind = Kind::Line;
    c.x = x;
    c.y = y;
    c.width = width;
    // A fixed thin height, and canGrow is cleared, as for pictures and sub-reports.
    c.height = 0.02;
    c.canGrow = false;
    return c;
}

Control Picture(const QString& name, const QImage& image, double x, double y, double width, double height)
{
    Control c;
    c.kind = Kind::Image;
    c.name = name;
    c.picture = image;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.canGrow = false;
    return c;
}

Control SubReportControl(const QString& name, double y, double width)
{
    Control c;
    c.kind = Kind::SubReport;
    c.name = name;
    c.y = y;
    c.width = width;
    c.height = 0.1;
    c.canGrow = false;
    return c;
}

Control Total(const QString& name, const QString& dataField, double x, double y, double width, const QString& format)
{
    // Field names the control after its data field, so the requested name replaces it here.
    Control c = Field(dataField, x, y, width, format);
    c.name = name;
    c.summary = Summary::GrandTotal;
    return c;
}

std::vector<Control> PageNumbers(const QString& caption, double y, double x)
{
    // The four pieces sit at fixed offsets from x: with x = 5, the label is at 5, the number at
    // 5.5, "of" at 5.95 and the count at 6.2.
    Control number = TextField(QStringLiteral("fldPageNumber"), x + 0.5, y, 0.4).Right();
    number.summary = Summary::PageNumber;
    Control count = TextField(QStringLiteral("fldPageCount"), x + 1.2, y, 0.4);
    count.summary = Summary::PageCount;
    return {Label(QStringLiteral("lblPage"), caption, x, y, 0.45).Right(), number,
            Label(QStringLiteral("lblOf"), QStringLiteral("of"), x + 0.95, y, 0.25).Center(), count};
}

// ---------------------------------------------------------------------------------------------
// Rows and data controls

vb::Variant Rows::value(int row, int column) const
{
    // No source, or any row or column out of range, gives an empty Variant instead of an error.
    if (!source_ || row < 0 || row >= count_ || column < 0 || column >= static_cast<int>(fields_.size()))
        return vb::Variant();
    // The column index maps through fields_ to the recordset's own field index.
    return source_->StoredValue(row, fields_[static_cast<size_t>(column)]);
}

int Rows::column(const QString& name) const
{
    // Matches ignore case; the first match wins.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DataControl::setRecordSource(const QString& source)
{
    recordSource_ = source;
    // Dropping the open recordset makes the next Recordset() reopen it with the new source.
    rs_.reset();
}

void DataControl::Refresh()
{
    rs_.reset();
    // rs_ is already reset, so an empty source leaves Recordset() returning null.
    if (recordSource_.isEmpty())
        return;
    auto db = dao::Database::Open(databaseName_);
    rs_ = std::shared_ptr<dao::Recordset>(db->OpenRecordset(recordSource_, dao::RecordsetType::Snapshot));
    // MoveFirst is called only when the snapshot has rows.
    if (!rs_->IsEmpty())
        rs_->MoveFirst();
}

dao::Recordset* DataControl::Recordset()
{
    // Opens lazily on the first request after setRecordSource, reset or construction.
    if (!rs_)
        Refresh();
    return rs_.get();
}

void DataControl::reset()
{
    rs_.reset();
}

Rows DataControl::takeRows(const QStringList& wanted)
{
    Rows rows;
    dao::Recordset* rs = Recordset();
    if (!rs)
        return rows;
    for (int f = 0; f < rs->FieldCount(); ++f) {
        const QString name = rs->FieldName(f);
        // The check against rows.column keeps one column per name whatever its case: wanted
        // {"Cost", "cost"} yields a single column.
        if (wanted.contains(name, Qt::CaseInsensitive) && rows.column(name) < 0) {
            rows.columns << name;
            rows.fields_.push_back(f);
        }
    }
    // Every row read now (a report takes every row of its list): the rows no longer change,
    // whatever is opened or written later.
    rs->ReadAllRows();
    rows.count_ = rs->StoredRowCount();
    // Rows share ownership of the recordset, so they keep it alive after reset() drops rs_.
    rows.source_ = rs_;
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Layouts

ReportLayout::ReportLayout(QString name) : name_(std::move(name)), title_(name_) {}
ReportLayout::~ReportLayout() = default;

void ReportLayout::setSection(Section s, std::vector<Control> controls, double heightInches)
{
    // Replaces the design and its height, and discards any change made to the current list.
    SectionDesign& section = sections_[static_cast<int>(s)];
    section.present = true;
    section.height = heightInches;
    section.design = std::move(controls);
    section.current = section.design;
}

void ReportLayout::addSection(Section s, const std::vector<Control>& more)
{
    SectionDesign& section = sections_[static_cast<int>(s)];
    section.present = true;
    // Appends to the design and keeps the section's height; the current list is rebuilt from the
    // design.
    section.design.insert(section.design.end(), more.begin(), more.end());
    section.current = section.design;
}

DataControl& ReportLayout::addDataControl(const QString& name)
{
    // Held through unique_ptr so the returned reference survives later additions.
    dataControls_.push_back(std::make_unique<DataControl>(name));
    return *dataControls_.back();
}

bool ReportLayout::hasControl(const QString& name) const
{
    // Searches the current lists, which is what the start code edits.
    for (const auto& section : sections_)
        for (const auto& c : section.current)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// The reference points into a current list: edits last for this run only, because Run restores the
// design first.
Control& ReportLayout::Controls(const QString& name)
{
    for (auto& section : sections_)
        for (auto& c : section.current)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return c;
    throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
}

DataControl& ReportLayout::DataControlNamed(const QString& name)
{
    for (auto& dc : dataControls_)
        if (dc->name().compare(name, Qt::CaseInsensitive) == 0)
            return *dc;
    throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
}

std::shared_ptr<const ReportRun> ReportLayout::Run()
{
    // Without this, changes made by the previous run's start code would carry into this run.
    for (auto& section : sections_)
        section.current = section.design;
    for (auto& dc : dataControls_)
        dc->reset();
    // The snapshot is taken after the guarded start code, so it sees any controls the start code
    // changed.
    forms::Guard(name_ + QStringLiteral(".ActiveReport_ReportStart"), [this] { ActiveReport_ReportStart(); });
    return snapshot();
}

std::shared_ptr<ReportRun> ReportLayout::snapshot()
{
    auto run = std::make_shared<ReportRun>();
    run->name = name_;
    run->title = title_;
    run->landscape = landscape_;
    run->printedOn = QDate::currentDate();
    // Only the first data control supplies the run's rows.
    if (!dataControls_.empty()) {
        // Only the columns a control shows are kept: a query of every scenario column over
        // thousands of items would otherwise copy values no band prints.
        QStringList shown;
        // Hidden controls still count, so their data field is kept.
        for (const auto& section : sections_)
            for (const auto& c : section.current)
                if (!c.dataField.isEmpty())
                    shown << c.dataField;
        // A record source that cannot be read shows the shared error box; the report shows
        // without rows.
        forms::Guard(name_ + QStringLiteral(".") + dataControls_.front()->name(),
                     [&] { run->rows = dataControls_.front()->takeRows(shown); });
    }
    for (int s = 0; s < SectionCount; ++s) {
        const SectionDesign& design = sections_[s];
        SectionRun& section = run->sections[s];
        section.present = design.present;
        section.controls = design.current;
        double bottom = 0;
        for (const auto& c : section.controls) {
            // Only visible controls push the bottom down.
            if (c.visible)
                bottom = std::max(bottom, c.y + c.height);
        }
        // A negative design height sizes the section to its lowest visible control; otherwise the
        // larger wins: a height of 0.5 with a control at y 0.4, 0.2 high gives 0.6.
        section.height = design.height >= 0 ? std::max(design.height, bottom) : bottom;
        for (auto& c : section.controls) {
            // columns stays parallel to controls: -1 means no data field, or a field that is not
            // among the rows.
            section.columns.push_back(c.dataField.isEmpty() ? -1 : run->rows.column(c.dataField));
            std::shared_ptr<const ReportRun> sub;
            if (c.kind == Kind::SubReport && c.subReport)
                sub = c.subReport->Run();
            section.subRuns.push_back(std::move(sub));
            c.subReport.reset();   // the run keeps the sub-report's own run, not the layout
        }
    }
    return run;
}

} // namespace report
