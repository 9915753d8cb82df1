#include "platform/report/Preview.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/StandOver.h"
#include "platform/report/PrintFile.h"

#include <QFont>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <chrono>
#include <cmath>

namespace report {

namespace {

QFont PrintFont(const PageItem& item)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(item.fontSize);
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setUnderline(item.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment TextAlignment(Align a)
{
    switch (a) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

PreviewPresenter& Presenter()
{
    static PreviewPresenter presenter;
    return presenter;
}

bool SameGeometry(const PageGeometry& a, const PageGeometry& b)
{
    return a.paper == b.paper && a.margins == b.margins;
}

// Draws the first `count` pages on the printer (full page); returns the number drawn.
int PaintPages(const Document& doc, int count, QPrinter& printer)
{
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const double scale = printer.resolution() / 72.0;
    for (int p = 0; p < count; ++p) {
        if (p > 0)
            printer.newPage();
        PaintPage(doc, p, painter, scale);
    }
    painter.end();
    return count;
}

// Qt's preview records what is drawn on a printer of its own, in a picture per page; a real
// printer (the preview's Print command, a PDF file) has an engine of another kind.
bool DrawsForPreview(QPrinter& printer)
{
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture;
}

// The pages of one preview. The preview is drawn at once with the first page alone; the rest is
// laid out in short slices while the program waits for the user, and the preview is drawn again,
// every page with its page count, when the last page is known. Printing, and a change of paper
// in the page setup, lays out what it needs at once.
class PreviewPages : public QObject {
public:
    PreviewPages(std::shared_ptr<const ReportRun> run, QPrintPreviewDialog* dialog)
        : QObject(dialog), run_(std::move(run)), dialog_(dialog)
    {
    }

    void paint(QPrinter& printer)
    {
        const PageGeometry geometry = PrinterGeometry(printer);
        if (!pages_ || !SameGeometry(geometry, geometry_)) {
            pages_ = std::make_unique<Pagination>(run_, geometry);
            geometry_ = geometry;
        }
        if (DrawsForPreview(printer)) {
            pages_->layOutTo(0);
            scheduleSlice();
        } else {
            pages_->finish();
        }
        PaintPages(pages_->document(), pages_->completePages(), printer);
    }

private:
    void scheduleSlice()
    {
        if (pages_->finished() || sliceScheduled_)
            return;
        sliceScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            sliceScheduled_ = false;
            forms::Guard(run_->name + QStringLiteral(".Preview"), [this] { slice(); });
        });
    }

    void slice()
    {
        pages_->layOutFor(std::chrono::milliseconds(8));
        if (!pages_->finished())
            return scheduleSlice();
        if (auto* widget = dialog_ ? dialog_->findChild<QPrintPreviewWidget*>() : nullptr)
            widget->updatePreview();
    }

    std::shared_ptr<const ReportRun> run_;
    QPointer<QPrintPreviewDialog> dialog_;
    std::unique_ptr<Pagination> pages_;
    PageGeometry geometry_;
    bool sliceScheduled_ = false;
};

// Qt's own preview: zoom, paging, page setup and print.
void QtPreview(const PreviewRequest& request)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(request.run->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setDocName(request.title);
    // Printing to a PDF file proposes the user's report folder and a name of its own per report.
    if (!request.printFile.isEmpty())
        printer->setOutputFileName(request.printFile);
    // A modal preview stands over the window that asked for it (the report chooser) but is owned
    // by no window, as the message boxes: that window may unload while the preview is open
    // (StandOver.h). A modeless one belongs to the main window.
    auto* dialog = new QPrintPreviewDialog(printer.get(), request.modal ? nullptr : forms::mainWindow());
    dialog->setWindowTitle(request.title);
    dialog->resize(900, 800);
    auto* pages = new PreviewPages(request.run, dialog);
    const QString routine = request.run->name + QStringLiteral(".Preview");
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, pages, [pages, routine](QPrinter* p) {
        forms::Guard(routine, [&] { pages->paint(*p); });
    });
    if (request.modal) {
        const std::unique_ptr<QPrintPreviewDialog> owned(dialog);
        forms::ExecOver(*dialog);
    } else {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The printer lives as long as the dialog.
        QObject::connect(dialog, &QObject::destroyed, [printer]() mutable { printer.reset(); });
        dialog->show();
    }
}

} // namespace

PageGeometry PrinterGeometry(QPrinter& printer)
{
    PageGeometry geometry;
    geometry.paper = printer.pageLayout().fullRectPoints().size();
    const QMarginsF printerMargins = printer.pageLayout().marginsPoints();
    geometry.margins = QMarginsF(std::max(36.0, printerMargins.left()), std::max(36.0, printerMargins.top()),
                                 std::max(36.0, printerMargins.right()), std::max(36.0, printerMargins.bottom()));
    return geometry;
}

void PaintPage(const Document& doc, int page, QPainter& painter, double scale)
{
    if (page < 0 || page >= doc.pageCount())
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.75 * scale)));
    for (const PageItem& item : doc.pages[static_cast<size_t>(page)].items) {
        const QRectF r(item.rect.left() * scale, item.rect.top() * scale, item.rect.width() * scale,
                       item.rect.height() * scale);
        switch (item.kind) {
        case Kind::Line:
            painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            break;
        case Kind::Image:
            if (item.picture && !item.picture->isNull())
                painter.drawImage(r, *item.picture);
            break;
        case Kind::Label:
        case Kind::Field:
            if (!item.text.isEmpty()) {
                painter.setFont(PrintFont(item));
                painter.drawText(r, static_cast<int>(TextAlignment(item.align) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip),
                                 item.text);
            }
            break;
        case Kind::SubReport:
            break;
        }
    }
    painter.restore();
}

QImage RenderPage(const Document& doc, int page, double dpi)
{
    const double scale = dpi / 72.0;
    QImage image(static_cast<int>(std::ceil(doc.geometry.paper.width() * scale)),
                 static_cast<int>(std::ceil(doc.geometry.paper.height() * scale)), QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintPage(doc, page, painter, scale);
    return image;
}

int PrintTo(std::shared_ptr<const ReportRun> run, QPrinter& printer)
{
    const Document doc = Paginate(std::move(run), PrinterGeometry(printer));
    return PaintPages(doc, doc.pageCount(), printer);
}

PreviewPresenter setPreviewPresenter(PreviewPresenter presenter)
{
    PreviewPresenter previous = Presenter();
    Presenter() = std::move(presenter);
    return previous;
}

void Show(ReportLayout& layout, int mode)
{
    PreviewRequest request;
    request.run = layout.Run();
    request.modal = mode == forms::vbModal;
    request.title = request.run->title;
    request.printFile = PrintFileName(*request.run);
    if (Presenter())
        Presenter()(request);
    else
        QtPreview(request);
}

} // namespace report
