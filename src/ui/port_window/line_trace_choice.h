#pragma once
// "Keep a line trace" in the port window: off until the installer turns it
// on, then remembered in the program's settings. While it is on, every READ
// and STORE keeps what crossed the line in the traces folder beside the
// backups (see LineTracing).

#include <QCheckBox>

namespace quarvo::ui {

// The remembered choice.
bool keepLineTraces();
void setKeepLineTraces(bool keep);

class LineTraceChoice : public QCheckBox {
  public:
    explicit LineTraceChoice(QWidget* parent);
};

}  // namespace quarvo::ui
