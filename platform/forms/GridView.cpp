#include "platform/forms/GridView.h"

#include "platform/forms/Grid.h"
#include "platform/runtime/Error.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Texts whose widths a view keeps: the first rows of the lists it shows in a session, many
// times over, before it starts again.
constexpr qsizetype kKeptLineWidths = 4096;

// The widest line of a text (a heading may take two lines, a note more).
template <typename LineWidth>
int TextWidth(const QString& text, LineWidth lineWidth)
{
    if (!text.contains(QLatin1Char('\n')))
        return lineWidth(text);
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, lineWidth(line));
    return width;
}

// The widest text of the rows [0, rows) of `column`.
int CellTextWidth(const GridView& view, const GridColumn& column, int rows)
{
    int width = 0;
    try {
        for (int row = 0; row < rows; ++row)
            width = std::max(width, TextWidth(column.CellText(row), [&](const QString& line) {
                                 return view.cellLineWidth(line);
                             }));
    } catch (const vb::Error&) {
        // A row that cannot be read is reported where the view shows it; the rows read so far
        // give the width.
    }
    return width;
}

} // namespace

void TextWidths::keep(const QFont& font)
{
    if (font == font_)
        return;
    widths_.clear();
    averageCharWidth_ = -1;
    font_ = font;
}

int TextWidths::width(const QFont& font, const QString& line)
{
    if (line.isEmpty())
        return 0;
    keep(font);
    if (const auto kept = widths_.constFind(line); kept != widths_.cend())
        return *kept;
    if (widths_.size() >= kKeptLineWidths)
        widths_.clear();
    // Laid out at fractions of a pixel: a text given the rounded width of a wider one is elided.
    const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(line)));
    widths_.insert(line, width);
    return width;
}

int TextWidths::averageCharWidth(const QFont& font)
{
    keep(font);
    if (averageCharWidth_ < 0)
        averageCharWidth_ = QFontMetrics(font).averageCharWidth();
    return averageCharWidth_;
}

int GridView::headingLineWidth(const QString& line) const
{
    return headingWidths_.width(horizontalHeader()->font(), line);
}

ColumnNeeds NeededColumnWidths(const GridView& view, const GridColumn& column, int rows)
{
    const QHeaderView* header = view.horizontalHeader();
    const QStyle* style = view.style();
    const int heading = TextWidth(column.Caption(), [&](const QString& line) { return view.headingLineWidth(line); })
                        + 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // A cell shows its text within its column less the grid line drawn along its edge.
    int cell = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + (view.showGrid() ? 1 : 0);
    if (column.Style() == ssStyleEditButton)
        cell += view.verticalHeader()->defaultSectionSize();   // the cell's button, as high as the row
    if (column.Style() == ssStyleCheckBox) {
        cell += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view);
        return {std::max(heading, cell), std::max(heading, cell)};
    }
    const int text = CellTextWidth(view, column, rows);
    return {std::max(heading, cell + std::min(text, kLongestFittedText * view.cellAverageCharWidth())),
            std::max(heading, cell + text)};
}

void GridView::setFittedWidth(int column, int pixels)
{
    if (column < 0)
        return;
    if (static_cast<size_t>(column) >= fitted_.size())
        fitted_.resize(static_cast<size_t>(column) + 1, 0);
    if (fitted_[static_cast<size_t>(column)] == pixels)
        return;
    fitted_[static_cast<size_t>(column)] = pixels;
    updateGeometry();
}

// As wide as the columns shown at their fitted widths, with the record selectors, the frame and
// room for the scroll bar of a long list; as high as a view is by default.
int GridView::extraWidth() const
{
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    if (!verticalHeader()->isHidden())
        width += verticalHeader()->sizeHint().width();
    return width;
}

QSize GridView::sizeHint() const
{
    QSize hint = QTableView::sizeHint();
    const QHeaderView* header = horizontalHeader();
    int width = extraWidth();
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            width += static_cast<size_t>(c) < fitted_.size() && fitted_[static_cast<size_t>(c)] > 0
                         ? fitted_[static_cast<size_t>(c)]
                         : header->sectionSize(c);
    hint.setWidth(std::max(hint.width(), width));
    return hint;
}

} // namespace forms
