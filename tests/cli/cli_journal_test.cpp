// journal list, export and stats: each trip's almanac is what the day command gives for its date.
#include "cli_test_support.h"
#include "generated_journal.h"
#include "journal_trip.h"
#include "station_search.h"
#include "tide_file.h"
#include "tiny_tmpfs.h"
#include "trip_csv.h"
#include "trip_log.h"
#include "trip_stats.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace biteclock::cli {
namespace {

using testing::runWith;

// Auckland: a southern latitude, an eastern longitude and a fixed GMT +12, appended to every
// command that needs a place.
const std::vector<std::string> kAuckland = {"--lat", "-36.85", "--lon", "174.75", "--gmt", "12"};

std::vector<std::string> args(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Reads one JSON object per line of output. A line that fails to parse is reported by the
// expectation but still added as an empty object, so row counts stay comparable. Empty text gives
// no rows, and a final newline adds no empty line.
std::vector<QJsonObject> jsonLines(const std::string& text) {
    std::vector<QJsonObject> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        rows.push_back(doc.object());
    }
    return rows;
}

// A missing or non-string value gives an empty string.
std::string text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString().toStdString();
}

// Strips spaces only, at both ends. " 06:45 AM " becomes "06:45 AM", and an empty or all-space
// string becomes empty.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// An absent or unreadable file gives "(missing)". That differs from any expected CSV, so the
// comparison fails and shows this text.
std::string bytesOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
}

// Members are initialised in declaration order, so temp exists before folderPath is taken inside
// it. The journal folder itself is made only by writeTrips or by the test.
class CliJournal : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString folderPath = temp.filePath(QStringLiteral("journal"));
    std::string folder = folderPath.toStdString();

    // Builds "journal ACTION --folder <this test's folder>" followed by more, so every command
    // reads this test's journal.
    std::vector<std::string> journal(const char* action, std::vector<std::string> more = {}) {
        std::vector<std::string> a{"journal", action, "--folder", folder};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }

    // Every row of the list against the day command for its date, field for field.
    void expectRowsAreTheDays(const std::vector<GeneratedTrip>& trips,
                              const std::vector<std::string>& place) {
        const auto list = runWith(args(journal("list", {"--format", "json"}), place));
        ASSERT_EQ(list.exitCode, 0) << list.err;
        // Any note on the place is the day command's own.
        EXPECT_EQ(list.err, runWith(args({"day", "--date", "2000-01-01"}, place)).err);
        const auto rows = jsonLines(list.out);
        // There is one row per trip, in entry order, so row i is compared with trips[i].
        ASSERT_EQ(rows.size(), trips.size());
        for (std::size_t i = 0; i < trips.size(); ++i) {
            const QJsonObject& row = rows[i];
            const std::string date = text(row, "date");
            SCOPED_TRACE(date);
            EXPECT_EQ(row.value(QLatin1String("entry")).toInt(), trips[i].number);
            // "read" is the state of an entry whose file was read whole. Damaged and linked files
            // show other states.
            EXPECT_EQ(text(row, "status"), "read");
            const auto day = runWith(args({"day", "--date", date, "--format", "json"}, place));
            ASSERT_EQ(day.exitCode, 0) << day.err;
            const auto dayRows = jsonLines(day.out);
            ASSERT_EQ(dayRows.size(), 1u);
            const QJsonObject& d = dayRows[0];
            EXPECT_EQ(text(row, "weekday"), text(d, "weekday"));
            EXPECT_EQ(row.value(QLatin1String("moon_age")), d.value(QLatin1String("moon_age")));
            EXPECT_EQ(row.value(QLatin1String("moon_picture")), d.value(QLatin1String("moon_picture")));
            EXPECT_EQ(row.value(QLatin1String("rating")), d.value(QLatin1String("rating")));
            // The list's prediction column must equal the day's rating_text.
            EXPECT_EQ(text(row, "prediction"), text(d, "rating_text"));
            for (const char* period : {"upper_major", "lower_major", "rise_minor", "set_minor"}) {
                // The day command's period fields are trimmed before comparing; the list's fields
                // are taken as they are.
                EXPECT_EQ(text(row, period), trimmed(text(d, period))) << period;
            }
            EXPECT_EQ(row.value(QLatin1String("utc_offset")), d.value(QLatin1String("utc_offset")));
            // The trip's own fields pass through the list unchanged.
            EXPECT_EQ(text(row, "catch"), trips[i].entry.catchRating);
            EXPECT_EQ(text(row, "notes"), trips[i].entry.notes);
        }
    }
};

} // namespace

// --- The almanac of each trip ---

TEST_F(CliJournal, ListRowsAreTheDayCommandForEachDate) {
    // 250 trips at Auckland's fixed offset.
    const auto trips = generatedTrips(250);
    ASSERT_TRUE(writeTrips(folderPath, trips));
    expectRowsAreTheDays(trips, kAuckland);
}

TEST_F(CliJournal, ListInAZoneTakesEachDatesOwnOffset) {
    auto trips = generatedTrips(80, 21);
    ASSERT_TRUE(writeTrips(folderPath, trips));
    // With --tz each date takes that zone's offset for that date, which utc_offset compares row by
    // row.
    expectRowsAreTheDays(trips, {"--lat", "40.7", "--lon", "-74", "--tz", "America/New_York"});
}

TEST_F(CliJournal, TheStoredPlaceAndTheSouthernPictures) {
    const auto trips = generatedTrips(30, 4);
    ASSERT_TRUE(writeTrips(folderPath, trips));
    // The fixed environment stores 0 N 0 W at 13 hours.
    expectRowsAreTheDays(trips, {});
    // A saved location chosen by name, with --south. moon_picture is compared against the day
    // command run with the very same options.
    expectRowsAreTheDays(trips, {"--location", "Sydney Harbour", "--south"});
}

// --- The forms ---

TEST_F(CliJournal, TextListShowsEachEntryOnOneLineWithItsState) {
    // Three entries: one whole, one without a day, and one file cut short.
    const JournalStore store(folderPath);
    // The arguments are day, month and year, so entry 1 falls on 1999-03-12. Its notes hold a CR
    // LF line break.
    JournalEntry e = tripOn("12", "3", "1999", "two\r\nlines");
    e.catchRating = "Good";
    e.quantity = "12";
    e.tripTime = "6am-10am";
    ASSERT_TRUE(store.save(1, e).saved);
    e.day = "";
    // An ESC byte in the catch text. The listing must show it escaped as the literal text \x1B.
    e.catchRating = "odd\x1b[31m";
    ASSERT_TRUE(store.save(2, e).saved);
    QFile cut(store.filePath(3));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The file holds only the start of a record, which the list must flag as damaged.
    cut.write("\"Date:\",\"5\"");
    cut.close();

    const auto run = runWith(args(journal("list"), {"--lat", "40.7", "--lon", "-74", "--gmt", "-5"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // A header plus one line per entry. The line break in entry 1's notes did not split its line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 39), "Entry  Date        Day  Age  Prediction");
    // Entry, date, weekday, moon age 24 and prediction sit in fixed-width columns. The check
    // compares the first 39 characters, padding included.
    EXPECT_EQ(lines[1].substr(0, 39), "    1  1999-03-12  Fri   24  Good      ");
    EXPECT_NE(lines[1].find("06:45 AM     07:09 PM     01:46 AM    11:44 AM    Good        12      6am-10am"),
              std::string::npos)
        << lines[1];
    // An entry without a day shows "no date" where the date would be.
    EXPECT_EQ(lines[2].substr(0, 16), "    2  no date  ");
    EXPECT_NE(lines[2].find("odd\\x1B[31m"), std::string::npos) << "no terminal control reaches the output";
    EXPECT_NE(lines[3].find("[damaged]"), std::string::npos) << lines[3];
}

// At a place with a tide station the JSON list ends each trip with the tide in the middle of its trip
// time; a trip time that is a length gives nulls.
TEST_F(CliJournal, JsonListGivesTheTideAtTheTripTime) {
    // The expected tide is computed here with the same library, so the list's values can be
    // compared against it.
    const TideFileResult file = loadTideTables();
    ASSERT_TRUE(file.tables) << "the tests need the installed tide file";
    const JournalStore store(folderPath);
    JournalEntry e = tripOn("15", "1", "2024", "harbour");
    // A clock range whose middle is 07:30, which is 450 minutes after midnight.
    e.tripTime = "06:00-09:00";
    ASSERT_TRUE(store.save(1, e).saved);
    // A bare number is a length of time, not a range, so it gives no moment and the tide fields
    // are null.
    e.tripTime = "3";
    ASSERT_TRUE(store.save(2, e).saved);
    CliEnvironment env = testing::fixedEnvironment();
    // The loaded tables are copied into the lambda and returned on each call.
    env.tideTables = [file] { return file; };
    const auto run = runWith(
        args(journal("list", {"--format", "json"}), {"--lat", "42.3584", "--lon", "-71.0503", "--gmt", "-5"}),
        env);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream in(run.out);
    std::vector<QJsonObject> rows;
    for (std::string line; std::getline(in, line);) {
        rows.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    }
    ASSERT_EQ(rows.size(), 2u);

    TripPlace place;
    place.observer = observerFromDegrees(42.3584, -71.0503, -5);
    const auto near = stationForPlace(*file.tables, 42.3584, -71.0503);
    ASSERT_TRUE(near);
    place.tide = TidePlace{file.tables, near->station, near->distanceKm};
    TideEventCache cache;
    // 2024-01-15 at GMT -5, minute 450 = 7 × 60 + 30, the middle of 06:00-09:00.
    const auto tide = tripTide(place, dateSerial(2024, 1, 15), -5, 450, cache);
    ASSERT_TRUE(tide);
    EXPECT_EQ(text(rows[0], "tide_stage"), tripTideStageText(*tide));
    // The height must agree within 5 millimetres.
    EXPECT_NEAR(rows[0].value(QLatin1String("tide_height_m")).toDouble(), tide->heightM, 0.005);
    // Cells 2 and 3 of tripTideCells hold the nearest high and low, which the list must show.
    EXPECT_EQ(text(rows[0], "nearest_high"), tripTideCells(*tide)[2]);
    EXPECT_EQ(text(rows[0], "nearest_low"), tripTideCells(*tide)[3]);
    for (const char* key : {"tide_stage", "tide_height_m", "nearest_high", "nearest_low"}) {
        EXPECT_TRUE(rows[1].value(QLatin1String(key)).isNull()) << key;
    }
}

TEST_F(CliJournal, AnEmptyJournalSaysSo) {
    // The folder exists but holds no entries.
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const auto text = runWith(args(journal("list"), kAuckland));
    EXPECT_EQ(text.exitCode, 0);
    // The text form says the journal is empty and names the folder. The JSON form prints nothing,
    // and the CSV form is what tripsCsv gives for no records.
    EXPECT_EQ(text.out, "No journal entries in " + folder + "\n");
    const auto json = runWith(args(journal("list", {"--format", "json"}), kAuckland));
    EXPECT_EQ(json.out, "");
    const auto csv = runWith(args(journal("list", {"--format", "csv"}), kAuckland));
    EXPECT_EQ(csv.out, tripsCsv({}));
}

// The export is the trips' CSV exactly, to a file or to standard output, and list --format csv too.
TEST_F(CliJournal, ExportWritesTheCsvOfTheTrips) {
    const auto trips = generatedTrips(60, 8);
    ASSERT_TRUE(writeTrips(folderPath, trips));
    TripPlace place;
    place.observer = observerFromDegrees(-36.85, 174.75, 12);
    // The expected CSV comes straight from the trip log, read with the same Auckland place,
    // without going through the command.
    const std::string expected = tripsCsv(readTripLog(folderPath, place));

    const std::string target = temp.filePath(QStringLiteral("trips.csv")).toStdString();
    const auto file = runWith(args(journal("export", {"--output", target}), kAuckland));
    ASSERT_EQ(file.exitCode, 0) << file.err;
    // When writing to a file, nothing goes to standard output.
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(bytesOf(target), expected);

    // "-" as the output name sends the same bytes to standard output.
    const auto out = runWith(args(journal("export", {"-o", "-"}), kAuckland));
    EXPECT_EQ(out.out, expected);
    const auto list = runWith(args(journal("list", {"--format", "csv"}), kAuckland));
    EXPECT_EQ(list.out, expected);
}

// A formula typed into the journal is exported with a ' in front, in a file, on standard output and
// in the list's CSV; --raw-csv writes every text as it was typed. Numbers typed stay numbers.
TEST_F(CliJournal, ExportGuardsFormulasUnlessRawCsvIsGiven) {
    auto trips = generatedTrips(3, 5);
    trips[0].entry.notes = "=HYPERLINK(\"http://x\",\"y\")";
    trips[1].entry.position1 = "@SUM(A1)";
    trips[2].entry.temperature = "-5";
    ASSERT_TRUE(writeTrips(folderPath, trips));
    TripPlace place;
    place.observer = observerFromDegrees(-36.85, 174.75, 12);
    const std::vector<TripRecord> records = readTripLog(folderPath, place);
    // Guarded puts a ' before text that starts like a formula; Exact leaves every text as typed.
    const std::string guarded = tripsCsv(records, CsvUserText::Guarded);
    const std::string exact = tripsCsv(records, CsvUserText::Exact);
    // The field is quoted because of its commas and quotes, and the ' goes inside the quotes,
    // before the =.
    EXPECT_NE(guarded.find("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\","), std::string::npos) << guarded;
    // A text starting with @ is guarded too. It stays unquoted because it needs no quotes.
    EXPECT_NE(guarded.find(",'@SUM(A1),"), std::string::npos) << guarded;
    EXPECT_NE(exact.find(",\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\","), std::string::npos) << exact;
    EXPECT_NE(exact.find(",@SUM(A1),"), std::string::npos) << exact;
    // -5 also starts with a formula character, yet it reads as a number, so it stays as typed.
    EXPECT_NE(guarded.find(",-5,"), std::string::npos) << guarded;

    const std::string target = temp.filePath(QStringLiteral("trips.csv")).toStdString();
    const std::string rawTarget = temp.filePath(QStringLiteral("raw.csv")).toStdString();
    // Without --raw-csv the export is guarded; with it the bytes equal the Exact CSV. Both hold
    // for a file and for standard output.
    ASSERT_EQ(runWith(args(journal("export", {"--output", target}), kAuckland)).exitCode, 0);
    ASSERT_EQ(runWith(args(journal("export", {"--raw-csv", "--output", rawTarget}), kAuckland)).exitCode, 0);
    EXPECT_EQ(bytesOf(target), guarded);
    EXPECT_EQ(bytesOf(rawTarget), exact);
    EXPECT_EQ(runWith(args(journal("export", {"-o", "-"}), kAuckland)).out, guarded);
    EXPECT_EQ(runWith(args(journal("export", {"-o", "-", "--raw-csv"}), kAuckland)).out, exact);
    // The list's CSV is always guarded, since list does not take --raw-csv.
    EXPECT_EQ(runWith(args(journal("list", {"--format", "csv"}), kAuckland)).out, guarded);
}

// Stats as JSON hold the numbers of tripStats for the same trips; the text marks the small groups.
TEST_F(CliJournal, StatsGiveTheGroupsOfTheTrips) {
    const auto trips = generatedTrips(300, 2);
    ASSERT_TRUE(writeTrips(folderPath, trips));
    TripPlace place;
    place.observer = observerFromDegrees(-36.85, 174.75, 12);
    // The expected numbers come from tripStats over the same records the command reads.
    const TripStats stats = tripStats(readTripLog(folderPath, place));

    const auto json = runWith(args(journal("stats", {"--format", "json"}), kAuckland));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(o.value(QLatin1String("trips")).toInt(), 300);
    EXPECT_EQ(o.value(QLatin1String("dated")).toInt(), stats.dated);
    // Pairs each JSON key with the stats vector it must match, group for group and in the same
    // order.
    const std::vector<std::pair<const char*, const std::vector<TripGroup>*>> groupings{
        {"by_grade", &stats.byGrade},
        {"by_phase", &stats.byPhase},
        {"by_period", &stats.byPeriod},
        {"by_tide", &stats.byTide}};
    for (const auto& [key, groups] : groupings) {
        const QJsonArray array = o.value(QLatin1String(key)).toArray();
        ASSERT_EQ(static_cast<std::size_t>(array.size()), groups->size()) << key;
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const QJsonObject g = array[static_cast<qsizetype>(i)].toObject();
            const TripGroup& want = (*groups)[i];
            EXPECT_EQ(text(g, "name"), want.name);
            EXPECT_EQ(g.value(QLatin1String("trips")).toInt(), want.trips);
            EXPECT_EQ(g.value(QLatin1String("good_catches")).toInt(), want.goodCatches);
            EXPECT_EQ(g.value(QLatin1String("with_quantity")).toInt(), want.withQuantity);
            EXPECT_DOUBLE_EQ(g.value(QLatin1String("quantity_sum")).toDouble(), want.quantitySum);
            // An absent average must be a JSON null, not zero.
            if (want.averageQuantity()) {
                EXPECT_DOUBLE_EQ(g.value(QLatin1String("average_quantity")).toDouble(),
                                 *want.averageQuantity());
            } else {
                EXPECT_TRUE(g.value(QLatin1String("average_quantity")).isNull());
            }
            // too_few must match the group's tooFew().
            EXPECT_EQ(g.value(QLatin1String("too_few")).toBool(), want.tooFew());
        }
    }

    const auto textRun = runWith(args(journal("stats"), kAuckland));
    ASSERT_EQ(textRun.exitCode, 0);
    // The first text line gives the number of trips and how many of them have a date.
    EXPECT_EQ(textRun.out.substr(0, textRun.out.find('\n')),
              "Trips: 300 (" + std::to_string(stats.dated) + " with a date)");
    for (const auto* groups : {&stats.byGrade, &stats.byPhase, &stats.byPeriod, &stats.byTide}) {
        for (const TripGroup& g : *groups) {
            // A group line starts with the group's name and a space; the first such line is the
            // one checked.
            const auto at = textRun.out.find("\n" + g.name + " ");
            ASSERT_NE(at, std::string::npos) << g.name;
            const std::string line = textRun.out.substr(at + 1, textRun.out.find('\n', at + 1) - at - 1);
            // The marker must appear exactly when tooFew() holds for the group.
            EXPECT_EQ(line.find("(fewer than 5 trips)") != std::string::npos, g.tooFew()) << line;
        }
    }
}

// A link under an entry's name is listed as a link; what it points to never reaches the output.
TEST_F(CliJournal, ALinkedEntryIsListedAsALinkAndNotFollowed) {
    // Entries 1 and 2 are real files. A symbolic link named jour3.dat becomes entry 3.
    ASSERT_TRUE(writeTrips(folderPath, generatedTrips(2)));
    const QString secrets = temp.filePath(QStringLiteral("passwd"));
    {
        QFile file(secrets);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The check below searches the output for this text's "root:x" start, which must never
        // appear.
        file.write("root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n");
    }
    ASSERT_TRUE(QFile::link(secrets, folderPath + QStringLiteral("/jour3.dat")));

    const auto json = runWith(args(journal("list", {"--format", "json"}), kAuckland));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // The linked file's contents must never reach the output.
    EXPECT_EQ(json.out.find("root:x"), std::string::npos) << json.out;
    const auto rows = jsonLines(json.out);
    ASSERT_EQ(rows.size(), 3u);
    // The row is marked link, its error names the link's target, and its notes stay empty.
    EXPECT_EQ(text(rows[2], "status"), "link");
    EXPECT_NE(text(rows[2], "error").find(secrets.toStdString()), std::string::npos)
        << text(rows[2], "error");
    EXPECT_EQ(text(rows[2], "notes"), "");

    const auto list = runWith(args(journal("list"), kAuckland));
    EXPECT_EQ(list.out.find("root:x"), std::string::npos) << list.out;
    // The text list shows entry 3 with no date and a "[link: " marker.
    EXPECT_NE(list.out.find("    3  no date"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("[link: "), std::string::npos) << list.out;
}

// Without --folder the journal is the one the environment names: Biteclock's own.
TEST_F(CliJournal, TheDefaultFolderIsBiteclocksJournal) {
    const auto trips = generatedTrips(5, 6);
    ASSERT_TRUE(writeTrips(folderPath, trips));
    CliEnvironment env = testing::fixedEnvironment();
    // With no --folder given, the folder comes from env.journalFolder, and all five entries must
    // be listed.
    env.journalFolder = [this] { return folder; };
    const auto run = runWith({"journal", "list", "--format", "json"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(jsonLines(run.out).size(), 5u);
}

// --- Refusals and failures ---

namespace {

// One refused command line, with a fragment its error line must contain.
struct JournalRefusal {
    std::vector<std::string> arguments;
    std::string says;
};

class CliJournalRefuses : public ::testing::TestWithParam<JournalRefusal> {};

} // namespace

// For every refusal: exit 2, nothing on standard output, and one prefixed error line that contains
// the expected fragment.
TEST_P(CliJournalRefuses, WithOneLineAndExitTwo) {
    const auto run = runWith(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("biteclock-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

// The cases cover a missing or unknown action, and options an action does not take: --output or
// --raw-csv outside export, and --format on export. They also cover formats outside each action's
// set, missing and empty values, a missing folder, an unknown zone, --place with --gmt, an unknown
// saved location and a latitude out of range.
INSTANTIATE_TEST_SUITE_P(
    Options, CliJournalRefuses,
    ::testing::Values(
        JournalRefusal{{"journal"}, "expected list, export or stats"},
        JournalRefusal{{"journal", "show"}, "got 'show'"},
        JournalRefusal{{"journal", "list", "--output", "x.csv"}, "journal list: unknown option"},
        JournalRefusal{{"journal", "export", "--format", "csv", "-o", "-"},
                       "journal export: unknown option '--format'"},
        JournalRefusal{{"journal", "export"}, "--output FILE.csv is required"},
        JournalRefusal{{"journal", "export", "--raw-csv"}, "--output FILE.csv is required"},
        JournalRefusal{{"journal", "list", "--format", "csv", "--raw-csv"},
                       "journal list: unknown option '--raw-csv'"},
        JournalRefusal{{"journal", "stats", "--raw-csv"}, "journal stats: unknown option '--raw-csv'"},
        JournalRefusal{{"journal", "export", "--output", ""}, "--output: expected the name"},
        JournalRefusal{{"journal", "stats", "--format", "csv"}, "expected text or json"},
        JournalRefusal{{"journal", "list", "--format", "xml"}, "expected text, json or csv"},
        JournalRefusal{{"journal", "list", "--folder"}, "--folder: a value is missing"},
        JournalRefusal{{"journal", "list", "--folder", ""}, "--folder: expected the journal folder"},
        JournalRefusal{{"journal", "list", "--folder", "/nonexistent/journal"}, "is not a folder"},
        JournalRefusal{{"journal", "stats", "--tz", "Nowhere/Atlantis"}, "no time zone is named"},
        JournalRefusal{{"journal", "list", "--place", "Paris", "--gmt", "1"}, "--place gives"},
        JournalRefusal{{"journal", "list", "--location", "Atlantis"}, "no saved location"},
        JournalRefusal{{"journal", "list", "--lat", "95"}, "--lat: expected"}));

TEST(CliJournalHelp, TheUsageNamesTheJournalCommands) {
    const auto run = runWith({"journal", "--help"});
    // Asking for help counts as success.
    EXPECT_EQ(run.exitCode, 0);
    for (const char* line : {"journal list [--format text|json|csv] [--folder DIR]",
                             "journal export --output FILE.csv|-", "journal stats [--format text|json]"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
    // Help after an action prints the same text as journal --help.
    EXPECT_EQ(runWith({"journal", "stats", "--help"}).out, run.out);
}

TEST_F(CliJournal, AnExportThatCannotBeWrittenIsExitOne) {
    ASSERT_TRUE(writeTrips(folderPath, generatedTrips(3)));
    const std::string target = temp.filePath(QStringLiteral("no/such/folder/trips.csv")).toStdString();
    // The target's folder does not exist, so the run must exit 1 with the target and the reason in
    // one error line.
    const auto run = runWith(args(journal("export", {"--output", target}), kAuckland));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("biteclock-cli: " + target + " could not be written: ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");

    std::ostringstream out;
    // badbit on the output stream makes every write to it fail. runCli must report that as exit 1
    // rather than end quietly.
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    // runCli is called directly here, with the two streams and the fixed environment, instead of
    // through runWith.
    EXPECT_EQ(runCli(args(journal("list"), kAuckland), out, err, testing::fixedEnvironment()), 1);
    EXPECT_EQ(err.str(), "biteclock-cli: the output could not be written\n");
}

// A journal folder that is there but cannot be read is an error naming it, never an empty journal:
// the list prints nothing and an older export stays as it was.
TEST_F(CliJournal, AJournalFolderThatCannotBeReadIsExitOneAndKeepsTheOlderExport) {
    const std::string target = temp.filePath(QStringLiteral("trips.csv")).toStdString();
    // An older export that every failed run must leave unchanged, byte for byte.
    const std::string older = "entry,status\r\n1,read\r\n";
    {
        QFile file(QString::fromStdString(target));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(older.data(), static_cast<qint64>(older.size()));
    }
    // Checks one unreadable folder. The export exits 1 with one error line that starts with "the
    // journal folder " and names it, and the older file stays. The list then exits 1 and prints
    // nothing.
    const auto expectRefused = [&](const std::string& named) {
        const auto exported = runWith(args(journal("export", {"--output", target}), kAuckland));
        EXPECT_EQ(exported.exitCode, 1) << exported.err;
        EXPECT_EQ(exported.err.rfind("biteclock-cli: the journal folder ", 0), 0u) << exported.err;
        EXPECT_NE(exported.err.find(named), std::string::npos) << exported.err;
        EXPECT_EQ(std::count(exported.err.begin(), exported.err.end(), '\n'), 1) << exported.err;
        EXPECT_EQ(bytesOf(target), older);
        const auto list = runWith(args(journal("list"), kAuckland));
        EXPECT_EQ(list.exitCode, 1) << list.err;
        EXPECT_EQ(list.out, "");
    };
    // The default folder taken by a file, or a link to itself.
    CliEnvironment env = testing::fixedEnvironment();
    {
        QFile file(folderPath);
        // Opening for writing creates an empty regular file where the journal folder should be.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // No --folder is given, so the environment's folder is used, and it is the file.
    env.journalFolder = [this] { return folder; };
    const auto run = runWith(args({"journal", "export", "--output", target}, kAuckland), env);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(folder), std::string::npos) << run.err;
    EXPECT_EQ(bytesOf(target), older);
    ASSERT_TRUE(QFile::remove(folderPath));
    // A link that points to itself, so following it never reaches a folder.
    ASSERT_TRUE(QFile::link(folderPath, folderPath));
    const auto looped = runWith(args({"journal", "list"}, kAuckland), env);
    EXPECT_EQ(looped.exitCode, 1) << looped.err;
    EXPECT_EQ(looped.out, "");
    EXPECT_NE(looped.err.find(folder), std::string::npos) << looped.err;
    ASSERT_TRUE(QFile::remove(folderPath));

    // A folder without read permission; the superuser reads it all the same.
    ASSERT_TRUE(writeTrips(folderPath, generatedTrips(3)));
    // The folder is given no permissions at all.
    ASSERT_TRUE(QFile::setPermissions(folderPath, QFileDevice::Permissions()));
    // A process running as the superuser reads the folder regardless, so the refusal is checked
    // only for other users.
    if (::geteuid() != 0) {
        expectRefused(folder);
    }
    // Owner permissions are restored so the temporary folder can be removed.
    ASSERT_TRUE(QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
}

// On a full disk the older file of that name stays as it was, and no part file is left.
TEST_F(CliJournal, AFullDiskLeavesTheOlderExportWhole) {
    // A small tmpfs mount. When it cannot be mounted, the test is skipped.
    const TinyTmpfs disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs the superuser)";
    }
    // 400 trips make an export too large for the small disk, as the expected message shows.
    ASSERT_TRUE(writeTrips(folderPath, generatedTrips(400)));
    // The path in the file system's own encoding, which is how the program reports it.
    const std::string target = QFile::encodeName(disk.filePath(QStringLiteral("trips.csv"))).toStdString();
    {
        QFile old(QString::fromStdString(target));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older export");
    }
    const auto run = runWith(args(journal("export", {"--output", target}), kAuckland));
    EXPECT_EQ(run.exitCode, 1);
    // The error is one line ending with the system's reason.
    EXPECT_EQ(run.err, "biteclock-cli: " + target + " could not be written: No space left on device\n");
    EXPECT_EQ(bytesOf(target), "an older export");
    // The disk holds only the old trips.csv, so no part file remains beside it.
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("trips.csv")});
}

// The program itself finds Biteclock's journal under the data folder, as the window keeps it.
TEST(CliJournalProgram, ListsTheJournalOfTheDataFolder) {
    QTemporaryDir dir;
    // This is where the program looks by default: data/Biteclock/Biteclock/journal inside
    // XDG_DATA_HOME.
    const QString journalFolder = dir.filePath(QStringLiteral("data/Biteclock/Biteclock/journal"));
    ASSERT_TRUE(writeTrips(journalFolder, generatedTrips(12, 5)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The config and runtime folders also point into the temporary folder, away from the user's
    // own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BITECLOCK_CLI_PROGRAM),
            {"journal", "list", "--format", "json", "--lat", "10", "--lon", "10", "--gmt", "1"});
    // Waits up to 60 seconds for the program to finish.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const auto rows = jsonLines(p.readAllStandardOutput().toStdString());
    ASSERT_EQ(rows.size(), 12u);
    // Entries keep their order, so the last row is entry 12.
    EXPECT_EQ(rows[11].value(QLatin1String("entry")).toInt(), 12);
}

} // namespace biteclock::cli

namespace biteclock::cli {
namespace {

/// The peak memory (resident kilobytes) of the program run on `arguments`, its output to `output`;
/// -1 when it could not be run or did not exit 0.
long programPeakKilobytes(const std::vector<std::string>& arguments, const QString& home,
                          const QString& output) {
    // Copies the environment without XDG_CONFIG_HOME and XDG_DATA_HOME, then sets both into home.
    // The program therefore sees neither the user's settings nor the user's journal.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        if (text.rfind("XDG_CONFIG_HOME=", 0) != 0 && text.rfind("XDG_DATA_HOME=", 0) != 0) {
            environment.emplace_back(text);
        }
    }
    environment.push_back("XDG_CONFIG_HOME=" + home.toStdString() + "/config");
    environment.push_back("XDG_DATA_HOME=" + home.toStdString() + "/data");
    // The pointers point into environment's strings. Those strings are not changed again and
    // outlive the spawn. The array ends with a null, as exec expects.
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // argv[0] is the program's path. posix_spawn does not search PATH, so it must name the file
    // itself.
    std::vector<std::string> all{BITECLOCK_CLI_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray outputName = QFile::encodeName(output);
    // In the child, standard output (descriptor 1) is opened on output, created or emptied.
    // Standard error is inherited.
    posix_spawn_file_actions_addopen(&actions, 1, outputName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the child's resource use. A failed wait, a death by signal or a nonzero exit
    // each give -1.
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    // ru_maxrss counts kilobytes on Linux.
    return usage.ru_maxrss;
}

} // namespace

// The list and the export hold one entry at a time: the program's peak memory stays the same when the
// same trips carry 60 MB of notes.
TEST(CliJournalProgram, ListAndExportMemoryDoesNotGrowWithTheNotes) {
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small"));
    // The same trips are written to two folders; the second has 200 KiB more notes per entry.
    const QString large = dir.filePath(QStringLiteral("large"));
    const auto trips = generatedTrips(300, 4);
    ASSERT_TRUE(writeTrips(small, trips));
    // One file at a time: a child's peak counts this process's own peak at the time it was started.
    for (GeneratedTrip trip : trips) {
        // 200 × 1024 bytes for each of 300 trips is 61,440,000 bytes, about 60 MB in all.
        trip.entry.notes = std::string(200 * 1024, 'n') + trip.entry.notes;
        ASSERT_TRUE(writeTrips(large, {trip}));
    }

    // The text list, the JSON list and the export to a file are each measured.
    const std::vector<std::vector<std::string>> commands{
        {"journal", "list"},
        {"journal", "list", "--format", "json"},
        {"journal", "export", "--output", dir.filePath(QStringLiteral("trips.csv")).toStdString()},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.back());
        // The two runs differ only in --folder, and each writes its output to the same file.
        const auto peak = [&](const QString& folder) {
            return programPeakKilobytes(
                args(command, {"--folder", folder.toStdString(), "--lat", "10", "--lon", "10", "--gmt", "1"}),
                dir.path(), dir.filePath(QStringLiteral("out.txt")));
        };
        const long smallPeak = peak(small);
        const long largePeak = peak(large);
        // A failed run gives -1, so both runs must succeed before their peaks are compared.
        ASSERT_GT(smallPeak, 0);
        ASSERT_GT(largePeak, 0);
        // One entry's notes and the buffers around them, far below the 60 MB of all of them.
        EXPECT_LT(largePeak - smallPeak, 20 * 1024) << smallPeak << " KB, then " << largePeak << " KB";
    }
}

} // namespace biteclock::cli
