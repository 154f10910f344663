// File > Export to Calendar: the dialog's choices, the file it writes, and that file against the
// command line's for the same place and span.
#include "calendar_export_dialog.h"
#include "file_bytes.h"
#include "location_catalogue.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using test_files::contents;

class CalendarExportTest : public WindowTest {
protected:
    CalendarExportDialog& openDialog() {
        window->mnuexportcal->trigger();
        CalendarExportDialog* dialog = window->exportDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    QString outputPath(const QString& name) const { return journalDir.filePath(name); }
};

// With a home place stored, the dialog opens on the window's displayed date with the default span,
// all three event kinds ticked and the default grade, whose data value is checked as 66.
TEST_F(CalendarExportTest, OpensOnTheDisplayedDateForTheCurrentLocation) {
    storeHome();
    open();
    EXPECT_EQ(window->mnuexportcal->text(), QStringLiteral("Export to &Calendar..."));
    CalendarExportDialog& dialog = openDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export to Calendar"));
    EXPECT_EQ(dialog.firstDay->date(), QDate(2000, 3, 15));
    EXPECT_EQ(dialog.days->value(), CalendarExportDialog::kDefaultDays);
    EXPECT_TRUE(dialog.periods->isChecked() && dialog.goodDays->isChecked() && dialog.phases->isChecked());
    EXPECT_EQ(dialog.grade->currentData().toInt(), 66);
    // The label carries more after the name and coordinates, so only its start is compared.
    EXPECT_TRUE(dialog.placeText->text().startsWith(QStringLiteral("Home (40\u00B042'N 74\u00B000'W)")));
    // A second click brings the open dialog forward instead of another.
    window->mnuexportcal->trigger();
    // Dialogs parented to the window are counted, so a count of one shows the second trigger
    // reused the open dialog.
    EXPECT_EQ(window->findChildren<CalendarExportDialog*>().size(), 1);

    // The span ends by the almanac's last day; without any event kind there is nothing to export.
    dialog.firstDay->setDate(QDate(2200, 12, 20));
    // A first day of 20 December 2200 leaves 20 to 31 December, twelve days, before the almanac
    // ends.
    EXPECT_EQ(dialog.days->maximum(), 12);
    dialog.goodDays->setChecked(false);
    // The grade only applies to good days, so it is disabled along with them.
    EXPECT_FALSE(dialog.grade->isEnabled());
    dialog.periods->setChecked(false);
    dialog.phases->setChecked(false);
    // With periods, good days and phases all cleared, the export button is disabled.
    EXPECT_FALSE(dialog.exportButton->isEnabled());
}

// A ten-day export from the default first day; the fake file dialog answers with a path in the
// journal folder.
TEST_F(CalendarExportTest, WritesTheFileAndNamesItAndItsEvents) {
    storeHome();
    open();
    CalendarExportDialog& dialog = openDialog();
    dialog.days->setValue(10);
    const QString path = outputPath(QStringLiteral("fishing.ics"));
    // Whatever files.answer holds is what the fake save dialog returns; an empty string stands for
    // a cancelled dialog.
    files.answer = path;
    // Earlier messages are dropped so the single message counted below is the export's own.
    messages.messages.clear();
    dialog.exportButton->click();

    ASSERT_EQ(files.requests.size(), 1);
    // The suggested name is built from the first day, 15 March 2000.
    EXPECT_TRUE(files.requests[0].suggestedPath.endsWith(QStringLiteral("fishing-times-2000-03-15.ics")));
    EXPECT_EQ(files.requests[0].defaultSuffix, QStringLiteral("ics"));
    const QByteArray ics = contents(path);
    ASSERT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    // The count of events in the file is reused below to build the expected message, so message
    // and file must agree.
    const qsizetype events = ics.count("BEGIN:VEVENT\r\n");
    EXPECT_GT(events, 30);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text,
              QStringLiteral("%1 events were written to %2.").arg(events).arg(path));
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Information);
    // The store's place keeps one offset: the times are in UTC.
    EXPECT_FALSE(ics.contains("TZID"));
    EXPECT_TRUE(ics.contains("LOCATION:Home\r\n"));
    // A successful write hides the dialog.
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CalendarExportTest, DaysWithoutTheChosenEventsGiveACalendarWithANoteAndSaySo) {
    storeHome();
    open();
    CalendarExportDialog& dialog = openDialog();
    // New and full moons only, over three days between the full moon of 20 March 2000 and the new
    // moon of 4 April.
    dialog.periods->click();
    dialog.goodDays->click();
    ASSERT_TRUE(dialog.phases->isChecked());
    dialog.firstDay->setDate(QDate(2000, 3, 25));
    dialog.days->setValue(3);
    const QString path = outputPath(QStringLiteral("none.ics"));
    files.answer = path;
    messages.messages.clear();
    // A real mouse click goes through the button's event handling rather than calling click()
    // directly.
    QTest::mouseClick(dialog.exportButton, Qt::LeftButton);

    const QByteArray ics = contents(path);
    EXPECT_EQ(ics.count("BEGIN:VEVENT\r\n"), 1);
    // The note's UID begins with the first day and the word none.
    EXPECT_TRUE(ics.contains("\r\nUID:20000325-none-"));
    // An all-day DTEND is exclusive, so three days from 25 March end on 20000328: 25 + 3 = 28.
    EXPECT_TRUE(ics.contains("\r\nDTSTART;VALUE=DATE:20000325\r\nDTEND;VALUE=DATE:20000328\r\n"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(
        messages.messages[0].text,
        QStringLiteral("None of the chosen events falls in these days: a calendar with one note saying so "
                       "was written to %1.")
            .arg(path));
    // An export with only the note still counts as written and hides the dialog.
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CalendarExportTest, ACancelledOrFailedWriteLeavesTheDialogOpen) {
    storeHome();
    open();
    CalendarExportDialog& dialog = openDialog();
    messages.messages.clear();
    // An empty answer is the cancelled save dialog: no file, no message, and a false result.
    files.answer.clear();
    EXPECT_FALSE(dialog.exportCalendar());
    EXPECT_TRUE(messages.messages.isEmpty());

    const QString folder = journalDir.path();
    // A folder's path cannot be opened as a file, so the write fails and a critical message names
    // the path.
    files.answer = folder;
    EXPECT_FALSE(dialog.exportCalendar());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Critical);
    EXPECT_TRUE(messages.messages[0].text.startsWith(folder + QStringLiteral(" could not be written: ")));
    // After both failures the window still holds the dialog.
    EXPECT_NE(window->exportDialog(), nullptr);
}

// The window and the command line must write byte-identical files for the same place, zone, span,
// grade and event kinds, first without tides and then with them.
TEST_F(CalendarExportTest, WritesTheSameFileAsTheCommandLineForTheSameSpan) {
    storeHome();
    // A named zone, not a fixed offset, is what later makes TZID appear in the file.
    SharedSettings(store).setZoneId(QStringLiteral("America/New_York"));
    SharedSettings(store).setCustomZone(false);
    LocationCatalogue catalogue(store);
    catalogue.storeNames({QStringLiteral("Home")});
    // The catalogue entry stores its numbers with a leading blank, as the location check leaves
    // them, plus the offset and the zone name.
    catalogue.writeEntry(QStringLiteral("Home"),
                         LocationFields{QStringLiteral(" 40"), QStringLiteral(" 42"), QStringLiteral("N"),
                                        QStringLiteral(" 74"), QStringLiteral(" 0"), QStringLiteral("W"),
                                        QStringLiteral("-5"), QStringLiteral("America/New_York")});
    // The store is flushed to disk so the separate command-line process can read it.
    store.sync();
    open();
    CalendarExportDialog& dialog = openDialog();
    // Across the change of the clocks on 2 April 2000.
    dialog.days->setValue(40);
    // The first grade in the list is chosen to match the --grade fair passed to the command line
    // below.
    dialog.grade->setCurrentIndex(0);
    const QString fromWindow = outputPath(QStringLiteral("window.ics"));
    files.answer = fromWindow;
    ASSERT_TRUE(dialog.exportCalendar());
    const QByteArray windowFile = contents(fromWindow);
    ASSERT_TRUE(windowFile.contains("TZID:America/New_York\r\n"));

    const QString fromCli = outputPath(QStringLiteral("cli.ics"));
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // SOURCE_DATE_EPOCH carries the fixture clock's time, so the command line's time-dependent
    // output can match the window's byte for byte.
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::number(clock.nowUtcSeconds()));
    // The command line reads the settings files where this test's store keeps them.
    QDir settingsHome = QFileInfo(store.fileName(SettingsStore::kMain)).dir();
    // The settings file lies in a folder under the configuration home, so its parent is what
    // XDG_CONFIG_HOME must name.
    settingsHome.cdUp();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsHome.path());
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(BITECLOCK_CLI_PROGRAM),
              {QStringLiteral("ical"), QStringLiteral("--from"), QStringLiteral("2000-03-15"),
               QStringLiteral("--days"), QStringLiteral("40"), QStringLiteral("--location"),
               QStringLiteral("Home"), QStringLiteral("--tz"), QStringLiteral("America/New_York"),
               QStringLiteral("--grade"), QStringLiteral("fair"), QStringLiteral("--output"), fromCli});
    // A 60-second limit keeps a hung process from stalling the suite.
    ASSERT_TRUE(cli.waitForFinished(60000));
    // The process's error output is printed when it fails.
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(contents(fromCli), windowFile);

    // With the high and low waters of the place's tide station as well.
    ASSERT_TRUE(dialog.tides->isEnabled());
    // The dialog keeps its 40 days and grade; only the tide events are added.
    dialog.tides->setChecked(true);
    const QString withTides = outputPath(QStringLiteral("window-tides.ics"));
    files.answer = withTides;
    ASSERT_TRUE(dialog.exportCalendar());
    const QByteArray windowTides = contents(withTides);
    EXPECT_TRUE(windowTides.contains("SUMMARY:High water "));
    EXPECT_TRUE(windowTides.contains("CATEGORIES:Fishing,Tide\r\n"));
    const QString cliTides = outputPath(QStringLiteral("cli-tides.ics"));
    // The same QProcess is started again after the first run finished; --events must name all four
    // kinds to match the dialog's ticked boxes.
    cli.start(QStringLiteral(BITECLOCK_CLI_PROGRAM),
              {QStringLiteral("ical"), QStringLiteral("--from"), QStringLiteral("2000-03-15"),
               QStringLiteral("--days"), QStringLiteral("40"), QStringLiteral("--location"),
               QStringLiteral("Home"), QStringLiteral("--tz"), QStringLiteral("America/New_York"),
               QStringLiteral("--grade"), QStringLiteral("fair"), QStringLiteral("--events"),
               QStringLiteral("periods,days,phases,tides"), QStringLiteral("--output"), cliTides});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(contents(cliTides), windowTides);
}

} // namespace
