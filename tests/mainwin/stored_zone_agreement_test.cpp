// A place stored with a zone of its own, or following the computer's zone: the window, its Trips
// export and the command line on the same store give each date the same offset.
#include "journal_file.h"
#include "lake_and_pond.h"
#include "qt_time_zone_source.h"
#include "trips_window.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>

namespace {

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// A window on 9 December 2026 on a computer that keeps New York time, over the store the command
/// line started with TZ=America/New_York reads too.
class StoredZoneAgreementTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        clock.set(QDate(2026, 12, 9));
        storeHome();
    }

    MainWindow& openInNewYork() {
        store.sync();
        window = std::make_unique<MainWindow>(MainWindowServices{
            store, messages, help, launcher, clock, newYork, QStringLiteral("/opt/biteclock"), nullptr,
            &printers, journalDir.path(), &files});
        window->show();
        return *window;
    }

    CliResult cli(const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("America/New_York"));
        // The folder above the window's settings folder ("…/Biteclock/Bitetray.ini").
        const QString settingsFolder = QFileInfo(store.fileName(SettingsStore::kShared)).path();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QFileInfo(settingsFolder).path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(BITECLOCK_CLI_PROGRAM), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }

    QJsonObject cliDay(const QString& date, const QStringList& more = {}) {
        const CliResult r = cli(QStringList{QStringLiteral("day"), QStringLiteral("--date"), date,
                                            QStringLiteral("--format"), QStringLiteral("json")} +
                                more);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }

    /// The window shows `date` as the command line prints it for the stored place.
    void expectWindowMatchesCli(int day, int month, int year, double offset) {
        SCOPED_TRACE(testing::Message() << day << "/" << month << "/" << year);
        enterDate(day, month, year);
        const QJsonObject c = cliDay(QDate(year, month, day).toString(Qt::ISODate));
        EXPECT_EQ(c.value(QStringLiteral("utc_offset")).toDouble(), offset);
        const DayView& v = window->dayView();
        const auto text = [&c](const char* key) { return c.value(QLatin1String(key)).toString(); };
        EXPECT_EQ(v.Text2->text(), text("sunrise"));
        EXPECT_EQ(v.Text32->text(), text("sunset"));
        EXPECT_EQ(v.Text21->text(), text("moonrise"));
        EXPECT_EQ(v.Text39->text(), text("moonset"));
        EXPECT_EQ(v.Text4->text(), text("upper_major"));
        EXPECT_EQ(v.Text5->text(), text("lower_major"));
        EXPECT_EQ(v.Text8->text(), text("rise_minor"));
        EXPECT_EQ(v.Text7->text(), text("set_minor"));
        // The twilight row gives civil dawn to dusk; its tip all three, as the command line has them.
        EXPECT_EQ(v.twilightField->text(), text("civil_dawn") + QStringLiteral(" - ") + text("civil_dusk"));
        for (const char* key : {"nautical_dawn", "nautical_dusk", "astronomical_dawn", "astronomical_dusk"}) {
            EXPECT_TRUE(v.twilightField->toolTip().contains(text(key))) << key;
        }
    }

    void writeTrip(int number, int day, int month, int year) {
        biteclock::JournalEntry entry;
        entry.day = std::to_string(day);
        entry.month = std::to_string(month);
        entry.year = std::to_string(year);
        entry.notes = "trip " + std::to_string(number);
        QFile file(QDir(journalDir.path()).filePath(QStringLiteral("jour%1.dat").arg(number)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = biteclock::writeJournalFile(entry);
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    QtTimeZoneSource newYork{QTimeZone("America/New_York"),
                             QDateTime(QDate(2026, 12, 9), QTime(17, 0), Qt::UTC)};
};

TEST_F(StoredZoneAgreementTest, APlaceWithItsOwnZoneHasItsSummerOffsetEverywhere) {
    SharedSettings s(store);
    s.setZoneId(QStringLiteral("America/New_York"));
    s.setCustomZone(true);
    openInNewYork();
    expectWindowMatchesCli(15, 7, 2027, -4);
    EXPECT_EQ(window->dayView().Text4->text(), QStringLiteral("10:02 PM"));
    expectWindowMatchesCli(20, 1, 2027, -5);

    // The command line names the zone, as with --tz, and its day is the one --tz computes.
    const QJsonObject stored = cliDay(QStringLiteral("2027-07-15"));
    EXPECT_EQ(stored.value(QStringLiteral("zone")).toString(), QStringLiteral("America/New_York"));
    EXPECT_EQ(stored, cliDay(QStringLiteral("2027-07-15"),
                             {"--tz", "America/New_York", "--lat", "40:42N", "--lon", "74:00W"}));
    // A saved location with a zone of its own, as the panel takes it when it is chosen.
    saveLakeAndPond(store);
    store.sync();
    const QJsonObject lake = cliDay(QStringLiteral("2027-07-15"), {"--location", "Lake"});
    EXPECT_EQ(lake.value(QStringLiteral("utc_offset")).toDouble(), -5);
    EXPECT_EQ(lake.value(QStringLiteral("zone")).toString(), QStringLiteral("America/Chicago"));
    EXPECT_EQ(cliDay(QStringLiteral("2027-07-15"), {"--location", "Pond"}).value("utc_offset").toDouble(),
              -6);

    // A typed offset is one offset for every date.
    const QJsonObject typed = cliDay(QStringLiteral("2027-07-15"), {"--gmt", "-5"});
    EXPECT_EQ(typed.value(QStringLiteral("utc_offset")).toDouble(), -5);
    EXPECT_FALSE(typed.contains(QStringLiteral("zone")));
    EXPECT_EQ(typed.value(QStringLiteral("upper_major")).toString(), QStringLiteral("09:02 PM"));
}

TEST_F(StoredZoneAgreementTest, ThePlaceOfTheComputersZoneFollowsItsDaylightBox) {
    SharedSettings s(store);
    s.setCustomZone(false);
    s.setFollowDaylight(true);
    openInNewYork();
    expectWindowMatchesCli(15, 7, 2027, -4);
    expectWindowMatchesCli(1, 12, 2027, -5);

    // Unticked: one offset for every date, in both.
    window.reset();
    s.setFollowDaylight(false);
    openInNewYork();
    expectWindowMatchesCli(15, 7, 2027, -5);

    // An offset stored as typed that is the computer's own counts as the computer's, as the panel
    // takes it; another one is one offset for every date.
    window.reset();
    s.setFollowDaylight(true);
    s.setCustomZone(true);
    openInNewYork();
    expectWindowMatchesCli(15, 7, 2027, -4);
    window.reset();
    s.setCustomZone(true);
    s.setGmt(QStringLiteral("-6"));
    openInNewYork();
    expectWindowMatchesCli(15, 7, 2027, -6);
    EXPECT_FALSE(cliDay(QStringLiteral("2027-07-15")).contains(QStringLiteral("zone")));
}

TEST_F(StoredZoneAgreementTest, TheTripsExportAndTheJournalExportAgreeOnSummerTrips) {
    SharedSettings s(store);
    s.setZoneId(QStringLiteral("America/New_York"));
    s.setCustomZone(true);
    writeTrip(1, 4, 7, 2027);
    writeTrip(2, 20, 1, 2027);
    writeTrip(3, 15, 8, 2026);
    MainWindow& w = openInNewYork();
    w.mnutrips->trigger();
    ASSERT_NE(w.tripsWindow(), nullptr);
    const QString path = journalDir.filePath(QStringLiteral("../trips-window.csv"));
    QFile::remove(path);
    files.answer = path;
    auto* exportButton = w.tripsWindow()->findChild<QPushButton*>(QStringLiteral("exportButton"));
    ASSERT_NE(exportButton, nullptr);
    exportButton->click();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << messages.messages.size();
    const QByteArray fromWindow = written.readAll();
    written.remove();

    const CliResult exported = cli({"journal", "export", "--folder", journalDir.path(), "--output", "-"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out.toStdString(), fromWindow.toStdString());
}

} // namespace
