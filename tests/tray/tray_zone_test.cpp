// The companion's day in its own offset when the computer's zone has daylight saving.
#include "qt_time_zone_source.h"
#include "tray_window_fixture.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class TrayZoneTest : public ::testing::Test, protected TrayWindowFixture {
protected:
    // The "gmt" stored in winter; the companion starts on a summer day.
    TrayZoneTest()
        : TrayWindowFixture(QDate(2027, 7, 4)) {}

    // Stores a New York place (40 42 N, 74 0 W) with the winter offset of -5 before any test
    // starts the companion, so each test only adds or changes the keys it varies.
    void SetUp() override {
        for (const auto& [key, value] : {std::pair{"latdeg", " 40"},
                                         {"latmin", " 42"},
                                         {"NorS", "N"},
                                         {"londeg", " 74"},
                                         {"lonmin", " 0"},
                                         {"WorE", "W"},
                                         {"gmt", "-5"},
                                         {"showmoon", "1"},
                                         {"showfish", "1"}}) {
            set(key, QString::fromLatin1(value));
        }
    }

    const TrayToday& startOn(const biteclock::TimeZoneSource* computer) {
        // Each call replaces the companion, so a test can change a key and start again on the same
        // store.
        start(QString(), computer);
        return companion->today();
    }

    // The day computed directly at a fixed offset, with no companion and no zone, as the expected
    // result.
    static TrayToday aloneAt(double hours) {
        biteclock::AlmanacDay day(biteclock::AlmanacFlavour::Tray);
        day.observer = biteclock::observerFromDegrees(40.7, -74.0, hours);
        return computeTrayToday(day, biteclock::dateSerial(2027, 7, 4));
    }

    // Gathers the shown texts, the moon picture and the rating into one tuple so a single
    // comparison checks them all.
    static auto fields(const TrayToday& t) {
        const biteclock::TrayWindowFields& f = t.fields;
        return std::tuple(f.sunrise, f.sunset, f.dayLength, f.Text2, f.Text3, f.Text4, f.Text5, f.Text7,
                          f.Text8, f.Label14, t.moonPictureId, t.dayRating);
    }

    // A New York zone paired with a December instant, when that zone's offset is the stored -5.
    QtTimeZoneSource newYork{QTimeZone("America/New_York"),
                             QDateTime(QDate(2026, 12, 9), QTime(17, 0), Qt::UTC)};
};

} // namespace

TEST_F(TrayZoneTest, TodayTakesItsOwnOffsetInTheComputersZone) {
    const TrayToday& today = startOn(&newYork);
    // At -4 the July sunrise reads 05:30 AM; at the stored -5 it would read an hour earlier.
    EXPECT_EQ(today.fields.sunrise, "05:30 AM");
    EXPECT_EQ(fields(today), fields(aloneAt(-4)));
}

TEST_F(TrayZoneTest, CustomTheUntickedBoxOrNoZoneKeepTheStoredOffset) {
    // With no zone source the stored offset is kept.
    EXPECT_EQ(fields(startOn(nullptr)), fields(aloneAt(-5)));
    set("daylight", QStringLiteral("0"));
    // The daylight box unticked keeps the stored offset even with a zone given.
    EXPECT_EQ(fields(startOn(&newYork)), fields(aloneAt(-5)));
    set("daylight", QStringLiteral("1"));
    set("custom", QStringLiteral("True"));
    EXPECT_EQ(fields(startOn(&newYork)), fields(aloneAt(-5)));
}

TEST_F(TrayZoneTest, APlacesOwnZoneWinsOverTheComputers) {
    set("tz", QStringLiteral("America/Chicago"));
    EXPECT_EQ(fields(startOn(&newYork)), fields(aloneAt(-5))); // Chicago's summer offset
    set("tz", QStringLiteral("Nowhere/Atlantis"));
    // A zone name the time zone database does not know falls back to the stored offset.
    EXPECT_EQ(fields(startOn(&newYork)), fields(aloneAt(-5))) << "unknown: the stored offset";
}
