#pragma once
// The controls of the program's windows as the core sees them, found by
// objectName. A control's text is held here exactly as the program set it,
// as bytes; the widget only shows it (Windows-1252, CR LF as a line break).
// Until the user edits the widget the held bytes are what text() returns, so
// a value from the unit or the palette comes back unchanged; after an edit
// the widget's text is read back, each line break as CR LF.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/platform/controls.h"
#include "ui/widgets/difference_marks.h"

namespace quarvo::ui {

class QtControls : public Controls {
  public:
    QtControls() = default;

    // Makes `window` and every widget below it reachable by its objectName.
    // Register each top-level window once, before the core first asks for
    // one of its controls. The windows must outlive their use here.
    void registerWindow(QWidget* window);

    // The widget of that name, or nullptr when no registered window has one.
    QWidget* widget(const ControlId& id) const;

    std::string text(const ControlId& id) const override;
    void setText(const ControlId& id, const std::string& text) override;
    ColourWord background(const ControlId& id) const override;
    void setBackground(const ControlId& id, ColourWord colour) override;
    bool enabled(const ControlId& id) const override;
    void setEnabled(const ControlId& id, bool enabled) override;
    bool visible(const ControlId& id) const override;
    void setVisible(const ControlId& id, bool visible) override;
    int left(const ControlId& id) const override;
    void setLeft(const ControlId& id, int twips) override;
    int index(const ControlId& id) const override;
    void setIndex(const ControlId& id, int index) override;
    std::string tag(const ControlId& id) const override;
    void setTag(const ControlId& id, const std::string& tag) override;
    void markDifference(const ControlId& yellow, const ControlId& green,
                        const std::string& tip) override;
    void clearDifferenceMarks() override;
    // A mark of the same kind on one control only: what differs from a
    // backup rather than from the unit's yellow value.
    void markAlone(const ControlId& id, const std::string& tip) override;

  private:
    struct Entry {
        QPointer<QWidget> widget;
        std::optional<std::string> heldText;  // unset: read the widget
        QString shownText;                    // the widget's text when heldText was set
    };

    Entry* entry(const ControlId& id) const;
    void watchEdits(QWidget* widget, const std::string& name) const;

    std::vector<QPointer<QWidget>> windows_;
    mutable std::unordered_map<std::string, Entry> entries_;
    bool settingText_ = false;
    QObject edits_;  // context of the edit watches: they end with this object
    DifferenceMarks marks_;
};

}  // namespace quarvo::ui
