// Before any place is stored the main window, the tray companion and the command line compute one
// and the same default place, on a computer whose own zone is far from it.
#include "clock_designators.h"
#include "default_place.h"
#include "place_offsets.h"
#include "tray_almanac.h"
#include "tray_settings.h"
#include "window_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using EmptyStoreAgreementTest = WindowTest;

/// The command line's day on an empty store of its own, as JSON.
QJsonObject commandLineDay(const QString& date) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(BITECLOCK_CLI_PROGRAM), {QStringLiteral("day"), QStringLiteral("--date"), date,
                                                      QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

TEST_F(EmptyStoreAgreementTest, TheWindowTheTrayAndTheCommandLineComputeTheSameDefaultPlace) {
    // The window, on a computer that keeps Eastern time.
    MainWindow& w = open();
    const DayView& v = w.dayView();

    // The companion, as it computes at start-up.
    const TraySettings tray(store);
    const biteclock::ObserverLocation trayPlace = tray.location();
    const biteclock::ObserverLocation d = defaultPlace();
    EXPECT_FALSE(tray.placeSet());
    EXPECT_EQ(trayPlace.latitudeDegrees, d.latitudeDegrees);
    EXPECT_EQ(trayPlace.northOrSouth, d.northOrSouth);
    EXPECT_EQ(trayPlace.longitudeDegrees, d.longitudeDegrees);
    EXPECT_EQ(trayPlace.westOrEast, d.westOrEast);
    EXPECT_EQ(trayPlace.gmtHours, d.gmtHours);
    biteclock::AlmanacDay day(biteclock::AlmanacFlavour::Tray, platformClockDesignators());
    day.observer = biteclock::observerFrom(trayPlace);
    day.dateOffsets = placeDateOffsets(tray.zone(), zones);
    const TrayToday today = computeTrayToday(day, biteclock::dateSerial(2000, 3, 15));

    const QJsonObject cli = commandLineDay(QStringLiteral("2000-03-15"));
    ASSERT_FALSE(cli.isEmpty());
    EXPECT_EQ(cli.value(QStringLiteral("utc_offset")).toDouble(), d.gmtHours);

    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    EXPECT_EQ(v.Text2->text(), cli.value(QStringLiteral("sunrise")).toString());
    EXPECT_EQ(q(today.fields.sunrise), cli.value(QStringLiteral("sunrise")).toString());
    EXPECT_EQ(v.Text32->text(), cli.value(QStringLiteral("sunset")).toString());
    EXPECT_EQ(q(today.fields.sunset), cli.value(QStringLiteral("sunset")).toString());
    EXPECT_EQ(v.Text21->text(), cli.value(QStringLiteral("moonrise")).toString());
    EXPECT_EQ(q(today.fields.Text2), cli.value(QStringLiteral("moonrise")).toString());
    EXPECT_EQ(v.Text4->text(), cli.value(QStringLiteral("upper_major")).toString());
    EXPECT_EQ(q(today.fields.Text4), cli.value(QStringLiteral("upper_major")).toString());
    EXPECT_EQ(v.Text9->text(), QString::number(cli.value(QStringLiteral("moon_age")).toInt()));
    EXPECT_EQ(today.moonAge, cli.value(QStringLiteral("moon_age")).toInt());
    EXPECT_EQ(today.dayRating, cli.value(QStringLiteral("rating")).toInt());
}

} // namespace
