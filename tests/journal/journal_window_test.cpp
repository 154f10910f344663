// The journal window: opening, stepping, saving, the trip's Moon, and damaged or unwritable files.
#include "file_size_limit.h"
#include "journal_trip.h"
#include "journal_window_fixture.h"
#include "moon_phase.h"
#include "spinner.h"
#include "station_search.h"
#include "tide_file.h"
#include "trip_tide.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using biteclock::JournalEntry;
using Icon = MessageService::Icon;
using journal_window_test::contents;
using journal_window_test::entryFile;
using journal_window_test::JournalWindowTest;
using journal_window_test::writeBytes;

// --- Opening ---

TEST_F(JournalWindowTest, FirstOpeningShowsBlankEntryOneWithMonthAndYearPreset) {
    // The month 5 and year 2026 expected below are the preset ones, the same pair the Clear and
    // Next tests expect whenever a blank entry is shown.
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fishing Journal"));
    EXPECT_EQ(text("Text8"), QStringLiteral("1"));
    EXPECT_EQ(text("Text1"), QString());
    EXPECT_EQ(text("Text13"), QStringLiteral("5"));
    EXPECT_EQ(text("Text14"), QStringLiteral("2026"));
    EXPECT_TRUE(form->showsNewBlankEntry());
    EXPECT_FALSE(shown("Image1"));
    EXPECT_FALSE(shown("Image2"));
    EXPECT_FALSE(shown("Text2"));
    EXPECT_TRUE(messages.messages.isEmpty());
    // The check is on the folder itself, so even creating the journal folder before Save would
    // fail this test.
    EXPECT_FALSE(QDir(folder).exists()) << "nothing is written before Save";
}

TEST_F(JournalWindowTest, ButtonCaptionsAndLists) {
    open();
    EXPECT_EQ(control<QPushButton>("Command1")->text(), QStringLiteral("&Save Entry"));
    EXPECT_EQ(control<QPushButton>("Command6")->text(), QStringLiteral("C&lear Entry"));
    EXPECT_EQ(control<QPushButton>("Command2")->text(), QStringLiteral("&Close"));
    EXPECT_EQ(control<QPushButton>("Command3")->text(), QStringLiteral("&Help"));
    // The combo boxes count their list choices; the last index of each is one less than its count,
    // 8 for the wind list and 7 for the tide list.
    EXPECT_EQ(control<QComboBox>("Combo1")->count(), 9);
    EXPECT_EQ(control<QComboBox>("Combo1")->itemText(8), QStringLiteral("Variable"));
    EXPECT_EQ(control<QComboBox>("Combo2")->count(), 8);
    EXPECT_EQ(control<QComboBox>("Combo2")->itemText(7), QStringLiteral("Slack Low"));
}

// --- The newcomer's three trips ---

TEST_F(JournalWindowTest, ThreeTripsSurviveClosingAndReopening) {
    // Entries are numbered from 1 as they are saved, so the three trips land in entries 1, 2 and
    // 3.
    open();
    typeTrip("6", "1", "2000", "first");
    saveThenNext();
    EXPECT_EQ(text("Text8"), QStringLiteral("2"));
    typeTrip("21", "1", "2000", "second");
    // A wind text that is not one of the list choices is typed in; it is checked again after
    // reopening, so edited combo text is stored and read back.
    control<QComboBox>("Combo1")->setEditText(QStringLiteral("Gusty from the hills"));
    saveThenNext();
    typeTrip("12", "3", "1999", "third");
    click("Command1");
    EXPECT_TRUE(messages.messages.isEmpty()) << titles().join(QLatin1Char(',')).toStdString();
    // Command2 is Close, which hides the window; resetting the form then destroys it, so the
    // reopened window knows the trips only from their files.
    click("Command2");
    EXPECT_FALSE(form->isVisible());
    form.reset();

    // Reopening starts at entry 1 with its stored trip, not at a new blank entry after the last
    // file.
    open();
    EXPECT_EQ(text("Text8"), QStringLiteral("1"));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("first"));
    EXPECT_TRUE(shown("Image1"));
    EXPECT_TRUE(shown("Image2"));
    // The first trip's date gets the new-moon caption and the second a full-moon one, while the
    // third trip's date shows no caption at all.
    EXPECT_EQ(control<QLabel>("Label14")->text(), QStringLiteral("New Moon 06:12 PM"));
    click("Command5");
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("second"));
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), QStringLiteral("Gusty from the hills"));
    EXPECT_TRUE(control<QLabel>("Label14")->text().startsWith(QStringLiteral("Full Moon ")));
    click("Command5");
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("third"));
    EXPECT_FALSE(shown("Label14"));

    // Editing one trip.
    click("Command4");
    // From entry 3, Back has stepped to entry 2, so this edit belongs to the second trip.
    control<QPlainTextEdit>("Text200")->setPlainText(QStringLiteral("second, edited"));
    click("Command1");
    // Stepping away to entry 1 and back to 2 makes the window read entry 2 again from its file, so
    // the check shows the edit was saved, not merely kept on screen.
    click("Command4");
    click("Command5");
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("second, edited"));
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(JournalWindowTest, SavedEntryIsTheExpectedThirteenLines) {
    open();
    // The notes hold a newline and double quotes; in the file the newline becomes CR LF and each
    // quote is doubled, as the expected bytes below show.
    typeTrip("12", "3", "1999", "Snapper\noff the \"point\"");
    // The degree sign is typed as its two UTF-8 bytes, but the file holds it as the one byte 0xB0;
    // reading the entry back turns it into the same character again.
    type("Text3", "18\xC2\xB0"
                  "C");
    type("Text4", "4 hrs");
    type("Text5", "Spring");
    type("Text6", "2");
    type("Text7", "5");
    // Index 1 picks the second list choice in each of the two lists.
    control<QComboBox>("Combo1")->setCurrentIndex(1);
    control<QComboBox>("Combo2")->setCurrentIndex(1);
    control<QComboBox>("Combo3")->setEditText(QStringLiteral("Good"));
    type("Text9", "36 50S");
    type("Text10", "174 45E");
    type("Text11", "10:00am - 11:15am");
    click("Command1");
    const QByteArray expected =
        QByteArray::fromStdString(sampleTripFile("Snapper\r\noff the \"\"point\"\"", "18\xB0"
                                                                                     "C"));
    EXPECT_EQ(contents(filePath(1)), expected);

    // Destroying and reopening the window reads entry 1 back from the bytes just compared.
    form.reset();
    open();
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(),
              QStringLiteral("Snapper\noff the \"point\""));
    EXPECT_EQ(text("Text3"), QString::fromUtf8("18\xC2\xB0"
                                               "C"));
}

// --- Navigation ---

TEST_F(JournalWindowTest, BackStopsAtOne) {
    // At entry 1 there is nothing before it, so Back leaves both the number and the unsaved typing
    // where they are.
    open();
    typeTrip("1", "2", "2003", "unsaved");
    click("Command4");
    EXPECT_EQ(text("Text8"), QStringLiteral("1"));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("unsaved"))
        << "nothing typed is thrown away";
    EXPECT_TRUE(messages.messages.isEmpty());
}

// Entry 2's file has every field empty, yet it is still a stored entry, so only entry 3, past the
// last file, is the new blank one.
TEST_F(JournalWindowTest, NextPastTheLastFileGivesOneBlankEntry) {
    writeBytes(filePath(1), entryFile("3", "4", "2001", ""));
    writeBytes(filePath(2), entryFile("", "", "", ""));
    open();
    EXPECT_FALSE(form->showsNewBlankEntry());
    click("Command5");
    EXPECT_EQ(text("Text8"), QStringLiteral("2"));
    EXPECT_FALSE(shown("Image1")) << "an entry without a day shows no Moon";
    click("Command5");
    EXPECT_EQ(text("Text8"), QStringLiteral("3"));
    EXPECT_EQ(text("Text13"), QStringLiteral("5"));
    EXPECT_EQ(text("Text14"), QStringLiteral("2026"));
    EXPECT_TRUE(form->showsNewBlankEntry());
    // Next on the new blank entry stays there: there is only ever one blank entry past the last
    // file.
    click("Command5");
    EXPECT_EQ(text("Text8"), QStringLiteral("3"));
    click("Command4");
    EXPECT_EQ(text("Text8"), QStringLiteral("2"));
    click("Command5");
    EXPECT_EQ(text("Text8"), QStringLiteral("3"));
    // Stepping onto the blank entry writes nothing; entry 3 gets a file only when saved.
    EXPECT_FALSE(QFile::exists(filePath(3)));
}

// Saving entry 1 makes it the last file, so Next moves on to entry 2 as the new blank entry.
TEST_F(JournalWindowTest, SavingTheNewEntryLetsNextGoOn) {
    open();
    typeTrip("2", "2", "2002", "one");
    saveThenNext();
    EXPECT_EQ(text("Text8"), QStringLiteral("2"));
    EXPECT_TRUE(form->showsNewBlankEntry());
}

// Entry 2 has no file, but because entry 3 comes after it, entry 2 is not taken for the new blank
// entry.
TEST_F(JournalWindowTest, GapInTheNumbersIsSteppedThrough) {
    writeBytes(filePath(1), entryFile("", "", "", ""));
    writeBytes(filePath(3), entryFile("", "", "", "three"));
    open();
    click("Command5");
    EXPECT_EQ(text("Text8"), QStringLiteral("2"));
    EXPECT_FALSE(form->showsNewBlankEntry());
    click("Command5");
    EXPECT_EQ(text("Text8"), QStringLiteral("3"));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("three"));
}

// The number is typed with blanks around it; the window accepts it and shows it trimmed to 7.
TEST_F(JournalWindowTest, TypedEntryNumberAndEnterJumpsThere) {
    writeBytes(filePath(7), entryFile("", "", "", "seven"));
    open();
    type("Text8", " 7 ");
    // Emitting returnPressed directly stands for the user pressing Enter in the box.
    emit control("Text8")->returnPressed();
    EXPECT_EQ(text("Text8"), QStringLiteral("7"));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("seven"));
}

// --- The entry number box ---

TEST_F(JournalWindowTest, BadEntryNumberIsRefusedBeforeAnythingIsWritten) {
    // Each bad number is tried with both Save and Back, and each must refuse it with its own
    // message, giving two messages per round.
    open();
    // The values cover zero, a negative, one past the top of 32767, letters, a path, a fraction
    // and an empty box.
    for (const char* bad : {"0", "-3", "32768", "abc", "../../etc/passwd", "1.5", ""}) {
        // Clearing the recorded messages makes each round's count start at zero.
        messages.messages.clear();
        type("Text8", bad);
        typeTrip("1", "1", "2001", "x");
        click("Command1");
        click("Command4");
        ASSERT_EQ(messages.messages.size(), 2) << bad;
        EXPECT_EQ(messages.messages[0].title, QStringLiteral("Invalid Entry Number"));
        EXPECT_EQ(messages.messages[0].text,
                  QStringLiteral(
                      "The entry number must be a whole number from 1 to 32767. Please re-enter the entry "
                      "number."));
        EXPECT_EQ(messages.messages[0].icon, Icon::Critical);
    }
    // Nothing was saved for any bad number, and the path typed as a number reached no file outside
    // the test folder.
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(QFile::exists(temp.path() + QStringLiteral("/etc/passwd")));
}

// Next checks the number box as Save and Back do.
TEST_F(JournalWindowTest, NextRefusesABadEntryNumberToo) {
    writeBytes(filePath(1), entryFile("1", "1", "2001"));
    open();
    type("Text8", "x1");
    click("Command5");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Invalid Entry Number"));
    // The day box still shows entry 1's day, so the refused Next left the shown entry as it was.
    EXPECT_EQ(text("Text1"), QStringLiteral("1"));
}

// --- Date checks in the window ---

TEST_F(JournalWindowTest, SaveChecksTheDateButWritesAnyway) {
    // 30 February is no real date: Save warns, writes the entry anyway, and shows no Moon for it.
    open();
    typeTrip("30", "2", "1999", "leap?");
    click("Command1");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("INVALID DATE"));
    EXPECT_EQ(messages.messages[0].icon, Icon::Critical);
    const auto read = JournalStore(folder).read(1);
    EXPECT_EQ(read.entry.day, "30");
    EXPECT_EQ(read.entry.notes, "leap?");
    EXPECT_FALSE(shown("Image1"));
}

// With the day box empty, Save writes the file without any date message.
TEST_F(JournalWindowTest, SaveWithoutDayDoesNotCheckTheDate) {
    open();
    control<QPlainTextEdit>("Text200")->setPlainText(QStringLiteral("no date yet"));
    click("Command1");
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_TRUE(QFile::exists(filePath(1)));
}

// A two-digit year is widened when Enter is pressed; here 99 becomes 2099, with one information
// message, and the trip's date takes the widened year.
TEST_F(JournalWindowTest, EnterInYearBoxTakesTwoDigitYearAndShowsTheMoon) {
    open();
    typeTrip("12", "3", "99", "");
    emit control("Text14")->returnPressed();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].icon, Icon::Information);
    EXPECT_EQ(text("Text14"), QStringLiteral("2099"));
    EXPECT_TRUE(shown("Image1"));
    EXPECT_EQ(form->tripDate(), std::optional<biteclock::DateSerial>(biteclock::dateSerial(2099, 3, 12)));
}

// Day 32 and month 13 are both out of range, so both boxes are emptied under one message while the
// year is kept.
TEST_F(JournalWindowTest, InvalidDayAndMonthAreEmptied) {
    open();
    typeTrip("32", "13", "1999", "");
    emit control("Text1")->returnPressed();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("INVALID DAY & MONTH"));
    EXPECT_EQ(text("Text1"), QString());
    EXPECT_EQ(text("Text13"), QString());
    EXPECT_EQ(text("Text14"), QStringLiteral("1999"));
}

// Enter in the month box changes the year 1850 to 1901 without any message.
TEST_F(JournalWindowTest, Year1850Becomes1901) {
    open();
    typeTrip("12", "3", "1850", "");
    emit control("Text13")->returnPressed();
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(text("Text14"), QStringLiteral("1901"));
}

// Up on day 31 leaves it at 31, and Down steps it to 30, a real date, so the Moon is shown.
TEST_F(JournalWindowTest, SpinnerStepsAndChecks) {
    open();
    type("Text1", "31");
    control<Spinner>("UpDown1")->upButton()->click();
    EXPECT_EQ(text("Text1"), QStringLiteral("31"));
    control<Spinner>("UpDown1")->downButton()->click();
    EXPECT_EQ(text("Text1"), QStringLiteral("30"));
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_TRUE(shown("Image1"));
    // With the day emptied, the year arrow still steps the year from 2026 to 2027, and then the
    // date check complains that there is no day.
    type("Text1", "");
    control<Spinner>("UpDown3")->upButton()->click();
    EXPECT_EQ(text("Text14"), QStringLiteral("2027"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("No Day Specified"));
}

// --- The Moon of the trip ---

TEST_F(JournalWindowTest, MoonOfTheTripIsTheAlmanacsAndTheMainDateComesBack) {
    // The trip's date here differs from the date the main window shows, and the copy of the
    // almanac lets the test prove the shared almanac comes back unchanged.
    writeBytes(filePath(1), entryFile("10", "1", "2024", ""));
    const biteclock::AlmanacDay before = almanac;
    open();
    // A separate almanac day, worked out for the trip's date with the same observer, gives the
    // Moon age, rating and pictures the window is expected to show.
    biteclock::AlmanacDay fresh;
    fresh.observer = almanac.observer;
    biteclock::refreshDay(fresh, biteclock::dateSerial(2024, 1, 10), 15, false);
    EXPECT_EQ(control<QLabel>("Text2")->text(), QString::number(fresh.MoonAge));
    EXPECT_EQ(control<QLabel>("Image2")->accessibleName(),
              QStringLiteral("Fishing prediction: ") + QString::fromStdString(fresh.RatingText));
    // The window asks for two pictures, the Moon first and the rating's fish icon second.
    ASSERT_EQ(requestedPictures.size(), 2);
    EXPECT_EQ(requestedPictures[0], fresh.MoonPictureId);
    EXPECT_EQ(requestedPictures[1], biteclock::ratingGrade(fresh.DayRating)->fishIconId);
    // After the window has worked out the trip's Moon, the shared almanac is still on the main
    // window's date, year and Moon picture.
    EXPECT_EQ(almanac.AlmanacDate, shownDate);
    EXPECT_EQ(almanac.AlmanacDate, before.AlmanacDate);
    EXPECT_EQ(almanac.phases.year, before.phases.year);
    EXPECT_EQ(almanac.MoonPictureId, before.MoonPictureId);
    EXPECT_FALSE(almanac.JournalPhaseLabel);
}

TEST_F(JournalWindowTest, PictureBackgroundsTakeTheChartColour) {
    open();
    // The colour number packs red in its lowest byte, then green, then blue: 255 + 256 × 128 =
    // 33023 gives red 255, green 128 and blue 0.
    form->setChartColour(255 + 256 * 128);
    EXPECT_EQ(control<QLabel>("Image1")->palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_EQ(control<QLabel>("Image2")->palette().color(QPalette::Window), QColor(255, 128, 0));
}

// Without a colour set, both picture backgrounds start at this one default.
TEST_F(JournalWindowTest, DefaultChartColour) {
    open();
    EXPECT_EQ(control<QLabel>("Image1")->palette().color(QPalette::Window), QColor(0, 128, 192));
}

// --- Clear, Help, tips, date order ---

TEST_F(JournalWindowTest, ClearEmptiesTheWindowButNotTheFile) {
    // Clear only empties the window; the stored file keeps every byte until the user saves.
    writeBytes(filePath(1), entryFile("10", "1", "2024", "kept"));
    open();
    const QByteArray before = contents(filePath(1));
    click("Command6");
    EXPECT_EQ(text("Text1"), QString());
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QString());
    EXPECT_EQ(text("Text13"), QStringLiteral("5"));
    EXPECT_EQ(text("Text14"), QStringLiteral("2026"));
    EXPECT_FALSE(shown("Image1"));
    EXPECT_EQ(contents(filePath(1)), before);
}

// Help asks for page 0, the contents.
TEST_F(JournalWindowTest, HelpOpensTheContents) {
    open();
    click("Command3");
    EXPECT_EQ(help.requests, QList<int>{0});
}

// The second argument of open turns the tips on for this first window.
TEST_F(JournalWindowTest, TipsFollowTheMainWindowsSetting) {
    open(false, true);
    EXPECT_EQ(control("Text1")->toolTip(), QStringLiteral("Enter Day"));
    EXPECT_EQ(control<QPushButton>("Command6")->toolTip(),
              QStringLiteral(
                  "Clears current entry data. To clear permanently, click Save entry after Clear entry."));
    EXPECT_EQ(control<QComboBox>("Combo2")->toolTip(),
              QStringLiteral("Tidal condition during best bite rate."));
    // The tips are set while the window is hidden and checked after it is shown again, so turning
    // them off takes effect when the window reopens.
    form->close();
    form->setTipsShown(false);
    form->show();
    EXPECT_EQ(control("Text1")->toolTip(), QString());
    EXPECT_EQ(control<QLabel>("Image1")->toolTip(), QString());
    // A window opened with tips off has none from the start.
    form.reset();
    open(false, false);
    EXPECT_EQ(control("Text10")->toolTip(), QString());
}

// Month first puts the month box left of the day box; the resize gives the layout room to place
// both.
TEST_F(JournalWindowTest, MonthFirstPutsTheMonthBoxLeft) {
    open(true);
    form->resize(700, 600);
    QApplication::processEvents();
    EXPECT_LT(control("Text13")->x(), control("Text1")->x());
    // Switching the order on an open window moves the boxes once pending events are processed.
    form->setMonthFirst(false);
    QApplication::processEvents();
    EXPECT_LT(control("Text1")->x(), control("Text13")->x());
}

// --- Files that are not whole, and saves that fail ---

TEST_F(JournalWindowTest, DamagedFileIsShownAsFarAsItReadsAndLeftAlone) {
    // Cutting the file to its first 50 bytes still keeps the day and the notes "part", so those
    // are shown, with one message that names the file.
    const QByteArray cut = entryFile("5", "6", "2007", "part").left(50);
    writeBytes(filePath(1), cut);
    open();
    EXPECT_EQ(text("Text1"), QStringLiteral("5"));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("part"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Damaged Journal Entry"));
    EXPECT_TRUE(messages.messages[0].text.contains(filePath(1)));
    // The damaged file is left exactly as it was; the window does not rewrite it on opening.
    EXPECT_EQ(contents(filePath(1)), cut);
}

// The file is 4096 bytes of mixed values and no journal entry; the window still opens at entry 1
// and leaves the file untouched.
TEST_F(JournalWindowTest, BinaryFileDoesNotUpsetTheWindow) {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) {
        bytes += static_cast<char>((i * 7919) % 256);
    }
    writeBytes(filePath(1), bytes);
    open();
    EXPECT_EQ(text("Text8"), QStringLiteral("1"));
    EXPECT_EQ(contents(filePath(1)), bytes);
}

// The first save writes a good entry 1 so that the failed second save has an old file to keep.
TEST_F(JournalWindowTest, FailedSaveKeepsTheTypedEntryAndTheOldFile) {
    open();
    typeTrip("12", "3", "1999", "the old trip");
    click("Command1");
    const QByteArray before = contents(filePath(1));
    ASSERT_FALSE(before.isEmpty());

    typeTrip("13", "3", "1999", QByteArray(4000, 'n').constData());
    {
        // The limit lasts only for this block, and while it lives the save of the 4000-character
        // notes fails.
        const FileSizeLimit limit(300);
        click("Command1");
    }
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Entry Not Saved"));
    EXPECT_EQ(messages.messages[0].icon, Icon::Critical);
    EXPECT_TRUE(messages.messages[0].text.contains(folder));
    // The failed save leaves the old file whole and the typed trip in the window, so the user
    // loses nothing.
    EXPECT_EQ(contents(filePath(1)), before);
    EXPECT_EQ(text("Text1"), QStringLiteral("13"));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText().size(), 4000);

    // Outside the block the limit is gone; the retry adds no second message and writes day 13 to
    // entry 1.
    click("Command1");
    EXPECT_EQ(messages.messages.size(), 1) << "the retry succeeds";
    EXPECT_EQ(JournalStore(folder).read(1).entry.day, "13");
}

// A failed save keeps its message box, and says nothing in the status line.
TEST_F(JournalWindowTest, FolderThatCannotBeCreatedIsNamed) {
    // The blocker is a plain file, so no journal folder can be created beneath it and Save must
    // fail.
    writeBytes(temp.path() + QStringLiteral("/blocker"), "x");
    folder = temp.path() + QStringLiteral("/blocker/journal");
    open();
    typeTrip("12", "3", "1999", "kept");
    click("Command1");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Entry Not Saved"));
    EXPECT_TRUE(messages.messages[0].text.contains(folder));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("kept"));
    EXPECT_EQ(control<QLabel>("statusLine")->text(), QString());
}

// After typing 2 into the number box, the window still holds entry 1's fields, so saving would put
// the first trip over the second.
TEST_F(JournalWindowTest, SavingOverAnotherStoredTripAsksFirst) {
    writeBytes(filePath(1), entryFile("1", "1", "2001", "first"));
    writeBytes(filePath(2), entryFile("2", "2", "2002", "second"));
    open();
    const QByteArray second = contents(filePath(2));
    type("Text8", "2");
    // The recorded answers are given to the window's questions in turn; No here must leave entry 2
    // alone.
    messages.answers = {MessageService::Answer::No};
    click("Command1");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Replace Journal Entry"));
    EXPECT_EQ(messages.messages[0].icon, Icon::Question);
    EXPECT_EQ(contents(filePath(2)), second);

    // With Yes, entry 2 now holds the first trip's notes, and the window stays on entry 2.
    messages.answers = {MessageService::Answer::Yes};
    click("Command1");
    EXPECT_EQ(JournalStore(folder).read(2).entry.notes, "first");
    EXPECT_EQ(form->currentEntryNumber(), 2);
}

TEST_F(JournalWindowTest, ReopeningAfterTheTitleBarCloseShowsTheEntryAgain) {
    open();
    form->close(); // not through "&Close": the blank-entry mark is still set
    // Showing the window again shows entry 1 with the preset month, still marked as the new blank
    // entry.
    form->show();
    EXPECT_EQ(text("Text8"), QStringLiteral("1"));
    EXPECT_EQ(text("Text13"), QStringLiteral("5"));
    EXPECT_TRUE(form->showsNewBlankEntry());
}

// With a tide station at the place, the middle of the typed trip time on the trip's date shows the tide
// then, and the nearest low and high water; a trip time that is a length, or no station, shows none.
TEST_F(JournalWindowTest, TheTideInTheMiddleOfTheTripTimeShowsUnderTheRecord) {
    const biteclock::TideFileResult file = biteclock::loadTideTables();
    ASSERT_TRUE(file.tables) << "the tests need the installed tide file";
    // The observer is placed where the nearest tide station is looked up, and the -5 is the same
    // zone offset passed to tripTide below.
    almanac.observer = biteclock::observerFromDegrees(42.3584, -71.0503, -5);
    const auto near = biteclock::stationForPlace(*file.tables, 42.3584, -71.0503);
    ASSERT_TRUE(near);
    almanac.tidePlace = biteclock::TidePlace{file.tables, near->station, near->distanceKm};
    open();
    typeTrip("15", "1", "2024", "");
    // Return in the day box applies the date, so the Moon shows, but with no trip time yet there
    // is no tide line.
    QTest::keyClick(control("Text1"), Qt::Key_Return);
    ASSERT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("tideLine"));

    QLineEdit* tripTime = control("Text4");
    tripTime->setFocus();
    // The line follows each edit of the trip time box, with no Enter or Save needed.
    QTest::keyClicks(tripTime, QStringLiteral("06:00-09:00"));
    biteclock::TideEventCache cache;
    // 450 is the middle of the trip time in minutes after midnight: 06:00 is 360 and 09:00 is 540,
    // so the middle is 450, that is 07:30.
    const auto tide = tripTide(almanac.place(), biteclock::dateSerial(2024, 1, 15), -5, 450, cache);
    ASSERT_TRUE(tide);
    EXPECT_TRUE(shown("tideLine"));
    EXPECT_EQ(control<QLabel>("tideLine")->text(),
              QStringLiteral("Tide at 07:30 AM: ") + QString::fromStdString(tripTideText(*tide)));
    EXPECT_TRUE(control<QLabel>("tideLine")->text().contains(QStringLiteral(" m, high ")));

    tripTime->selectAll();
    // A lone number is a length, not a clock range, so the tide line is hidden again.
    QTest::keyClicks(tripTime, QStringLiteral("3"));
    EXPECT_FALSE(shown("tideLine")) << "a length names no clock time";

    // With the station removed from the shared almanac, the next edit shows no tide even for a
    // clock range.
    almanac.tidePlace.reset();
    tripTime->selectAll();
    QTest::keyClicks(tripTime, QStringLiteral("06:00-09:00"));
    EXPECT_FALSE(shown("tideLine")) << "no station, no tide";
}
