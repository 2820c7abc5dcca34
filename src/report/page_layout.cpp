/*
 * Lays out the report's content as lists of positioned text items, one list per page, and paints a
 * page only afterwards, once "Page X of Y" can be known. Each heading, line, labelled pair or
 * table row works the same way: it measures its text with the device's font metrics, calls
 * ensureRoom to open a new page when the foot is near, records one Item per text and then advances
 * y_. While a table runs, its column widths and headings are kept so that a page break can repeat
 * the heading row. paintPage replays one page's items with a thin black pen and adds the footer.
 */
#include "report/page_layout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

// The fonts are built into the static library: named here, or the linker
// would leave them out.
static void loadReportFontResource() {
    Q_INIT_RESOURCE(report_fonts);
}

namespace quarvo::report {

namespace {

constexpr double kCellPadding = 3.0;
constexpr double kFooterGap = 20.0;
// Text stops kFooterGap above this: 842 - 50 = 792, so the last usable y is 772, which leaves room
// for the footer drawn from 780 to 794.
constexpr double kBottom = kPageHeight - kMargin;
// Between words where it can, inside a long word (a path) only where it must.
QTextOption wrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The program's own copy of Liberation Sans, regular and bold, so the pages
// are the same on a PC that lacks the font (a Windows PC would otherwise set
// them in whatever face it has). Loaded once per program.
QString reportFamily() {
    // A function-local static, so the fonts are registered only on the first call and every later
    // call returns the same name.
    static const QString family = [] {
        loadReportFontResource();
        QString loaded;
        for (const char* face :
             {":/report/LiberationSans-Regular.ttf", ":/report/LiberationSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
            // The family name comes from the first face that loads; a face that fails (id -1) is
            // skipped.
            if (id >= 0 && loaded.isEmpty())
                loaded = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        // If neither face loads, the family is still asked for by name, and font matching settles
        // on whatever the system offers.
        return loaded.isEmpty() ? QStringLiteral("Liberation Sans") : loaded;
    }();
    return family;
}

QFont reportFont(int points, bool bold) {
    // Should the built-in font fail to load, Qt falls back to a sans serif
    // face, and the PDF embeds whichever is used.
    QFont font(reportFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

PageLayout::PageLayout(QPaintDevice* device)
    : device_(device),
      plain_(reportFont(9, false)),
      bold_(reportFont(9, true)),
      heading_(reportFont(14, true)),
      pages_(1) {}

const QFont& PageLayout::fontOf(Style style) const {
    switch (style) {
        case Style::Bold:
            return bold_;
        case Style::Heading:
            return heading_;
        case Style::Plain:
            break;
    }
    return plain_;
}

// Lays the text out at `width` with the same wrapping used when painting and sums the heights of
// the lines. Three wrapped lines of about 11 points give about 33.
double PageLayout::height(const QString& text, double width, Style style) const {
    const QFontMetricsF metrics(fontOf(style), device_);
    QTextLayout layout(text, fontOf(style), device_);
    layout.setTextOption(wrapping());
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    // An empty text yields no lines and so a height of 0, but it still takes one line's height.
    return std::max(height, metrics.height());
}

void PageLayout::ensureRoom(double needed) {
    // For example, y_ at 760 and a need of 15 give 775, which is past 772, so a new page starts.
    if (y_ + needed <= kBottom - kFooterGap) return;
    newPage();
    // The heading row is repeated at the top of the new page. tableRow skips ensureRoom for bold
    // rows, so this call cannot recurse.
    if (!columns_.empty()) tableRow(tableHeadings_, true);
}

// The constructor already opened the first page. This opens another even if the current one is
// empty.
void PageLayout::newPage() {
    pages_.emplace_back();
    y_ = kMargin;
}

void PageLayout::place(double x, double width, const QString& text, Style style, double h,
                       bool ruleBelow) {
    // Items record the y_ at the moment of placing. Each caller then advances y_ itself.
    pages_.back().push_back({x, y_, width, h, text, style, ruleBelow});
}

void PageLayout::heading(const QString& text) {
    const double h = height(text, kTextWidth, Style::Heading);
    // The extra 24 points keep room for at least a line under the heading.
    ensureRoom(h + 24);  // never a heading alone at the foot of a page
    place(kMargin, kTextWidth, text, Style::Heading, h, true);
    y_ += h + 8;
}

void PageLayout::line(const QString& text, bool bold) {
    const Style style = bold ? Style::Bold : Style::Plain;
    const double h = height(text, kTextWidth, style);
    ensureRoom(h);
    place(kMargin, kTextWidth, text, style, h);
    y_ += h + 2;
}

void PageLayout::labelled(const QString& label, const QString& value) {
    constexpr double labelWidth = 150.0;
    const double valueWidth = kTextWidth - labelWidth;
    const double h =
        std::max(height(label, labelWidth, Style::Bold), height(value, valueWidth, Style::Plain));
    ensureRoom(h);
    // The label gives up one padding's width so that it does not touch the value.
    place(kMargin, labelWidth - kCellPadding, label, Style::Bold, h);
    place(kMargin + labelWidth, valueWidth, value, Style::Plain, h);
    y_ += h + 3;
}

void PageLayout::space(double points) {
    y_ += points;
}

void PageLayout::keepTogether(double points) {
    ensureRoom(points);
}

void PageLayout::startTable(const QStringList& headings, const std::vector<double>& shares) {
    double total = 0;
    for (double share : shares) total += share;
    columns_.clear();
    // Shares are normalised to the text width: {1, 2, 1} over 495 points gives 123.75, 247.5 and
    // 123.75.
    for (double share : shares) columns_.push_back(kTextWidth * share / total);
    tableHeadings_ = headings;
    // Room for the heading row plus one row, so a table never starts with its headings alone.
    ensureRoom(2 * height(QStringLiteral("X"), kTextWidth, Style::Bold));
    tableRow(headings, true);
}

void PageLayout::row(const QStringList& cells) {
    tableRow(cells, false);
}

void PageLayout::tableRow(const QStringList& cells, bool bold) {
    const Style style = bold ? Style::Bold : Style::Plain;
    double h = 0;
    // Cells beyond the column count are dropped. The row is as tall as its tallest cell plus the
    // padding above and below.
    for (qsizetype i = 0; i < cells.size() && i < static_cast<qsizetype>(columns_.size()); ++i)
        h = std::max(
            h, height(cells[i], columns_[static_cast<std::size_t>(i)] - 2 * kCellPadding, style));
    h += 2 * kCellPadding;
    // Heading rows skip the check: startTable has already made room, and ensureRoom itself draws
    // the repeated headings.
    if (!bold) ensureRoom(h);
    double x = kMargin;
    for (qsizetype i = 0; i < cells.size() && i < static_cast<qsizetype>(columns_.size()); ++i) {
        const double width = columns_[static_cast<std::size_t>(i)];
        place(x, width, cells[i], style, h, true);
        x += width;
    }
    y_ += h;
}

void PageLayout::endTable() {
    columns_.clear();
    y_ += 10;
}

void PageLayout::paintPage(QPainter& painter, int index, const QString& footer) const {
    painter.setPen(QPen(Qt::black, 0.5));
    for (const Item& item : pages_[static_cast<std::size_t>(index)]) {
        painter.setFont(fontOf(item.style));
        // Table cells are padded and ruled flush beneath. Headings, which also carry a rule, are
        // unpadded and ruled 2 points lower.
        const bool cell = item.ruleBelow && item.style != Style::Heading;
        const double pad = cell ? kCellPadding : 0;
        painter.drawText(QRectF(item.x + pad, item.y + pad, item.width - 2 * pad, item.height),
                         item.text, wrapping());
        if (item.ruleBelow) {
            const double below = item.y + item.height + (cell ? 0 : 2);
            painter.drawLine(QPointF(item.x, below), QPointF(item.x + item.width, below));
        }
    }
    painter.setFont(plain_);
    // pages_.size() is final here, because layout is finished before any page is painted.
    const QString page =
        QStringLiteral("Page %1 of %2").arg(index + 1).arg(static_cast<int>(pages_.size()));
    const QRectF foot(kMargin, kBottom - 12, kTextWidth, 14);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, footer);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, page);
}

}  // namespace quarvo::report
