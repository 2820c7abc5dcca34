#pragma once
// Red frames on pairs of controls whose values differ, each with a tooltip
// that says what both sides hold. A pair's mark goes as soon as either of its
// two controls changes (an edit, a value set by the program, another entry
// chosen), and all marks go with clearAll().

#include <QObject>
#include <QString>

class QWidget;

namespace quarvo::ui {

class DifferenceMarks : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // `tip` is shown as plain text, never as markup.
    void mark(QWidget* yellow, QWidget* green, const QString& tip);
    // One control marked by itself (a green field that differs from a backup);
    // the mark goes when the control changes.
    void markAlone(QWidget* control, const QString& tip);
    void clearAll();

    // The red frame standing on `control`, or nullptr.
    static QWidget* frameOn(const QWidget* control);
};

}  // namespace quarvo::ui
