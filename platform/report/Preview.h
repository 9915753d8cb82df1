#pragma once
// Drawing laid-out pages with QPainter, printing through QPrinter, and showing a report in Qt's
// print preview (zoom, paging, page setup, print; on Linux the print dialog also offers a PDF
// file).
//
// Usage:
//   report::Show(report::Instance<yk_calc>(), forms::vbModal);     // runs the report, previews it
//   report::Show(report::Instance<ProjectSummary>(), forms::vbModeless);
//   report::PrintTo(run, printer);                                  // every page on a QPrinter
//   QImage page = report::RenderPage(doc, 0, 96);                   // a page as an image
//
// Tests replace the preview with a presenter of their own, which receives the run and the mode.
#include "platform/report/Pages.h"
#include "platform/report/Report.h"

#include <QImage>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace report {

// Draws one page; `scale` is device pixels per point; the painter's origin is the paper corner.
void PaintPage(const Document& doc, int page, QPainter& painter, double scale);

// A page drawn on a white image at `dpi` dots per inch.
QImage RenderPage(const Document& doc, int page, double dpi = 96);

// The printer's paper, with half-inch margins or the printer's own where they are wider.
PageGeometry PrinterGeometry(QPrinter& printer);

// Lays the run out on the printer's paper and prints every page (full page, our own margins).
// Returns the number of pages printed.
int PrintTo(std::shared_ptr<const ReportRun> run, QPrinter& printer);

// What a preview is asked to show.
struct PreviewRequest {
    std::shared_ptr<const ReportRun> run;
    bool modal = true;
    QString title;
    QString printFile;   // the PDF file the print dialog proposes ("" for Qt's own proposal)
};
using PreviewPresenter = std::function<void(const PreviewRequest&)>;

// Installs a presenter; returns the previous one. An empty function restores Qt's preview.
PreviewPresenter setPreviewPresenter(PreviewPresenter presenter);

// Runs the layout (start code, rows) and shows its pages: modal (vbModal, returns when the
// preview closes) or modeless (returns at once; the preview keeps its pages).
void Show(ReportLayout& layout, int mode);

} // namespace report
