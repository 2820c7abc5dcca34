/*
 * Builds the non-modal History window around a BackupList and wires its filter, buttons and list
 * to the actions of history_actions. A flag set from outside, greenAreaFree_, gates Load, Compare
 * and Open file, both in their enabled states and again inside each handler. refreshState
 * recomputes the buttons, the summary line and the count whenever the list's choice changes or the
 * flag is set, and the list is reloaded each time the window is activated. After each action that
 * may show a box, comeBack hands activation back to this window.
 */
#include "ui/history_window/history_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/common/utf8_path.h"
#include "files/history/history_folder.h"
#include "files/history/unit_phone_search.h"
#include "files/palette/palette_operations.h"
#include "ui/history_window/backup_list.h"
#include "ui/history_window/palette_file_chooser.h"
#include "ui/platform/qt_controls.h"
#include "ui/text/window_title.h"

namespace quarvo::ui {

namespace {

// "3 of 12 backups": shown by the filter of all listed.
QString countText(int shown, int listed) {
    // An empty folder reads "No backups" rather than "0 of 0 backups"; otherwise shown 3 and
    // listed 12 give "3 of 12 backups", and listed 1 takes the singular noun.
    if (listed == 0) return QStringLiteral("No backups");
    return QStringLiteral("%1 of %2 %3")
        .arg(shown)
        .arg(listed)
        .arg(listed == 1 ? QStringLiteral("backup") : QStringLiteral("backups"));
}

}  // namespace

HistoryWindow::HistoryWindow(QtControls& controls, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      controls_(controls),
      dialogs_(dialogs),
      folder_(historyFolder()),
      open_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      choose_([this] { return choosePaletteFile(this); }) {
    setObjectName("FormHistory");
    setWindowTitle(QStringLiteral("History - %1").arg(QLatin1String(kWindowTitle)));
    setModal(false);  // the green area's marks can be looked at beside it

    auto* filterLabel = new QLabel(QStringLiteral("&Room, serial or phone number:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName("TxtHistoryFilter");
    filter_->setAccessibleName(QStringLiteral("Filter by room, serial or phone number"));
    filter_->setToolTip(
        QStringLiteral("A phone number finds the backups holding it in any phone field, "
                       "compared whole with its leading zeros."));
    filter_->setClearButtonEnabled(true);
    // The buddy lets the label's Alt+R mnemonic move the focus into the filter.
    filterLabel->setBuddy(filter_);

    count_ = new QLabel(this);
    count_->setObjectName("LblHistoryCount");
    // Plain text keeps the count from ever being read as markup.
    count_->setTextFormat(Qt::PlainText);

    list_ = new BackupList(this);
    list_->setObjectName("ListHistory");
    list_->setAccessibleName(QStringLiteral("Backups, newest first"));

    summary_ = new QLabel(this);
    summary_->setObjectName("LblHistorySummary");
    summary_->setTextFormat(Qt::PlainText);  // the folder's name is never markup
    summary_->setWordWrap(true);
    summary_->setAccessibleName(QStringLiteral("Backups found"));

    load_ = new QPushButton(QStringLiteral("&Load into green area"), this);
    load_->setObjectName("CmdHistoryLoad");
    compare_ = new QPushButton(QStringLiteral("&Compare with green area"), this);
    compare_->setObjectName("CmdHistoryCompare");
    folderButton_ = new QPushButton(QStringLiteral("&Open folder"), this);
    folderButton_->setObjectName("CmdHistoryFolder");
    openFile_ = new QPushButton(QStringLiteral("Open &file\u2026"), this);
    openFile_->setObjectName("CmdHistoryOpenFile");
    openFile_->setAccessibleDescription(
        QStringLiteral("Load any palette file into the green area, as READ from Palette does"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName("CmdHistoryClose");
    for (QPushButton* button : {load_, compare_, openFile_, folderButton_, close})
        button->setAutoDefault(false);  // Enter in the list loads; in the filter it does nothing

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    filterRow->addWidget(count_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load_);
    buttons->addWidget(compare_);
    buttons->addWidget(openFile_);
    buttons->addWidget(folderButton_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addLayout(filterRow);
    column->addWidget(list_, 1);
    column->addWidget(summary_);
    column->addLayout(buttons);

    // The tab order begins at the list and closes its ring at the filter, so Tab from the filter
    // returns to the list.
    setTabOrder(list_, load_);
    setTabOrder(load_, compare_);
    setTabOrder(compare_, openFile_);
    setTabOrder(openFile_, folderButton_);
    setTabOrder(folderButton_, close);
    setTabOrder(close, filter_);
    setTabOrder(filter_, list_);

    // The count and summary do not follow this connection directly: refreshCount runs only inside
    // refreshState, which waits for chosenChanged or setGreenAreaFree.
    connect(filter_, &QLineEdit::textChanged, list_, &BackupList::setFilter);
    connect(list_, &BackupList::chosenChanged, this, &HistoryWindow::refreshState);
    // Enter or a double click on a row goes through loadChosen, so it is refused under the same
    // conditions as the Load button.
    connect(list_, &QTreeWidget::itemActivated, this, [this] { loadChosen(); });
    connect(load_, &QPushButton::clicked, this, &HistoryWindow::loadChosen);
    connect(compare_, &QPushButton::clicked, this, &HistoryWindow::compareChosen);
    connect(openFile_, &QPushButton::clicked, this, &HistoryWindow::loadOtherFile);
    connect(folderButton_, &QPushButton::clicked, this, [this] {
        openHistoryFolder(folder_, dialogs_, open_);
        comeBack();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    resize(640, 420);
}

// Reloading before showing lists backups kept since the window was last open; focus goes to the
// list so the arrow keys and Enter work at once.
void HistoryWindow::showHistory() {
    reload();
    show();
    raise();
    activateWindow();
    list_->setFocus(Qt::OtherFocusReason);
}

void HistoryWindow::setGreenAreaFree(bool free) {
    greenAreaFree_ = free;
    refreshState();
}

bool HistoryWindow::event(QEvent* event) {
    // A READ or STORE made while the window stood aside has kept a backup.
    if (event->type() == QEvent::WindowActivate) reload();
    return QDialog::event(event);
}

void HistoryWindow::reload() {
    list_->reload(folder_);
}

// This is the only caller of refreshCount, so the count beside the filter changes only when this
// runs.
void HistoryWindow::refreshState() {
    const bool chosen = list_->chosen().has_value();
    load_->setEnabled(chosen && greenAreaFree_);
    compare_->setEnabled(chosen && greenAreaFree_);
    openFile_->setEnabled(greenAreaFree_);
    QString summary;
    // One summary is chosen in this order: no folder, an empty folder, then a filter hiding every
    // row; when rows are shown it stays empty and the label is hidden.
    if (folder_.empty()) {
        summary = QStringLiteral("The system names no data folder, so no backups are kept.");
    } else if (list_->listedCount() == 0) {
        summary = QStringLiteral("No backups are kept yet in %1.")
                      .arg(QString::fromStdString(utf8FromPath(folder_)));
    } else if (list_->shownCount() == 0) {
        // When the filter text looks like a phone number the sentence adds ", nor one calling it",
        // since the filter also searched the phone fields.
        summary = QStringLiteral("No backup of a room or serial number holding \"%1\"%2.")
                      .arg(filter_->text(), looksLikePhoneNumber(filter_->text().toStdString())
                                                ? QStringLiteral(", nor one calling it")
                                                : QString());
    }
    // Rows shown: the count beside the filter says how many; nothing more to say.
    summary_->setText(summary);
    summary_->setVisible(!summary.isEmpty());
    refreshCount();
}

void HistoryWindow::refreshCount() {
    const QString count = countText(list_->shownCount(), list_->listedCount());
    // Comparing with the label's own text skips the accessible setters, so a screen reader hears
    // nothing when the count is unchanged.
    if (count == count_->text()) return;  // a keystroke that changes nothing stays quiet
    count_->setText(count);
    // Qt 6.4 has no announcement: the label's new name (NameChanged) and the
    // filter's new description (DescriptionChanged, on the control being
    // typed in) are what a screen reader hears. Both setters send their
    // event; the label's own text change sends none.
    count_->setAccessibleName(count);
    filter_->setAccessibleDescription(count);
}

void HistoryWindow::loadChosen() {
    const std::optional<HistoryEntry> backup = list_->chosen();
    // The check repeats the buttons' enabled state because Enter in the list reaches here without
    // going through the button.
    if (!backup || !greenAreaFree_) return;
    loadBackupIntoGreenArea(controls_, dialogs_, *backup);
    comeBack();
}

void HistoryWindow::compareChosen() {
    const std::optional<HistoryEntry> backup = list_->chosen();
    if (!backup || !greenAreaFree_) return;
    // The returned count or -1 is not used here; the box has already told the installer.
    compareBackupWithGreen(controls_, dialogs_, *backup);
    comeBack();
}

void HistoryWindow::loadOtherFile() {
    if (!greenAreaFree_) return;
    // An empty path means the dialog was cancelled, so nothing is read, but comeBack still runs.
    const std::filesystem::path file = choose_();
    if (!file.empty()) readFromPalette(controls_, dialogs_, file);
    comeBack();
}

void HistoryWindow::comeBack() {
    // The boxes stand over the main window, which takes the keyboard back
    // when they close; the installer was working here.
    raise();
    activateWindow();
}

}  // namespace quarvo::ui
