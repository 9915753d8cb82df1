#include "platform/report/Pages.h"

#include "platform/runtime/Variant.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace report {

namespace {

constexpr double kPointsPerInch = 72.0;
// Texts are measured at ten times the point grid, so that wrapping matches the printed page.
constexpr double kMeasureScale = 10.0;
constexpr double kWrapMargin = 0.95;

QFont MakeFont(double size, bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

class Measurer {
public:
    double height(const QString& text, double width, double size, bool bold, bool italic)
    {
        const QFontMetricsF& fm = metrics(size, bold, italic);
        const double lineHeight = fm.lineSpacing() / kMeasureScale;
        if (text.isEmpty())
            return lineHeight;
        // Wrapped a little narrower than the box: a page drawn at another resolution may need a
        // hair more width for a line, and must then still find room for every line.
        const double w = width * kMeasureScale * kWrapMargin;
        // Captions repeat in every band: each text is measured once per width and font.
        const Key key{text, std::lround(w), fontKey(size, bold, italic)};
        if (auto it = heights_.constFind(key); it != heights_.constEnd())
            return *it;
        double height = lineHeight;
        if (text.contains(QLatin1Char('\n')) || fm.horizontalAdvance(text) > w) {
            const QRectF r = fm.boundingRect(QRectF(0, 0, w, 1e9), Qt::TextWordWrap, text);
            height = std::max(lineHeight, r.height() / kMeasureScale);
        }
        if (heights_.size() > 20000)
            heights_.clear();
        heights_.insert(key, height);
        return height;
    }

private:
    struct Key {
        QString text;
        long width;
        int font;
        bool operator==(const Key& o) const { return width == o.width && font == o.font && text == o.text; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.text, k.width, k.font); }

    static int fontKey(double size, bool bold, bool italic)
    {
        return static_cast<int>(size * 100) * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    }

    const QFontMetricsF& metrics(double size, bool bold, bool italic)
    {
        const int key = fontKey(size, bold, italic);
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            if (device_.isNull()) {
                device_ = QImage(1, 1, QImage::Format_RGB32);
                const int dpm = static_cast<int>(std::lround(kPointsPerInch * kMeasureScale / 0.0254));
                device_.setDotsPerMeterX(dpm);
                device_.setDotsPerMeterY(dpm);
            }
            it = cache_.emplace(key, QFontMetricsF(MakeFont(size, bold, italic), &device_)).first;
        }
        return it->second;
    }
    QImage device_;
    std::map<int, QFontMetricsF> cache_;
    QHash<Key, double> heights_;
};

Measurer& SharedMeasurer()
{
    static Measurer m;
    return m;
}

// A band laid out on its own: items relative to the band's top, and its height.
struct Block {
    std::vector<PageItem> items;
    double height = 0;
};

// Values shown by the controls of one run.
class Binder {
public:
    explicit Binder(const ReportRun& run) : run_(run) {}

    QString value(const SectionRun& section, size_t index, int row)
    {
        const Control& c = section.controls[index];
        if (c.kind != Kind::Field)
            return c.text;
        if (c.summary == Summary::PageNumber || c.summary == Summary::PageCount)
            return QString();
        if (c.summary == Summary::GrandTotal)
            return shown(total(section.columns[index]), c.format);
        if (c.dataField.compare(QLatin1String("=Date()"), Qt::CaseInsensitive) == 0)
            return shown(vb::Variant(run_.printedOn), c.format);
        if (c.dataField.isEmpty())
            return c.text;
        const int column = section.columns[index];
        if (column < 0 || row < 0 || row >= run_.rows.count())
            return QString();
        return shown(run_.rows.values[static_cast<size_t>(row)][static_cast<size_t>(column)], c.format);
    }

private:
    static QString shown(const vb::Variant& v, const QString& format)
    {
        if (v.isNull() || v.isEmpty())
            return QString();
        return format.isEmpty() ? v.text() : vb::FormatText(v, format);
    }

    vb::Variant total(int column)
    {
        if (column < 0)
            return vb::Variant();
        auto it = totals_.find(column);
        if (it != totals_.end())
            return it->second;
        double sum = 0;
        bool any = false;
        for (const auto& row : run_.rows.values) {
            const vb::Variant& v = row[static_cast<size_t>(column)];
            if (v.isNull() || v.isEmpty())
                continue;
            sum += vb::CDbl(v);
            any = true;
        }
        const vb::Variant result = any ? vb::Variant(sum) : vb::Variant(vb::Null);
        totals_.emplace(column, result);
        return result;
    }

    const ReportRun& run_;
    std::map<int, vb::Variant> totals_;
};

struct Placed {
    size_t index;
    double top;      // design top in points
    double extra;    // growth in points
};

// Lays out the controls of a section whose top is below `fromY` and above `toY` (inches;
// a sub-report splits its section in two) for one row.
Block LayoutControls(Section which, const SectionRun& section, int row, Binder& binder,
                     double fromY, double toY)
{
    Block block;
    const double origin = fromY * kPointsPerInch;
    std::map<long, double> lineExtra;   // growth of each design line (by its top)
    std::vector<Placed> placed;
    for (size_t i = 0; i < section.controls.size(); ++i) {
        const Control& c = section.controls[i];
        if (!c.visible || c.kind == Kind::SubReport || c.y < fromY - 1e-9 || c.y >= toY - 1e-9)
            continue;
        PageItem item;
        item.section = which;
        item.kind = c.kind;
        item.name = c.name;
        item.fontSize = c.fontSize;
        item.bold = c.bold;
        item.italic = c.italic;
        item.underline = c.underline;
        item.align = c.align;
        item.summary = c.summary;
        if (c.kind == Kind::Image)
            item.picture = &c.picture;
        if (c.kind == Kind::Label || c.kind == Kind::Field)
            item.text = binder.value(section, i, row);
        const double top = c.y * kPointsPerInch - origin;
        double height = c.height * kPointsPerInch;
        double extra = 0;
        if (c.canGrow && (c.kind == Kind::Label || c.kind == Kind::Field)) {
            const double needed = SharedMeasurer().height(item.text, c.width * kPointsPerInch, c.fontSize, c.bold, c.italic);
            if (needed > height) {
                extra = needed - height;
                height = needed;
            }
        }
        item.rect = QRectF(c.x * kPointsPerInch, top, c.width * kPointsPerInch, height);
        const long key = std::lround(top * 10);
        lineExtra[key] = std::max(lineExtra[key], extra);
        placed.push_back({block.items.size(), top, extra});
        block.items.push_back(std::move(item));
    }
    // A line that grew pushes every line below it down.
    double designBottom = 0, bottom = 0;
    for (const Placed& p : placed) {
        double shift = 0;
        for (const auto& [key, extra] : lineExtra) {
            if (key < std::lround(p.top * 10))
                shift += extra;
        }
        PageItem& item = block.items[p.index];
        designBottom = std::max(designBottom, p.top + item.rect.height() - p.extra);
        item.rect.translate(0, shift);
        bottom = std::max(bottom, item.rect.bottom());
    }
    double totalExtra = 0;
    for (const auto& [key, extra] : lineExtra)
        totalExtra += extra;
    const double sectionHeight = (std::min(toY, section.height) - fromY) * kPointsPerInch;
    block.height = std::max({bottom, sectionHeight + totalExtra, designBottom + totalExtra, 0.0});
    return block;
}

// Cuts the bands of a run into pages.
class Paginator {
public:
    Paginator(std::shared_ptr<const ReportRun> run, const PageGeometry& g) : run_(std::move(run)), binder_(*run_), g_(g)
    {
        doc_.geometry = g;
        doc_.run = run_;
        headerHeight_ = run_->section(Section::PageHeader).present
                            ? LayoutControls(Section::PageHeader, run_->section(Section::PageHeader), -1, binder_, 0, 1e9)
                                  .height
                            : 0;
        footerHeight_ = run_->section(Section::PageFooter).present
                            ? LayoutControls(Section::PageFooter, run_->section(Section::PageFooter), -1,
                                             binder_, 0, 1e9)
                                  .height
                            : 0;
    }

    Document take()
    {
        const ReportRun& run = *run_;
        const int rows = run.rows.count();
        startPage(0);
        if (run.section(Section::ReportHeader).present)
            placeSection(run, Section::ReportHeader, rows > 0 ? 0 : -1, binder_);
        if (run.section(Section::PageHeader).present)
            place(LayoutControls(Section::PageHeader, run.section(Section::PageHeader), rows > 0 ? 0 : -1, binder_,
                                 0, 1e9),
                  -1, false);
        headerDone_ = true;
        if (run.section(Section::Detail).present) {
            for (int row = 0; row < rows; ++row)
                placeSection(run, Section::Detail, row, binder_, row);
        }
        if (run.section(Section::ReportFooter).present)
            placeSection(run, Section::ReportFooter, rows > 0 ? rows - 1 : -1, binder_);
        finishPage();
        // Second pass: the page numbers and the page count.
        const int count = doc_.pageCount();
        for (int p = 0; p < count; ++p) {
            for (PageItem& item : doc_.pages[static_cast<size_t>(p)].items) {
                if (item.summary == Summary::PageNumber)
                    item.text = QString::number(p + 1);
                else if (item.summary == Summary::PageCount)
                    item.text = QString::number(count);
            }
        }
        return std::move(doc_);
    }

private:
    double bodyBottom() const { return g_.paper.height() - g_.margins.bottom() - footerHeight_; }
    double bodyTop() const { return g_.margins.top(); }

    void startPage(int row)
    {
        doc_.pages.emplace_back();
        y_ = bodyTop();
        pageHasBody_ = false;
        if (headerDone_ && run_->section(Section::PageHeader).present) {
            Block header = LayoutControls(Section::PageHeader, run_->section(Section::PageHeader), row, binder_,
                                          0, 1e9);
            put(header);
        }
    }

    void finishPage()
    {
        if (run_->section(Section::PageFooter).present) {
            Block footer =
                LayoutControls(Section::PageFooter, run_->section(Section::PageFooter), lastRow_, binder_, 0, 1e9);
            const double top = g_.paper.height() - g_.margins.bottom() - footerHeight_;
            for (PageItem& item : footer.items) {
                item.rect.translate(g_.margins.left(), top);
                doc_.pages.back().items.push_back(std::move(item));
            }
        }
    }

    void put(Block& block)
    {
        for (PageItem& item : block.items) {
            item.rect.translate(g_.margins.left(), y_);
            doc_.pages.back().items.push_back(std::move(item));
        }
        y_ += block.height;
    }

    // Places a band, on a new page when it does not fit on this one (a band taller than a whole
    // page is cut between its items).
    void place(Block block, int row, bool body)
    {
        const double available = bodyBottom() - y_;
        // A band taller than a whole page starts where it is; a shorter one goes to the next
        // page whole when it does not fit on this one.
        const double page = bodyBottom() - bodyTop() - headerHeight_;
        if (block.height > page + 1e-6)
            return placeCut(std::move(block), row);
        if (block.height > available + 1e-6 && pageHasBody_) {
            finishPage();
            startPage(row >= 0 ? row : lastRow_);
        }
        if (block.height > bodyBottom() - y_ + 1e-6)
            return placeCut(std::move(block), row);
        put(block);
        if (body)
            pageHasBody_ = true;
        if (row >= 0)
            lastRow_ = row;
    }

    void placeCut(Block block, int row)
    {
        std::stable_sort(block.items.begin(), block.items.end(),
                         [](const PageItem& a, const PageItem& b) { return a.rect.top() < b.rect.top(); });
        double offset = 0;   // block coordinates of this page's top
        for (PageItem& item : block.items) {
            if (item.rect.bottom() - offset > bodyBottom() - y_ + 1e-6 && item.rect.top() - offset > 0) {
                finishPage();
                startPage(row >= 0 ? row : lastRow_);
                offset = item.rect.top();
            }
            PageItem moved = std::move(item);
            moved.rect.translate(g_.margins.left(), y_ - offset);
            doc_.pages.back().items.push_back(std::move(moved));
        }
        y_ += block.height - offset;
        pageHasBody_ = true;
        if (row >= 0)
            lastRow_ = row;
    }

    // A section band; a sub-report control in it prints its own bands in its place.
    void placeSection(const ReportRun& run, Section which, int row, Binder& binder, int detailRow = -1)
    {
        const SectionRun& section = run.section(which);
        std::vector<size_t> subs;
        for (size_t i = 0; i < section.controls.size(); ++i)
            if (section.controls[i].kind == Kind::SubReport && section.controls[i].visible)
                subs.push_back(i);
        const int rowForPage = &run == run_.get() ? detailRow : -1;
        if (subs.empty()) {
            place(LayoutControls(which, section, row, binder, 0, 1e9), rowForPage, true);
            return;
        }
        double from = 0;
        for (size_t s : subs) {
            const Control& c = section.controls[s];
            place(LayoutControls(which, section, row, binder, from, c.y), rowForPage, true);
            if (section.subRuns[s])
                placeSubReport(*section.subRuns[s]);
            from = c.y + c.height;
        }
        place(LayoutControls(which, section, row, binder, from, 1e9), rowForPage, true);
    }

    void placeSubReport(const ReportRun& sub)
    {
        Binder binder(sub);
        const int rows = sub.rows.count();
        if (sub.section(Section::ReportHeader).present)
            placeSection(sub, Section::ReportHeader, rows > 0 ? 0 : -1, binder);
        if (sub.section(Section::Detail).present)
            for (int row = 0; row < rows; ++row)
                placeSection(sub, Section::Detail, row, binder);
        if (sub.section(Section::ReportFooter).present)
            placeSection(sub, Section::ReportFooter, rows > 0 ? rows - 1 : -1, binder);
    }

    std::shared_ptr<const ReportRun> run_;
    Binder binder_;
    PageGeometry g_;
    Document doc_;
    double footerHeight_ = 0;
    double headerHeight_ = 0;
    double y_ = 0;
    bool pageHasBody_ = false;
    bool headerDone_ = false;
    int lastRow_ = -1;
};

} // namespace

PageGeometry PageGeometry::Letter(bool landscape)
{
    PageGeometry g;
    if (landscape)
        g.paper = QSizeF(792, 612);
    return g;
}

double TextHeight(const QString& text, double widthPoints, double fontSize, bool bold, bool italic)
{
    return SharedMeasurer().height(text, widthPoints, fontSize, bold, italic);
}

Document Paginate(std::shared_ptr<const ReportRun> run)
{
    const bool landscape = run->landscape;
    return Paginate(std::move(run), PageGeometry::Letter(landscape));
}

Document Paginate(std::shared_ptr<const ReportRun> run, const PageGeometry& geometry)
{
    return Paginator(std::move(run), geometry).take();
}

QStringList Document::lines(int page) const
{
    QStringList out;
    if (page < 0 || page >= pageCount())
        return out;
    std::vector<const PageItem*> items;
    for (const PageItem& item : pages[static_cast<size_t>(page)].items)
        if (!item.text.isEmpty())
            items.push_back(&item);
    std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) {
        const long ta = std::lround(a->rect.top()), tb = std::lround(b->rect.top());
        return ta != tb ? ta < tb : a->rect.left() < b->rect.left();
    });
    long current = -100000;
    for (const PageItem* item : items) {
        const long top = std::lround(item->rect.top());
        if (out.isEmpty() || top != current) {
            out << item->text;
            current = top;
        } else {
            out.back() += QLatin1Char(' ') + item->text;
        }
    }
    return out;
}

QStringList Document::texts(const QString& name) const
{
    QStringList out;
    for (const Page& page : pages)
        for (const PageItem& item : page.items)
            if ((item.kind == Kind::Field || item.kind == Kind::Label) && item.name.compare(name, Qt::CaseInsensitive) == 0)
                out << item.text;
    return out;
}

QString Document::text(const QString& name) const
{
    const QStringList all = texts(name);
    return all.isEmpty() ? QString() : all.front();
}

QString Document::dump() const
{
    QString out;
    for (int p = 0; p < pageCount(); ++p) {
        out += QStringLiteral("Page ") + QString::number(p + 1) + QLatin1Char('\n');
        for (const QString& line : lines(p))
            out += QStringLiteral("  ") + line + QLatin1Char('\n');
    }
    return out;
}

} // namespace report
