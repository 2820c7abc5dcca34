/*
 * Marks controls with red frames and a shared tooltip until one of them changes. Each mark call
 * makes a MarkedPair, a child of the DifferenceMarks object, which puts a DifferenceFrame on each
 * control and keeps the control's own tooltip in a property. When a watched control reports a
 * change, or when clearAll deletes the pair, the pair removes its frames and restores the
 * tooltips.
 */
#include "ui/widgets/difference_marks.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QVariant>
#include <array>

#include "ui/widgets/caption_button.h"
#include "ui/widgets/design_text.h"
#include "ui/widgets/display_cell.h"
#include "ui/widgets/text_box.h"

namespace quarvo::ui {

namespace {

// The object name by which frameOn finds a control's frame among its direct children.
constexpr const char* kFrameName = "quarvoDifferenceFrame";
// The property that holds a control's own tooltip while the difference tip replaces it.
constexpr const char* kOwnTipProperty = "quarvoOwnToolTip";

// The frame lies over its control, follows its size and lets every mouse
// event through to it, so the control's tooltip and clicks still work.
class DifferenceFrame : public QWidget {
  public:
    // The frame is a child of the control, so it moves with it. raise puts it above the control's
    // other children, an EntryCell's editor included.
    explicit DifferenceFrame(QWidget* control) : QWidget(control) {
        setObjectName(kFrameName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(control->rect());
        control->installEventFilter(this);
        raise();
        show();
    }

  protected:
    // Returning false lets the control handle its own resize as usual; the frame only follows the
    // new size.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    // Four strips along the edges; the middle stays unpainted, so the control shows through.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Thin enough to leave the text of the half-height boxes clear.
        const int w = scaledMargin(*this, 1.5);
        const QColor red(0xE0, 0x00, 0x00);
        painter.fillRect(0, 0, width(), w, red);
        painter.fillRect(0, height() - w, width(), w, red);
        painter.fillRect(0, 0, w, height(), red);
        painter.fillRect(width() - w, 0, w, height(), red);
    }
};

// One marked pair (or one control alone); deleting it takes the frames down
// and gives the controls their own tooltips back.
class MarkedPair : public QObject {
  public:
    // `green` may be null (markAlone); null controls are skipped here and in takeDown.
    MarkedPair(QWidget* yellow, QWidget* green, const QString& tip, QObject* parent)
        : QObject(parent), controls_{yellow, green} {
        // WhiteSpacePre keeps the tip's line breaks and runs of blanks when it is shown as rich
        // text.
        const QString shownTip = Qt::convertFromPlainText(tip, Qt::WhiteSpacePre);
        for (QWidget* control : controls_) {
            if (control == nullptr) continue;
            control->setProperty(kOwnTipProperty, control->toolTip());
            control->setToolTip(shownTip);
            new DifferenceFrame(control);
            watch(control);
        }
    }

    ~MarkedPair() override { takeDown(); }

  private:
    // The mark goes at once; the pair itself is deleted later, once the signal that triggered it
    // has returned. Its destructor then finds both pointers null and does nothing more. A control
    // of any other type is never watched and keeps its mark until clearAll.
    void watch(QWidget* control) {
        auto changed = [this] {
            takeDown();
            deleteLater();
        };
        if (auto* box = qobject_cast<TextBox*>(control))
            connect(box, &QTextEdit::textChanged, this, changed);
        else if (auto* cell = qobject_cast<DisplayCell*>(control))
            connect(cell, &DisplayCell::textChanged, this, changed);
        else if (auto* button = qobject_cast<CaptionButton*>(control))
            connect(button, &CaptionButton::captionChanged, this, changed);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            connect(list, &QComboBox::currentIndexChanged, this, changed);
    }

    void takeDown() {
        // QPointer turns null when a control is deleted first, so a control that is gone is
        // skipped. Nulling it afterwards makes a second call do nothing.
        for (QPointer<QWidget>& control : controls_) {
            if (!control) continue;
            delete DifferenceMarks::frameOn(control);
            control->setToolTip(control->property(kOwnTipProperty).toString());
            control->setProperty(kOwnTipProperty, QVariant());
            control = nullptr;
        }
    }

    std::array<QPointer<QWidget>, 2> controls_;
};

}  // namespace

void DifferenceMarks::mark(QWidget* yellow, QWidget* green, const QString& tip) {
    // Both controls are needed; with either missing, nothing is marked.
    if (yellow == nullptr || green == nullptr) return;
    new MarkedPair(yellow, green, tip, this);
}

void DifferenceMarks::markAlone(QWidget* control, const QString& tip) {
    if (control == nullptr) return;
    new MarkedPair(control, nullptr, tip, this);
}

void DifferenceMarks::clearAll() {
    const QObjectList pairs = children();  // a copy: each deletion shortens the list
    // Each pair's destructor takes its frames down and restores the tooltips.
    for (QObject* pair : pairs) delete pair;
}

QWidget* DifferenceMarks::frameOn(const QWidget* control) {
    // Only direct children count, so a frame on a control's child is not taken for the control's
    // own.
    return control->findChild<QWidget*>(kFrameName, Qt::FindDirectChildrenOnly);
}

}  // namespace quarvo::ui
