// What the command line prints: the window's texts, the same day whichever command asks.
#include "cli_test_support.h"

#include <gtest/gtest.h>
#include <sstream>

namespace biteclock::cli {
namespace {

using testing::fixedEnvironment;
using testing::runWith;

using testing::lines;

// The whole JSON object is compared as one string with its line end. Any change to field order,
// spacing or formatting fails, including the 12-hour clock times and the "15 : 06" day length.
TEST(CliDay, NewYorkMidsummerAsJson) {
    const auto run = runWith(
        {"day", "--lat", "40.7", "--lon", "-74", "--gmt", "-4", "--date", "2000-06-21", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(
        run.out,
        "{\"date\":\"2000-06-21\",\"weekday\":\"Wednesday\",\"season\":\"Solstice\",\"sunrise\":\"05:25 AM\","
        "\"sunset\":\"08:31 PM\",\"day_length\":\"15 : 06\",\"moonrise\":\"11:51 PM\",\"moonset\":\"09:30 "
        "AM\","
        "\"upper_major\":\"03:24 AM\",\"lower_major\":\"03:40 PM\",\"rise_minor\":\"10:51 PM\","
        "\"set_minor\":\"08:30 "
        "AM\",\"moon_age\":19,\"moon_picture\":108,\"rating\":0,\"rating_text\":\"Poor\","
        "\"rating_colour\":16777215,\"phase_event\":\"\",\"phase_event_time\":\"\",\"distance_km\":403327,"
        "\"utc_offset\":-4,\"civil_dawn\":\"04:52 AM\",\"civil_dusk\":\"09:04 PM\",\"nautical_dawn\":"
        "\"04:09 AM\",\"nautical_dusk\":\"09:47 PM\",\"astronomical_dawn\":\"03:19 AM\","
        "\"astronomical_dusk\":\"10:37 PM\"}"
        "\n");
    // A successful run writes nothing at all to standard error.
    EXPECT_EQ(run.err, "");
}

TEST(CliDay, FullMoonDayCarriesTheEventAndABlankPeriod) {
    // 40:42N is 40 + 42/60 = 40.7 and 74:00W is -74. This is the place of the JSON test above,
    // given in colon form.
    const auto run = runWith({"day", "--lat", "40:42N", "--lon", "74:00W", "--gmt", "-4", "--date",
                              "2000-06-16", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = lines(run.out);
    // CSV for one day is exactly two lines: the header and the day's row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rfind("date,weekday,season,sunrise,", 0), 0u);
    // The upper major cannot be placed on the day: five blanks, quoted so that no reader trims them.
    EXPECT_EQ(rows[1],
              "2000-06-16,Friday,,05:24 AM,08:29 PM,15 : 05,08:18 PM,05:18 AM,\"     \",11:48 AM,07:18 PM,"
              "04:18 AM,14,106,100,Excellent,12582912,Full Moon,06:27 PM,405288,-4,04:51 AM,09:03 PM,04:08 "
              "AM,09:45 PM,03:18 AM,10:36 PM");
}

// At latitude 78 the rise, set and period fields carry outcome words in place of clock times. The
// test looks for these runs of fields inside the JSON, not for the whole line.
TEST(CliDay, PolarDayShowsItsOwnOutcome) {
    const auto run = runWith(
        {"day", "--lat", "78", "--lon", "15", "--gmt", "0", "--date", "2000-01-10", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(
        run.out.find(
            "\"moonrise\":\"Stays Down\",\"moonset\":\"Stays Down\",\"upper_major\":\"Can't Calc\","
            "\"lower_major\":\"Can't Calc\",\"rise_minor\":\"Can't Calc\",\"set_minor\":\"Can't Calc\""),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"sunrise\":\"Stays Down\",\"sunset\":\"No Set\",\"day_length\":\"0 hrs\""),
              std::string::npos);
}

TEST(CliDay, TodayAndTheStoredPlaceWhenNothingIsGiven) {
    // With no date or place, runCli takes today and currentPlace from fixedEnvironment. The test
    // holds that this equals the explicit run: 2000-03-15, coordinates 0 and 0, and the stored 13
    // hours.
    const auto implicit = runWith({"day", "--format", "json"});
    const auto explicitly = runWith(
        {"day", "--date", "2000-03-15", "--lat", "0", "--lon", "0", "--gmt", "13", "--format", "json"});
    ASSERT_EQ(implicit.exitCode, 0);
    EXPECT_EQ(implicit.out, explicitly.out);
}

TEST(CliDay, SavedLocationByName) {
    // savedPlace gives Sydney Harbour as 33 52 S, 151 12 E at 11 hours. The typed run spells the
    // same values in colon form, so the outputs must be identical.
    const auto named =
        runWith({"day", "--location", "Sydney Harbour", "--date", "2000-01-01", "--format", "json"});
    const auto given = runWith({"day", "--lat", "33:52S", "--lon", "151:12E", "--gmt", "11", "--date",
                                "2000-01-01", "--format", "json"});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(named.out, given.out);
    // A coordinate given beside the name overrides that coordinate only.
    const auto shifted = runWith(
        {"day", "--location", "Sydney Harbour", "--gmt", "10", "--date", "2000-01-01", "--format", "json"});
    // Only a difference is checked here: --gmt 10 replaces the saved 11 hours while the saved
    // coordinates stay.
    EXPECT_NE(shifted.out, named.out);
}

TEST(CliDay, SouthMirrorsThePictureOnly) {
    // Index 8 of base is the date value: day, --lat, 0, --lon, 0, --gmt, 0, --date, then the date.
    const std::vector<std::string> base = {"day", "--lat",  "0",          "--lon",    "0",   "--gmt",
                                           "0",   "--date", "2000-03-21", "--format", "json"};
    auto south = base;
    south.push_back("--south");
    const auto n = runWith(base);
    const auto s = runWith(south);
    // 21 March 2000 is the day after the full moon: picture 106 is its own mirror. Pick a crescent.
    auto crescent = base;
    crescent[8] = "2000-03-09";
    auto crescentSouth = crescent;
    crescentSouth.push_back("--south");
    const auto c = runWith(crescent);
    const auto cs = runWith(crescentSouth);
    // On the full-moon day --south changes nothing in the output, since that picture mirrors to
    // itself.
    EXPECT_EQ(n.out, s.out);
    // On the crescent day the north picture is 101 and --south gives 111. Both are checked by
    // searching for the field in the JSON.
    EXPECT_NE(c.out.find("\"moon_picture\":101"), std::string::npos) << c.out;
    EXPECT_NE(cs.out.find("\"moon_picture\":111"), std::string::npos) << cs.out;
}

// Every day of a range is the day `day` gives for that date, whatever came before it. A polar
// place gives days that stay up or down beside ordinary ones.
TEST(CliRange, EachRowIsTheDayAlone) {
    // Three latitudes: 78 and 67 share longitude 15, and only the southern -33.87 is paired with
    // 151.2. Range without --format writes one JSON line per day, as the comparison with day
    // --format json shows.
    for (const char* place : {"78", "-33.87", "67"}) {
        const std::string lon = std::string(place) == "-33.87" ? "151.2" : "15";
        const auto range = runWith(
            {"range", "--from", "1999-12-20", "--days", "60", "--lat", place, "--lon", lon, "--gmt", "0"});
        ASSERT_EQ(range.exitCode, 0) << range.err;
        const auto rows = lines(range.out);
        ASSERT_EQ(rows.size(), 60u);
        // Every third row is sampled, 20 of the 60 per place, and each is rerun as a separate day
        // command.
        for (int i = 0; i < 60; i += 3) {
            // The date comes from dateSerial plus an offset, turned back through calendarDate.
            // Crossing the year end from 1999-12-20 therefore relies on the library's calendar,
            // not on string arithmetic.
            const CalendarDate c = calendarDate(dateSerial(1999, 12, 20) + i);
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.year, c.month, c.day);
            const auto day = runWith(
                {"day", "--date", date, "--lat", place, "--lon", lon, "--gmt", "0", "--format", "json"});
            // lines() strips line ends, so one is added back before comparing with the day
            // command's full output.
            EXPECT_EQ(rows[static_cast<std::size_t>(i)] + "\n", day.out) << place << " " << date;
        }
    }
}

TEST(CliRange, CsvHasOneHeaderAndTheLastDayOfTheAlmanac) {
    // Two days from 2200-12-30 end exactly on the almanac's last day. Three days from there are
    // refused in the option tests. Only --lat is given; the rest of the place comes from
    // fixedEnvironment.
    const auto run =
        runWith({"range", "--from", "2200-12-30", "--days", "2", "--format", "csv", "--lat", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = lines(run.out);
    // One header plus two day rows: range in CSV writes the header once, not once per day.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].substr(0, 20), "2200-12-31,Wednesday");
}

TEST(CliTable, TheYear2000AtGreenwichAndTenHoursEast) {
    // 32 lines are the header plus 31 events. Slots are numbered from 0, alternate new and full
    // moons, and begin before the year itself.
    const auto run = runWith({"table", "--year", "2000", "--gmt", "0", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0);
    const auto rows = lines(run.out);
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[1], "0,New Moon,1999-12-07,10:33 PM,0");
    EXPECT_EQ(rows[2], "1,Full Moon,1999-12-22,05:31 PM,0");
    EXPECT_EQ(rows[3], "2,New Moon,2000-01-06,06:12 PM,0");
    EXPECT_EQ(rows[4], "3,Full Moon,2000-01-21,04:40 AM,0");
    const auto east = runWith({"table", "--year", "2000", "--gmt", "10", "--format", "json"});
    EXPECT_EQ(
        lines(east.out)[0],
        "{\"slot\":0,\"kind\":\"New Moon\",\"date\":\"1999-12-08\",\"time\":\"08:33 AM\",\"utc_offset\":10}");
}

TEST(CliOutput, AWriteFailureIsReportedNotHidden) {
    std::ostringstream out;
    // With badbit set, every write to out fails from the first one.
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    const int code = runCli({"range", "--from", "2000-01-01", "--days", "3"}, out, err, fixedEnvironment());
    // A write failure exits with 1, unlike the 2 used for refused input, and is reported on err.
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("could not be written"), std::string::npos);
}

} // namespace
} // namespace biteclock::cli
