// What the command line accepts and how it refuses the rest.
#include "cli_options.h"
#include "cli_test_support.h"

#include <gtest/gtest.h>

namespace biteclock::cli {
namespace {

using testing::runWith;

// One refused command line: the arguments handed to runWith, and a word that the single error line
// has to contain.
struct Refusal {
    std::vector<std::string> args;
    std::string mentions; ///< the option or word the error line must name
};

// A value-parameterised fixture: each Refusal in the instantiation below runs as its own test
// case.
class RefusedInput : public ::testing::TestWithParam<Refusal> {};

// Every refusal is held to the same rules: exit code 2, nothing on standard output, and exactly
// one newline on standard error.
TEST_P(RefusedInput, OneLineOnStderrExitTwoNothingOnStdout) {
    const Refusal& r = GetParam();
    const auto run = runWith(r.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // Streaming run.err into the failure message prints the actual error line when the expected
    // word is missing.
    EXPECT_NE(run.err.find(r.mentions), std::string::npos) << run.err;
    // This counts newline characters, so an error without its line end counts zero and fails, just
    // as two lines would.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Refusals here and acceptances in CliCoordinates below show the latitude range is open at both
// ends. Latitude 90 and -90 are refused while +89.99 parses, and longitude 180 is refused while
// 179.999 parses. In the colon form, minutes of 60 and an east/west letter on a latitude are
// refused. A range that would run past the almanac's last day is refused by naming that day,
// 2200-12-31, not the option. Passing --lat to table is also a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedInput,
    ::testing::Values(
        Refusal{{}, "command"}, Refusal{{"week"}, "week"}, Refusal{{"day", "--colour", "red"}, "--colour"},
        Refusal{{"day", "--lat", "90"}, "--lat"}, Refusal{{"day", "--lat", "-90"}, "--lat"},
        Refusal{{"day", "--lat", "90:00N"}, "--lat"}, Refusal{{"day", "--lat", "40:60N"}, "--lat"},
        Refusal{{"day", "--lat", "40:30E"}, "--lat"}, Refusal{{"day", "--lat", "1a"}, "--lat"},
        Refusal{{"day", "--lat", "nan"}, "--lat"}, Refusal{{"day", "--lon", "180"}, "--lon"},
        Refusal{{"day", "--lon", "-180.5"}, "--lon"}, Refusal{{"day", "--gmt", "13.5"}, "--gmt"},
        Refusal{{"day", "--gmt", "-12.5"}, "--gmt"}, Refusal{{"day", "--gmt", ""}, "--gmt"},
        Refusal{{"day", "--date", "1900-12-31"}, "--date"},
        Refusal{{"day", "--date", "2201-01-01"}, "--date"},
        Refusal{{"day", "--date", "2000-02-30"}, "--date"}, Refusal{{"day", "--date", "2000-6-21"}, "--date"},
        Refusal{{"day", "--date"}, "--date"}, Refusal{{"day", "--format", "xml"}, "--format"},
        Refusal{{"day", "--location", "Nowhere"}, "--location"}, Refusal{{"range", "--days", "3"}, "--from"},
        Refusal{{"range", "--from", "2000-01-01"}, "--days"},
        Refusal{{"range", "--from", "2000-01-01", "--days", "0"}, "--days"},
        Refusal{{"range", "--from", "2000-01-01", "--days", "-3"}, "--days"},
        Refusal{{"range", "--from", "2000-01-01", "--days", "2x"}, "--days"},
        Refusal{{"range", "--from", "2200-12-30", "--days", "3"}, "2200-12-31"},
        Refusal{{"range", "--from", "2000-01-01", "--days", "2", "--format", "text"}, "--format"},
        Refusal{{"range", "--from", "2000-01-01", "--days", "2", "--jobs", "0"}, "--jobs"},
        Refusal{{"ical", "--days", "3"}, "--from"}, Refusal{{"ical", "--from", "2000-01-01"}, "--days"},
        Refusal{{"ical", "--from", "2200-12-01", "--days", "40"}, "2200-12-31"},
        Refusal{{"ical", "--from", "2000-01-01", "--days", "2", "--events", "periods,weather"}, "--events"},
        Refusal{{"ical", "--from", "2000-01-01", "--days", "2", "--events", ""}, "--events"},
        Refusal{{"ical", "--from", "2000-01-01", "--days", "2", "--grade", "poor"}, "--grade"},
        Refusal{{"ical", "--from", "2000-01-01", "--days", "2", "--output", ""}, "--output"},
        Refusal{{"ical", "--from", "2000-01-01", "--days", "2", "--format", "json"}, "--format"},
        Refusal{{"ical", "--from", "2000-01-01", "--days", "2", "--jobs", "many"}, "--jobs"},
        Refusal{{"ical", "--from", "2000-01-01", "--days", "2", "--location", "Nowhere"}, "--location"},
        Refusal{{"table"}, "--year"}, Refusal{{"table", "--year", "1900"}, "--year"},
        Refusal{{"table", "--year", "2000", "--lat", "10"}, "--lat"}));

TEST(CliCoordinates, DecimalAndDegreeMinuteFormsAgree) {
    // Minutes are sixtieths of a degree, and S or W makes the value negative: 40:30S is -(40 +
    // 30/60) = -40.5. The equality is exact, so the parser has to produce the same double as the
    // decimal literal.
    EXPECT_EQ(parseLatitude("40:30S"), -40.5);
    // The hemisphere letter is matched regardless of case.
    EXPECT_EQ(parseLatitude("40:30n"), 40.5);
    EXPECT_EQ(parseLatitude("-33.87"), -33.87);
    EXPECT_EQ(parseLatitude("+89.99"), 89.99);
    EXPECT_EQ(parseLongitude("74:00W"), -74.0);
    // 12 minutes is 0.2 of a degree, so 151:12E is 151.2.
    EXPECT_EQ(parseLongitude("151:12E"), 151.2);
    EXPECT_EQ(parseLongitude("179.999"), 179.999);
    // The result is tested as a boolean. 180:00E is refused in the colon form just as 180 is in
    // the decimal form.
    EXPECT_FALSE(parseLongitude("180:00E"));
    // In the colon form the hemisphere letter is required. Without it the input is refused, not
    // read as north.
    EXPECT_FALSE(parseLatitude("40:30"));
    EXPECT_FALSE(parseLatitude(""));
}

TEST(CliDates, TheAlmanacRangeAndRealDatesOnly) {
    // Both ends of the almanac, 1901-01-01 and 2200-12-31, are accepted. The refusals above show
    // the day on either side of them is refused.
    EXPECT_EQ(parseIsoDate("1901-01-01"), dateSerial(1901, 1, 1));
    EXPECT_EQ(parseIsoDate("2200-12-31"), dateSerial(2200, 12, 31));
    EXPECT_EQ(parseIsoDate("2000-02-29"), dateSerial(2000, 2, 29));
    // 2000 is a leap year because it is divisible by 400. 2100 is divisible by 100 but not by 400,
    // so it has no 29 February.
    EXPECT_FALSE(parseIsoDate("2100-02-29"));
    EXPECT_FALSE(parseIsoDate("2000/02/01"));
}

// Help and version are successes: exit 0, written to standard output. Help is honoured even when
// it comes after a command.
TEST(CliHelp, HelpAndVersionGoToStdout) {
    const auto help = runWith({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: biteclock-cli"), std::string::npos);
    const auto helpAfterCommand = runWith({"range", "--help"});
    EXPECT_EQ(helpAfterCommand.exitCode, 0);
    const auto version = runWith({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind(prefix, 0) == 0 is a starts-with test: the version line begins with the program name
    // and a space.
    EXPECT_EQ(version.out.rfind("biteclock-cli ", 0), 0u);
}

} // namespace
} // namespace biteclock::cli
