#pragma once
// The History window: the backups kept after every complete READ and every
// verified STORE, newest first, with a filter by room or serial number; the
// chosen one can be loaded into the green area, compared with it, and the
// folder opened in the file manager. Driven from the keyboard alone: the
// list has the focus, Enter loads the chosen backup (after the question),
// Alt+R goes to the filter, Esc closes the window. Beside the filter, how
// many of the backups it shows ("3 of 12 backups"); a screen reader is told
// each time that changes, and reads it as the filter's description.

#include <QDialog>
#include <filesystem>
#include <functional>

#include "core/platform/dialogs.h"
#include "ui/history_window/history_actions.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo::ui {

class BackupList;
class QtControls;

class HistoryWindow : public QDialog {
    Q_OBJECT

  public:
    HistoryWindow(QtControls& controls, Dialogs& dialogs, QWidget* parent = nullptr);

    // Lists the backups anew and brings the window up with the list focused.
    void showHistory();

    // Load and Compare change the green area: they wait while a transfer
    // with the unit runs (the assembly says when).
    void setGreenAreaFree(bool free);

    // Where the backups are looked for (the user's history folder unless set).
    void setFolder(const std::filesystem::path& folder) { folder_ = folder; }
    // How Open folder opens it (the system's file manager unless set).
    void setUrlOpener(UrlOpener open) { open_ = std::move(open); }
    // How Open file asks for a palette file (an open dialog unless set); an
    // empty path: none was chosen.
    using FileChooser = std::function<std::filesystem::path()>;
    void setFileChooser(FileChooser choose) { choose_ = std::move(choose); }

    BackupList* list() const { return list_; }
    QLineEdit* filter() const { return filter_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* compareButton() const { return compare_; }
    QPushButton* folderButton() const { return folderButton_; }
    QPushButton* openFileButton() const { return openFile_; }
    QLabel* summary() const { return summary_; }
    QLabel* count() const { return count_; }

  protected:
    bool event(QEvent* event) override;

  private:
    void reload();
    void refreshState();
    void refreshCount();
    void loadChosen();
    void compareChosen();
    void loadOtherFile();
    void comeBack();

    QtControls& controls_;
    Dialogs& dialogs_;
    std::filesystem::path folder_;
    UrlOpener open_;
    FileChooser choose_;
    bool greenAreaFree_ = true;

    QLineEdit* filter_;
    QLabel* count_;
    BackupList* list_;
    QLabel* summary_;
    QPushButton* load_;
    QPushButton* compare_;
    QPushButton* folderButton_;
    QPushButton* openFile_;
};

}  // namespace quarvo::ui
