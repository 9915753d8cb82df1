#include "platform/report/Preview.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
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

// Qt's own preview: the pages are laid out again for the printer's paper whenever the user
// changes the page setup.
void QtPreview(const PreviewRequest& request)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(request.run->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setDocName(request.title);
    // A modal preview stands over the window that asked for it (the report chooser).
    QWidget* owner = request.modal && QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                        : forms::mainWindow();
    auto* dialog = new QPrintPreviewDialog(printer.get(), owner);
    dialog->setWindowTitle(request.title);
    dialog->resize(900, 800);
    auto run = request.run;
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [run, printer](QPrinter* p) { PrintTo(run, *p); });
    if (request.modal) {
        dialog->exec();
        delete dialog;
    } else {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The printer lives as long as the dialog.
        QObject::connect(dialog, &QObject::destroyed, [printer]() mutable { printer.reset(); });
        dialog->show();
    }
}

} // namespace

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
    printer.setFullPage(true);
    PageGeometry geometry;
    geometry.paper = printer.pageLayout().fullRectPoints().size();
    const QMarginsF printerMargins = printer.pageLayout().marginsPoints();
    geometry.margins = QMarginsF(std::max(36.0, printerMargins.left()), std::max(36.0, printerMargins.top()),
                                 std::max(36.0, printerMargins.right()), std::max(36.0, printerMargins.bottom()));
    const Document doc = Paginate(std::move(run), geometry);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const double scale = printer.resolution() / 72.0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (p > 0)
            printer.newPage();
        PaintPage(doc, p, painter, scale);
    }
    painter.end();
    return doc.pageCount();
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
    if (Presenter())
        Presenter()(request);
    else
        QtPreview(request);
}

} // namespace report
