// The tides and stations commands, and the day's tides in day and ical, over the installed tide file.
#include "cli_test_support.h"
#include "tide_file.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace biteclock::cli::testing {
namespace {

CliEnvironment tideEnvironment() {
    // fixedEnvironment plus a tideTables callback that calls loadTideTables each time it is
    // invoked.
    CliEnvironment env = fixedEnvironment();
    env.tideTables = [] { return loadTideTables(); };
    return env;
}

// args is taken by value, so prepending "tides" changes only the local copy.
CliRun tides(std::vector<std::string> args) {
    args.insert(args.begin(), "tides");
    return runWith(args, tideEnvironment());
}

// Returns the raw value text for key in a JSON line, or an empty string if the key is absent.
// String values keep their quotes: station_id yields "\"9414290\"", quotes included.
std::string value(const std::string& jsonLine, const std::string& key) {
    const std::string marker = "\"" + key + "\":";
    const std::size_t at = jsonLine.find(marker);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + marker.size();
    // For a quoted value the search for ',' or '}' starts at the closing quote. A comma inside the
    // string, as in "Galveston Pier 21, Galveston Channel", therefore does not end the value
    // early.
    const std::size_t end =
        jsonLine.find_first_of(",}", jsonLine[start] == '"' ? jsonLine.find('"', start + 1) : start);
    return jsonLine.substr(start, end - start);
}

// The "time_utc" of every event in a text, in order.
std::vector<std::string> utcTimes(const std::string& text) {
    // Collects every time_utc in the text, from one JSON line or many.
    std::vector<std::string> times;
    for (std::size_t at = text.find("\"time_utc\":\""); at != std::string::npos;
         at = text.find("\"time_utc\":\"", at + 1)) {
        // at + 12 skips the 12 characters of "time_utc":" including the opening quote. 20
        // characters then cover a stamp such as 2026-12-13T04:12:00Z: 10 for the date, T, 8 for
        // the time and Z.
        times.push_back(text.substr(at + 12, 20));
    }
    return times;
}

TEST(CliTides, StationEventsCarryEveryFieldInTheStationsZone) {
    const CliRun run =
        tides({"--station", "9414290", "--from", "2026-12-13", "--days", "2", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> rows = lines(run.out);
    // Two days of tides at this station are expected to give at least seven events.
    ASSERT_GE(rows.size(), 7u);
    std::string lastType;
    for (const std::string& row : rows) {
        for (const char* key :
             {"station_id", "station", "type", "time", "time_utc", "height_m", "height_ft", "datum"}) {
            EXPECT_FALSE(value(row, key).empty()) << key << " in " << row;
        }
        EXPECT_EQ(value(row, "station_id"), "\"9414290\"");
        EXPECT_EQ(value(row, "datum"), "\"Mean Lower Low Water\"");
        // Consecutive events must differ in type, so high and low waters alternate with no two of
        // a kind in a row.
        EXPECT_NE(value(row, "type"), lastType) << row;
        lastType = value(row, "type");
        // San Francisco is on Pacific standard time in December: local = UTC - 8 h.
        const std::string local = value(row, "time");
        const std::string utc = value(row, "time_utc");
        // value() keeps the leading quote, so every index is one past the plain string: hour at
        // 12, minutes and seconds at 15 to 19, offset at 20 to 25.
        ASSERT_EQ(local.substr(20, 6), "-08:00") << local;
        const int localHour = std::stoi(local.substr(12, 2));
        const int utcHour = std::stoi(utc.substr(12, 2));
        // The modulo handles the wrap past midnight: a local hour of 20 gives (20 + 8) % 24 = 4 in
        // UTC.
        EXPECT_EQ((localHour + 8) % 24, utcHour) << row;
        EXPECT_EQ(local.substr(15, 5), utc.substr(15, 5)); // minutes and seconds
        const double metres = std::stod(value(row, "height_m"));
        const double feet = std::stod(value(row, "height_ft"));
        // One foot is 0.3048 m; the two heights must agree to within a millimetre.
        EXPECT_NEAR(feet * 0.3048, metres, 0.001);
    }
}

// Across the spring change the day command gives each day the same high and low waters the tides
// command lists for it: every event once, on the day whose local midnight comes before it.
TEST(CliTides, TheDaysTidesAreTheTidesCommandsDayByDay) {
    // The same place and zone are passed to both the tides command and each day command.
    const std::vector<std::string> place{"--lat", "42.36", "--lon", "-71.06", "--tz", "America/New_York"};
    std::vector<std::string> args{"--from", "2027-03-13", "--days", "3", "--format", "json"};
    args.insert(args.end(), place.begin(), place.end());
    const CliRun listed = tides(args);
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    std::vector<std::string> fromDays;
    for (const char* date : {"2027-03-13", "2027-03-14", "2027-03-15"}) {
        std::vector<std::string> day{"day", "--date", date, "--format", "json"};
        day.insert(day.end(), place.begin(), place.end());
        const CliRun run = runWith(day, tideEnvironment());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& t : utcTimes(run.out)) {
            fromDays.push_back(t);
        }
    }
    // Each day's events, concatenated in date order, must equal the three-day listing. No event
    // may be dropped or repeated at a midnight, including the short day of the spring change.
    EXPECT_EQ(fromDays, utcTimes(listed.out));
    EXPECT_GE(fromDays.size(), 10u);
    // ISO UTC stamps of equal width sort as strings in time order.
    EXPECT_TRUE(std::is_sorted(fromDays.begin(), fromDays.end()));
}

TEST(CliTides, RefusalsSayWhyAndWriteNothing) {
    // An inland place is refused when no station lies within the distance named in the message.
    const CliRun inland = tides({"--lat", "39.74", "--lon", "-104.99", "--gmt", "-7"});
    EXPECT_EQ(inland.exitCode, 2);
    EXPECT_TRUE(inland.out.empty());
    EXPECT_NE(inland.err.find("no tide station within 50 km"), std::string::npos) << inland.err;

    // A year with no tide tables is refused by naming that year.
    const CliRun future = tides({"--station", "9414290", "--from", "2150-06-01"});
    EXPECT_EQ(future.exitCode, 2);
    EXPECT_TRUE(future.out.empty());
    EXPECT_NE(future.err.find("no tide tables for 2150"), std::string::npos) << future.err;

    // An unknown station name is a refusal with exit 2. Standard output is not checked in this
    // case.
    const CliRun unknown = tides({"--station", "Atlantis"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("no tide station is named"), std::string::npos) << unknown.err;

    CliEnvironment noFile = fixedEnvironment();
    // A callback returning a null table and a message stands for a missing tide file. The message
    // is passed through to the error line as given.
    noFile.tideTables = [] { return TideFileResult{nullptr, "no tide file is installed"}; };
    const CliRun missing = runWith({"tides", "--station", "9414290"}, noFile);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("no tide file is installed"), std::string::npos);
}

TEST(CliTides, TextAndCsvForms) {
    // With --units ft, line ends show " ft" and never " m". The text form also carries the
    // navigation disclaimer.
    const CliRun feet = tides({"--station", "8771450", "--from", "2026-12-13", "--units", "ft"});
    ASSERT_EQ(feet.exitCode, 0) << feet.err;
    EXPECT_NE(feet.out.find("Galveston Pier 21"), std::string::npos);
    EXPECT_NE(feet.out.find("Not for navigation."), std::string::npos);
    EXPECT_NE(feet.out.find(" ft\n"), std::string::npos);
    EXPECT_EQ(feet.out.find(" m\n"), std::string::npos);

    const CliRun csv = tides({"--station", "8771450", "--from", "2026-12-13", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.front(), "station_id,station,type,time,time_utc,height_m,height_ft,datum");
    // The station name contains commas, so the CSV row quotes it while the numeric id stays bare.
    EXPECT_EQ(rows[1].rfind("8771450,\"Galveston Pier 21, Galveston Channel, Texas\",", 0), 0u) << rows[1];
}

TEST(CliStations, NearestFirstAndByName) {
    // --near lists stations by distance. Each row begins with a number that std::stod parses, and
    // the sortedness check covers every row.
    const CliRun near = runWith({"stations", "--near", "--lat", "47.6", "--lon", "-122.33", "--gmt", "-8"},
                                tideEnvironment());
    ASSERT_EQ(near.exitCode, 0) << near.err;
    const std::vector<std::string> rows = lines(near.out);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_NE(rows.front().find("9447130  Seattle, Puget Sound, Washington"), std::string::npos)
        << rows.front();
    // The second row is a station whose predictions are given as offsets from the nearest one.
    EXPECT_NE(rows[1].find("(offsets from Seattle, Puget Sound, Washington)"), std::string::npos) << rows[1];
    std::vector<double> distances;
    for (const std::string& row : rows) {
        distances.push_back(std::stod(row));
    }
    EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end()));

    // The lower-case search "boston harbor" matches "Boston Harbor", and every row returned must
    // contain that name.
    const CliRun named = runWith({"stations", "boston harbor", "--format", "json"}, tideEnvironment());
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_NE(named.out.find("\"station_id\":\"8443970\""), std::string::npos);
    for (const std::string& row : lines(named.out)) {
        EXPECT_NE(row.find("Boston Harbor"), std::string::npos) << row;
    }
    const CliRun none = runWith({"stations", "Atlantis"}, tideEnvironment());
    // A name that matches no station is a refusal, exit 2.
    EXPECT_EQ(none.exitCode, 2);
}

// The calendar's tide events and the tides command's listing must give the same UTC instants in
// the same order, over the same place and days.
TEST(CliTides, TheCalendarFileGetsEachHighAndLowWater) {
    const std::vector<std::string> place{"--lat", "29.3", "--lon", "-94.79", "--tz", "America/Chicago"};
    std::vector<std::string> ical{"ical", "--from", "2026-12-13", "--days", "2", "--events", "tides"};
    ical.insert(ical.end(), place.begin(), place.end());
    const CliRun run = runWith(ical, tideEnvironment());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> args{"--from", "2026-12-13", "--days", "2", "--format", "json"};
    args.insert(args.end(), place.begin(), place.end());
    const CliRun listed = tides(args);
    std::vector<std::string> starts;
    for (std::string line : lines(run.out)) {
        // Calendar lines may end in "\r\n"; the '\r' is dropped so that back() sees the real last
        // character.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The zone's description has its own DTSTART, in local time.
        if (line.rfind("DTSTART:", 0) == 0 && line.back() == 'Z') {
            starts.push_back(line.substr(8));
        }
    }
    std::vector<std::string> expected;
    for (std::string t : utcTimes(listed.out)) {
        // Dropping '-' and ':' turns 2026-12-13T04:12:00Z into 20261213T041200Z, the compact form
        // used after DTSTART:.
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == '-' || c == ':'; }), t.end());
        expected.push_back(t);
    }
    EXPECT_EQ(starts, expected);
    EXPECT_NE(run.out.find("SUMMARY:High water"), std::string::npos);
    EXPECT_NE(run.out.find("CATEGORIES:Fishing,Tide"), std::string::npos);
}

} // namespace
} // namespace biteclock::cli::testing
