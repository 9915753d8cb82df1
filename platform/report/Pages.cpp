#include "platform/report/Pages.h"

#include "platform/runtime/Variant.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <coroutine>
#include <exception>
#include <map>
#include <utility>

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
        return shown(run_.rows.value(row, column), c.format);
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
        // A sum over the rows listed is a number even when every value is empty (0); without any
        // row there is nothing to sum, and the total prints empty.
        double sum = 0;
        for (int row = 0; row < run_.rows.count(); ++row) {
            const vb::Variant v = run_.rows.value(row, column);
            if (v.isNull() || v.isEmpty())
                continue;
            sum += vb::CDbl(v);
        }
        const vb::Variant result = run_.rows.count() > 0 ? vb::Variant(sum) : vb::Variant(vb::Null);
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

// A layout that stops after each band it places and goes on when resumed, so that a report is
// laid out only as far as its pages are asked for. A band with a sub-report resumes the
// sub-report's own steps, band by band.
class Steps {
public:
    struct promise_type {
        std::exception_ptr error;
        Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(bool) noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Steps() = default;
    explicit Steps(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Steps& operator=(Steps&& other) noexcept
    {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    ~Steps()
    {
        if (handle_)
            handle_.destroy();
    }

    // Places the next band; false once every band is placed. An error raised while placing
    // reaches the caller, and the layout ends there.
    bool next()
    {
        if (!handle_ || handle_.done())
            return false;
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr))
            std::rethrow_exception(error);
        return !handle_.done();
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

} // namespace

// Cuts the bands of a run into pages, one band at a time.
class Pagination::Paginator {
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
        steps_ = layOut();
    }

    // Places the next band; false once the report is laid out. A band that raised ends the
    // layout there, and every later call raises its error again: pages that stop at that band
    // are never shown or printed as if they were the whole report.
    bool step()
    {
        if (failure_)
            std::rethrow_exception(failure_);
        if (done_)
            return false;
        try {
            if (steps_.next())
                return true;
        } catch (...) {
            done_ = true;
            failure_ = std::current_exception();
            throw;
        }
        done_ = true;
        return false;
    }
    bool done() const { return done_; }
    // Pages that no band still to come can change.
    int completePages() const { return done_ ? doc_.pageCount() : std::max(0, doc_.pageCount() - 1); }
    const Document& document() const { return doc_; }
    Document& document() { return doc_; }

private:
    Steps layOut()
    {
        const ReportRun& run = *run_;
        const int rows = run.rows.count();
        startPage(0);
        if (run.section(Section::ReportHeader).present)
            for (Steps s = placeSection(run, Section::ReportHeader, rows > 0 ? 0 : -1, binder_); s.next();)
                co_yield true;
        if (run.section(Section::PageHeader).present) {
            place(LayoutControls(Section::PageHeader, run.section(Section::PageHeader), rows > 0 ? 0 : -1, binder_,
                                 0, 1e9),
                  -1, false);
            co_yield true;
        }
        headerDone_ = true;
        if (run.section(Section::Detail).present) {
            for (int row = 0; row < rows; ++row)
                for (Steps s = placeSection(run, Section::Detail, row, binder_, row); s.next();)
                    co_yield true;
        }
        if (run.section(Section::ReportFooter).present)
            for (Steps s = placeSection(run, Section::ReportFooter, rows > 0 ? rows - 1 : -1, binder_); s.next();)
                co_yield true;
        finishPage();
        // The page count, now that it is known.
        const QString count = QString::number(doc_.pageCount());
        for (Page& page : doc_.pages)
            for (PageItem& item : page.items)
                if (item.summary == Summary::PageCount)
                    item.text = count;
    }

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

    // Ends the page: its footer, and its number wherever the page prints it.
    void finishPage()
    {
        Page& page = doc_.pages.back();
        if (run_->section(Section::PageFooter).present) {
            Block footer =
                LayoutControls(Section::PageFooter, run_->section(Section::PageFooter), lastRow_, binder_, 0, 1e9);
            const double top = g_.paper.height() - g_.margins.bottom() - footerHeight_;
            for (PageItem& item : footer.items) {
                item.rect.translate(g_.margins.left(), top);
                page.items.push_back(std::move(item));
            }
        }
        const QString number = QString::number(doc_.pageCount());
        for (PageItem& item : page.items)
            if (item.summary == Summary::PageNumber)
                item.text = number;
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
    Steps placeSection(const ReportRun& run, Section which, int row, Binder& binder, int detailRow = -1)
    {
        const SectionRun& section = run.section(which);
        std::vector<size_t> subs;
        for (size_t i = 0; i < section.controls.size(); ++i)
            if (section.controls[i].kind == Kind::SubReport && section.controls[i].visible)
                subs.push_back(i);
        const int rowForPage = &run == run_.get() ? detailRow : -1;
        double from = 0;
        for (size_t s : subs) {
            const Control& c = section.controls[s];
            place(LayoutControls(which, section, row, binder, from, c.y), rowForPage, true);
            co_yield true;
            if (section.subRuns[s])
                for (Steps sub = placeSubReport(*section.subRuns[s]); sub.next();)
                    co_yield true;
            from = c.y + c.height;
        }
        place(LayoutControls(which, section, row, binder, from, 1e9), rowForPage, true);
        co_yield true;
    }

    Steps placeSubReport(const ReportRun& sub)
    {
        Binder binder(sub);
        const int rows = sub.rows.count();
        if (sub.section(Section::ReportHeader).present)
            for (Steps s = placeSection(sub, Section::ReportHeader, rows > 0 ? 0 : -1, binder); s.next();)
                co_yield true;
        if (sub.section(Section::Detail).present)
            for (int row = 0; row < rows; ++row)
                for (Steps s = placeSection(sub, Section::Detail, row, binder); s.next();)
                    co_yield true;
        if (sub.section(Section::ReportFooter).present)
            for (Steps s = placeSection(sub, Section::ReportFooter, rows > 0 ? rows - 1 : -1, binder); s.next();)
                co_yield true;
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
    bool done_ = false;
    std::exception_ptr failure_;
    int lastRow_ = -1;
    Steps steps_;   // last: its frame refers to the members above
};

Pagination::Pagination(std::shared_ptr<const ReportRun> run, const PageGeometry& geometry)
    : paginator_(std::make_unique<Paginator>(std::move(run), geometry))
{
}

Pagination::~Pagination() = default;

bool Pagination::finished() const
{
    return paginator_->done();
}

int Pagination::completePages() const
{
    return paginator_->completePages();
}

const Document& Pagination::document() const
{
    return paginator_->document();
}

void Pagination::layOutTo(int page)
{
    while (paginator_->completePages() <= page && paginator_->step()) {
    }
}

void Pagination::layOutFor(std::chrono::milliseconds budget)
{
    QElapsedTimer clock;
    clock.start();
    while (paginator_->step() && clock.elapsed() < budget.count()) {
    }
}

void Pagination::finish()
{
    while (paginator_->step()) {
    }
}

Document Pagination::take()
{
    finish();
    return std::move(paginator_->document());
}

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
    return Pagination(std::move(run), geometry).take();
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
