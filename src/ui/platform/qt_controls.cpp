/*
 * Maps the core's control ids to Qt widgets found by objectName across the registered windows, and
 * caches each found widget in an entry that also holds the bytes last set. setText shows the bytes
 * through a conversion chosen by widget type and keeps them as held text. text() returns those
 * bytes until an edit watch on an EntryCell drops them, and after that reads the widget back
 * through the matching conversion. The settingText_ flag, raised around showText, keeps the watch
 * from taking the program's own writes for user edits. Background, position, tag and difference
 * marks are passed to the widget helpers.
 */
#include "ui/platform/qt_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QVariant>
#include <QtDebug>

#include "ui/text/qstring_windows1252.h"
#include "ui/widgets/background.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/caption_label.h"
#include "ui/widgets/display_cell.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/form_scale.h"
#include "ui/widgets/text_box.h"
#include "ui/widgets/twips.h"

namespace quarvo::ui {

namespace {

// Dynamic property under which setTag stores the tag as a QByteArray, so tag() returns the same
// bytes.
constexpr const char* kTagProperty = "quarvoTag";

// What a widget shows for a text held as bytes: CR LF is a line break.
QString shownText(const std::string& bytes) {
    QString text = fromWindows1252(bytes);
    // Only the CR LF pair becomes "\n"; a lone CR or LF is kept as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A user's text back as bytes, each line break as CR LF (Enter in these boxes).
std::string editedBytes(QString text) {
    // Every kind of break is first brought to one "\n", so the last step cannot turn an existing
    // "\r\n" into "\r\r\n". For example, "a\r\nb" becomes "a\nb" and then "a\r\nb" again.
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    text.replace(QChar::LineSeparator, QChar('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return toWindows1252(text);
}

// Qt buttons read a single '&' as a mnemonic marker, so it is doubled for display and halved on
// read-back. For example, "A&B" is shown as "A&&B" and read back as "A&B".
QString escapeMnemonic(QString text) {
    return text.replace(QChar('&'), QStringLiteral("&&"));
}
QString unescapeMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The more specific widget types are tried before the general Qt ones, and the first cast that
// succeeds decides the conversion. Line edits and combo boxes are converted without any line-break
// handling. A widget of any other type gives empty bytes.
std::string widgetText(const QWidget* w) {
    if (auto* box = qobject_cast<const TextBox*>(w))
        return editedBytes(box->document()->toRawText());
    if (auto* cell = qobject_cast<const DisplayCell*>(w)) return editedBytes(cell->text());
    if (auto* button = qobject_cast<const CaptionButton*>(w)) return editedBytes(button->caption());
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return editedBytes(unescapeMnemonic(button->text()));
    if (auto* label = qobject_cast<const CaptionLabel*>(w)) return editedBytes(label->text());
    if (auto* label = qobject_cast<const QLabel*>(w)) return editedBytes(label->text());
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return toWindows1252(line->text());
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return toWindows1252(combo->currentText());
    return {};
}

void showText(QWidget* w, const std::string& bytes) {
    const QString text = shownText(bytes);
    if (auto* box = qobject_cast<TextBox*>(w)) {
        box->setBoxText(text);
    } else if (auto* cell = qobject_cast<DisplayCell*>(w)) {
        cell->setBoxText(text);
    } else if (auto* button = qobject_cast<CaptionButton*>(w)) {
        button->setCaption(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(escapeMnemonic(text));
    } else if (auto* label = qobject_cast<CaptionLabel*>(w)) {
        label->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // Plain text, so bytes that look like markup are shown as written rather than as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // A combo box or any other widget type is left unchanged, although its bytes are still
        // held by setText.
        line->setText(text);
    }
}

double dpiOf(const QWidget* w) {
    // Falls back to 96 dots per inch when the widget reports none, so twip conversions always get
    // a positive resolution.
    return w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
}

}  // namespace

void QtControls::registerWindow(QWidget* window) {
    // Windows are kept as QPointers, so the search in entry() skips a window that was destroyed
    // later.
    if (window != nullptr) windows_.emplace_back(window);
}

// A cached entry is used only while its widget still exists. Otherwise the windows are searched in
// registration order, and each window's own name is checked before its children; the first match
// wins. On a miss it warns and returns nullptr, and each accessor then does nothing or returns a
// default.
QtControls::Entry* QtControls::entry(const ControlId& id) const {
    const std::string name = id.str();
    auto found = entries_.find(name);
    if (found != entries_.end() && found->second.widget) return &found->second;

    const QString objectName = QString::fromStdString(name);
    QWidget* widget = nullptr;
    for (const auto& window : windows_) {
        if (!window) continue;
        widget = window->objectName() == objectName
                     ? window.data()
                     : window->findChild<QWidget*>(objectName, Qt::FindChildrenRecursively);
        if (widget != nullptr) break;
    }
    if (widget == nullptr) {
        qWarning("QtControls: no control named %s", name.c_str());
        return nullptr;
    }
    Entry& e = entries_[name];
    // A widget found again after the old one was destroyed starts with no held bytes; the old
    // watch ended with the old widget.
    e = Entry{widget, std::nullopt, QString()};
    watchEdits(widget, name);
    return &e;
}

// Only EntryCell widgets are watched. For any other type the held bytes stay until the next
// setText replaces them.
void QtControls::watchEdits(QWidget* widget, const std::string& name) const {
    auto* cell = qobject_cast<EntryCell*>(widget);
    if (cell == nullptr) return;
    // An edit by the user drops the held bytes; from then on the box's own
    // text counts. Qt also reports changes that change nothing (an input
    // method closing an empty edit, say), which must not cost the bytes.
    QObject::connect(cell, &DisplayCell::textChanged, &edits_, [this, name, cell] {
        if (settingText_) return;
        auto found = entries_.find(name);
        if (found == entries_.end() || !found->second.heldText) return;
        // Compares with the text the widget showed right after setText. For example, bytes
        // "A\r\nB" are shown as "A\nB". A change signal that still reports "A\nB" keeps the bytes,
        // and typing a character drops them.
        if (cell->text() != found->second.shownText) found->second.heldText.reset();
    });
}

QWidget* QtControls::widget(const ControlId& id) const {
    Entry* e = entry(id);
    return e ? e->widget.data() : nullptr;
}

std::string QtControls::text(const ControlId& id) const {
    Entry* e = entry(id);
    if (e == nullptr) return {};
    return e->heldText ? *e->heldText : widgetText(e->widget);
}

void QtControls::setText(const ControlId& id, const std::string& text) {
    Entry* e = entry(id);
    if (e == nullptr) return;
    // The flag covers only showText, so change signals emitted during it are ignored by the watch.
    settingText_ = true;
    showText(e->widget, text);
    settingText_ = false;
    e->heldText = text;
    // Read after showing, so the watch compares with what the widget itself made of the bytes.
    if (auto* cell = qobject_cast<EntryCell*>(e->widget.data())) e->shownText = cell->text();
}

ColourWord QtControls::background(const ControlId& id) const {
    Entry* e = entry(id);
    // An unknown control gives colour 0.
    return e ? backgroundOf(e->widget) : 0;
}

void QtControls::setBackground(const ControlId& id, ColourWord colour) {
    if (Entry* e = entry(id)) ui::setBackground(e->widget, colour);
}

bool QtControls::enabled(const ControlId& id) const {
    Entry* e = entry(id);
    // WA_ForceDisabled is set only by disabling this widget itself, so a control inside a disabled
    // parent still counts as enabled; isEnabled() would report false there.
    return e && !e->widget->testAttribute(Qt::WA_ForceDisabled);
}

void QtControls::setEnabled(const ControlId& id, bool enabled) {
    if (Entry* e = entry(id)) e->widget->setEnabled(enabled);
}

bool QtControls::visible(const ControlId& id) const {
    Entry* e = entry(id);
    // isHidden is true only for a widget hidden itself, so a control in a window that is not shown
    // still counts as visible.
    return e && !e->widget->isHidden();
}

void QtControls::setVisible(const ControlId& id, bool visible) {
    if (Entry* e = entry(id)) e->widget->setVisible(visible);
}

int QtControls::left(const ControlId& id) const {
    Entry* e = entry(id);
    if (e == nullptr) return 0;
    // A control of the zoomed form keeps its left edge in twips.
    if (const auto at = designRectOf(e->widget)) return at->left;
    // Otherwise the pixel position is converted at the widget's own resolution.
    return pixelsToTwips(e->widget->x(), dpiOf(e->widget));
}

void QtControls::setLeft(const ControlId& id, int twips) {
    Entry* e = entry(id);
    if (e == nullptr) return;
    if (designRectOf(e->widget)) {
        // The design rectangle is changed instead of the widget being moved.
        setDesignLeft(e->widget, twips);
        return;
    }
    e->widget->move(twipsToPixels(twips, dpiOf(e->widget)), e->widget->y());
}

int QtControls::index(const ControlId& id) const {
    Entry* e = entry(id);
    auto* combo = e ? qobject_cast<QComboBox*>(e->widget.data()) : nullptr;
    // Gives -1 for an unknown control, for a control that is not a combo box, and, as Qt does, for
    // a combo box with no current item.
    return combo ? combo->currentIndex() : -1;
}

void QtControls::setIndex(const ControlId& id, int index) {
    Entry* e = entry(id);
    if (auto* combo = e ? qobject_cast<QComboBox*>(e->widget.data()) : nullptr)
        combo->setCurrentIndex(index);
}

std::string QtControls::tag(const ControlId& id) const {
    Entry* e = entry(id);
    if (e == nullptr) return {};
    // An unset property gives empty bytes.
    return e->widget->property(kTagProperty).toByteArray().toStdString();
}

void QtControls::setTag(const ControlId& id, const std::string& tag) {
    if (Entry* e = entry(id)) e->widget->setProperty(kTagProperty, QByteArray::fromStdString(tag));
}

void QtControls::markDifference(const ControlId& yellow, const ControlId& green,
                                const std::string& tip) {
    // An unknown id hands nullptr on to the marks; the tip is decoded from Windows-1252.
    marks_.mark(widget(yellow), widget(green), fromWindows1252(tip));
}

void QtControls::markAlone(const ControlId& id, const std::string& tip) {
    marks_.markAlone(widget(id), fromWindows1252(tip));
}

void QtControls::clearDifferenceMarks() {
    marks_.clearAll();
}

}  // namespace quarvo::ui
