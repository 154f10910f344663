// The calendar command: its options, its refusals, and a real PDF whose text reads back the same
// times as the day command gives for every day of the month.
#include "cli_options.h"
#include "cli_test_support.h"
#include "program_output.h"
#include "suite_gui_application.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace biteclock::cli {
namespace {

using testing::fixedEnvironment;
using testing::runWith;

// Forwards to parseCommandLine. The result holds either a parsed command or, when parsing failed,
// an error text that the option tests print when they fail.
ParsedCommand parse(const std::vector<std::string>& args) {
    return parseCommandLine(args);
}

// Gives null when parsing produced no command or produced a command of another kind. Otherwise it
// points into the variant held by parsed, so it stays valid only while parsed lives.
const CalendarCommand* calendarOf(const ParsedCommand& parsed) {
    return parsed.command ? std::get_if<CalendarCommand>(&*parsed.command) : nullptr;
}

// Runs every calendar option at once. Each field of the command must carry what its option gave.
TEST(CliCalendarOptions, MonthPaperBoxesPlaceAndOutput) {
    const auto parsed = parse({"calendar", "--month", "2000-03", "--paper", "letter", "--with", "sun,phases",
                               "--lat", "40:42N", "--output", "march.pdf"});
    const CalendarCommand* c = calendarOf(parsed);
    ASSERT_NE(c, nullptr) << parsed.error;
    EXPECT_EQ(c->year, 2000);
    EXPECT_EQ(c->month, 3);
    EXPECT_EQ(c->paper, CalendarPaper::Letter);
    // "sun,phases" turns on the second and fifth flags. The moon-only case below shows that moon
    // is the third.
    EXPECT_EQ(c->with, (CalendarBoxes{false, true, false, false, true}));
    EXPECT_EQ(c->output, "march.pdf");
    ASSERT_TRUE(c->location.latitudeDeg);
    // 40:42N is degrees and minutes: 40 + 42/60 = 40.7. The parsed value must compare equal to
    // that double.
    EXPECT_EQ(*c->location.latitudeDeg, 40.7);
}

// With --paper and --with left out, both optionals stay empty, so the stored paper and boxes apply
// when the page is written. -o is the short form of --output.
TEST(CliCalendarOptions, WithoutPaperAndBoxesTheStoredOnesAreUsed) {
    const auto parsed = parse({"calendar", "--month", "2200-12", "-o", "x.pdf"});
    const CalendarCommand* c = calendarOf(parsed);
    ASSERT_NE(c, nullptr) << parsed.error;
    EXPECT_FALSE(c->paper);
    EXPECT_FALSE(c->with);
}

// The result is an optional. "none" gives every flag off and a repeated name is harmless. An empty
// list, a trailing comma, an unknown name or a capitalised one give no value at all.
TEST(CliCalendarOptions, BoxLists) {
    EXPECT_EQ(parseCalendarBoxes("none"), (CalendarBoxes{false, false, false, false, false}));
    EXPECT_EQ(parseCalendarBoxes("prediction,sun,moon,periods,phases"),
              (CalendarBoxes{true, true, true, true, true}));
    EXPECT_EQ(parseCalendarBoxes("moon,moon"), (CalendarBoxes{false, false, true, false, false}));
    EXPECT_FALSE(parseCalendarBoxes(""));
    EXPECT_FALSE(parseCalendarBoxes("sun,"));
    EXPECT_FALSE(parseCalendarBoxes("sun,rain"));
    EXPECT_FALSE(parseCalendarBoxes("Sun"));
}

TEST(CliCalendarOptions, Months) {
    // Years 1901 through 2200 are accepted, bounds included. The bad cases miss each bound by one
    // month, and also try month 00 and 13, a one-digit month, another separator, no separator and
    // a full date.
    EXPECT_EQ(parseIsoMonth("1901-01"), (std::pair{1901, 1}));
    EXPECT_EQ(parseIsoMonth("2200-12"), (std::pair{2200, 12}));
    for (const char* bad :
         {"1900-12", "2201-01", "2000-13", "2000-00", "2000-3", "2000/03", "200003", "2000-03-01"}) {
        EXPECT_FALSE(parseIsoMonth(bad)) << bad;
    }
}

// Each argument list breaks exactly one rule: no month, no output, month 13, an unknown paper, an
// unknown box, an empty output name, a --format the calendar does not take, a latitude of 95, or
// an unknown saved location.
TEST(CliCalendarOptions, BadInputIsOneLineAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"calendar", "--output", "x.pdf"},
        {"calendar", "--month", "2000-03"},
        {"calendar", "--month", "2000-13", "--output", "x.pdf"},
        {"calendar", "--month", "2000-03", "--paper", "legal", "--output", "x.pdf"},
        {"calendar", "--month", "2000-03", "--with", "tides", "--output", "x.pdf"},
        {"calendar", "--month", "2000-03", "--output", ""},
        {"calendar", "--month", "2000-03", "--output", "x.pdf", "--format", "json"},
        {"calendar", "--month", "2000-03", "--output", "x.pdf", "--lat", "95"},
        {"calendar", "--month", "2000-03", "--output", "x.pdf", "--location", "Atlantis"},
    };
    for (const auto& args : bad) {
        const auto run = runWith(args);
        // Exit code 2 marks a refused command line. The last argument identifies the failing case
        // in the message.
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_EQ(run.out, "");
        // rfind at position 0 matches only at the start, so the error must begin with the program
        // prefix.
        EXPECT_EQ(run.err.rfind("biteclock-cli: ", 0), 0u) << run.err;
        // Exactly one newline means the refusal is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// --- Writing the page ---

QString squeezed(QString text) {
    // Only spaces and line feeds are removed, so a cell line matches however pdftotext -layout
    // padded or wrapped it. For example, "S Rise: 06:30 AM" becomes "SRise:06:30AM".
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Output that is not a JSON object yields an empty object. Lookups in it then give empty strings,
// so the later comparisons fail rather than this call.
QJsonObject jsonObject(const std::string& out) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
}

/// A line of a calendar cell, squeezed, from two fields of the day command's JSON and their labels.
QString cellLine(const QJsonObject& day, const char* label, const char* first, const char* between,
                 const char* second) {
    // A missing key gives an empty string. With label "Maj: ", between " Maj: " and fields "01:10
    // AM" and "01:35 PM", the result is "Maj:01:10AMMaj:01:35PM", the form the cell takes in the
    // squeezed PDF text.
    const auto field = [&day](const char* key) { return day.value(QLatin1String(key)).toString(); };
    return squeezed(QLatin1String(label) + field(first) + QLatin1String(between) + field(second));
}

class CliCalendarPdf : public ::testing::Test {
protected:
    // One GUI application serves every test of the suite and is held in app_ until the suite ends.
    static void SetUpTestSuite() { app_ = suiteGuiApplication(); }
    // Gone before the program's statics are: a QGuiApplication must not outlive main().
    static void TearDownTestSuite() { app_.reset(); }
    void SetUp() override {
        // The text checks read the PDF through pdftotext, so without it the test is skipped
        // instead of failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            GTEST_SKIP() << "poppler-utils is not installed";
        }
    }
    // Every file a test writes lands in that test's own temporary folder, so names like
    // "march.pdf" never collide between tests.
    std::string path(const char* name) const {
        return dir_.filePath(QString::fromLatin1(name)).toStdString();
    }

    // gtest builds a new fixture for each test, so each test gets a fresh folder. The folder is
    // removed with its contents when the fixture is destroyed.
    QTemporaryDir dir_;
    // Static so that one application spans all tests of the suite; inline lets it be defined
    // inside the class.
    static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(CliCalendarPdf, MarchTwoThousandInNewYorkMatchesTheDayCommand) {
    // The same place goes to the calendar and to every day command, so both compute for 40:43N
    // 74:00W at a fixed GMT -5.
    const std::vector<std::string> place = {"--lat", "40:43N", "--lon", "74:00W", "--gmt", "-5"};
    std::vector<std::string> args = {
        "calendar", "--month",        "2000-03", "--with", "prediction,sun,moon,periods,phases",
        "--output", path("march.pdf")};
    args.insert(args.end(), place.begin(), place.end());
    const auto run = runWith(args);
    // The PDF file is the only product, so success prints nothing on either stream.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    const QString file = QString::fromStdString(path("march.pdf"));
    // -layout keeps the page's columns in the text, and "-" sends that text to standard output,
    // where programOutput collects it.
    const QString text =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    // simplified() collapses each run of whitespace to one space, so the phrases match however the
    // layout spaced them.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Biteclock Solunar Fishing Calendar")));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("March 2000")));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Sun Mon Tue Wed Thu Fri Sat")));
    EXPECT_TRUE(text.simplified().contains(
        QStringLiteral("Location: Lat: 40. 43' N Lon: 74. 0' W Gmt: -5 hrs Custom")));
    // No --paper is given, so the stored paper of the default test environment applies. pdfinfo
    // must report 842 x 595 points, which is A4 turned on its side.
    EXPECT_TRUE(
        programOutput(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("842 x 595 pts (A4)")));

    // Every day's number, and its periods and sunrise exactly as the day command gives them.
    const QString flat = squeezed(text);
    // Each of the 31 days is asked of the day command for the same place. Its JSON fields are
    // rebuilt into the cell lines the calendar should show.
    for (int d = 1; d <= 31; ++d) {
        // Zero-pads the day: 5 gives "2000-03-05" and 12 gives "2000-03-12".
        const std::string date = "2000-03-" + std::string(d < 10 ? "0" : "") + std::to_string(d);
        std::vector<std::string> dayArgs = {"day", "--date", date, "--format", "json"};
        dayArgs.insert(dayArgs.end(), place.begin(), place.end());
        const auto day = runWith(dayArgs);
        ASSERT_EQ(day.exitCode, 0) << day.err;
        const QJsonObject o = jsonObject(day.out);
        const auto field = [&o](const char* key) { return o.value(QLatin1String(key)).toString(); };
        const QString major = cellLine(o, "Maj: ", "upper_major", " Maj: ", "lower_major");
        const QString minor = cellLine(o, "Min: ", "set_minor", " Min: ", "rise_minor");
        const QString sun = cellLine(o, "S Rise: ", "sunrise", " Set: ", "sunset");
        EXPECT_TRUE(flat.contains(major)) << date << " " << major.toStdString();
        EXPECT_TRUE(flat.contains(minor)) << date << " " << minor.toStdString();
        EXPECT_TRUE(flat.contains(sun)) << date << " " << sun.toStdString();
        // Only days with a phase event are checked. The cell may show the event name followed by
        // its time, or the time alone, and either one passes.
        if (!field("phase_event").isEmpty()) {
            EXPECT_TRUE(flat.contains(squeezed(field("phase_event")) + squeezed(field("phase_event_time"))) ||
                        flat.contains(squeezed(field("phase_event_time"))))
                << date;
        }
    }
    // Matches a one- or two-digit number that stands at the start or after whitespace and is
    // followed by whitespace or '*'. The lookahead leaves that next character unconsumed. A time
    // such as "06:45" does not match, because a colon follows its digits.
    static const QRegularExpression cell(QStringLiteral("(?:^|\\s)(\\d{1,2})(?=[\\s*])"));
    QSet<int> days;
    // Only the grid is searched: the text after the first "Sat" of the weekday header and before
    // "Fishing Prediction". Stray numbers inside it only add to the set, and each of 1 to 31 must
    // be present.
    for (auto it = cell.globalMatch(
             text.section(QStringLiteral("Sat"), 1).section(QStringLiteral("Fishing Prediction"), 0, 0));
         it.hasNext();) {
        days.insert(it.next().captured(1).toInt());
    }
    for (int d = 1; d <= 31; ++d) {
        EXPECT_TRUE(days.contains(d)) << "day " << d;
    }
}

// With --tz America/New_York the header shows -4 hrs. Each cell must equal what the day command
// gives at that day's own fixed offset.
TEST_F(CliCalendarPdf, ANovemberPageWithAZoneTakesEachDaysOwnOffset) {
    const auto run =
        runWith({"calendar", "--month", "2027-11", "--with", "sun,periods", "--output", path("november.pdf"),
                 "--lat", "40:43N", "--lon", "74:00W", "--tz", "America/New_York"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString text = programOutput(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QString::fromStdString(path("november.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(text.simplified().contains(
        QStringLiteral("Location: Lat: 40. 43' N Lon: 74. 0' W Gmt: -4 hrs America/New_York")))
        << text.toStdString();
    // The clocks go back on 7 November: each cell as the day command gives it at that day's offset.
    const QString flat = squeezed(text);
    for (int d = 1; d <= 30; ++d) {
        const std::string date = "2027-11-" + std::string(d < 10 ? "0" : "") + std::to_string(d);
        const auto day = runWith({"day", "--date", date, "--format", "json", "--lat", "40:43N", "--lon",
                                  "74:00W", "--gmt", d < 7 ? "-4" : "-5"});
        ASSERT_EQ(day.exitCode, 0) << day.err;
        const QJsonObject o = jsonObject(day.out);
        const QString sun = cellLine(o, "S Rise: ", "sunrise", " Set: ", "sunset");
        const QString major = cellLine(o, "Maj: ", "upper_major", " Maj: ", "lower_major");
        EXPECT_TRUE(flat.contains(sun)) << date << " " << sun.toStdString();
        EXPECT_TRUE(flat.contains(major)) << date << " " << major.toStdString();
    }
}

// Neither --paper, --with nor a place is given, so all three come from the environment overrides
// below.
TEST_F(CliCalendarPdf, TheStoredPaperAndBoxesAreTheDefaults) {
    CliEnvironment env = fixedEnvironment();
    // Stored letter paper, so pdfinfo must report 792 x 612 points.
    env.letterPaper = [] { return true; };
    // Every box is off, so the cells carry day numbers only and no "Maj:" appears.
    env.calendarBoxes = [] { return CalendarBoxes{false, false, false, false, false}; };
    env.currentPlace = [] {
        StoredPlace p;
        // The stored zone name is printed as stored, next to the stored 13 hours, even though the
        // two do not agree.
        p.location.gmtHours = 13;
        p.zoneName = "Pacific Standard Time";
        return p;
    };
    const auto run = runWith({"calendar", "--month", "2001-02", "--output", path("feb.pdf")}, env);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString file = QString::fromStdString(path("feb.pdf"));
    EXPECT_TRUE(
        programOutput(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("792 x 612 pts (letter)")));
    const QString text =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QStringLiteral("Maj:"))) << "no box ticked: day numbers only";
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Gmt: 13 hrs Pacific Standard Time")));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("February 2001")));
}

// The output folder does not exist. The run must exit 1, a failure to write rather than a refusal
// of options, and its error line must name the target.
TEST_F(CliCalendarPdf, AnOutputThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    const std::string target = path("no/such/folder/march.pdf");
    const auto run = runWith({"calendar", "--month", "2000-03", "--output", target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("biteclock-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    // No file at all is left in the temporary folder, so nothing partial was written next to the
    // target.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
}

} // namespace
} // namespace biteclock::cli
