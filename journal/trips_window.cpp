/*
 * Shows the journal's trips in a table through a TripsModel wrapped by a TripsFilter, whose proxy
 * rows are what the table, the selection and the export see. Rows and selections are tracked by
 * entry number, not by row: a reload or a delete replaces rows, and the kept entry numbers are
 * mapped back to proxy indexes afterwards. A delete moves each selected file to the store's
 * deleted folder and pushes the moved files as one undo step; Undo pops the last step and rereads
 * each restored entry's file. Each change to the shown rows updates the placeholder, the count and
 * the buttons at once, while the statistics wait for a zero-interval single-shot timer. The folder
 * is read again on each program-driven show and whenever activation finds a different place key
 * than the last read used.
 */
#include "trips_window.h"

#include "busy_cursor.h"
#include "file_chooser.h"
#include "platform_services.h"
#include "safe_file.h"
#include "trip_csv.h"
#include "trip_group_texts.h"
#include "trip_stats.h"
#include "trip_stats_view.h"
#include "trips_filter.h"
#include "trips_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <set>
#include <utility>

namespace {

// Joins the numbers as "3, 5 and 9" for {3, 5, 9}; a single number comes back alone ("7"), and an
// empty list gives an empty text.
QString entryList(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers) {
        texts.append(QString::number(number));
    }
    if (texts.size() <= 1) {
        return texts.join(QString());
    }
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Picks the singular or plural noun from the count: {4} gives "entry 4", {4, 6} gives "entries 4
// and 6".
QString entriesText(const std::vector<int>& numbers) {
    return (numbers.size() == 1 ? QStringLiteral("entry ") : QStringLiteral("entries ")) + entryList(numbers);
}

// Longer columns are cut and show the rest in their tips; the notes take the room that is left.
constexpr int kMaxFittedColumnCharacters = 30;

} // namespace

// The model and filter are made before the controls are built; fillYearBox and shownTripsChanged
// run last because they work on the year box, table, labels and buttons that buildControls sets
// up.
TripsWindow::TripsWindow(QString journalFolder, PlaceSource place, MessageService& messages,
                         FileChooser& files, bool monthFirst, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , folder_(std::move(journalFolder))
    , place_(std::move(place))
    , messages_(messages)
    , files_(files) {
    setObjectName(QStringLiteral("TripsWindow"));
    setWindowTitle(QStringLiteral("Trips"));
    model_ = new TripsModel(this);
    model_->setMonthFirst(monthFirst);
    filter_ = new TripsFilter(this);
    filter_->setSourceModel(model_);
    // With a zero interval the timer fires once control is back in the event loop, and each
    // start() before then restarts it, so a burst of row changes ends in a single
    // shownTripsSettled.
    statsTimer_ = new QTimer(this);
    statsTimer_->setSingleShot(true);
    statsTimer_->setInterval(0);
    connect(statsTimer_, &QTimer::timeout, this, &TripsWindow::shownTripsSettled);
    buildControls();
    connectControls();
    fillYearBox();
    // Sets the placeholder, count and buttons for the still empty model; the folder is first read
    // when the window is shown.
    shownTripsChanged();
    // Room for the list's columns and a screenful of trips, in the window's font.
    const QFontMetrics metrics = fontMetrics();
    // Example: with a 7-pixel average character and 18-pixel line spacing the window opens at 1050
    // by 684 pixels.
    resize(metrics.averageCharWidth() * 150, metrics.lineSpacing() * 38);
}

TripsWindow::~TripsWindow() = default;

void TripsWindow::setMonthFirst(bool monthFirst) {
    model_->setMonthFirst(monthFirst);
}

// The date offsets and the tide station are compared by pointer, so the key differs whenever the
// place holds other objects, even with equal values; a place without a tide gives a null station.
TripsWindow::PlaceKey TripsWindow::keyOf(const TripPlace& place) {
    return {place.observer,       place.offsets.get(),  place.moonNorth,
            place.designators.am, place.designators.pm, place.tide ? place.tide->station : nullptr};
}

// Only show events sent by the program (for example show()) reread the folder; spontaneous ones
// from the window system, such as a restore from minimized, keep the list as it is.
void TripsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each opening reads the folder again: files may have changed while the window was closed.
    if (!event->spontaneous()) {
        reload();
        table_->setFocus();
    }
}

void TripsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Back from the main window, whose place may have changed meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        placeMaybeChanged();
    }
}

// Saves the selection and the current row as entry numbers, because setTrips replaces every row
// and invalidates the old indexes; entries that are gone afterwards are simply left out when the
// selection is restored.
void TripsWindow::reload() {
    const BusyCursor busy;
    const std::vector<int> selected = selectedEntryNumbers();
    const QModelIndex current = table_->currentIndex();
    const std::optional<int> currentNumber =
        current.isValid() ? std::optional<int>(current.data(TripsModel::EntryNumberRole).toInt())
                          : std::nullopt;

    // The place is asked once, so the key stored in readFor_ describes exactly the place the files
    // were read for.
    const TripPlace place = place_();
    TripLog log = loadTripLog(folder_, place);
    folderError_ = std::move(log.folderError);
    model_->setTrips(std::move(log.trips));
    readFor_ = keyOf(place);
    ++reloadCount_;
    selectEntries(selected, currentNumber);
    // Columns are fitted once, and only when there are rows, since fitting an empty table would
    // size them to their headers alone.
    if (!columnsFitted_ && model_->rowCount() > 0) {
        fitColumns();
    }
    showStatus(QString());
    // The model is updated first, so the list and its placeholder already show the error state
    // when the message box appears.
    if (!folderError_.isEmpty()) {
        messages_.show(QStringLiteral("Journal Folder Not Read"),
                       QStringLiteral("The journal folder\n%1\ncannot be read: %2\n\nIts trips cannot be "
                                      "listed until it can be read. Click Reload to try again.")
                           .arg(QDir::toNativeSeparators(folder_), folderError_),
                       MessageService::Icon::Critical, MessageService::Buttons::Ok, this);
    }
}

// Rereads when nothing has been read yet or the current place's key differs; the key only has ==,
// hence the negation.
void TripsWindow::placeMaybeChanged() {
    if (!readFor_ || !(keyOf(place_()) == *readFor_)) {
        reload();
    }
}

// No record means the entry has no readable file now, so its row is removed; removeEntry returning
// false (no row) is ignored.
void TripsWindow::refreshEntry(int number) {
    std::optional<TripRecord> record = readTrip(folder_, number, place_());
    if (record) {
        model_->putTrip(std::move(*record));
    } else {
        model_->removeEntry(number);
    }
}

// After sizing to contents, each column gets one extra average character of room and is capped at
// 30; the loop stops before NotesColumn so the notes keep their own width. Example: with 7-pixel
// characters a 100-pixel column becomes 107 and a 300-pixel one is cut to 210.
void TripsWindow::fitColumns() {
    table_->resizeColumnsToContents();
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics metrics = table_->fontMetrics();
    const int widest = metrics.averageCharWidth() * kMaxFittedColumnCharacters;
    for (int column = 0; column < TripsModel::NotesColumn; ++column) {
        header->resizeSection(column,
                              std::min(header->sectionSize(column) + metrics.averageCharWidth(), widest));
    }
    columnsFitted_ = true;
}

// Reads through the filter, so the numbers follow the table's current sort and filter.
std::vector<int> TripsWindow::shownEntryNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int row = 0; row < filter_->rowCount(); ++row) {
        numbers.push_back(filter_->index(row, 0).data(TripsModel::EntryNumberRole).toInt());
    }
    return numbers;
}

// Sorted ascending so that entryAfterDeleting can binary_search it and the texts built from it
// list entries in order.
std::vector<int> TripsWindow::selectedEntryNumbers() const {
    std::vector<int> numbers;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        numbers.push_back(index.data(TripsModel::EntryNumberRole).toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Numbers without a row, or whose row the filter hides, map to no valid proxy index and are
// skipped; ClearAndSelect replaces the old selection even when no row is left, which clears it.
void TripsWindow::selectEntries(const std::vector<int>& numbers, std::optional<int> current) {
    QItemSelectionModel* selection = table_->selectionModel();
    QItemSelection rows;
    for (const int number : numbers) {
        if (const auto row = model_->rowOfEntry(number)) {
            const QModelIndex index = filter_->mapFromSource(model_->index(*row, 0));
            if (index.isValid()) {
                rows.select(index, index);
            }
        }
    }
    QModelIndex currentIndex;
    if (current) {
        if (const auto row = model_->rowOfEntry(*current)) {
            currentIndex = filter_->mapFromSource(model_->index(*row, 0));
        }
    }
    selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index without changing the selection just made, and the table
    // scrolls so that row is visible.
    if (currentIndex.isValid()) {
        selection->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
        table_->scrollTo(currentIndex);
    }
    updateActions();
}

void TripsWindow::openTrip(const QModelIndex& index) {
    if (index.isValid()) {
        emit entryOpenRequested(index.data(TripsModel::EntryNumberRole).toInt());
    }
}

// The current row is used only when it is part of the selection; otherwise the first selected row
// is opened, and with no selection openTrip gets an invalid index and emits nothing.
void TripsWindow::openCurrentTrip() {
    QModelIndex index = table_->currentIndex();
    if (!index.isValid() || !table_->selectionModel()->isRowSelected(index.row(), {})) {
        const QModelIndexList rows = table_->selectionModel()->selectedRows();
        index = rows.isEmpty() ? QModelIndex() : rows.constFirst();
    }
    openTrip(index);
}

// Expects every number to have a row, since the single-entry case dereferences rowOfEntry.
// Examples: "Delete journal entry 12 (12 Mar 2024)?", or without parentheses when the trip has no
// date text; "Delete the 3 selected journal entries (2, 5 and 9)?".
QString TripsWindow::deleteQuestion(const std::vector<int>& numbers, const QString& deletedFolder) const {
    QString question;
    if (numbers.size() == 1) {
        const TripRecord& trip = model_->trip(*model_->rowOfEntry(numbers.front()));
        const QString date = model_->dateText(trip);
        question = QStringLiteral("Delete journal entry %1%2?")
                       .arg(numbers.front())
                       .arg(date.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(date));
    } else {
        question = QStringLiteral("Delete the %1 selected journal entries (%2)?")
                       .arg(numbers.size())
                       .arg(entryList(numbers));
    }
    question +=
        (numbers.size() == 1
             ? QStringLiteral(
                   "\n\nThe file is moved to the folder\n%1\nand Undo Delete (Ctrl+Z) puts it back.")
             : QStringLiteral("\n\nThe files are moved to the folder\n%1\nand Undo Delete (Ctrl+Z) puts them "
                              "back."))
            .arg(QDir::toNativeSeparators(deletedFolder));
    return question;
}

// Must run before any row is removed, while the selected rows are still shown.
std::optional<int> TripsWindow::entryAfterDeleting(const std::vector<int>& numbers) const {
    // The row after the deleted ones takes the selection, so that Delete can go on down the list.
    const QModelIndexList selectedRows = table_->selectionModel()->selectedRows();
    // One past the lowest-placed selected row. Example: with proxy rows 2 and 4 selected, nextRow
    // is 5; row 5 is taken when it exists, else the search walks up from row 4, skips entries
    // being deleted and stops at row 3.
    int nextRow = 0;
    for (const QModelIndex& index : selectedRows) {
        nextRow = std::max(nextRow, index.row() + 1);
    }
    std::optional<int> next;
    for (int row = nextRow; row < filter_->rowCount() && !next; ++row) {
        next = filter_->index(row, 0).data(TripsModel::EntryNumberRole).toInt();
    }
    // Rows above can be selected too, so each is checked against the sorted numbers; when every
    // shown row is being deleted the result stays empty.
    for (int row = nextRow - 1; row >= 0 && !next; --row) {
        const int number = filter_->index(row, 0).data(TripsModel::EntryNumberRole).toInt();
        if (!std::binary_search(numbers.begin(), numbers.end(), number)) {
            next = number;
        }
    }
    return next;
}

// The row to select next is chosen before the files move; each file that fails to move is reported
// and stays in the list, while moved ones lose their row and are recorded for the undo step.
void TripsWindow::deleteSelectedTrips() {
    const std::vector<int> numbers = selectedEntryNumbers();
    if (numbers.empty()) {
        return;
    }
    const JournalStore store(folder_);
    const MessageService::Answer answer =
        messages_.show(numbers.size() == 1 ? QStringLiteral("Delete Trip") : QStringLiteral("Delete Trips"),
                       deleteQuestion(numbers, store.deletedFolder()), MessageService::Icon::Question,
                       MessageService::Buttons::YesNo, this);
    if (answer != MessageService::Answer::Yes) {
        return;
    }
    const std::optional<int> next = entryAfterDeleting(numbers);

    std::vector<DeletedTrip> moved;
    for (const int number : numbers) {
        const JournalStore::MoveResult result = store.moveToDeleted(number);
        if (!result.moved) {
            messages_.show(
                QStringLiteral("Trip Not Deleted"),
                QStringLiteral("Journal entry %1 could not be moved to the folder\n%2\n\n%3\n\nThe "
                               "entry is still in the journal.")
                    .arg(number)
                    .arg(QDir::toNativeSeparators(store.deletedFolder()), result.error),
                MessageService::Icon::Critical, MessageService::Buttons::Ok, this);
            continue;
        }
        model_->removeEntry(number);
        moved.push_back({number, result.deletedPath});
    }
    if (next) {
        selectEntries({*next}, next);
    }
    // No undo step is pushed when nothing moved, so Undo never pops an empty step.
    if (moved.empty()) {
        return;
    }
    std::vector<int> movedNumbers;
    for (const DeletedTrip& trip : moved) {
        movedNumbers.push_back(trip.number);
    }
    undoSteps_.push_back(std::move(moved));
    updateActions();
    showStatus(
        (movedNumbers.size() == 1
             ? QStringLiteral("Deleted %1: its file is in %2. Undo Delete (Ctrl+Z) puts it back.")
             : QStringLiteral("Deleted %1: their files are in %2. Undo Delete (Ctrl+Z) puts them back."))
            .arg(entriesText(movedNumbers), QDir::toNativeSeparators(store.deletedFolder())));
}

// The step is taken off the stack before its files are restored, one file at a time; a file that
// cannot be put back is reported and skipped.
void TripsWindow::undoDelete() {
    if (undoSteps_.empty()) {
        return;
    }
    const std::vector<DeletedTrip> step = std::move(undoSteps_.back());
    undoSteps_.pop_back();
    const JournalStore store(folder_);
    std::vector<int> restored;
    for (const DeletedTrip& trip : step) {
        const JournalStore::MoveResult result = store.restoreDeleted(trip.number, trip.deletedPath);
        if (!result.moved) {
            messages_.show(QStringLiteral("Trip Not Restored"),
                           QStringLiteral("Journal entry %1 could not be put back from\n%2\n\n%3\n\nThe file "
                                          "stays where it is.")
                               .arg(trip.number)
                               .arg(QDir::toNativeSeparators(trip.deletedPath), result.error),
                           MessageService::Icon::Critical, MessageService::Buttons::Ok, this);
            continue;
        }
        // The row is built from the restored file as read now, and putTrip puts it back in
        // entry-number order.
        refreshEntry(trip.number);
        restored.push_back(trip.number);
    }
    updateActions();
    if (restored.empty()) {
        showStatus(QString());
        return;
    }
    // Numbers are in the step's order, which comes from the sorted selection, so the first
    // restored entry, usually the lowest number, becomes current.
    selectEntries(restored, restored.front());
    showStatus(QStringLiteral("Put back %1.").arg(entriesText(restored)));
}

// The last export folder lasts only for this window's life. A positive year from the filter names
// the file, e.g. 2023 gives "Fishing trips 2023.csv"; otherwise the name has no year.
QString TripsWindow::suggestedExportPath() const {
    // The folder of the last export, else the documents folder; the home folder when neither is there
    // (the dialog would open on the program's working folder).
    QString folder = exportFolder_;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const int year = filter_->year();
    const QString name =
        year > 0 ? QStringLiteral("Fishing trips %1.csv").arg(year) : QStringLiteral("Fishing trips.csv");
    return QDir(folder).filePath(name);
}

// Records are gathered by entry number in the table's shown order, so the CSV rows follow the
// current sort and filter.
void TripsWindow::exportShownTrips() {
    std::vector<TripRecord> shown;
    for (const int number : shownEntryNumbers()) {
        shown.push_back(model_->trip(*model_->rowOfEntry(number)));
    }
    if (shown.empty()) {
        return;
    }
    const QString caption = filter_->narrowed()
                                ? QStringLiteral("Export the %1 Shown Trips").arg(shown.size())
                                : QStringLiteral("Export All %1 Trips").arg(shown.size());
    const QString path = files_.saveFileName(this, {caption, suggestedExportPath(),
                                                    QStringLiteral("CSV files (*.csv);;All files (*)"),
                                                    QStringLiteral("csv")});
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // The folder is remembered as soon as a path is chosen, even when the write then fails.
    exportFolder_ = QFileInfo(path).absolutePath();
    const std::string csv =
        tripsCsv(shown, rawCsvBox_->isChecked() ? CsvUserText::Exact : CsvUserText::Guarded);
    const SafeFileResult written =
        writeFileSafely(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())));
    // A failed write is reported both in a message box and, with the same text, in the status bar.
    if (!written.written) {
        const QString line = safeFileError(path, written);
        messages_.show(QStringLiteral("Trips Not Exported"), line, MessageService::Icon::Critical,
                       MessageService::Buttons::Ok, this);
        showStatus(line);
        return;
    }
    showStatus(QStringLiteral("Exported %1 to %2")
                   .arg(tripCountText(static_cast<int>(shown.size())), QDir::toNativeSeparators(path)));
}

// The placeholder, count and buttons follow at once; the statistics wait for the timer.
void TripsWindow::shownTripsChanged() {
    updatePlaceholder();
    updateCount();
    updateActions();
    // A new filter can remove and insert rows in many runs: the statistics are counted once after.
    statsStale_ = true;
    statsTimer_->start();
}

// Gives the user a row to work on when the shown rows left nothing selected. The statistics are
// counted only while their tab is current; otherwise statsStale_ stays true.
void TripsWindow::shownTripsSettled() {
    if (!table_->selectionModel()->hasSelection() && filter_->rowCount() > 0) {
        table_->selectionModel()->setCurrentIndex(filter_->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
    }
    if (statsStale_ && tabs_->currentWidget() == statsView_) {
        updateStats();
    }
}

// Builds the wanted items: "All years", the model's years in reverse order, then "No date" when
// some trip has no date.
void TripsWindow::fillYearBox() {
    const int chosen = filter_->year();
    QList<std::pair<QString, int>> items{{QStringLiteral("All years"), TripsFilter::kAllYears}};
    QList<int> years = model_->years();
    std::reverse(years.begin(), years.end());
    for (const int year : years) {
        items.append({QString::number(year), year});
    }
    if (model_->hasUndatedTrips()) {
        items.append({QStringLiteral("No date"), TripsFilter::kUndated});
    }
    // When the box already holds the same values in the same order it is left alone, so the chosen
    // item and the filter are not disturbed.
    bool same = items.size() == yearBox_->count();
    for (int i = 0; same && i < items.size(); ++i) {
        same = yearBox_->itemData(i).toInt() == items[i].second;
    }
    if (same) {
        return;
    }
    yearBox_->clear();
    // The chosen year keeps its place when still present, otherwise the first item, "All years",
    // is chosen. Example: with 2024 and 2023 listed and 2023 chosen, deleting the last 2023 trip
    // rebuilds the box as All years and 2024, and the filter widens to every year.
    int chosenIndex = 0;
    for (int i = 0; i < items.size(); ++i) {
        yearBox_->addItem(items[i].first, items[i].second);
        if (items[i].second == chosen) {
            chosenIndex = i;
        }
    }
    yearBox_->setCurrentIndex(chosenIndex);
    // A year whose last trip has gone shows every year again.
    filter_->setYear(yearBox_->itemData(chosenIndex).toInt());
}

void TripsWindow::updateActions() {
    // Only rows the user sees selected are acted on: none while "Your trips" hides the list.
    const bool anySelected = table_->selectionModel()->hasSelection() && tabs_->currentWidget() != statsView_;
    openButton_->setEnabled(anySelected);
    deleteButton_->setEnabled(anySelected);
    deleteAction_->setEnabled(anySelected);
    undoButton_->setEnabled(canUndo());
    undoAction_->setEnabled(canUndo());
    // Export needs at least one shown row; Undo follows the undo stack, whatever the current tab.
    exportButton_->setEnabled(filter_->rowCount() > 0);
}

// The error text comes first, then the empty journal, then a filter matching nothing; when rows
// are shown the text is left as it was and the table is shown instead.
void TripsWindow::updatePlaceholder() {
    if (!folderError_.isEmpty()) {
        placeholder_->setText(QStringLiteral("The journal folder cannot be read.\n\n%1\n%2")
                                  .arg(QDir::toNativeSeparators(folder_), folderError_));
    } else if (model_->rowCount() == 0) {
        placeholder_->setText(QStringLiteral("No trips in the journal yet.\n\nTrips saved in the Fishing "
                                             "Journal appear here, with the Moon and "
                                             "the fishing prediction of their dates."));
    } else if (filter_->rowCount() == 0) {
        placeholder_->setText(QStringLiteral(
            "No trip matches the filter.\n\nClear the filter (Esc in the filter box) or choose "
            "\"All years\" to see every trip."));
    }
    listStack_->setCurrentWidget(filter_->rowCount() == 0 ? static_cast<QWidget*>(placeholder_) : table_);
}

bool TripsWindow::showsPlaceholder() const {
    return listStack_->currentWidget() == placeholder_;
}

QString TripsWindow::placeholderText() const {
    return placeholder_->text();
}

// Example: 3 of 10 trips shown reads "3 of " followed by tripCountText(10) and " shown"; an empty
// journal reads "No trips".
void TripsWindow::updateCount() {
    const int all = model_->rowCount();
    const int shown = filter_->rowCount();
    countLabel_->setText(all == 0 ? QStringLiteral("No trips")
                         : shown == all
                             ? tripCountText(all)
                             : QStringLiteral("%1 of %2 shown").arg(shown).arg(tripCountText(all)));
}

// Example: the filter text "  bass " with the year 2023 gives "the trips shown: “bass”, 2023";
// whitespace-only filter text adds nothing.
QString TripsWindow::scopeText() const {
    if (!filter_->narrowed()) {
        return QStringLiteral("the whole journal");
    }
    QStringList parts;
    if (!filter_->filterText().trimmed().isEmpty()) {
        parts.append(QStringLiteral("\u201c%1\u201d").arg(filter_->filterText().trimmed()));
    }
    if (filter_->year() == TripsFilter::kUndated) {
        parts.append(QStringLiteral("trips without a date"));
    } else if (filter_->year() != TripsFilter::kAllYears) {
        parts.append(QString::number(filter_->year()));
    }
    return QStringLiteral("the trips shown: ") + parts.join(QStringLiteral(", "));
}

// Each proxy row is mapped to its source row to fetch its record, so the statistics cover exactly
// the shown trips.
void TripsWindow::updateStats() {
    std::vector<TripRecord> shown;
    shown.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int row = 0; row < filter_->rowCount(); ++row) {
        shown.push_back(model_->trip(filter_->mapToSource(filter_->index(row, 0)).row()));
    }
    statsView_->showStats(tripStats(shown), scopeText());
    statsStale_ = false;
}

// An empty text clears the status bar; any other text stays until the next call replaces or clears
// it.
void TripsWindow::showStatus(const QString& text) {
    if (text.isEmpty()) {
        statusBar_->clearMessage();
    } else {
        statusBar_->showMessage(text);
    }
}

QString TripsWindow::statusText() const {
    return statusBar_->currentMessage();
}
