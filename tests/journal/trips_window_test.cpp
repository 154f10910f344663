// The trips window over a journal folder of its own: the placeholder, the year choice, opening a trip
// in the journal window, a journal save reaching the list, delete and undo, export, and the place.
#include "almanac_day.h"
#include "daily_refresh.h"
#include "journal_window.h"
#include "recording_file_chooser.h"
#include "recording_services.h"
#include "safe_file.h"
#include "trip_csv.h"
#include "trip_group_chart.h"
#include "trip_stats_view.h"
#include "trips_filter.h"
#include "trips_fixture.h"
#include "trips_model.h"
#include "trips_window.h"
#include "trips_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

using trips_test::Trip;
using trips_test::TripsAndJournalTest;
using trips_test::TripsWindowTest;

// A file with labels of its own and a second group: a delete and its undo must keep every byte.
const QByteArray kHandWrittenFile =
    "\"Datum\",\"7\",\"4\",\"2024\"\r\n\"Notizen\",\"first group\"\r\n\"T\",\"\"\r\n\"TT\",\"\"\r\n"
    "\"TY\",\"\"\r\n\"WS\",\"\"\r\n\"Q\",\"1\"\r\n\"W\",\"\"\r\n\"Ti\",\"\"\r\n\"C\",\"Poor\"\r\n"
    "\"G\",\"\"\r\n\"G\",\"\"\r\n\"B\",\"\"\r\n"
    "\"Date:\",\"8\",\"4\",\"2024\"\r\n\"Notes:\",\"Hand written; two "
    "groups\"\r\n\"Temperature:\",\"14C\"\r\n"
    "\"Trip Time:\",\"05:30-08:00\"\r\n\"Tide Type:\",\"Spring\"\r\n\"Wind Strength:\",\"2\"\r\n"
    "\"Quantity of Fish:\",\"4\"\r\n\"Wind:\",\"South West\"\r\n\"Tide:\",\"Rising 2/3\"\r\n"
    "\"Catch:\",\"Good\"\r\n\"G.P.S mark or location:\",\"Harbour wall\"\r\n"
    "\"G.P.S mark or location:\",\"\"\r\n\"Best Time:\",\"06:15am - 07:00am\"\r\n";

// Opened before any trip file exists, so the first read finds an empty folder. The window must
// still show the placeholder, offer only "All years" and keep export, delete and undo off, all
// without raising a message.
TEST_F(TripsWindowTest, AnEmptyJournalShowsAPlaceholderUntilTripsAreRead) {
    TripsWindow& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trips"));
    EXPECT_TRUE(w.showsPlaceholder());
    EXPECT_TRUE(w.placeholderText().startsWith(QStringLiteral("No trips in the journal yet.")));
    EXPECT_FALSE(button("exportButton")->isEnabled());
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    EXPECT_FALSE(button("undoButton")->isEnabled());
    EXPECT_EQ(yearItems(), QStringList{QStringLiteral("All years")});
    EXPECT_TRUE(messages.messages.isEmpty());

    // The file is written after opening, and the test relies on Reload to pick it up.
    writeTrip(1, {.day = 3, .month = 5, .year = 2024});
    button("reloadButton")->click();
    EXPECT_FALSE(w.showsPlaceholder());
    EXPECT_EQ(shown(), (std::vector<int>{1}));
    EXPECT_TRUE(button("exportButton")->isEnabled());

    // A filter that leaves nothing says so, and clearing it brings the trips back.
    w.filterBox()->setText(QStringLiteral("salmon"));
    // The placeholder has its own wording for an empty result from the filter. Export is off
    // whenever no row is shown.
    EXPECT_TRUE(w.showsPlaceholder());
    EXPECT_TRUE(w.placeholderText().startsWith(QStringLiteral("No trip matches the filter.")));
    EXPECT_FALSE(button("exportButton")->isEnabled());
    w.filterBox()->clear();
    EXPECT_FALSE(w.showsPlaceholder());
}

// A journal folder that cannot be listed is said to be so, through the message service, and the list
// does not claim the journal is empty; once the folder is readable again, Reload shows its trips.
TEST_F(TripsWindowTest, AFolderThatCannotBeReadIsSaidToBeSo) {
    ASSERT_TRUE(QFile::link(folder, folder)); // a link to itself: every look into it fails
    // Opening reports the unreadable folder exactly once, with a Critical icon and the folder's
    // path in the text.
    TripsWindow& w = open();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Journal Folder Not Read"));
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Critical);
    EXPECT_TRUE(messages.messages[0].text.contains(folder)) << messages.messages[0].text.toStdString();
    EXPECT_TRUE(w.showsPlaceholder());
    // The placeholder must not use the empty-journal wording, because the folder's contents are
    // unknown. It names the folder instead.
    EXPECT_FALSE(w.placeholderText().startsWith(QStringLiteral("No trips in the journal yet.")));
    EXPECT_TRUE(w.placeholderText().contains(folder)) << w.placeholderText().toStdString();
    EXPECT_FALSE(button("exportButton")->isEnabled());

    ASSERT_TRUE(QFile::remove(folder));
    writeTrip(1, {.day = 3, .month = 5, .year = 2024});
    button("reloadButton")->click();
    EXPECT_EQ(shown(), (std::vector<int>{1}));
    // Still one message: the reload that succeeds adds none.
    EXPECT_EQ(messages.messages.size(), 1);
}

// Trips 1 to 3 straddle a new year and trip 4 has no date. The expected order is "All years", then
// the years newest first, and "No date" last.
TEST_F(TripsWindowTest, TheYearBoxOffersEveryYearNewestFirstAndTheTripsWithoutADate) {
    writeTrip(1, {.day = 30, .month = 12, .year = 2023});
    writeTrip(2, {.day = 1, .month = 1, .year = 2024});
    writeTrip(3, {.day = 2, .month = 1, .year = 2024});
    writeTrip(4, {.notes = "no date"});
    TripsWindow& w = open();
    EXPECT_EQ(yearItems(), (QStringList{QStringLiteral("All years"), QStringLiteral("2024"),
                                        QStringLiteral("2023"), QStringLiteral("No date")}));

    chooseYear(QStringLiteral("2024"));
    // 2024 holds only trips 2 and 3. The count label shows the shown number over the total, as "2
    // of 4 trips".
    EXPECT_EQ(shown(), (std::vector<int>{2, 3}));
    EXPECT_NE(
        w.findChild<QLabel*>(QStringLiteral("countLabel"))->text().indexOf(QStringLiteral("2 of 4 trips")),
        -1);
    chooseYear(QStringLiteral("No date"));
    EXPECT_EQ(shown(), (std::vector<int>{4}));

    // The year's last trip gone: the box offers the years left and shows every trip again.
    chooseYear(QStringLiteral("2023"));
    EXPECT_EQ(shown(), (std::vector<int>{1}));
    // The file is removed behind the window's back, and only refreshEntry(1) tells the window.
    // With 2023 now empty, the box drops that year and falls back to "All years", so trips 2, 3
    // and 4 are shown.
    QFile::remove(filePath(1));
    w.refreshEntry(1);
    EXPECT_EQ(yearItems(),
              (QStringList{QStringLiteral("All years"), QStringLiteral("2024"), QStringLiteral("No date")}));
    EXPECT_EQ(w.yearBox()->currentText(), QStringLiteral("All years"));
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
}

TEST_F(TripsAndJournalTest, ADoubleClickOrEnterOpensTheTripInTheJournalWindow) {
    writeYearOfTrips(5);
    TripsWindow& w = open();
    JournalWindow& j = openJournal();
    QSignalSpy opened(&w, &TripsWindow::entryOpenRequested);

    QTableView* table = w.table();
    // Aims at the Catch cell of trip 4 in the view, so the double-click lands on that row.
    const QRect cellRect = table->visualRect(indexOf(4, TripsModel::CatchColumn));
    ASSERT_TRUE(cellRect.isValid());
    // A double-click is a click, then a press that the system reports as the second click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellRect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellRect.center());
    // Exactly one open request comes from the click pair, and it carries entry number 4.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 4);
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.currentEntryNumber(), 4);
    // The journal fields must hold what writeYearOfTrips gave trip 4. This shows that the entry
    // was loaded, not only numbered.
    EXPECT_EQ(journalText("Text8"), QStringLiteral("4"));
    EXPECT_EQ(journalText("Text1"), QStringLiteral("21"));
    EXPECT_EQ(journalText("Text13"), QStringLiteral("1"));

    // Enter on another row while the journal is open shows that entry.
    table->setFocus();
    // Return on the current row sends a second request while the journal is already visible.
    table->setCurrentIndex(indexOf(2));
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(j.currentEntryNumber(), 2);
    EXPECT_EQ(journalText("Text1"), QStringLiteral("9"));

    // And the Open button the selected one.
    select({5});
    // Open acts on the selection that select() set. No journal message appears, because nothing
    // was typed.
    button("openButton")->click();
    EXPECT_EQ(j.currentEntryNumber(), 5);
    EXPECT_TRUE(journalMessages.messages.isEmpty());
}

TEST_F(TripsAndJournalTest, OpeningAnotherTripAsksBeforeUnsavedChangesAreReplaced) {
    // journalOnTrip lists three trips and shows entry 1 in the journal.
    JournalWindow& j = journalOnTrip(1);
    ASSERT_EQ(j.currentEntryNumber(), 1);
    EXPECT_FALSE(j.hasUnsavedChanges());
    // Nothing typed: another trip is shown without a question.
    select({2});
    button("openButton")->click();
    EXPECT_EQ(j.currentEntryNumber(), 2);
    EXPECT_TRUE(journalMessages.messages.isEmpty());

    // Typing into Text7 leaves entry 2 with unsaved changes. Its file bytes are kept to show later
    // that the Save answer writes the file.
    auto* quantity = j.findChild<QLineEdit*>(QStringLiteral("Text7"));
    quantity->setText(QStringLiteral("99"));
    ASSERT_TRUE(j.hasUnsavedChanges());
    const QByteArray before = trips_test::contents(filePath(2));

    // Cancel: the typed entry stays.
    journalMessages.answers = {MessageService::Answer::Cancel};
    // With Cancel queued, one question is asked over the journal window, with Save, Discard and
    // Cancel, and it names both entries. Entry 2 and the typed 99 stay.
    select({3});
    button("openButton")->click();
    ASSERT_EQ(journalMessages.messages.size(), 1);
    EXPECT_EQ(journalMessages.messages[0].title, QStringLiteral("Unsaved Journal Entry"));
    EXPECT_EQ(journalMessages.messages[0].buttons, MessageService::Buttons::SaveDiscardCancel);
    EXPECT_EQ(journalMessages.messages[0].owner, &j) << "asked over the journal, not the list";
    EXPECT_EQ(journalMessages.messages[0].text,
              QStringLiteral("Entry 2 has changes that are not saved. Save them before showing entry 3?"));
    EXPECT_EQ(j.currentEntryNumber(), 2);
    EXPECT_EQ(quantity->text(), QStringLiteral("99"));

    // Save: saved first, then the other trip.
    journalMessages.answers = {MessageService::Answer::Save};
    // The selection is still on trip 3. Save writes entry 2 first, then the entrySaved connection
    // updates its Quantity cell to 99, and then entry 3 is shown.
    button("openButton")->click();
    EXPECT_EQ(j.currentEntryNumber(), 3);
    EXPECT_NE(trips_test::contents(filePath(2)), before);
    EXPECT_EQ(cell(2, TripsModel::QuantityColumn), QStringLiteral("99"));

    // Discard: the changes go and the file stays as it was.
    quantity->setText(QStringLiteral("7"));
    // The change is typed into entry 3. With Discard, its file stays byte for byte as it was, and
    // the journal has no unsaved changes after it moves to entry 1.
    const QByteArray third = trips_test::contents(filePath(3));
    journalMessages.answers = {MessageService::Answer::Discard};
    select({1});
    button("openButton")->click();
    EXPECT_EQ(j.currentEntryNumber(), 1);
    EXPECT_EQ(trips_test::contents(filePath(3)), third);
    EXPECT_FALSE(j.hasUnsavedChanges());
}

TEST_F(TripsAndJournalTest, ASaveInTheJournalShowsInTheList) {
    JournalWindow& j = journalOnTrip(2);
    ASSERT_EQ(j.currentEntryNumber(), 2);

    // Catch, quantity and Text1 change. saveent() writes them, and the entrySaved connection
    // refreshes the row in the list.
    j.findChild<QComboBox*>(QStringLiteral("Combo3"))->setEditText(QStringLiteral("Excellent"));
    j.findChild<QLineEdit*>(QStringLiteral("Text7"))->setText(QStringLiteral("14"));
    j.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    ASSERT_TRUE(j.saveent());
    EXPECT_EQ(cell(2, TripsModel::CatchColumn), QStringLiteral("Excellent"));
    EXPECT_EQ(cell(2, TripsModel::QuantityColumn), QStringLiteral("14"));
    // The new date with its own Moon.
    const TripAlmanac moon = tripAlmanac(place, biteclock::dateSerial(2024, 1, 10));
    EXPECT_EQ(cell(2, TripsModel::DateColumn), QStringLiteral("10 Jan 2024"));
    EXPECT_EQ(cell(2, TripsModel::MoonAgeColumn), QString::number(moon.moonAge));

    // A new entry saved in the journal appears in the list.
    j.Command5_Click();
    // Two Command5_Click calls reach a new blank entry. Saving it as entry 4 adds a row. With the
    // fixture clock fixed at 10 May 2026, its date reads 1 May 2026.
    j.Command5_Click();
    ASSERT_TRUE(j.showsNewBlankEntry());
    j.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
    ASSERT_TRUE(j.saveent());
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(cell(4, TripsModel::DateColumn), QStringLiteral("1 May 2026"));

    // The journal's Trips button asks for this window.
    QSignalSpy asked(&j, &JournalWindow::tripsRequested);
    // Nothing here is connected to tripsRequested, so only the spy sees the one emission from the
    // click.
    j.findChild<QPushButton*>(QStringLiteral("tripsButton"))->click();
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(TripsWindowTest, DeleteAsksMovesTheFileAwayAndUndoPutsItBackByteForByte) {
    writeTrip(2, {.day = 1, .month = 4, .year = 2024});
    // Trip 3 is written from raw bytes, with labels of its own and two groups, so that the test
    // can compare every byte after the delete and the undo.
    trips_test::writeBytes(filePath(3), kHandWrittenFile);
    writeTrip(4, {.day = 9, .month = 4, .year = 2024});
    TripsWindow& w = open();
    // The Notes column shows the second group's text, "Hand written; two groups".
    ASSERT_EQ(cell(3, TripsModel::NotesColumn), QStringLiteral("Hand written; two groups"));

    // Asked first: No leaves everything as it was.
    select({3});
    // The question gives 8 Apr 2024, the date of the group whose notes the list shows. With No,
    // the file, the rows and the undo state stay as they were.
    messages.answers = {MessageService::Answer::No};
    button("deleteButton")->click();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Delete Trip"));
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Question);
    EXPECT_TRUE(messages.messages[0].text.startsWith(QStringLiteral("Delete journal entry 3 (8 Apr 2024)?")));
    EXPECT_EQ(trips_test::contents(filePath(3)), kHandWrittenFile);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(w.canUndo());

    // With Yes, the file moves unchanged into deletedFolder(), the row goes, undo turns on and the
    // count reads "2 trips".
    messages.answers = {MessageService::Answer::Yes};
    button("deleteButton")->click();
    EXPECT_FALSE(QFileInfo::exists(filePath(3)));
    EXPECT_EQ(trips_test::contents(deletedFolder() + QStringLiteral("/jour3.dat")), kHandWrittenFile);
    EXPECT_EQ(shown(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(w.canUndo());
    EXPECT_TRUE(button("undoButton")->isEnabled());
    EXPECT_TRUE(w.statusText().startsWith(QStringLiteral("Deleted entry 3: its file is in ")));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("countLabel"))->text(), QStringLiteral("2 trips"));
    // The next row takes the selection.
    EXPECT_EQ(w.table()->currentIndex().data(TripsModel::EntryNumberRole).toInt(), 4);

    // Ctrl+Z in the list puts it back.
    w.activateWindow();
    // The key press is sent to the table, so the window is made active and the table given focus
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.table()->setFocus();
    QTest::keyClick(w.table(), Qt::Key_Z, Qt::ControlModifier);
    // Undo restores the exact bytes, removes the copy from the deleted folder, and the Catch cell
    // reads "Good" from the file again.
    EXPECT_EQ(trips_test::contents(filePath(3)), kHandWrittenFile);
    EXPECT_FALSE(QFileInfo::exists(deletedFolder() + QStringLiteral("/jour3.dat")));
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(cell(3, TripsModel::CatchColumn), QStringLiteral("Good"));
    EXPECT_FALSE(w.canUndo());
    EXPECT_EQ(w.statusText(), QStringLiteral("Put back entry 3."));
    // The two messages are the two delete questions; the undo adds none.
    EXPECT_EQ(messages.messages.size(), 2);
}

TEST_F(TripsWindowTest, TheDeleteKeyDeletesTheSelectedTripsAndOneUndoPutsThemAllBack) {
    writeYearOfTrips(5);
    const QByteArray two = trips_test::contents(filePath(2));
    const QByteArray four = trips_test::contents(filePath(4));
    TripsWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The rows are selected as 4 then 2. One plural question covers both and lists them in
    // ascending order.
    select({4, 2});
    w.table()->setFocus();
    messages.answers = {MessageService::Answer::Yes};
    QTest::keyClick(w.table(), Qt::Key_Delete);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Delete Trips"));
    EXPECT_TRUE(messages.messages[0].text.startsWith(
        QStringLiteral("Delete the 2 selected journal entries (2 and 4)?")));
    EXPECT_EQ(shown(), (std::vector<int>{1, 3, 5}));
    EXPECT_FALSE(QFileInfo::exists(filePath(2)));
    EXPECT_FALSE(QFileInfo::exists(filePath(4)));

    // Delete in the filter box edits the text and deletes nothing.
    w.filterBox()->setFocus();
    // The cursor is put before "x", so Delete removes that character. No question is asked and no
    // trip is touched.
    w.filterBox()->setText(QStringLiteral("x"));
    w.filterBox()->home(false);
    QTest::keyClick(w.filterBox(), Qt::Key_Delete);
    EXPECT_EQ(w.filterBox()->text(), QString());
    EXPECT_EQ(messages.messages.size(), 1);

    // One undo restores both files and names both entries in the status.
    button("undoButton")->click();
    EXPECT_EQ(trips_test::contents(filePath(2)), two);
    EXPECT_EQ(trips_test::contents(filePath(4)), four);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(w.statusText(), QStringLiteral("Put back entries 2 and 4."));
}

TEST_F(TripsWindowTest, UndoNeverReplacesAnEntryThatHasAFileAgain) {
    writeTrip(1, {.day = 1, .month = 4, .year = 2024, .notes = "the old trip"});
    const QByteArray old = trips_test::contents(filePath(1));
    TripsWindow& w = open();
    select({1});
    messages.answers = {MessageService::Answer::Yes};
    // Deleting the only trip leaves no rows. The placeholder uses the empty-journal wording and
    // the count reads "No trips".
    w.deleteSelectedTrips();
    ASSERT_FALSE(QFileInfo::exists(filePath(1)));
    EXPECT_TRUE(w.showsPlaceholder());
    EXPECT_TRUE(w.placeholderText().startsWith(QStringLiteral("No trips in the journal yet.")));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("countLabel"))->text(), QStringLiteral("No trips"));

    // Meanwhile the journal saved a new trip under the same number.
    writeTrip(1, {.day = 2, .month = 4, .year = 2024, .notes = "the new trip"});
    // A new file under number 1 appears outside the window, and refreshEntry tells the list. The
    // undo must then refuse with a Critical message. The new file stays, the old one stays in the
    // deleted folder, the list shows the new notes, and undo turns off.
    const QByteArray fresh = trips_test::contents(filePath(1));
    w.refreshEntry(1);
    w.undoDelete();
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[1].title, QStringLiteral("Trip Not Restored"));
    EXPECT_EQ(messages.messages[1].icon, MessageService::Icon::Critical);
    EXPECT_EQ(trips_test::contents(filePath(1)), fresh);
    EXPECT_EQ(trips_test::contents(deletedFolder() + QStringLiteral("/jour1.dat")), old);
    EXPECT_EQ(cell(1, TripsModel::NotesColumn), QStringLiteral("the new trip"));
    EXPECT_FALSE(w.canUndo());
}

TEST_F(TripsWindowTest, ExportWritesTheShownTripsInTheirOrderAsCsv) {
    // 20 trips. The filter "worms" leaves 10 of them, and sorting by date descending puts trip 20
    // first.
    writeYearOfTrips(20);
    TripsWindow& w = open();
    w.filterBox()->setText(QStringLiteral("worms"));
    w.table()->sortByColumn(TripsModel::DateColumn, Qt::DescendingOrder);
    const std::vector<int> numbers = shown();
    ASSERT_EQ(numbers.size(), 10u);
    ASSERT_EQ(numbers.front(), 20);

    // The export goes into a subfolder made here, so the test can check that the next export is
    // suggested in that same folder.
    const QString path = temp.filePath(QStringLiteral("export/trips.csv"));
    QDir().mkpath(QFileInfo(path).path());
    // The recording chooser returns this path. The caption counts the shown trips, and the
    // suggested file name is "Fishing trips.csv".
    files.answer = path;
    button("exportButton")->click();
    ASSERT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].caption, QStringLiteral("Export the 10 Shown Trips"));
    EXPECT_TRUE(files.requests[0].suggestedPath.endsWith(QStringLiteral("/Fishing trips.csv")));
    EXPECT_EQ(files.requests[0].defaultSuffix, QStringLiteral("csv"));

    std::vector<TripRecord> expected;
    // all[number - 1] is taken as that entry's record, so the expected CSV follows the shown
    // order, not the order of the log.
    const std::vector<TripRecord> all = readTripLog(folder, place);
    for (const int number : numbers) {
        expected.push_back(all[static_cast<std::size_t>(number - 1)]);
    }
    EXPECT_EQ(trips_test::contents(path).toStdString(), tripsCsv(expected));
    EXPECT_EQ(w.statusText(), QStringLiteral("Exported 10 trips to ") + QDir::toNativeSeparators(path));
    EXPECT_TRUE(messages.messages.isEmpty());

    // The next export starts in that folder, named after the chosen year.
    w.filterBox()->clear();
    // With the filter cleared and 2024 chosen, all 20 trips show. The suggested name gains the
    // year and starts in the last export's folder. The empty answer cancels, so nothing is
    // written.
    chooseYear(QStringLiteral("2024"));
    files.answer.clear();
    button("exportButton")->click();
    ASSERT_EQ(files.requests.size(), 2);
    EXPECT_EQ(files.requests[1].suggestedPath,
              QFileInfo(path).absolutePath() + QStringLiteral("/Fishing trips 2024.csv"));
    EXPECT_EQ(files.requests[1].caption, QStringLiteral("Export the 20 Shown Trips"));
}

// A formula typed into a trip is exported with a ' in front, so that a spreadsheet shows it as text;
// with Raw CSV ticked (by a click or the space bar) every text is exported as typed. The box keeps its
// state from one export to the next.
TEST_F(TripsWindowTest, FormulasAreExportedAsTextUnlessRawCsvIsTicked) {
    // Texts starting with =, @, + and - are the ones the Guarded form changes, so the guarded and
    // exact CSV are checked to differ.
    writeTrip(1, {.day = 3, .month = 1, .year = 2024, .notes = "=HYPERLINK(\"http://x\",\"y\")"});
    writeTrip(2, {.day = 9,
                  .month = 1,
                  .year = 2024,
                  .quantity = "+1 fish",
                  .notes = "@SUM(A1)",
                  .temperature = "-5"});
    TripsWindow& w = open();
    auto* box = w.findChild<QCheckBox*>(QStringLiteral("rawCsvBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("formula")));
    const std::vector<TripRecord> trips = readTripLog(folder, place);
    const std::string guarded = tripsCsv(trips, CsvUserText::Guarded);
    const std::string exact = tripsCsv(trips, CsvUserText::Exact);
    ASSERT_NE(guarded, exact);

    const QString path = temp.filePath(QStringLiteral("trips.csv"));
    files.answer = path;
    // Each export overwrites the same path, and the whole file is compared with the expected text.
    const auto expectExported = [&](const std::string& expected) {
        button("exportButton")->click();
        EXPECT_EQ(trips_test::contents(path).toStdString(), expected);
    };
    expectExported(guarded);

    // A mouse click ticks the box. The two exports that follow show that the tick holds from one
    // export to the next.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    expectExported(exact);
    expectExported(exact);

    // The focused box toggles on each Space. In all, five exports are requested and no message
    // appears.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    expectExported(guarded);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    expectExported(exact);
    EXPECT_EQ(files.requests.size(), 5);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(TripsWindowTest, AnExportThatCannotBeWrittenSaysWhyAndACancelWritesNothing) {
    writeYearOfTrips(3);
    TripsWindow& w = open();
    // An empty answer stands for a cancelled dialog. The dialog is asked once, and there is no
    // message, no status and no file.
    files.answer.clear();
    button("exportButton")->click();
    EXPECT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].caption, QStringLiteral("Export All 3 Trips"));
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(w.statusText(), QString());

    const QString path = temp.filePath(QStringLiteral("no such folder/trips.csv"));
    files.answer = path;
    button("exportButton")->click();
    // The folder does not exist, so the write fails. The expected text comes from the same
    // safeFileError and writeFileSafely pair on that path, and both the message and the status
    // line must equal it.
    const QString expected = safeFileError(path, writeFileSafely(path, QByteArrayView("x")));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Trips Not Exported"));
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Critical);
    EXPECT_EQ(messages.messages[0].text, expected);
    EXPECT_EQ(w.statusText(), expected);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(TripsWindowTest, TheStatisticsFollowTheFilterAndTheYear) {
    writeYearOfTrips(60);
    writeTrip(61, {.notes = "no date"});
    TripsWindow& w = open();
    w.tabs()->setCurrentWidget(w.statsView());
    TripStatsView& view = *w.statsView();
    EXPECT_EQ(view.stats().trips, 61);
    EXPECT_EQ(view.stats().dated, 60);
    int grouped = 0;
    for (const TripGroup& group : view.stats().byGrade) {
        grouped += group.trips;
    }
    // The grades together hold 60 trips, the dated count, not the 61 listed.
    EXPECT_EQ(grouped, 60);
    EXPECT_TRUE(view.summaryText().contains(QStringLiteral("the whole journal")));

    // Counted again once the filter has settled, also when the rows stay the same.
    w.filterBox()->setText(QStringLiteral("lure"));
    // processEvents lets the filter settle before the count. "lure" and "lures" both leave 30
    // trips, yet the summary is counted again so that it quotes "lures".
    QCoreApplication::processEvents();
    EXPECT_EQ(view.stats().trips, 30);
    w.filterBox()->setText(QStringLiteral("lures"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.stats().trips, 30);
    EXPECT_TRUE(view.summaryText().contains(QStringLiteral("\u201clures\u201d")));
    // The one undated trip does not match "lures", so nothing is counted and the summary says so.
    chooseYear(QStringLiteral("No date"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.stats().trips, 0);
    EXPECT_EQ(view.summaryText(), QStringLiteral("No trips to count."));

    // Changes while the list is in front reach the statistics when they come to the front.
    chooseYear(QStringLiteral("All years"));
    // With the list in front, clearing the filter leaves the statistics at 30. They count 61 only
    // once the statistics tab comes to the front.
    QCoreApplication::processEvents();
    w.tabs()->setCurrentIndex(0);
    w.filterBox()->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.stats().trips, 30);
    w.tabs()->setCurrentWidget(w.statsView());
    EXPECT_EQ(view.stats().trips, 61);
}

TEST_F(TripsWindowTest, TheListIsReadAgainOnlyWhenThePlaceChanges) {
    writeYearOfTrips(8);
    TripsWindow& w = open();
    const int reads = w.reloadCount();
    // A call with the place unchanged must not read the list again.
    w.placeMaybeChanged();
    EXPECT_EQ(w.reloadCount(), reads);

    // Far to the east, a new moon's date can fall a day later: the list follows.
    place.observer = biteclock::observerFromDegrees(-36.8, 174.7, 13);
    // A new observer brings one reload, and the moon age of entry 8 is worked out again. Changing
    // moonNorth alone brings another.
    w.placeMaybeChanged();
    EXPECT_EQ(w.reloadCount(), reads + 1);
    const TripAlmanac moon = tripAlmanac(place, *w.model().trip(7).date);
    EXPECT_EQ(cell(8, TripsModel::MoonAgeColumn), QString::number(moon.moonAge));
    place.moonNorth = false;
    w.placeMaybeChanged();
    EXPECT_EQ(w.reloadCount(), reads + 2);
}

TEST(TripStatsViewTest, AGroupOfFewerThanFiveTripsShowsWordsInsteadOfABar) {
    TripStats stats;
    stats.trips = 15;
    stats.dated = 14;
    stats.byGrade = {
        {.name = "Poor", .trips = 3, .goodCatches = 1, .withQuantity = 3, .quantitySum = 9},
        {.name = "Fair", .trips = 0, .goodCatches = 0, .withQuantity = 0, .quantitySum = 0},
        {.name = "Good", .trips = 6, .goodCatches = 3, .withQuantity = 4, .quantitySum = 10},
        {.name = "Excellent", .trips = 5, .goodCatches = 5, .withQuantity = 0, .quantitySum = 0},
    };
    stats.byPhase = {
        {.name = "New Moon", .trips = 14, .goodCatches = 7, .withQuantity = 7, .quantitySum = 19}};
    // The view is fed TripStats directly, with no window or journal involved.
    TripStatsView view;
    view.resize(900, 600);
    view.show();
    view.showStats(stats, QStringLiteral("the whole journal"));

    // Poor has 3 trips, under five, so it has no bar. Fair has none. Good is 3 of 6, giving 50.
    // Excellent is 5 of 5, giving 100.
    const TripGroupChart& share = *view.shareChart();
    ASSERT_EQ(share.barValues().size(), 4u);
    EXPECT_EQ(share.barValues()[0], std::nullopt);
    EXPECT_EQ(share.barValues()[1], std::nullopt);
    EXPECT_EQ(share.barValues()[2], 50.0);
    EXPECT_EQ(share.barValues()[3], 100.0);
    EXPECT_EQ(share.noteTexts(),
              (QStringList{QStringLiteral("fewer than 5 trips"), QStringLiteral("no trips"),
                           QStringLiteral("50 %"), QStringLiteral("100 %")}));
    // Every group shows its count.
    EXPECT_EQ(share.categoryLabels(), (QStringList{QStringLiteral("<center>Poor<br>3 trips</center>"),
                                                   QStringLiteral("<center>Fair<br>no trips</center>"),
                                                   QStringLiteral("<center>Good<br>6 trips</center>"),
                                                   QStringLiteral("<center>Excellent<br>5 trips</center>")}));

    // Good has a quantity sum of 10 over 4 trips with a quantity, giving 2.5. Excellent has no
    // quantities. Poor is under five, so it has no bar.
    const TripGroupChart& quantity = *view.quantityChart();
    EXPECT_EQ(quantity.barValues()[0], std::nullopt);
    EXPECT_EQ(quantity.barValues()[2], 2.5);
    EXPECT_EQ(quantity.barValues()[3], std::nullopt);
    EXPECT_EQ(quantity.noteTexts()[2], QStringLiteral("2.5"));
    EXPECT_EQ(quantity.noteTexts()[3], QStringLiteral("no quantities"));

    // The table gives every group's numbers, and says which are too few.
    const QTableWidget& table = *view.table();
    ASSERT_EQ(table.rowCount(), 4);
    // Poor has a good-catch share of 1 of 3, shown as "33 %". Column 6 explains why the group is
    // too few to compare.
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(table.item(0, 3)->text(), QStringLiteral("33 %"));
    EXPECT_EQ(table.item(0, 6)->text(), QStringLiteral("fewer than 5 trips: too few to compare"));
    EXPECT_EQ(table.item(1, 6)->text(), QStringLiteral("no trips"));
    EXPECT_EQ(table.item(2, 5)->text(), QStringLiteral("2.5"));
    EXPECT_EQ(table.item(2, 6)->text(), QString());
    EXPECT_EQ(table.item(3, 5)->text(), QString());
    EXPECT_EQ(view.summaryText(), QStringLiteral("14 trips with a date, of 15 trips (the whole journal)."));

    // Grouped by Moon phase: 7 of 14 gives 50, and a quantity sum of 19 over 7 trips gives about
    // 2.71, shown as "2.7".
    view.setGrouping(TripStatsView::Grouping::MoonPhase);
    ASSERT_EQ(share.barValues().size(), 1u);
    EXPECT_EQ(share.barValues()[0], 50.0);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(quantity.noteTexts(), QStringList{QStringLiteral("2.7")});
}

} // namespace

namespace {

TEST(TripGroupChartTest, ANarrowChartPutsEachWordOfANameOnALineButKeepsTheCount) {
    TripGroupChart chart(GroupMeasure::GoodCatchShare);
    chart.resize(1200, 400);
    chart.show();
    chart.setGroups(
        {{.name = "New Moon", .trips = 6, .goodCatches = 3, .withQuantity = 0, .quantitySum = 0},
         {.name = "First Quarter", .trips = 7, .goodCatches = 1, .withQuantity = 0, .quantitySum = 0},
         {.name = "Full Moon", .trips = 2, .goodCatches = 2, .withQuantity = 0, .quantitySum = 0},
         {.name = "Last Quarter", .trips = 9, .goodCatches = 0, .withQuantity = 0, .quantitySum = 0}});
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.categoryLabels().at(1), QStringLiteral("<center>First Quarter<br>7 trips</center>"));

    // At 330 pixels wide, each word of a name goes on its own line while the count line stays.
    // Widening again restores one line per name.
    chart.resize(330, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.categoryLabels().at(1), QStringLiteral("<center>First<br>Quarter<br>7 trips</center>"));
    EXPECT_EQ(chart.categoryLabels().at(2), QStringLiteral("<center>Full<br>Moon<br>2 trips</center>"));
    // Full Moon has 2 trips, under five, so it gets the note instead of a bar.
    EXPECT_EQ(chart.noteTexts().at(2), QStringLiteral("fewer than 5 trips"));

    chart.resize(1200, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.categoryLabels().at(3), QStringLiteral("<center>Last Quarter<br>9 trips</center>"));
}

// "Tide at the trip time", chosen with the keys in the grouping box, shows the four tide stages.
TEST(TripStatsViewTest, TripsGroupByTheTideAtTheirTripTime) {
    TripStats stats;
    stats.trips = 12;
    stats.dated = 11;
    stats.byTide = {
        {.name = "Rising", .trips = 5, .goodCatches = 4, .withQuantity = 0, .quantitySum = 0},
        {.name = "Falling", .trips = 2, .goodCatches = 1, .withQuantity = 0, .quantitySum = 0},
        {.name = "Near high", .trips = 1, .goodCatches = 0, .withQuantity = 0, .quantitySum = 0},
        {.name = "Near low", .trips = 0, .goodCatches = 0, .withQuantity = 0, .quantitySum = 0},
    };
    TripStatsView view;
    view.resize(900, 600);
    view.show();
    view.showStats(stats, QStringLiteral("the whole journal"));
    auto* box = view.findChild<QComboBox*>(QStringLiteral("groupingBox"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // End picks the last entry in the box, which must be the tide grouping.
    QTest::keyClick(box, Qt::Key_End);
    ASSERT_EQ(view.grouping(), TripStatsView::Grouping::TideStage);
    EXPECT_EQ(box->currentText(), QStringLiteral("Tide at the trip time"));

    const QTableWidget& table = *view.table();
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("Rising"));
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("5"));
    // Rising has 4 good catches of 5 trips, giving 80 %, which is also the first bar.
    EXPECT_EQ(table.item(0, 3)->text(), QStringLiteral("80 %"));
    EXPECT_EQ(table.item(2, 0)->text(), QStringLiteral("Near high"));
    EXPECT_EQ(table.item(3, 6)->text(), QStringLiteral("no trips"));
    EXPECT_EQ(view.shareChart()->barValues()[0], 80.0);
    // 5 + 2 + 1 + 0 gives the 8 trips with a tide, out of 11 dated trips.
    EXPECT_EQ(view.summaryText(),
              QStringLiteral(
                  "8 trips of the 11 trips with a date have a tide at their trip time (the whole journal)."));
}

} // namespace
