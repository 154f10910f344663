// --tz and --place: every date in the offset of its own day, and towns found by name.
#include "cli_test_support.h"
#include "iso_date.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace biteclock::cli {
namespace {

using testing::runWith;

// New York's coordinates, appended to most commands here. The zone or offset is always passed
// separately.
const std::vector<std::string> kNewYork = {"--lat", "40.7", "--lon", "-74"};

// Returns head with tail appended; tail defaults to the New York coordinates. head is a copy, so
// the caller's list is unchanged.
std::vector<std::string> args(std::vector<std::string> head,
                              const std::vector<std::string>& tail = kNewYork) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

using testing::lines;

// A JSON line without its "zone" field, which only the zoned command writes.
std::string withoutZone(std::string line, const std::string& zone) {
    // The field is matched with its leading comma and exact zone name, so only a zone field that
    // follows another field is removed. A line without one is returned unchanged.
    const std::string field = ",\"zone\":\"" + zone + "\"";
    const auto at = line.find(field);
    if (at != std::string::npos) {
        line.erase(at, field.size());
    }
    return line;
}

// A JSON line without its "tides" array: a day's tides run to the next date's midnight in that
// date's offset, which a day computed alone at one fixed offset cannot know.
std::string withoutTides(std::string line) {
    const auto at = line.find(",\"tides\":[");
    if (at != std::string::npos) {
        // Erases from the comma before "tides" through the first ']' after it.
        line.erase(at, line.find(']', at) + 1 - at);
    }
    return line;
}

// Like value() in the tide tests, but the search for ',' or '}' starts right after the key. String
// values keep their quotes, as in "\"America/New_York\"", and a comma inside a string would end
// the value early.
std::string field(const std::string& jsonLine, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const auto at = jsonLine.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const auto start = at + key.size();
    return jsonLine.substr(start, jsonLine.find_first_of(",}", start) - start);
}

// A year of New York across both changes: each day of the zoned range is, field for field, the day
// command at that day's fixed offset (-5 in winter, -4 in summer, the change days in their noon
// offset).
TEST(CliZone, RangeInAZoneIsEachDayAtItsOwnOffset) {
    const auto range =
        runWith(args({"range", "--from", "2027-01-01", "--days", "365", "--tz", "America/New_York"}));
    ASSERT_EQ(range.exitCode, 0) << range.err;
    const auto rows = lines(range.out);
    ASSERT_EQ(rows.size(), 365u);
    int summer = 0;
    for (int i = 0; i < 365; ++i) {
        const std::string& row = rows[static_cast<std::size_t>(i)];
        const std::string date = isoDate(dateSerial(2027, 1, 1) + i);
        const std::string offset = field(row, "utc_offset");
        // Every day must report one of the zone's two whole-hour offsets.
        ASSERT_TRUE(offset == "-5" || offset == "-4") << row;
        summer += offset == "-4";
        EXPECT_EQ(field(row, "zone"), "\"America/New_York\"");
        // The row's own utc_offset text is passed to --gmt. The range therefore has to print
        // offsets in a form --gmt accepts, and the day command must reproduce every other field.
        const auto day = runWith(args({"day", "--date", date, "--gmt", offset, "--format", "json"}));
        ASSERT_EQ(day.exitCode, 0) << day.err;
        EXPECT_EQ(withoutZone(row, "America/New_York") + "\n", day.out) << date;
    }
    // Index 72 is 14 March and index 309 is 6 November. From 72 to 309 inclusive is 309 - 72 + 1 =
    // 238 days.
    EXPECT_EQ(summer, 238);                         // 14 March to 6 November
    EXPECT_EQ(field(rows[72], "utc_offset"), "-4"); // 14 March, the spring change day
    EXPECT_EQ(field(rows[71], "utc_offset"), "-5");
    EXPECT_EQ(field(rows[310], "utc_offset"), "-5"); // 7 November, the autumn change day
    EXPECT_EQ(field(rows[309], "utc_offset"), "-4");
}

// One date in one zone, with the offset that --gmt must be given to reproduce the zoned day.
struct ZoneDay {
    const char* zone;
    const char* date;
    // The offset is also compared as text with the JSON utc_offset. It must be written exactly as
    // that field prints, whole numbers without decimals and other offsets in full, as "5.75" and
    // "2.504722222222222" show.
    const char* offset; ///< the zone's noon offset that day, hours east
};

// Zones with half and quarter hours, the south, a changed history, and the ends of the almanac.
const ZoneDay kZoneDays[] = {
    {"America/New_York", "2027-03-13", "-5"},
    {"America/New_York", "2027-03-14", "-4"},
    {"America/New_York", "2027-11-06", "-4"},
    {"America/New_York", "2027-11-07", "-5"},
    {"America/New_York", "2027-07-04", "-4"},
    {"Asia/Kathmandu", "2027-06-01", "5.75"},
    {"Australia/Adelaide", "2027-01-15", "10.5"},
    {"Australia/Adelaide", "2027-07-15", "9.5"},
    {"Australia/Sydney", "2027-04-03", "11"},
    {"Australia/Sydney", "2027-04-04", "10"},
    {"Europe/Moscow", "1901-06-01", "2.504722222222222"},
    {"Europe/Moscow", "2012-01-01", "4"},
    {"Europe/Moscow", "2200-07-01", "3"},
    {"America/New_York", "1901-01-01", "-5"},
    {"Australia/Sydney", "2200-12-31", "11"},
};

class CliZoneDay : public ::testing::TestWithParam<ZoneDay> {};

TEST_P(CliZoneDay, IsTheDayAtTheZonesNoonOffsetInEveryFormat) {
    // For each format the zoned output must be the fixed-offset output plus the zone and nothing
    // else. JSON carries an extra zone field, text an extra final Zone line, and CSV an extra last
    // column.
    const ZoneDay& c = GetParam();
    for (const char* format : {"json", "text", "csv"}) {
        const auto zoned = runWith(args({"day", "--date", c.date, "--tz", c.zone, "--format", format}));
        const auto fixed = runWith(args({"day", "--date", c.date, "--gmt", c.offset, "--format", format}));
        ASSERT_EQ(zoned.exitCode, 0) << zoned.err;
        ASSERT_EQ(fixed.exitCode, 0) << fixed.err;
        const std::string zone = c.zone;
        if (std::string(format) == "json") {
            EXPECT_EQ(field(zoned.out, "utc_offset"), c.offset);
            EXPECT_EQ(withoutZone(zoned.out, zone), fixed.out);
        } else if (std::string(format) == "text") {
            // A negative offset brings its own '-', and any other offset gets a '+'. "5.75" is
            // shown as (UTC+5.75) and "-5" as (UTC-5).
            const std::string sign = c.offset[0] == '-' ? "" : "+";
            EXPECT_EQ(zoned.out,
                      fixed.out + "Zone                " + zone + " (UTC" + sign + c.offset + ")\n");
        } else {
            const auto z = lines(zoned.out);
            const auto f = lines(fixed.out);
            ASSERT_EQ(z.size(), 2u);
            ASSERT_EQ(f.size(), 2u);
            EXPECT_EQ(z[0], f[0] + ",zone");
            EXPECT_EQ(z[1], f[1] + "," + zone);
        }
    }
}

// Each entry of kZoneDays runs as its own case of IsTheDayAtTheZonesNoonOffsetInEveryFormat.
INSTANTIATE_TEST_SUITE_P(TzData, CliZoneDay, ::testing::ValuesIn(kZoneDays));

TEST(CliZone, CsvKeepsItsColumnsAndAddsTheOffsetTheTwilightsAndTheZoneAfterThem) {
    const auto fixed =
        runWith(args({"range", "--from", "2027-03-13", "--days", "2", "--gmt", "-5", "--format", "csv"}));
    ASSERT_EQ(fixed.exitCode, 0) << fixed.err;
    const auto rows = lines(fixed.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              "date,weekday,season,sunrise,sunset,day_length,moonrise,moonset,upper_major,lower_major,"
              "rise_minor,set_minor,moon_age,moon_picture,rating,rating_text,rating_colour,phase_event,"
              "phase_event_time,distance_km,utc_offset,civil_dawn,civil_dusk,nautical_dawn,nautical_dusk,"
              "astronomical_dawn,astronomical_dusk");
    // rfind(",-") finds the comma before the negative utc_offset, the last such pair in the row.
    // The substring is then the offset followed by the six twilight times.
    EXPECT_EQ(rows[1].substr(rows[1].rfind(",-")),
              ",-5,05:44 AM,06:28 PM,05:12 AM,06:59 PM,04:40 AM,07:32 PM");
    const auto zoned = runWith(args(
        {"range", "--from", "2027-03-13", "--days", "2", "--tz", "America/New_York", "--format", "csv"}));
    const auto z = lines(zoned.out);
    ASSERT_EQ(z.size(), 3u);
    // The zoned row has the same tail as the fixed row, with the zone name appended as a last
    // column.
    EXPECT_EQ(z[1].substr(z[1].rfind(",-")),
              ",-5,05:44 AM,06:28 PM,05:12 AM,06:59 PM,04:40 AM,07:32 PM,America/New_York");
    // The day after the change is at -4, and its twilights are about an hour later by the clock
    // than the day before.
    EXPECT_EQ(z[2].substr(z[2].rfind(",-")),
              ",-4,06:42 AM,07:29 PM,06:11 AM,08:01 PM,05:38 AM,08:33 PM,America/New_York");
}

// Each new and full moon in the offset of its own date: the row of the fixed table at that offset.
TEST(CliZone, TableGivesEachEventInTheOffsetOfItsDate) {
    // A JSON table has no header, so there are 31 event lines. The fixed tables at -5 and -4 must
    // have as many, in the same slot order.
    const auto zoned = runWith({"table", "--year", "2027", "--tz", "America/New_York", "--format", "json"});
    const auto winter = lines(runWith({"table", "--year", "2027", "--gmt", "-5", "--format", "json"}).out);
    const auto summer = lines(runWith({"table", "--year", "2027", "--gmt", "-4", "--format", "json"}).out);
    ASSERT_EQ(zoned.exitCode, 0) << zoned.err;
    const auto rows = lines(zoned.out);
    ASSERT_EQ(rows.size(), 31u);
    ASSERT_EQ(winter.size(), 31u);
    int summerRows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string offset = field(rows[i], "utc_offset");
        ASSERT_TRUE(offset == "-5" || offset == "-4") << rows[i];
        summerRows += offset == "-4";
        // Each zoned row, with its zone field removed, must equal the row at the same index from
        // the table at its own offset.
        EXPECT_EQ(withoutZone(rows[i], "America/New_York"), offset == "-5" ? winter[i] : summer[i]);
    }
    EXPECT_GT(summerRows, 10);
    const auto text = lines(runWith({"table", "--year", "2027", "--tz", "America/New_York"}).out);
    ASSERT_EQ(text.size(), 31u);
    // In text form a zoned table notes the offset on each row; the first event of the year falls
    // in winter, so it reads UTC-5.
    EXPECT_NE(text[0].find("  UTC-5"), std::string::npos) << text[0];
    // Without a zone the text table is as it always was.
    EXPECT_EQ(lines(runWith({"table", "--year", "2027", "--gmt", "-5"}).out)[0].find("UTC"),
              std::string::npos);
}

/// Runs the command line with TZ set as given, then puts TZ back as it was.
testing::CliRun runWithTz(const char* tz, const std::vector<std::string>& arguments) {
    // The old value is copied into a string before setenv, which may replace the storage getenv
    // returned. A null pointer means TZ was unset, so it is unset again, not set to an empty
    // string.
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    setenv("TZ", tz, 1);
    // args() appends the New York coordinates to the given arguments.
    testing::CliRun run = runWith(args(arguments));
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    return run;
}

TEST(CliZone, LocalIsTheComputersZone) {
    // --tz local takes the zone from the TZ variable. Both its offset and its name appear in the
    // output, here 10.5 for Adelaide in January.
    const auto run =
        runWithTz("Australia/Adelaide", {"day", "--date", "2027-01-15", "--tz", "local", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(field(run.out, "utc_offset"), "10.5");
    EXPECT_EQ(field(run.out, "zone"), "\"Australia/Adelaide\"");
}

TEST(CliZone, LocalWithATzThatNamesNoZoneIsRefusedNotTakenAsUtc) {
    std::vector<testing::CliRun> runs;
    // A name no zone has, and a zone file's path, which the zone rules of this program cannot read.
    for (const char* tz : {"Nowhere/Atlantis", "/usr/share/zoneinfo/Asia/Tokyo"}) {
        runs.push_back(runWithTz(tz, {"day", "--date", "2027-07-15", "--tz", "local"}));
    }
    // A POSIX rule is a zone of its own.
    const auto rule = runWithTz("EST5EDT,M3.2.0,M11.1.0",
                                {"day", "--date", "2027-07-15", "--tz", "local", "--format", "json"});
    // An unknown TZ name is refused with one line naming the variable's value, not taken as UTC.
    EXPECT_EQ(runs[0].exitCode, 2);
    EXPECT_EQ(runs[0].out, "");
    EXPECT_EQ(runs[0].err,
              "biteclock-cli: --tz local: the TZ variable 'Nowhere/Atlantis' names no time zone this "
              "computer knows; set TZ to an IANA name such as America/New_York\n");
    // A path to a zone file is refused as well. Only the exit code is checked, with the output
    // shown on failure.
    EXPECT_EQ(runs[1].exitCode, 2) << runs[1].out;
    ASSERT_EQ(rule.exitCode, 0) << rule.err;
    // The POSIX rule's daylight offset applies in July: -4.
    EXPECT_EQ(field(rule.out, "utc_offset"), "-4");
}

TEST(CliZone, PlaceUsesTheBestMatchsCoordinatesAndZone) {
    const auto town = runWith({"day", "--date", "2027-07-04", "--place", "Tahoe", "--format", "json"});
    // The typed coordinates are those of the best match for "Tahoe". In July that place is at -7,
    // and the output must match field for field apart from the zone.
    const auto typed = runWith({"day", "--date", "2027-07-04", "--lat", "38.93324", "--lon", "-119.98435",
                                "--gmt", "-7", "--format", "json"});
    ASSERT_EQ(town.exitCode, 0) << town.err;
    EXPECT_EQ(withoutZone(town.out, "America/Los_Angeles"), typed.out);
    EXPECT_EQ(field(town.out, "zone"), "\"America/Los_Angeles\"");
    // In December the same place is at -8. The text form shows the full name of the place found
    // and the zone with that offset.
    const auto text = runWith({"day", "--date", "2027-12-25", "--place", "Tahoe"});
    EXPECT_NE(text.out.find("Place               South Lake Tahoe, California, United States\n"),
              std::string::npos);
    EXPECT_NE(text.out.find("Zone                America/Los_Angeles (UTC-8)\n"), std::string::npos);
    // A name with a comma picks the Maine town, so the table's CSV rows end with the New York
    // zone.
    const auto maine = runWith({"table", "--year", "2027", "--place", "Portland, Maine", "--format", "csv"});
    ASSERT_EQ(maine.exitCode, 0) << maine.err;
    EXPECT_NE(maine.out.find(",America/New_York\n"), std::string::npos);
}

TEST(CliZone, LinkedZoneNamesAndTheTownsThatUseThemAreAccepted) {
    // A link gives the very day of the zone it names, but for the zone's name in the output.
    const auto linked =
        runWith(args({"day", "--date", "2027-07-15", "--tz", "US/Eastern", "--format", "json"}));
    const auto target =
        runWith(args({"day", "--date", "2027-07-15", "--tz", "America/New_York", "--format", "json"}));
    ASSERT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_EQ(field(linked.out, "utc_offset"), "-4");
    // Apart from the zone field, which shows the name as typed, a link's day equals the day of the
    // zone it points to.
    EXPECT_EQ(withoutZone(linked.out, "US/Eastern"), withoutZone(target.out, "America/New_York"));
    for (const char* zone : {"Asia/Calcutta", "Etc/UTC", "GMT", "Etc/GMT+5", "EST5EDT"}) {
        // Each name must be accepted (exit 0); the output is not checked.
        const auto run = runWith(args({"day", "--date", "2027-07-15", "--tz", zone}));
        EXPECT_EQ(run.exitCode, 0) << zone << ": " << run.err;
    }
    // Towns whose zone the place data names by an older link.
    for (const char* town : {"Kyiv", "Kharkiv", "Lviv", "Yellowknife", "Thunder Bay", "Uzhhorod"}) {
        // Each town must be accepted (exit 0), even though the place data names its zone by an
        // older link.
        const auto run = runWith({"day", "--date", "2027-07-15", "--place", town});
        EXPECT_EQ(run.exitCode, 0) << town << ": " << run.err;
    }
}

TEST(CliZone, PlacesListsTheMatchesBestFirst) {
    const auto text = runWith({"places", "Portland"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const auto rows = lines(text.out);
    ASSERT_GE(rows.size(), 2u);
    // A text row gives the name, latitude and longitude to five decimals, zone and population,
    // separated by two spaces. The best match comes first.
    EXPECT_EQ(rows[0], "Portland, Oregon, United States  45.52345  -122.67621  America/Los_Angeles  652503");
    EXPECT_EQ(
        rows[1].rfind("Portland, State of Maine, United States  43.65737  -70.25890  America/New_York", 0),
        0u);
    // The accented "Zürich" finds the unaccented "Zurich". The JSON gives coordinates to five
    // decimals and the population as a bare number.
    const auto json = runWith({"places", "Zürich", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(lines(json.out)[0],
              "{\"name\":\"Zurich\",\"state\":\"Canton of Zurich\",\"country\":\"Switzerland\","
              "\"country_code\":\"CH\",\"latitude\":47.36667,\"longitude\":8.55000,"
              "\"zone\":\"Europe/Zurich\",\"population\":341730}");
}

// Local to this file's anonymous namespace, so it does not clash with the Refusal of the option
// tests.
struct Refusal {
    std::vector<std::string> args;
    const char* says;
};

class CliZoneRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CliZoneRefusal, IsOneLineAndExitTwoWithNothingWritten) {
    // The same rules as the option refusals, except that lines are counted through lines(), which
    // also counts a last line without its line end.
    const auto run = runWith(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

// Cases include unknown zones, empty names, --tz together with --gmt, unmatched or blank town
// names, and --place combined with coordinates or a zone. The places command must have exactly one
// name and accepts only text or json.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliZoneRefusal,
    ::testing::Values(
        Refusal{{"day", "--tz", "Nowhere/Atlantis"}, "no time zone is named 'Nowhere/Atlantis'"},
        Refusal{{"range", "--from", "2027-01-01", "--days", "2", "--tz", "EST5EDT!"}, "--tz:"},
        Refusal{{"day", "--tz", ""}, "--tz: expected"},
        Refusal{{"day", "--tz", "UTC", "--gmt", "0"}, "--tz and --gmt"},
        Refusal{{"table", "--year", "2027", "--gmt", "1", "--tz", "UTC"}, "--tz and --gmt"},
        Refusal{{"day", "--place", "Xyzzyqx"}, "no town matches 'Xyzzyqx'"},
        Refusal{{"day", "--place", " , "}, "--place: expected"},
        Refusal{{"day", "--place", "Paris", "--lat", "1"}, "--place gives"},
        Refusal{{"day", "--place", "Paris", "--tz", "UTC"}, "--place gives"},
        Refusal{{"calendar", "--month", "2027-07", "--output", "/tmp/x.pdf", "--tz", "Nowhere/Atlantis"},
                "no time zone is named"},
        Refusal{{"places"}, "places: the name of a town is required"},
        Refusal{{"places", "Xyzzyqx"}, "no town matches"},
        Refusal{{"places", "Paris", "Texas"}, "one name only"},
        Refusal{{"places", "Paris", "--format", "csv"}, "expected text or json"}));

// The program itself, on both sides of New York's changes: range with --tz against day with --gmt.
TEST(CliZoneProgram, RangeMatchesTheDayCommandAcrossBothChanges) {
    // The real program runs in a child process, with XDG_CONFIG_HOME and XDG_RUNTIME_DIR inside a
    // temporary directory and TZ set to UTC.
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    // Each call appends the New York coordinates, waits up to 60000 ms for the program to finish,
    // and checks exit 0. It returns standard output, with standard error shown on failure.
    const auto run = [&env](const QStringList& a) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(BITECLOCK_CLI_PROGRAM), a + QStringList{"--lat", "40.7", "--lon", "-74"});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput().toStdString();
    };
    // Five-day windows starting two days before each change, so both change days are covered.
    for (const char* from : {"2027-03-12", "2027-11-05"}) {
        const auto rows = lines(run({"range", "--from", from, "--days", "5", "--tz", "America/New_York"}));
        ASSERT_EQ(rows.size(), 5u);
        for (const std::string& row : rows) {
            const std::string date = field(row, "date");
            const QString offset = QString::fromStdString(field(row, "utc_offset"));
            // field() keeps the quotes, so substr(1, 10) is the bare date. The row's own offset is
            // passed to --gmt.
            const std::string day = run({"day", "--date", QString::fromStdString(date.substr(1, 10)), "--gmt",
                                         offset, "--format", "json"});
            // The zone field is removed first, then the tides array from both sides. Each row must
            // equal its day computed alone.
            EXPECT_EQ(withoutTides(withoutZone(row, "America/New_York")) + "\n", withoutTides(day)) << date;
        }
        // Across the changes each high and low water is on exactly one day: the days' UTC times run
        // on without a repeat, highs and lows taking turns.
        std::string lastUtc;
        std::string lastType;
        for (const std::string& row : rows) {
            for (std::size_t at = row.find("\"time_utc\":"); at != std::string::npos;
                 at = row.find("\"time_utc\":", at + 1)) {
                // The search key has 11 characters; at + 12 also skips the opening quote. The type
                // is the first three characters of the nearest preceding type value, enough to
                // tell the two kinds apart.
                const std::string utc = row.substr(at + 12, 20);
                const std::string type = row.substr(row.rfind("\"type\":\"", at) + 8, 3);
                // The UTC stamps must rise strictly across all five rows. An event repeated on
                // both sides of a change would be equal to the previous stamp and fail.
                EXPECT_LT(lastUtc, utc) << row;
                EXPECT_NE(lastType, type) << utc;
                lastUtc = utc;
                lastType = type;
            }
        }
        // At least one tide event must have been seen, so the ordering checks are not passing on
        // an empty sequence.
        EXPECT_FALSE(lastUtc.empty());
    }
}

} // namespace
} // namespace biteclock::cli
