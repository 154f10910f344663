// The ical command as a calendar program receives it: its time stamp and what a span without events
// gives.
#include "cli_test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace biteclock::cli {
namespace {

const QStringList kSpan = {"ical", "--from", "2026-03-01", "--days", "2", "--lat",
                           "40.7", "--lon",  "-74",        "--gmt",  "-5"};

struct ProgramRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// The program itself, with SOURCE_DATE_EPOCH as given (unset when none), in a home of its own.
ProgramRun runProgram(const QStringList& arguments, const std::optional<QString>& sourceDateEpoch) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    if (sourceDateEpoch) {
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), *sourceDateEpoch);
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BITECLOCK_CLI_PROGRAM), arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

std::string stampOf(const std::string& ics) {
    const auto at = ics.find("\r\nDTSTAMP:");
    return at == std::string::npos ? std::string() : ics.substr(at + 10, ics.find("\r\n", at + 2) - at - 10);
}

TEST(CliIcalProgram, SourceDateEpochStampsTheEventsFromTheFirstToTheLastSecondOfYearsItTakes) {
    EXPECT_EQ(stampOf(runProgram(kSpan, QStringLiteral("0")).out), "19700101T000000Z");
    EXPECT_EQ(stampOf(runProgram(kSpan, QStringLiteral("1765000000")).out), "20251206T054640Z");
    EXPECT_EQ(stampOf(runProgram(kSpan, QStringLiteral("253402300799")).out), "99991231T235959Z");
    // Leading zeros are still the same number.
    EXPECT_EQ(stampOf(runProgram(kSpan, QStringLiteral("00086400")).out), "19700102T000000Z");
    // Set but empty counts as not set: the time of the export, which is never before the program.
    const ProgramRun empty = runProgram(kSpan, QString());
    ASSERT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_GE(stampOf(empty.out), "2026");
}

TEST(CliIcalProgram, ASourceDateEpochThatIsNoTimeItTakesIsRefusedNamingTheVariable) {
    for (const char* value : {"9223372036854775807", "99999999999999999999999", "253402300800", "-1", "1e9",
                              "12.5", " 1765000000", "1765000000 ", "+1765000000", "yesterday", "0x10"}) {
        const ProgramRun run = runProgram(kSpan, QString::fromLatin1(value));
        EXPECT_EQ(run.exitCode, 2) << value;
        EXPECT_EQ(run.out, "") << value;
        EXPECT_EQ(run.err,
                  std::string("biteclock-cli: SOURCE_DATE_EPOCH: expected whole seconds since "
                              "1970-01-01 00:00 UTC, from 0 to 253402300799 (the year 9999), got '") +
                      value + "'\n");
    }
    // Commands that stamp nothing are not stopped by it.
    const ProgramRun day =
        runProgram({"day", "--date", "2026-03-01", "--lat", "40.7", "--lon", "-74", "--gmt", "-5"},
                   QStringLiteral("yesterday"));
    EXPECT_EQ(day.exitCode, 0) << day.err;
    EXPECT_EQ(day.err, "");
}

TEST(CliIcal, ASpanWithoutEventsIsACalendarWithOneNoteInsteadOfAnEmptyOne) {
    // No new or full moon from 5 to 7 January 2026 (full on the 3rd, new on the 18th).
    const auto run = testing::runWith({"ical", "--from", "2026-01-05", "--days", "3", "--events", "phases",
                                       "--lat", "40.7", "--lon", "-74", "--gmt", "-5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto at = run.out.find("BEGIN:VEVENT\r\nUID:20260105-none-40.7000N74.0000W@biteclock\r\n");
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("BEGIN:VEVENT", at + 1), std::string::npos);
    EXPECT_NE(run.out.find("\r\nDTSTART;VALUE=DATE:20260105\r\nDTEND;VALUE=DATE:20260108\r\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\r\nSUMMARY:No fishing times\r\n"), std::string::npos);
}

} // namespace
} // namespace biteclock::cli
