#pragma once
// The installer's name and company in the Facility window: filled with the
// names remembered from the last series (the window's or quarvo-cli's), so
// they are asked once, and remembered again as a series starts. The series
// journal and the handover report name them.

#include <QWidget>

class QLineEdit;

namespace quarvo::series {
struct SeriesSetup;
}

namespace quarvo::ui {

class InstallerFields : public QWidget {
  public:
    explicit InstallerFields(QWidget* parent);

    // Puts the names into `setup` and remembers them for the next series.
    void applyTo(series::SeriesSetup& setup) const;

    QLineEdit* name() const { return name_; }
    QLineEdit* company() const { return company_; }

  private:
    QLineEdit* name_;
    QLineEdit* company_;
};

}  // namespace quarvo::ui
