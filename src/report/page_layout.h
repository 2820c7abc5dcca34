#pragma once
// Lines and tables laid out on A4 pages in points, ready to be painted once
// the number of pages is known ("Page X of Y"). Every text is drawn as plain
// text with the same embedded font, in black on white.

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPaintDevice;

namespace quarvo::report {

inline constexpr double kPageWidth = 595.0;  // A4 in points
inline constexpr double kPageHeight = 842.0;
inline constexpr double kMargin = 50.0;
inline constexpr double kTextWidth = kPageWidth - 2 * kMargin;

class PageLayout {
  public:
    // `device` measures the texts as they will be painted.
    explicit PageLayout(QPaintDevice* device);

    void heading(const QString& text);
    void line(const QString& text, bool bold = false);
    // A label and its value side by side; the value wraps under itself.
    void labelled(const QString& label, const QString& value);
    void space(double points);
    // Starts a new page unless `points` are left on this one.
    void keepTogether(double points);
    // A table's columns as shares of the text width; its heading row is
    // repeated on every page it runs onto.
    void startTable(const QStringList& headings, const std::vector<double>& shares);
    void row(const QStringList& cells);
    void endTable();
    void newPage();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Paints page `index` (0-based) with its footer; `footer` names the report.
    void paintPage(QPainter& painter, int index, const QString& footer) const;

  private:
    enum class Style { Plain, Bold, Heading };
    struct Item {
        double x, y, width, height;
        QString text;
        Style style;
        bool ruleBelow;
    };

    const QFont& fontOf(Style style) const;
    double height(const QString& text, double width, Style style) const;
    void ensureRoom(double needed);
    void place(double x, double width, const QString& text, Style style, double height,
               bool ruleBelow = false);
    void tableRow(const QStringList& cells, bool bold);

    QPaintDevice* device_;
    QFont plain_;
    QFont bold_;
    QFont heading_;
    std::vector<std::vector<Item>> pages_;
    double y_ = kMargin;
    QStringList tableHeadings_;
    std::vector<double> columns_;  // widths in points, while a table runs
};

}  // namespace quarvo::report
