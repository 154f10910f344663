/*
 * Gives the trips window tests two fixtures over the journal folder that TripsFolderTest prepares.
 * The first opens a TripsWindow with recording message and file services and adds helpers that
 * find rows, cells, buttons and years through the window's filtered view. The second adds a
 * JournalWindow joined to that window the way the main window joins them. open() must run before
 * any helper that reads `window`, and openJournal() must run after open(), because its connections
 * use window.get(). The window asks for its place through a function that reads the fixture's
 * `place` each time, so a test can change the place after opening.
 */
#pragma once

// The trips window over a journal folder of its own with recording services, and the journal window
// joined to it as the main window joins them, for the trips window's tests.
#include "almanac_day.h"
#include "daily_refresh.h"
#include "journal_window.h"
#include "recording_file_chooser.h"
#include "recording_services.h"
#include "trips_filter.h"
#include "trips_fixture.h"
#include "trips_model.h"
#include "trips_window.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

namespace trips_test {

class TripsWindowTest : public trips_test::TripsFolderTest {
protected:
    TripsWindow& open() {
        // A new window replaces any earlier one held in `window`, which destroys the old one.
        window = std::make_unique<TripsWindow>(
            folder, [this] { return place; }, messages, files);
        window->show();
        return *window;
    }

    std::vector<int> shown() const { return window->shownEntryNumbers(); }

    // The selection is cleared first, so the numbers given become the whole selection. Each row is
    // also made current without changing the selection, so the last number given is the current
    // row. An entry with no shown row fails the ASSERT, which ends only this helper.
    void select(std::initializer_list<int> numbers) {
        QTableView* table = window->table();
        table->clearSelection();
        for (const int number : numbers) {
            const QModelIndex index = indexOf(number);
            ASSERT_TRUE(index.isValid()) << number;
            table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
    }

    // Finds the entry's row in the model, then maps it through shownTrips() to an index in the
    // view. An entry the model does not hold gives an invalid index.
    QModelIndex indexOf(int number, int column = 0) const {
        const std::optional<int> row = window->model().rowOfEntry(number);
        if (!row) {
            return {};
        }
        return window->shownTrips().mapFromSource(window->model().index(*row, column));
    }

    // An invalid index yields an empty string, so a missing entry reads as an empty cell.
    QString cell(int number, int column) const { return indexOf(number, column).data().toString(); }

    // Looks the button up by object name. A missing one is reported as a failure, but the null
    // pointer is still returned to the caller.
    QPushButton* button(const char* name) const {
        auto* b = window->findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    QStringList yearItems() const {
        QStringList items;
        for (int i = 0; i < window->yearBox()->count(); ++i) {
            items.append(window->yearBox()->itemText(i));
        }
        return items;
    }

    // Qt emits activated only on user interaction, not on setCurrentIndex. It is emitted here by
    // hand so that the window reacts as it would to a user's choice.
    void chooseYear(const QString& text) {
        const int index = window->yearBox()->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        window->yearBox()->setCurrentIndex(index);
        emit window->yearBox()->activated(index);
    }

    // Where a deleted trip's file is moved to, and where undo takes it back from.
    QString deletedFolder() const { return folder + QStringLiteral("/deleted"); }

    // messages records every message the trips window shows and gives out the queued answers.
    // files records each export file request and returns its `answer`.
    RecordingMessageService messages;
    RecordingFileChooser files;
    std::unique_ptr<TripsWindow> window;
};

class TripsAndJournalTest : public TripsWindowTest {
protected:
    // Fills the almanac for 15 July 2024 before any window opens, because the journal's place
    // function reads it.
    TripsAndJournalTest() { biteclock::refreshDay(almanac, biteclock::dateSerial(2024, 7, 15), 15, false); }

    JournalWindow& openJournal() {
        // The journal takes its place from the almanac rather than from `place`. Its clock is
        // fixed at 10 May 2026.
        journal =
            std::make_unique<JournalWindow>([this] { return almanac.place(); }, journalMessages, nullptr,
                                            folder, clock, false, false, [](int) { return QPixmap(); });
        // As the main window joins them.
        QObject::connect(window.get(), &TripsWindow::entryOpenRequested, journal.get(), [this](int number) {
            journal->showEntry(number);
            journal->show();
        });
        QObject::connect(journal.get(), &JournalWindow::entrySaved, window.get(), &TripsWindow::refreshEntry);
        return *journal;
    }

    /// With three trips listed, opens the journal on one of them.
    JournalWindow& journalOnTrip(int number) {
        // The trips are written before open(), so the list reads all three at once.
        writeYearOfTrips(3);
        open();
        JournalWindow& j = openJournal();
        j.showEntry(number);
        j.show();
        return j;
    }

    QString journalText(const char* name) const {
        return journal->findChild<QLineEdit*>(QLatin1String(name))->text();
    }

    // Filled in the constructor; it is the place source of the journal window.
    biteclock::AlmanacDay almanac;
    RecordingMessageService journalMessages;
    FixedClock clock{QDate(2026, 5, 10)};
    std::unique_ptr<JournalWindow> journal;
};

} // namespace trips_test
