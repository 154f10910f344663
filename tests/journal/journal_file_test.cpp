/*
 * Tests turning a journal entry into its text file and back. writeJournalFile emits thirteen CRLF
 * lines of quoted label and value items, and readJournalFile splits text into items, fills fields
 * by position, and reports how many items it read and whether a full group arrived. Reading
 * ignores label text and accepts items spread over lines in any way, unquoted items, LF-only
 * endings, bare quotes and line breaks from older files, and repeated groups, where later values
 * overwrite earlier ones. A parameterised round trip sets every field to an awkward value and
 * expects it back unchanged.
 */
#include "journal_file.h"
#include "journal_trip.h"

#include <gtest/gtest.h>
#include <string>

using biteclock::JournalEntry;
using biteclock::readJournalFile;
using biteclock::writeJournalFile;

namespace {

JournalEntry sampleTrip() {
    // tripOn sets the date and notes, and the rest is filled here. The result must match the text
    // sampleTripFile builds from the same notes and temperature.
    JournalEntry e = tripOn("12", "3", "1999", "Snapper off the point");
    e.temperature = "18C";
    e.tripTime = "4 hrs";
    e.tideType = "Spring";
    e.windStrength = "2";
    e.quantity = "5";
    e.windDirection = "North East";
    e.tideState = "Rising 2/3";
    e.catchRating = "Good";
    e.position1 = "36 50S";
    e.position2 = "174 45E";
    e.bestTime = "10:00am - 11:15am";
    return e;
}

const std::string kSampleFile = sampleTripFile("Snapper off the point", "18C");

} // namespace

// --- Writing ---

TEST(JournalFileWrite, SavedEntryIsThirteenQuotedCrLfLines) {
    EXPECT_EQ(writeJournalFile(sampleTrip()), kSampleFile);
}

TEST(JournalFileWrite, EmptyEntryStillHasEveryLabelAndValue) {
    // The Date line has a label and three values, and the G.P.S label appears twice, once for each
    // position field.
    const std::string expected = "\"Date:\",\"\",\"\",\"\"\r\n\"Notes:\",\"\"\r\n\"Temperature:\",\"\"\r\n"
                                 "\"Trip Time:\",\"\"\r\n\"Tide Type:\",\"\"\r\n\"Wind Strength:\",\"\"\r\n"
                                 "\"Quantity of Fish:\",\"\"\r\n\"Wind:\",\"\"\r\n\"Tide:\",\"\"\r\n"
                                 "\"Catch:\",\"\"\r\n\"G.P.S mark or location:\",\"\"\r\n"
                                 "\"G.P.S mark or location:\",\"\"\r\n\"Best Time:\",\"\"\r\n";
    EXPECT_EQ(writeJournalFile(JournalEntry{}), expected);
}

TEST(JournalFileWrite, QuoteInsideValueIsDoubled) {
    JournalEntry e;
    e.notes = "the \"big\" one";
    const std::string file = writeJournalFile(e);
    // A quote inside a value is doubled within the quoted item.
    EXPECT_NE(file.find("\"Notes:\",\"the \"\"big\"\" one\"\r\n"), std::string::npos);
}

TEST(JournalFileWrite, LineBreaksStayInsideTheQuotes) {
    JournalEntry e;
    e.notes = "line one\r\nline two";
    const std::string file = writeJournalFile(e);
    // The line break is written raw inside the quotes, not escaped.
    EXPECT_NE(file.find("\"Notes:\",\"line one\r\nline two\"\r\n"), std::string::npos);
}

// --- Reading ---

TEST(JournalFileRead, ReadsTheSampleFile) {
    const auto read = readJournalFile(kSampleFile);
    EXPECT_EQ(read.entry, sampleTrip());
    // 28 items: Date's label and three values make 4, and twelve label-value lines make 24.
    EXPECT_EQ(read.items, 28u);
    EXPECT_TRUE(read.complete);
}

TEST(JournalFileRead, LabelsAreNotChecked) {
    std::string file = kSampleFile;
    // The values still land in their fields, since the reader places them by position, not by
    // label.
    file.replace(file.find("Notes:"), 6, "Remarks");
    file.replace(file.find("Best Time:"), 10, "X");
    EXPECT_EQ(readJournalFile(file).entry, sampleTrip());
}

TEST(JournalFileRead, LastGroupWins) {
    JournalEntry second = sampleTrip();
    second.notes = "second trip";
    second.day = "13";
    // Two full groups give 56 items, and the second group's values replace the first's.
    const auto read = readJournalFile(kSampleFile + writeJournalFile(second));
    EXPECT_EQ(read.entry, second);
    EXPECT_EQ(read.items, 56u);
    EXPECT_TRUE(read.complete);
}

TEST(JournalFileRead, ItemsMaySpreadOverLinesInAnyWay) {
    // All 28 items on one line, and unquoted items with blanks around them.
    const std::string file = "Date:, 12 ,3,1999,Notes:,\"Snapper off the point\",Temperature:,18C,Trip Time:,"
                             "4 hrs,Tide Type:,Spring,Wind Strength:,2,Quantity of Fish:,5,Wind:,North East,"
                             "Tide:,Rising 2/3,Catch:,Good,G:,36 50S,G:,174 45E,Best Time:,10:00am - 11:15am";
    const auto read = readJournalFile(file);
    EXPECT_EQ(read.entry, sampleTrip());
    EXPECT_TRUE(read.complete);
}

TEST(JournalFileRead, LfOnlyLineEndsAndEmptyLinesRead) {
    std::string file;
    for (const char c : kSampleFile) {
        if (c != '\r') {
            file += c;
        }
    }
    // Every CR is stripped and two empty lines are added before Notes, and the fields must still
    // line up.
    file.insert(file.find("\"Notes:"), "\n\n");
    EXPECT_EQ(readJournalFile(file).entry, sampleTrip());
}

TEST(JournalFileRead, OlderFileWithUndoubledQuotesReads) {
    std::string file = kSampleFile;
    const std::string old = "\"Notes:\",\"Snapper off the point\"";
    // The value holds bare quotes and a comma, yet it must come back whole as notes.
    file.replace(file.find(old), old.size(), "\"Notes:\",\"a 5\" snapper, \"big\" one\"");
    EXPECT_EQ(readJournalFile(file).entry.notes, "a 5\" snapper, \"big\" one");
}

TEST(JournalFileRead, OlderFileWithLineBreakInNotesReads) {
    std::string file = kSampleFile;
    // 21 is the length of "Snapper off the point"; the line break inside notes must not shift
    // temperature out of place.
    file.replace(file.find("Snapper off the point"), 21, "Snapper\r\noff the point");
    const auto read = readJournalFile(file);
    EXPECT_EQ(read.entry.notes, "Snapper\r\noff the point");
    EXPECT_EQ(read.entry.temperature, "18C");
}

// --- Round trips ---

class JournalRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(JournalRoundTrip, EveryFieldComesBackUnchanged) {
    JournalEntry e;
    for (const auto& item : biteclock::kJournalItems) {
        // Entries with a null field pointer are skipped; every other field is set to the parameter
        // through its pointer to member.
        if (item.field != nullptr) {
            e.*item.field = GetParam();
        }
    }
    const auto read = readJournalFile(writeJournalFile(e));
    EXPECT_EQ(read.entry, e);
    EXPECT_TRUE(read.complete);
}

INSTANTIATE_TEST_SUITE_P(AwkwardValues, JournalRoundTrip,
                         ::testing::Values(std::string(), "\"", "\"\"", "\"\"\"", "a,b", ",", "\",\"",
                                           " padded ", "ends with quote\"", "\" , \"", "line\r\nbreak",
                                           "lf\nonly", "cr\ronly", "\r\n", "trailing\r\n", "tab\there",
                                           "caf\xC3\xA9 \xE2\x82\xAC 5", "\xCE\xB1\xCE\xB2 \xF0\x9F\x90\x9F",
                                           "\xC3\x83\xC2\xA9", std::string("nul\0inside", 10),
                                           "Date:", "\"Date:\",\"1\""));

// --- Malformed files ---

TEST(JournalFileMalformed, EmptyFileReadsNothing) {
    const auto read = readJournalFile("");
    // Nothing read: a default entry, zero items and not complete.
    EXPECT_EQ(read.entry, JournalEntry{});
    EXPECT_EQ(read.items, 0u);
    EXPECT_FALSE(read.complete);
}

TEST(JournalFileMalformed, TruncatedFileReadsAsFarAsItGoes) {
    // The cut falls before Trip Time, so the fields up to temperature are filled and the rest stay
    // empty.
    const std::string file = kSampleFile.substr(0, kSampleFile.find("\"Trip Time:"));
    const auto read = readJournalFile(file);
    EXPECT_EQ(read.entry.day, "12");
    EXPECT_EQ(read.entry.notes, "Snapper off the point");
    EXPECT_EQ(read.entry.temperature, "18C");
    EXPECT_EQ(read.entry.tripTime, "");
    EXPECT_FALSE(read.complete);
}

TEST(JournalFileMalformed, UnclosedQuoteKeepsTheRestAsTheValue) {
    const auto read = readJournalFile("\"Date:\",\"12\",\"3\",\"1999\"\r\n\"Notes:\",\"cut off here");
    // With no closing quote, the rest of the input becomes the value.
    EXPECT_EQ(read.entry.notes, "cut off here");
    EXPECT_FALSE(read.complete);
}

TEST(JournalFileMalformed, CutSecondGroupKeepsFirstGroupsLaterFields) {
    JournalEntry second;
    second.day = "1";
    second.month = "2";
    const std::string full = writeJournalFile(second);
    // The second group stops after its Date line. Its day and month override the first group's,
    // while notes keep the first group's value, since nothing clears the entry at a new group.
    const auto read = readJournalFile(kSampleFile + full.substr(0, full.find("\"Notes:")));
    EXPECT_EQ(read.entry.day, "1");
    EXPECT_EQ(read.entry.month, "2");
    EXPECT_EQ(read.entry.notes, "Snapper off the point");
    EXPECT_FALSE(read.complete);
}

TEST(JournalFileMalformed, BinaryBytesDoNotStopTheReader) {
    std::string bytes;
    // Every byte value from 0 to 255, twice over. The reader must still yield items and return.
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    const auto read = readJournalFile(bytes + bytes);
    EXPECT_GT(read.items, 0u);
    EXPECT_FALSE(read.complete);
}

TEST(JournalFileMalformed, TrailingCommaGivesOneMoreEmptyItem) {
    // "a," gives "a" and an empty item, 2. "a,\r\nb" gives "a", an empty item and "b", 3, so the
    // line break itself adds no item.
    EXPECT_EQ(readJournalFile("a,").items, 2u);
    EXPECT_EQ(readJournalFile("a,\r\nb").items, 3u);
}
